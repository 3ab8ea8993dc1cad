# The chord book: reader, rules, generator and the shipped chords.dat.
tonevane_test(chordbook_tests
    SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/ChordBookTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/ChordBookRulesTest.cpp
    DEPS tv_chordbook tv_chordbook_generator)
target_compile_definitions(chordbook_tests PRIVATE
    TONEVANE_SOURCE_DATA="${PROJECT_SOURCE_DIR}/data"
    TONEVANE_DATA_TOOL="$<TARGET_FILE:tonevane-data>")
add_dependencies(chordbook_tests tonevane-data)
