# Tests of the chord sequence model.
tonevane_test(sequence_test
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/SequenceTest.cpp
    DEPS tv_sequence tv_music)

tonevane_test(sequence_editing_test
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/SequenceEditingTest.cpp
    DEPS tv_sequence)

tonevane_test(sequencer_grid_test
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/SequencerGridTest.cpp
    DEPS tv_sequence)
