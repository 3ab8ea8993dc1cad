tonevane_test(tv_ui_startup_files_test QT
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/StartUpMissingFilesTest.cpp
    DEPS tv_program)

tonevane_test(tv_ui_unwired_commands_test QT
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/UnwiredCommandsTest.cpp
    DEPS tv_program)
