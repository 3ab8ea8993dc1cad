// tonevane-chordbook: writes chords.dat from Chords.INI.
//   tonevane-chordbook [CHORDS_INI [CHORDS_DAT]]
// Defaults: data/Chords.INI and data/chords.dat of the source tree.
// CHORDBOOK_DEBUG=N prints the five pictures of chord type N at every root with their scores.
#include <cstdio>
#include <fstream>
#include <string>

#include "ChordBookGenerator.h"

#ifndef TONEVANE_SOURCE_DATA
#define TONEVANE_SOURCE_DATA "data"
#endif

int main(int argc, char** argv) {
    using namespace tonevane;
    if (argc > 3) {
        std::fprintf(stderr, "usage: tonevane-chordbook [CHORDS_INI [CHORDS_DAT]]\n");
        return 2;
    }
    // The macro is joined to the file name as adjacent string literals, so TONEVANE_SOURCE_DATA
    // has to expand to a quoted string.
    const std::string ini = argc > 1 ? argv[1] : TONEVANE_SOURCE_DATA "/Chords.INI";
    const std::string out = argc > 2 ? argv[2] : TONEVANE_SOURCE_DATA "/chords.dat";
    const auto types = ReadBookChordTypes(ini);
    // An empty list ends the run here, before the existing output is touched.
    if (types.empty()) {
        std::fprintf(stderr, "tonevane-chordbook: no chord types in %s\n", ini.c_str());
        return 1;
    }
    GeneratorReport report;
    const std::string bytes = GenerateChordBook(types, &report);
    for (const auto& line : report.lines) std::printf("%s\n", line.c_str());
    // The bytes go to a side file first, so a failed write leaves the existing output as it was.
    const std::string temp = out + ".tmp";
    {
        // Binary mode keeps newline bytes from being translated, and the enclosing block closes
        // the stream before the rename.
        std::ofstream file(temp, std::ios::binary | std::ios::trunc);
        file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // A failed open or write leaves the stream's error state set, so this one test covers
        // opening, writing and flushing.
        if (!file.flush()) {
            std::fprintf(stderr, "tonevane-chordbook: cannot write %s\n", temp.c_str());
            return 1;
        }
    }
    if (std::rename(temp.c_str(), out.c_str()) != 0) {
        std::fprintf(stderr, "tonevane-chordbook: cannot replace %s\n", out.c_str());
        std::remove(temp.c_str());
        return 1;
    }
    std::printf("wrote %s: %zu records, %zu bytes\n", out.c_str(),
                bytes.size() / kChordBookRecordBytes, bytes.size());
    return 0;
}
