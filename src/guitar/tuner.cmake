# The tuner and the capo: the window-free logic and the panel's behaviour.
tonevane_core_library(tv_guitar_tuning
    SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/GuitarTuning.cpp
        ${CMAKE_CURRENT_LIST_DIR}/TunerControls.cpp
    DEPS tv_guidance tv_sequence tv_music tv_app_frame tv_app_core)
