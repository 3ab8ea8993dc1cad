/*
 * Holds the preset tunings and turns a list position or a typed name into open-string notes. The
 * row order of the table is the contract: TuningTypeList, FindTuningPreset and FillPresetTuning
 * all use the same positions, and kStandardTuning and kCustomTuning are indexes into it. Presets
 * count strings from 0 while an OpenStringTable counts from 1, hence the shifted copies.
 */
#include "music/TuningPresets.h"

#include <algorithm>
#include <cctype>

#include "music/NoteNumber.h"

namespace tonevane {

const std::array<TuningPreset, kTuningPresetCount>& TuningPresets() {
    // Built on the first call and kept until the program ends, so callers may hold the reference.
    static const std::array<TuningPreset, kTuningPresetCount> kPresets = {{
        {"Standard",
         {kStandardOpenStrings[1], kStandardOpenStrings[2], kStandardOpenStrings[3],
          kStandardOpenStrings[4], kStandardOpenStrings[5], kStandardOpenStrings[6]},
         true},
        {"Custom", {0, 0, 0, 0, 0, 0}, false},
        {"'G'", {6, 11, 18, 23, 27, 30}, true},
        {"'D'", {6, 13, 18, 22, 25, 30}, true},
        {"Dropped 'D'", {6, 13, 18, 23, 27, 32}, true},
        {"'D' modal", {6, 13, 18, 23, 25, 30}, true},
        {"'C'", {4, 11, 16, 23, 28, 32}, true},
        {"'A'", {8, 13, 17, 20, 25, 32}, true},
        {"'D' minor", {6, 13, 18, 21, 25, 30}, true},
    }};
    return kPresets;
}

std::vector<std::string> TuningTypeList() {
    std::vector<std::string> list;
    for (const auto& preset : TuningPresets()) list.emplace_back(preset.ListText);
    return list;
}

namespace {

// Lower case without quotes and blanks, so "dropped d" finds "Dropped 'D'".
std::string Plain(const std::string& text) {
    std::string plain;
    // unsigned char matters: isspace and tolower are undefined for negative values, which a plain
    // char can give for non-ASCII text.
    for (unsigned char c : text) {
        if (c == '\'' || c == '"' || std::isspace(c)) continue;
        plain += static_cast<char>(std::tolower(c));
    }
    return plain;
}

}  // namespace

int FindTuningPreset(const std::string& text) {
    const auto& presets = TuningPresets();
    for (int i = 0; i < kTuningPresetCount; ++i) {
        if (text == presets[i].ListText) return i;
    }
    const std::string wanted = Plain(text);
    // Text of nothing but quotes and blanks names no preset.
    if (wanted.empty()) return -1;
    for (int i = 0; i < kTuningPresetCount; ++i) {
        if (wanted == Plain(presets[i].ListText)) return i;
    }
    return -1;
}

OpenStringTable StandardOpenStrings() {
    OpenStringTable table{};
    const auto& notes = TuningPresets()[kStandardTuning].OpenStrings;
    std::copy(notes.begin(), notes.end(), table.begin() + 1);
    table[7] = kStandardTuning;
    return table;
}

void FillPresetTuning(int choice, OpenStringTable& openString, OpenStringTable& savedTuning) {
    // Custom and positions outside the list skip the copy, so the open strings keep their present
    // notes.
    if (choice >= 0 && choice < kTuningPresetCount && TuningPresets()[choice].SetsNotes) {
        const auto& notes = TuningPresets()[choice].OpenStrings;
        std::copy(notes.begin(), notes.end(), openString.begin() + 1);
    }
    openString[7] = static_cast<std::int16_t>(choice);
    savedTuning[7] = static_cast<std::int16_t>(choice);
    // Must come after the preset's notes are in place, or the saved tuning would hold the previous
    // ones. Index 0 of both tables is left alone.
    std::copy(openString.begin() + 1, openString.begin() + 7, savedTuning.begin() + 1);
}

}  // namespace tonevane
