tonevane_test(sound_tests
    SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/SoundTestSupport.cpp
        ${CMAKE_CURRENT_LIST_DIR}/MidiDeviceTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/PlayerTest.cpp
    DEPS tv_sound)
