tonevane_test(tv_ui_launch_test QT
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/LaunchTest.cpp
    DEPS tv_launch tv_program)
