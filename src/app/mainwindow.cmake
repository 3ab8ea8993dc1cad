# The main window.
tonevane_qt_library(tv_main_window
    SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/MDIForm1.cpp
        ${CMAKE_CURRENT_LIST_DIR}/SpareWidth.cpp
    DEPS tv_platform tv_frame tv_guidance tv_music tv_sequence tv_base)
