#pragma once
// The real MIDI outputs: device -1 the built-in FluidSynth synthesiser with a General MIDI
// SoundFont, device 0 the first ALSA sequencer port that takes output. One factory maps the
// device id to its backend; windows never make backends themselves.
#include <memory>
#include <string>
#include <vector>

#include "sound/MidiOutput.h"
#include "sound/SoundListener.h"

namespace tonevane {

// The output MCI uses in the program: opens the backend of the device id it is asked for, and
// writes the TONEVANE_MIDI_LOG file when that variable is set. `settings` (may be null) gives
// "MIDI"/"SoundFont"; it must outlive the output.
std::unique_ptr<MidiOutput> CreateMidiDeviceOutput(SoundSettings* settings);

// The SoundFont the built-in synthesiser loads: the setting when it names a file that exists, else
// the first of the known General MIDI SoundFonts that exists; "" when there is none.
std::string FindSoundFont(const std::string& setting);
const std::vector<std::string>& KnownSoundFonts();
// What the user is told when the setting names no file and `used` is loaded instead; "" when the
// setting is empty or was used.
std::string SoundFontFallbackNotice(const std::string& setting, const std::string& used);

// Keeps alsa-lib from printing its own lines on stderr (called by the backends; idempotent).
void SilenceAlsaErrors();

}  // namespace tonevane
