#pragma once
// Writes the chord book from the chord types: a search of every playable voicing of each type
// in standard tuning, ranked the way a guitarist would, and a choice of at most 15 movable forms
// per record so that every root offers five good, different shapes.
#include <string>
#include <vector>

#include "music/ChordBookRules.h"

namespace tonevane {

// A shape every chord book shows first for its chord.
struct WellKnownShape {
    int typeIndex;
    int root;
    const char* shape;  // "x 3 2 0 1 0"
};

const std::vector<WellKnownShape>& WellKnownShapes();

struct GeneratorReport {
    std::vector<std::string> lines;  // what was chosen, one line per type, and every fallback
};

// The bytes of chords.dat for these types (record recordNumber holds the type; records no
// type names are zeros).
std::string GenerateChordBook(const std::vector<BookChordType>& types,
                              GeneratorReport* report = nullptr);

// One record for one type.
ChordBookRecord GenerateChordBookRecord(const BookChordType& type,
                                        GeneratorReport* report = nullptr);

}  // namespace tonevane
