# Tests of the chord file and the manager that opens and saves it.
tonevane_test(chordfile_test
    SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/ChordFileTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/SequenceSaverTest.cpp
    DEPS tv_chordfile)

# The lessons against their sources.
tonevane_test(lessons_test
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/LessonsTest.cpp
    DEPS tv_lessons)
target_compile_definitions(lessons_test PRIVATE
    TONEVANE_LESSON_SOURCES="${PROJECT_SOURCE_DIR}/tools/lessons/source"
    TONEVANE_SHIPPED_LESSONS="${PROJECT_SOURCE_DIR}/data/lessons")

# The MIDI export against Debian's python3-mido (scripts/setup installs it for /usr/bin/python3).
tonevane_test(midi_export_test
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/MidiExportTest.cpp
    DEPS tv_chordfile tv_sound)
target_compile_definitions(midi_export_test PRIVATE
    TONEVANE_SYSTEM_PYTHON="/usr/bin/python3"
    TONEVANE_READ_MIDI_NOTES="${CMAKE_CURRENT_LIST_DIR}/read_midi_notes.py")
