/*
 * Reads a written note name as semitones above A, then wraps the sum into pitch class 1..12,
 * leaving 0 free to mean "not a note".
 */
#include "music/NoteNumber.h"

namespace tonevane {

int PitchClassOfNoteName(std::string_view name) {
    if (name.empty()) return 0;
    // Semitones above A of the natural notes.
    static constexpr int kNatural[7] = {0, 2, 3, 5, 7, 8, 10};  // A B C D E F G
    const char letter = static_cast<char>(name[0] >= 'a' ? name[0] - 'a' + 'A' : name[0]);
    if (letter < 'A' || letter > 'G') return 0;
    int semitones = kNatural[letter - 'A'];
    name.remove_prefix(1);
    constexpr std::string_view kSharpSign = "\u266F", kFlatSign = "\u266D";
    // Only the first letter names the note, so a later 'b' is a flat: "bb" is 2 - 1 = 1 semitone,
    // pitch class 2.
    while (!name.empty()) {
        if (name[0] == '#') {
            ++semitones;
            name.remove_prefix(1);
        } else if (name[0] == 'b') {
            --semitones;
            name.remove_prefix(1);
        } else if (name.starts_with(kSharpSign)) {
            ++semitones;
            name.remove_prefix(kSharpSign.size());
        } else if (name.starts_with(kFlatSign)) {
            --semitones;
            name.remove_prefix(kFlatSign.size());
        } else {
            return 0;
        }
        // Bounds the running sum, however long the text.
        if (semitones > 24 || semitones < -24) return 0;
    }
    return RelativeNoteNumber(semitones + 1);
}

}  // namespace tonevane
