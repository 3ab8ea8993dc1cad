# Tests of the music model and of the tonevane-data commands built on it.
tonevane_test(music_test
    SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/MusicTestSupport.cpp
        ${CMAKE_CURRENT_LIST_DIR}/ChordStoreTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/FindChordTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/ChordTypesTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/DataCommandTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/ChordFilerBookTest.cpp
    DEPS tv_music)
target_compile_definitions(music_test PRIVATE
    TONEVANE_DATA_COMMAND="$<TARGET_FILE:tonevane-data>")
add_dependencies(music_test tonevane-data)
# The window-free build ships no guitar pictures: tonevane-data check reports them missing there.
if(TONEVANE_CORE_ONLY)
    target_compile_definitions(music_test PRIVATE TONEVANE_NO_GUITAR_PICTURES=1)
endif()
