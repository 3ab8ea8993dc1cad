#pragma once
// Note numbers, pitch classes and string states shared by every part that handles a chord.
#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace tonevane {

// 16-bit Booleans as files and other windows expect them.
constexpr std::int16_t kTrue = -1;
constexpr std::int16_t kFalse = 0;

// String states (ChordRecord::Mute).
constexpr std::int16_t kStringPlayed = 0;
constexpr std::int16_t kStringNoNote = -1;
constexpr std::int16_t kStringMuted = -2;

constexpr int kStringCount = 6;
constexpr int kHighestFret = 14;
// The player sends note number + 32 as the MIDI key, so note 8 (low E) is key 40.
constexpr int kMidiKeyOffset = 32;

// Pitch class 1..12 (1 A, 2 Bb, ... 12 Ab) of a note number: n mod 12, with 0 read as 12.
// Negative numbers wrap into 1..12 as well. Inline, so the chord book, which links below this
// library, reckons pitch classes the same way.
constexpr std::int16_t RelativeNoteNumber(int n) {
    int r = n % 12;
    if (r < 0) r += 12;
    return static_cast<std::int16_t>(r == 0 ? 12 : r);
}

// The open strings' note numbers in standard tuning, strings 1..6 from the low E (index 0 is
// not used): E A D G B E.
inline constexpr std::array<std::int16_t, 7> kStandardOpenStrings{0, 8, 13, 18, 23, 27, 32};

// The Root menu captions, item index = pitch class - 1 ("&A", "Bb", "&B", ...). Inline, with
// PitchClassName, so the chord book, which links below this library, names notes the same way.
constexpr std::string_view RootMenuCaption(int pitchClass) {
    constexpr std::array<std::string_view, 12> kCaptions = {"&A", "Bb", "&B", "&C", "C#", "&D",
                                                            "Eb", "&E", "&F", "F#", "&G", "Ab"};
    if (pitchClass < 1 || pitchClass > 12) return {};
    return kCaptions[pitchClass - 1];
}

// The same name without its menu accelerator ("A", "Bb", "B", ...); empty outside 1..12.
inline std::string PitchClassName(int pitchClass) {
    std::string name(RootMenuCaption(pitchClass));
    std::erase(name, '&');
    return name;
}

// The pitch class of a note name as people write it: a letter A..G in either case and any number
// of sharps or flats ("#", "b", "♯", "♭"), so "C#", "Db", "D♭" and "B#" are all understood.
// 0 for anything else.
int PitchClassOfNoteName(std::string_view name);

}  // namespace tonevane
