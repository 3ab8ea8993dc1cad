# The computer guitar: geometry, layout arithmetic and the fretboard model (window-free), and the
# fretboard window with GuitarGraphics.
tonevane_core_library(tv_guitar
    SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/GuitarGeometry.cpp
        ${CMAKE_CURRENT_LIST_DIR}/FretboardLayout.cpp
        ${CMAKE_CURRENT_LIST_DIR}/MarkerTable.cpp
        ${CMAKE_CURRENT_LIST_DIR}/FretboardModel.cpp
        ${CMAKE_CURRENT_LIST_DIR}/BitmapFile.cpp
        ${CMAKE_CURRENT_LIST_DIR}/GuitarCheck.cpp
        ${CMAKE_CURRENT_LIST_DIR}/BackdropChoices.cpp
        ${CMAKE_CURRENT_LIST_DIR}/GuitarSettingValues.cpp
    DEPS tv_music tv_base)

tonevane_qt_library(tv_guitar_ui
    SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/ui/Guitar.h
        ${CMAKE_CURRENT_LIST_DIR}/ui/Guitar.cpp
        ${CMAKE_CURRENT_LIST_DIR}/ui/GuitarGraphics.cpp
        ${CMAKE_CURRENT_LIST_DIR}/ui/Backdrop.cpp
    DEPS tv_guitar tv_frame tv_platform)
