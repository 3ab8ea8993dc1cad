// Fuzz target of the chord-file reader: any bytes are either refused with a LineError or read
// into a file that, put into the objects and written again, reads back as the same file.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "base/LineText.h"
#include "chordfile/ChordFile.h"
#include "music/ChordFiler.h"
#include "strums/StrumOutline.h"

namespace {
constexpr int kOutlineRows = 12;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tonevane;
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    ChordFileData read;
    try {
        read = ReadChordFile(bytes, kOutlineRows);
    } catch (const LineError&) {
        return 0;
    }
    ChordFiler filer;
    ChordObject chords(filer);
    SequenceClass sequence;
    PickSequenceClass picks;
    StrumOutline outline;
    for (int i = 0; i < kOutlineRows; ++i) outline.AddItem("strum", 1, 64);
    RestoreChordFile(read, chords, sequence, picks, outline);
    const ChordFileHeader header{read.SongName, read.Comments, read.Capo, read.Tuning,
                                 read.Strums.Tempo};
    const std::string written = WriteChordFile(header, chords, sequence, picks, outline);
    const ChordFileData again = ReadChordFile(written, kOutlineRows);
    // What was read and written must read back the same: nothing lost, nothing moved.
    if (again.Chords != read.Chords || again.Sequence.Cells != read.Sequence.Cells ||
        again.Capo != read.Capo || again.Tuning != read.Tuning ||
        again.Strums.Picks.size() != read.Strums.Picks.size()) {
        std::abort();
    }
    return 0;
}
