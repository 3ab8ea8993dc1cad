#pragma once
// What makes a shape fit for the chord book: the notes of the chord and nothing else, a hand that
// can hold it, and five different shapes for every root. The generator ranks by these rules and
// the data check proves the shipped book keeps them.
#include <array>
#include <string>
#include <vector>

#include "music/ChordBook.h"
#include "music/NoteNumber.h"

namespace tonevane {

inline constexpr int kPowerChordMask = 129;
// Chords whose five notes leave too few shapes for one barre: the augmented 7#9 (0 3 4 8 10)
// may be held with the ring or little finger flat across two strings beside an index barre as
// well. Every other chord may lay that finger across the top strings only, the index not flat.
inline constexpr int kSecondBarreMask = 1305;

// The part of a chord type the book needs.
struct BookChordType {
    int index = 0;
    std::string shortName;
    int mask = 0;          // bit k: a note k semitones above the root
    int recordNumber = 0;  // from 1
};

// The shape as the rules weigh it: a string that does not sound is muted at fret 0, and the
// fingers are left out, so two shapes played alike compare equal.
ChordShape FretsOnly(const ChordShape& shape);

int NoteCount(int mask);

// How a fingering plays a chord type at a root.
struct ShapeAssessment {
    bool playable = false;      // every rule but the notes holds
    bool exactNotes = false;    // every chord note sounds and no other
    bool withoutFifth = false;  // exact but for a missing perfect fifth, four or more notes
    bool rootInBass = false;
    bool innerMute = false;  // the one accepted muted inner string
    bool barre = false;
    bool secondBarre = false;  // a second finger flat across strings (see kSecondBarreMask)
    int reachBack = 0;         // fretted strings below the barre, held by fingers reaching over it
    int sounding = 0;
    int fingers = 0;
    int lowestFret = 0;           // lowest sounding fret (0 with an open string)
    int lowestFretted = 0;        // lowest fret above 0, 0 when every string is open
    int span = 0;                 // highest fretted - lowest fretted
    std::array<int, 7> finger{};  // 1 index .. 4 little finger, 0 open or muted
    std::string fault;            // why it is not playable, empty when it is
};

ShapeAssessment AssessShape(const ChordShape& f, int mask, int root);

// True when the assessment is good enough to be offered: playable and either exact or (with
// allowWithoutFifth) exact but for the fifth.
bool Offerable(const ShapeAssessment& a, bool allowWithoutFifth);

// One finding of the book check.
struct BookFinding {
    int typeIndex = 0;
    int root = 0;
    int picture = 0;        // 1..5, 0 for the root as a whole
    bool violation = true;  // false: a note (an accepted shape without its fifth)
    std::string text;
};

// Checks every picture of every root of every type. Shapes without their fifth are reported as
// notes, not violations.
std::vector<BookFinding> CheckChordBook(const std::string& bookPath,
                                        const std::vector<BookChordType>& types);

// One readable line per finding ("chords.dat: C Major picture 2: x 3 x 0 1 0 (shape 1): muted
// string inside the chord"; notes start with "note: "), violations only unless withNotes.
std::vector<std::string> ChordBookFindingLines(const std::string& chordsIniPath,
                                               const std::string& bookPath, bool withNotes);

// The chord types of Chords.INI at path, in key order (lines that do not parse are left out).
std::vector<BookChordType> ReadBookChordTypes(const std::string& chordsIniPath);

}  // namespace tonevane
