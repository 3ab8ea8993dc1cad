#pragma once
// The chord file (.tvn): the whole working state of a session as text, one value a line. The
// reader takes a whole file into a ChordFileData and checks every value before anything of the
// program is touched; the writer prints the live objects in the same layout.
#include <optional>
#include <string>
#include <string_view>

#include "music/ChordObject.h"
#include "music/TuningPresets.h"
#include "sequencer/SequenceClass.h"
#include "strums/PickSequenceClass.h"

namespace tonevane {

class StrumOutline;

// The most cells a sequence may have after the free cell.
constexpr int kMostSequenceCells = 999;
constexpr std::size_t kSongNameLength = 30;
constexpr int kHighestCapoFret = 11;
// The file extension, the dialogs' filter and the largest file read.
constexpr const char* kChordFileExtension = "tvn";
constexpr const char* kChordFileFilter = "Chords(*.tvn)|*.tvn";
constexpr std::size_t kLargestChordFile = 16u << 20;
// The folder of the program folder the prepared lessons ship in.
constexpr const char* kLessonsFolder = "lessons";

struct ChordFileData {
    std::string SongName;  // line 1 whole, blanks kept
    std::string Comments;
    int Capo = 0;
    OpenStringTable Tuning{};  // 1..6 the open strings, 7 the tuning preset position
    StoredChordSection Chords;
    SequenceSection Sequence;
    StrumSection Strums;
    bool operator==(const ChordFileData&) const = default;
};

// What the writer prints besides the three objects.
struct ChordFileHeader {
    std::string SongName;  // cut or padded to 30 characters on the way out
    std::string Comments;
    int Capo = 0;
    OpenStringTable Tuning{};
    int TempoScroll = 64;
};

// The file's text. Marks the pick store's entries in use by the cells that play them.
std::string WriteChordFile(const ChordFileHeader& header, const ChordObject& chords,
                           const SequenceClass& sequence, PickSequenceClass& picks,
                           const StrumOutline& outline);

// Reads and checks a whole file; listCount is the number of rows of the strum outline. Throws
// LineError naming the line of the first value refused. A cell that names an empty slot comes
// back empty.
ChordFileData ReadChordFile(std::string_view bytes, int listCount);

// The file's bytes, or nullopt with errorNumber set (file errors as ErrorClass numbers): only a
// regular file of at most kLargestChordFile bytes is read.
std::optional<std::string> ReadChordFileBytes(const std::string& path, long& errorNumber,
                                              std::string& description);

// Puts a checked file into the objects: the chord store (records and count), the sequence (name,
// notes, cells), the pick store and its tempo factor, and the item data of the outline rows that
// exist. Nothing is drawn.
void RestoreChordFile(const ChordFileData& data, ChordObject& chords, SequenceClass& sequence,
                      PickSequenceClass& picks, StrumOutline& outline);

}  // namespace tonevane
