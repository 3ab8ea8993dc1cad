#pragma once
// The checks of a shipped chord file beyond reading it: a lesson must play the same on every
// machine and on the guitar it names.
#include <string>
#include <vector>

namespace tonevane {

struct ChordFileData;

// The faults of a chord file that reads: a strum that is not a preset (positions at or past
// presetStrumCount), a stored chord whose played strings do not sound the notes of the tuning
// and capo the file names, a fret below the capo, a cell naming no stored chord. Empty: sound.
std::vector<std::string> CheckShippedChordFile(const ChordFileData& data, int presetStrumCount);

// Every chord file of a folder: one line per file ("lessons/01-x.tvn: 4 chords, 20 cells, no
// fault") or one line per fault; faults counts the faults.
std::vector<std::string> CheckChordFileFolder(const std::string& folder, int listCount,
                                              int presetStrumCount, int& faults);

}  // namespace tonevane
