# The tuner and the capo: the window-free logic and the panel's behaviour.
tonevane_core_library(tv_guitar_tuning
    SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/GuitarTuning.cpp
        ${CMAKE_CURRENT_LIST_DIR}/TunerControls.cpp
    DEPS tv_guidance tv_sequence tv_music tv_app_frame tv_app_core)

# The tuner panel Picture5 (window).
tonevane_qt_library(tv_guitar_tuning_ui
    SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/TunerPanel.h
        ${CMAKE_CURRENT_LIST_DIR}/TunerPanel.cpp
    DEPS tv_guitar_tuning tv_ui tv_guidance tv_platform)

# The tuner in the running program: the host over the main window, the fretboard and the
# player, and the panel put into Picture5.
tonevane_qt_library(tv_guitar_tuning_app
    SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/AppTunerHost.h
        ${CMAKE_CURRENT_LIST_DIR}/AppTunerHost.cpp
    DEPS tv_guitar_tuning_ui tv_guitar_tuning tv_guitar_ui tv_ui tv_tasks tv_sound tv_app_frame
         tv_music)
