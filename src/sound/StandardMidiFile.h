#pragma once
// A Standard MIDI File (format 0, one track) of messages at known times, for taking a sequence on
// into another program. Notes get note-offs (the player leaves notes ringing until the next
// chord's all-notes-off, which notation programs do not read).
#include <string>
#include <vector>

#include "sound/MidiMessage.h"

namespace tonevane {

struct TimedMidiMessage {
    double Msec = 0;  // from the start of the piece
    MidiShortMessage Message = 0;
};

// 1000 ticks a quarter note at 120 beats a minute: one tick is half a millisecond.
constexpr int kMidiFileTicksPerQuarter = 1000;
constexpr int kMidiFileMicrosecondsPerQuarter = 500000;

// The file's bytes: a track named `name`, the messages in time order (note-ons, program and
// control changes), every sounding note ended at an all-notes-off, at a new strike of the same
// key, and at endMsec.
std::string StandardMidiFile(const std::vector<TimedMidiMessage>& messages, double endMsec,
                             const std::string& name);

}  // namespace tonevane
