# MIDI messages, the output interface, MCI and its player, MIDIFiler (window-free).
tonevane_core_library(tv_sound
    SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/MidiMessage.cpp
        ${CMAKE_CURRENT_LIST_DIR}/MidiOutput.cpp
        ${CMAKE_CURRENT_LIST_DIR}/RecordingOutput.cpp
        ${CMAKE_CURRENT_LIST_DIR}/LoggingOutput.cpp
        ${CMAKE_CURRENT_LIST_DIR}/EventPump.cpp
        ${CMAKE_CURRENT_LIST_DIR}/SynthClockMap.cpp
        ${CMAKE_CURRENT_LIST_DIR}/SoundListener.cpp
        ${CMAKE_CURRENT_LIST_DIR}/MCI.cpp
        ${CMAKE_CURRENT_LIST_DIR}/MIDIFiler.cpp
        ${CMAKE_CURRENT_LIST_DIR}/ModelPlayerSource.cpp
        ${CMAKE_CURRENT_LIST_DIR}/InstrumentOutline.cpp
        ${CMAKE_CURRENT_LIST_DIR}/MidiDialogController.cpp
        ${CMAKE_CURRENT_LIST_DIR}/DialogMidiErrorReporter.cpp
        ${CMAKE_CURRENT_LIST_DIR}/StandardMidiFile.cpp
        ${CMAKE_CURRENT_LIST_DIR}/SequenceExport.cpp
    DEPS tv_base tv_music tv_sequence tv_strums)

# The real outputs: FluidSynth in the process and the ALSA sequencer.
if(NOT TONEVANE_CORE_ONLY)
    tonevane_core_library(tv_sound_backends
        SOURCES
            ${CMAKE_CURRENT_LIST_DIR}/FluidSynthOutput.cpp
            ${CMAKE_CURRENT_LIST_DIR}/AlsaSeqOutput.cpp
            ${CMAKE_CURRENT_LIST_DIR}/MidiBackends.cpp
        DEPS tv_sound PkgConfig::FLUIDSYNTH PkgConfig::ALSA)
endif()

# The MIDI setup dialog and the Qt side of the player (event pump, settings).
tonevane_qt_library(tv_sound_ui
    SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/ui/MIDI.cpp
        ${CMAKE_CURRENT_LIST_DIR}/ui/QtEventPump.cpp
        ${CMAKE_CURRENT_LIST_DIR}/ui/QtSoundSettings.cpp
    DEPS tv_sound tv_platform)
