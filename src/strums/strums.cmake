# The strum model and files (window-free) and the strum panel (window).
tonevane_core_library(tv_strums
    SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/StrumFile.cpp
        ${CMAKE_CURRENT_LIST_DIR}/StrumOutline.cpp
        ${CMAKE_CURRENT_LIST_DIR}/PickSequenceClass.cpp
        ${CMAKE_CURRENT_LIST_DIR}/StrummerClass.cpp
        ${CMAKE_CURRENT_LIST_DIR}/StrumPanelController.cpp
        ${CMAKE_CURRENT_LIST_DIR}/StrumFileCheck.cpp
        ${CMAKE_CURRENT_LIST_DIR}/SequenceStrumPlacement.cpp
    DEPS tv_app_core tv_sequence)

tonevane_qt_library(tv_strums_ui
    SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/StrumPanel.h
        ${CMAKE_CURRENT_LIST_DIR}/StrumPanel.cpp
    DEPS tv_strums tv_ui tv_platform)

# The strum panel put into the running program (the host over the main window, the fretboard,
# the shared objects and the player).
tonevane_qt_library(tv_strums_app
    SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/AppStrumHost.h
        ${CMAKE_CURRENT_LIST_DIR}/AppStrumHost.cpp
        ${CMAKE_CURRENT_LIST_DIR}/AppStrumSound.cpp
    DEPS tv_strums_ui tv_ui tv_app_frame tv_guidance tv_sound tv_guitar_ui tv_music tv_sequence)
