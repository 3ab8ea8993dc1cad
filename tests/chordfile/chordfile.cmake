# Tests of the chord file and the manager that opens and saves it.
tonevane_test(chordfile_test
    SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/ChordFileTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/SequenceSaverTest.cpp
    DEPS tv_chordfile)
