# The chord sequence model.
tonevane_core_library(tv_sequence
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/SequenceClass.cpp
        ${CMAKE_CURRENT_LIST_DIR}/SequenceEditing.cpp
        ${CMAKE_CURRENT_LIST_DIR}/SequencerGrid.cpp
    DEPS tv_music tv_base)
