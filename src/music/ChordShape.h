#pragma once
// The frets, string states and fingers of one chord on six strings: what the chord book decodes,
// its rules weigh, the generator searches and the chord diagrams draw.
#include <array>
#include <string>

#include "music/NoteNumber.h"

namespace tonevane {

// Index 1..6 are the strings from low E; index 0 is not used, so the numbering reads as in
// ChordRecord and everywhere else.
struct ChordShape {
    std::array<int, 7> fret{};
    // kStringPlayed at fret, kStringNoNote, or kStringMuted (damped).
    std::array<int, 7> mute{};
    // As its source gives it: the chord book's decoded bits, a stored chord's finger.
    std::array<int, 7> finger{};

    bool Sounds(int s) const { return mute[s] == kStringPlayed; }

    bool operator==(const ChordShape&) const = default;
};

// "x 3 2 0 1 0": frets of strings 1..6, x for a string that does not sound.
std::string ShapeText(const ChordShape& shape);
// Parses "x 3 2 0 1 0" (x or X muted); false when it is not six frets 0..15 or x.
bool ParseShapeText(const std::string& text, ChordShape& out);

}  // namespace tonevane
