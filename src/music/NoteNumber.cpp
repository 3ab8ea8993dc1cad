#include "music/NoteNumber.h"

#include <array>

namespace tonevane {

std::int16_t RelativeNoteNumber(int n) {
    int r = n % 12;
    if (r < 0) r += 12;
    return static_cast<std::int16_t>(r == 0 ? 12 : r);
}

std::string_view RootMenuCaption(int pitchClass) {
    static constexpr std::array<std::string_view, 12> kCaptions = {
        "&A", "Bb", "&B", "&C", "C#", "&D", "Eb", "&E", "&F", "F#", "&G", "Ab"};
    if (pitchClass < 1 || pitchClass > 12) return {};
    return kCaptions[pitchClass - 1];
}

}  // namespace tonevane
