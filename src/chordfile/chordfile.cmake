# The chord file and the manager that opens and saves it (window-free).
tonevane_core_library(tv_chordfile
    SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/ChordFile.cpp
        ${CMAKE_CURRENT_LIST_DIR}/SequenceSaverClass.cpp
        ${CMAKE_CURRENT_LIST_DIR}/ChordFileCheck.cpp
    DEPS tv_base tv_music tv_sequence tv_strums)
