# The main window and the small controls it is made of.
tonevane_qt_library(tv_ui
    SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/RibbonButton.cpp
        ${CMAKE_CURRENT_LIST_DIR}/Panel3D.cpp
        ${CMAKE_CURRENT_LIST_DIR}/Artwork.cpp
        ${CMAKE_CURRENT_LIST_DIR}/MDIForm1.cpp
        ${CMAKE_CURRENT_LIST_DIR}/SpareWidth.cpp
    DEPS tv_platform tv_app_frame tv_guidance tv_music tv_sequence tv_app_core)
