# Tests of the tuner and the capo: the logic over the window-free fretboard model, and the panel
# in the real main window.
tonevane_test(tuner_test
    SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/TunerTest.cpp
    DEPS tv_guitar_tuning tv_guitar)

tonevane_test(tuner_program_test QT
    SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/TunerProgramTest.cpp
    DEPS tv_program)
