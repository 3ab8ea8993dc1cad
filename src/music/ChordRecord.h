#pragma once
// One chord: its root and, per string 1..6 (1 = lowest string), note, fret, degree, finger and
// state, plus an 8-character name. A blank name marks an empty stored slot.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace tonevane {

struct ChordRecord {
    static constexpr std::size_t kNameLength = 8;

    std::int16_t Root = 0;
    // Index 1..6 is the string; index 0 is unused so the numbering reads as everywhere else.
    std::array<std::int16_t, 7> Note{};
    std::array<std::int16_t, 7> Fret{};
    std::array<std::int16_t, 7> Interval{};
    std::array<std::int16_t, 7> Finger{};
    std::array<std::int16_t, 7> Mute{};
    std::string Name = std::string(kNameLength, ' ');

    // Sets Name: shorter text is filled with spaces on the right, longer text is cut to 8
    // characters (UTF-8 characters, so Name may hold more than 8 bytes).
    void SetName(std::string_view text) { Name = FixedName(text); }
    // True when the name holds only spaces (an empty stored slot).
    bool IsEmpty() const { return Name.find_first_not_of(' ') == std::string::npos; }

    static std::string FixedName(std::string_view text);

    bool operator==(const ChordRecord&) const = default;
};

}  // namespace tonevane
