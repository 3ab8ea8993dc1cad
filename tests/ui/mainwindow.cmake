tonevane_test(tv_ui_mainwindow_test QT
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/MainWindowTest.cpp
    DEPS tv_ui tv_music tv_sequence tv_app_frame tv_app_core)

tonevane_test(tv_ui_helper_test QT
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/HelperTest.cpp
    DEPS tv_app_ui tv_app_frame tv_app_core)

tonevane_test(tv_ui_program_test QT
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/ProgramTest.cpp
    DEPS tv_program)
