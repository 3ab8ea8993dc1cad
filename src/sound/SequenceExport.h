#pragma once
// The chord sequence as the player plays it, once through, for a MIDI file: the player itself
// runs over copies of the chord store, the sequence and the pick store on a clock of its own, so
// the export sounds exactly like playing and changes nothing of the program's state.
#include <string>
#include <vector>

#include "sound/StandardMidiFile.h"

namespace tonevane {

class ChordObject;
class PickSequenceClass;
class SequenceClass;

struct SequencePass {
    std::vector<TimedMidiMessage>
        Messages;        // the instrument first, then every note of cells 1..Last
    double EndMsec = 0;  // where the next pass would begin
};

// One pass over cells 1..Last with the given General MIDI instrument and volume (0..100).
SequencePass PlaySequenceOnce(const ChordObject& chords, const SequenceClass& sequence,
                              const PickSequenceClass& picks, int instrument, int volume);

// The pass as a Standard MIDI File named after the sequence.
std::string SequenceMidiFile(const ChordObject& chords, const SequenceClass& sequence,
                             const PickSequenceClass& picks, int instrument, int volume);

}  // namespace tonevane
