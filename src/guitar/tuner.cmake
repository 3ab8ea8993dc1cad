# The tuner and the capo: the window-free logic and the panel's behaviour.
tonevane_core_library(tv_guitar_tuning
    SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/GuitarTuning.cpp
        ${CMAKE_CURRENT_LIST_DIR}/TunerControls.cpp
    DEPS tv_guitar tv_guidance tv_sequence tv_music tv_frame tv_base)

# The tuner panel Picture5 (window).
tonevane_qt_library(tv_guitar_tuning_ui
    SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/ui/TunerPanel.h
        ${CMAKE_CURRENT_LIST_DIR}/ui/TunerPanel.cpp
    DEPS tv_guitar_tuning tv_guidance tv_platform)
