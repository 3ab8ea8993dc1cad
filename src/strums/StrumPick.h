#pragma once
// One element of a strum in the pick store, and one loaded strum of the strum index.
//
// Delays are in delay units: 1 ms at tempo factor 1 and attack 128; a bar is 768 units. A pick's
// delay (0 or more) is the wait from the previous element; a negative delay marks the fixed
// interval that closes a riff, its magnitude the wait that completes the riff.

namespace tonevane {

constexpr int kDelayUnitsPerBar = 768;
// The outline position of the strum editor's working copy, and its section in CUSTOM.INI.
constexpr int kEditorStrumPosition = 16383;

struct StrumPick {
    int Strings = 0;    // string 1..6 (1 the thickest); a fixed interval carries 1
    double Delay = 0;   // delay units, already scaled by attack and tempo
    double Volume = 0;  // 0..1, the pick's share of the MIDI volume
    bool operator==(const StrumPick&) const = default;
};

struct StrumEntry {
    int ListPosition = 0;  // strum outline position, or kEditorStrumPosition
    int FirstPick = 0;     // pick-store index of the strum's element 0
    bool InUse = false;    // attached to the chord sequence: its range must not change

    bool operator==(const StrumEntry&) const = default;
};

}  // namespace tonevane
