#pragma once
// The preset tunings of the tuning list, in list order. The position in the list identifies a
// preset everywhere (the tuner, the Standard chords task, chord files).
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace tonevane {

constexpr int kStandardTuning = 0;
constexpr int kCustomTuning = 1;
constexpr int kTuningPresetCount = 9;

struct TuningPreset {
    const char* ListText;
    // Open-string note numbers of strings 1..6 (1 = lowest); all 0 for "Custom".
    std::array<std::int16_t, 6> OpenStrings;
    bool SetsNotes;  // false for "Custom", which keeps the user's own notes
};

const std::array<TuningPreset, kTuningPresetCount>& TuningPresets();

// The list texts in order, as FillTuningTypes adds them to Combo1.
std::vector<std::string> TuningTypeList();

// The position of a preset by its list text, or by the text without its quotes and case
// ("dropped d"); -1 when none matches.
int FindTuningPreset(const std::string& text);

// A tuning as the fretboard holds it: index 1..6 the open-string notes, index 7 the preset
// position (index 0 unused).
using OpenStringTable = std::array<std::int16_t, 8>;

OpenStringTable StandardOpenStrings();

// The preset half of FillPresetTuning: positions 0 and 2..8 set the six open strings; every
// choice (also Custom and any other value) records itself as value 7 of both tables and copies
// the six open strings into the saved tuning.
void FillPresetTuning(int choice, OpenStringTable& openString, OpenStringTable& savedTuning);

}  // namespace tonevane
