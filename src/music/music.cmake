# The music model: notes, chord records, the chord store, chord types and tuning presets.
tonevane_core_library(tv_music
    SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/NoteNumber.cpp
        ${CMAKE_CURRENT_LIST_DIR}/ChordRecord.cpp
        ${CMAKE_CURRENT_LIST_DIR}/ChordFiler.cpp
        ${CMAKE_CURRENT_LIST_DIR}/ChordTypeLists.cpp
        ${CMAKE_CURRENT_LIST_DIR}/ChordObject.cpp
        ${CMAKE_CURRENT_LIST_DIR}/TuningPresets.cpp
    DEPS tv_base tv_chordbook)
