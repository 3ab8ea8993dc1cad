// shapes ROOT TYPE: the five pictures of a chord as the Standard chords task shows them.
// book-check: every shape of chords.dat against the rules of the chord book.
#include <cstdio>
#include <string>

#include "Commands.h"
#include "base/ProgramFolder.h"
#include "music/ChordBookRules.h"
#include "music/ChordFiler.h"
#include "music/ChordObject.h"
#include "music/NoteNumber.h"

namespace tonevane::data_command {

namespace {

int ShapesUsage() {
    std::fprintf(stderr,
                 "usage: tonevane-data shapes ROOT TYPE  (ROOT 1..12 or a note name such as C#, Db "
                 "or D\u266D; TYPE the index)\n");
    return 2;
}

// Takes one to four decimal digits only, so std::stoi can neither throw nor overflow, and a sign
// is refused. out is written only on success, which lets RunShapes tell a number from a note name.
bool WholeNumber(const std::string& text, int& out) {
    if (text.empty() || text.size() > 4) return false;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
    }
    out = std::stoi(text);
    return true;
}

}  // namespace

int RunShapes(const Args& args) {
    if (args.size() != 2) return ShapesUsage();
    ChordFiler filer;
    filer.ReadChordTypeFile(ProgramFile("\\Chords.INI"));
    int root = 0;
    // Text that is not a number is tried as a note name, so "C#" comes here while "13" stays 13.
    // The range test below judges both results.
    if (!WholeNumber(args[0], root)) root = PitchClassOfNoteName(args[0]);
    int type = -1;
    // WholeNumber has to fill type before the comparison with the count, so the order of these
    // tests matters. Indexes start at 0, so the last one accepted is NumberChordTypes - 1.
    if (root < 1 || root > 12 || !WholeNumber(args[1], type) || type >= filer.NumberChordTypes) {
        return ShapesUsage();
    }
    ChordObject chords(filer);
    // GetChordFile is given nothing but the chord object, so type and root must be set in it
    // first.
    chords.Subscript = static_cast<std::int16_t>(type);
    chords.SetRoot(static_cast<std::int16_t>(root));
    filer.GetChordFile(chords);
    for (int picture = 1; picture <= kShapesOffered; ++picture) {
        filer.GetChord(picture, chords);
        std::string line;
        for (int s = 1; s <= 6; ++s) {
            if (s > 1) line += ' ';
            line +=
                chords.Mute(s) == kStringMuted ? std::string("x") : std::to_string(chords.Fret(s));
        }
        std::printf("%s\n", line.c_str());
    }
    return 0;
}

int RunBookCheck(const Args& args) {
    if (!args.empty()) {
        std::fprintf(stderr, "usage: tonevane-data book-check\n");
        return 2;
    }
    int violations = 0;
    for (const auto& line :
         ChordBookFindingLines(ProgramFile("\\Chords.INI"), ProgramFile("\\chords.dat"), true)) {
        // Lines that start with "note: " are printed but not counted, so a run that yields only
        // notes still ends with 0.
        if (line.rfind("note: ", 0) != 0) ++violations;
        std::printf("%s\n", line.c_str());
    }
    if (violations) {
        std::printf("chords.dat: %d faults\n", violations);
        return 1;
    }
    std::printf("chords.dat: every shape of every chord type and root keeps the rules\n");
    return 0;
}

}  // namespace tonevane::data_command
