tonevane_test(sound_tests
    SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/SoundTestSupport.cpp
        ${CMAKE_CURRENT_LIST_DIR}/MidiDeviceTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/PlayerTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/SynthClockMapTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/MidiDialogTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/ModelPlayerTest.cpp
    DEPS tv_sound)

if(TARGET tv_sound_backends)
    tonevane_test(sound_backend_tests
        SOURCES ${CMAKE_CURRENT_LIST_DIR}/FluidSynthTest.cpp
        DEPS tv_sound_backends)
endif()

if(TARGET tv_sound_ui)
    tonevane_test(sound_window_tests QT
        SOURCES
            ${CMAKE_CURRENT_LIST_DIR}/SoundTestSupport.cpp
            ${CMAKE_CURRENT_LIST_DIR}/MidiWindowTest.cpp
        DEPS tv_sound_ui)
endif()
