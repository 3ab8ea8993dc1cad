/*
 * Carries a session between the live objects and a text of one value a line. Loading goes from
 * ReadChordFileBytes to ReadChordFile to RestoreChordFile; the first two touch no live object, so
 * a file refused on the way leaves the session as it was. The lines carry no names, so
 * WriteChordFile and ReadChordFile must handle the same values in the same order: header, chords,
 * sequence, strums.
 */
#include "chordfile/ChordFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "base/ErrorClass.h"
#include "base/LineText.h"
#include "strums/StrumOutline.h"

namespace tonevane {

namespace {
constexpr int kLowestOpenNote = 1;
constexpr int kHighestOpenNote = 60;
}  // namespace

std::string WriteChordFile(const ChordFileHeader& header, const ChordObject& chords,
                           const SequenceClass& sequence, PickSequenceClass& picks,
                           const StrumOutline& outline) {
    LineWriter out;
    out.Text(FixedWidthText(header.SongName, kSongNameLength));
    out.Text(header.Comments);
    out.Integer(header.Capo);
    // The strings are counted from 1; slot 0 of the table is neither written nor read.
    for (int s = 1; s <= 6; ++s) out.Integer(header.Tuning[static_cast<std::size_t>(s)]);
    out.Integer(header.Tuning[7]);
    chords.Save(out);
    sequence.Save(out);
    picks.Save(out, header.TempoScroll, sequence.Cells(), sequence.Last, outline);
    return out.Data();
}

ChordFileData ReadChordFile(std::string_view bytes, int listCount) {
    LineReader in(bytes);
    ChordFileData data;
    // A stray CR or NUL inside a line would split it when the file is written again.
    data.SongName = OneLine(in.Text("sequence name"));
    data.Comments = OneLine(in.Text("notes"));
    data.Capo = static_cast<int>(in.Integer(0, kHighestCapoFret, "capo fret"));
    for (int s = 1; s <= 6; ++s) {
        data.Tuning[static_cast<std::size_t>(s)] = static_cast<std::int16_t>(in.Integer(
            kLowestOpenNote, kHighestOpenNote, "open note of string " + std::to_string(s)));
    }
    data.Tuning[7] = static_cast<std::int16_t>(in.Integer(0, kTuningPresetCount - 1, "tuning"));
    data.Chords = ChordObject::Retrieve(in);
    data.Sequence = SequenceClass::Retrieve(in, kMostSequenceCells);
    data.Strums = PickSequenceClass::Retrieve(in, listCount);

    // The picks come after the sequence in the file, so the cells can be checked against them only
    // now. With no picks this is -1, and any cell with a Limit above 0 is refused.
    const int lastPick = static_cast<int>(data.Strums.Picks.size()) - 1;
    for (std::size_t c = 0; c < data.Sequence.Cells.size(); ++c) {
        SequenceCell& cell = data.Sequence.Cells[c];
        // Cells are three lines apart, so the line to blame is computed: with FirstLine 100, the
        // Limit of cell 2 is reported at 100 + 6 + 3 = 109.
        const int limitLine = data.Sequence.FirstLine + 3 * static_cast<int>(c) + 3;
        // A cell plays from StrumChoice to StrumChoice + Limit, both included. With 10 picks the
        // last is 9, so StrumChoice 6 passes with Limit 3 and is refused with Limit 4.
        if (cell.Limit > 0 && cell.StrumChoice + cell.Limit > lastPick) {
            throw LineError(limitLine, "cell " + std::to_string(c) + " plays picks " +
                                           std::to_string(cell.StrumChoice) + ".." +
                                           std::to_string(cell.StrumChoice + cell.Limit) +
                                           ", beyond the last pick " + std::to_string(lastPick));
        }
        // The bound is tested first, so that a number past LastChord is not used as an index into
        // Records.
        const bool emptySlot =
            cell.ChordNumber > data.Chords.LastChord ||
            data.Chords.Records[static_cast<std::size_t>(cell.ChordNumber)].IsEmpty();
        if (cell.ChordNumber != 0 && emptySlot) {
            cell.ChordNumber = 0;
            // Cell 0, the free cell, loses only its chord and keeps its strum settings; any other
            // cell is reset whole.
            if (c != 0) cell = SequenceCell{};
        }
    }
    return data;
}

std::optional<std::string> ReadChordFileBytes(const std::string& path, long& errorNumber,
                                              std::string& description) {
    // Not blocking on a named pipe, and never reading a device or a folder.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        const RunError error = FileError(errno, path);
        errorNumber = error.number;
        description = error.description;
        return std::nullopt;
    }
    struct stat st {};
    // Asks the open descriptor, not the path, so the file checked is the one read even if the path
    // is replaced meanwhile.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) ||
        static_cast<unsigned long long>(st.st_size) > kLargestChordFile) {
        ::close(fd);
        errorNumber = kErrorBadFileName;
        description = path + " is not a chord file";
        return std::nullopt;
    }
    std::string bytes;
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        // A signal interrupted the read before any data came, so it is simply tried again.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            // Built before the close, which may change errno.
            const RunError error = FileError(errno, path);
            ::close(fd);
            errorNumber = error.number;
            description = error.description;
            return std::nullopt;
        }
        if (n == 0) break;
        bytes.append(buffer, static_cast<std::size_t>(n));
        // The file can grow after fstat, so reading stops once the limit is passed.
        if (bytes.size() > kLargestChordFile) break;
    }
    ::close(fd);
    return bytes;
}

void RestoreChordFile(const ChordFileData& data, ChordObject& chords, SequenceClass& sequence,
                      PickSequenceClass& picks, StrumOutline& outline) {
    // Goes through every stored slot, not just those of the file, so no chord of the earlier
    // session survives: with LastChord 4, slots 1 to 4 are copied and the rest are blanked.
    for (int n = 1; n <= ChordObject::kStoredSlots; ++n) {
        chords.Record(n) = n <= data.Chords.LastChord
                               ? data.Chords.Records[static_cast<std::size_t>(n)]
                               : ChordRecord{};
    }
    chords.LastChord = data.Chords.LastChord;
    chords.SetCount(data.Chords.ChordCount);
    sequence.SongName = data.SongName;
    sequence.Comments = data.Comments;
    sequence.Restore(data.Sequence);
    // The tempo is stored in 64ths: 64 gives the factor 1.0 and 32 gives 0.5.
    picks.Restore(data.Strums.Picks, data.Strums.Entries, data.Strums.Tempo / 64.0);
    for (std::size_t e = 0; e < data.Strums.Entries.size(); ++e) {
        // ItemData runs parallel to Entries: element e belongs to the row that entry e names. Rows
        // the outline lacks are passed over.
        const int row = data.Strums.Entries[e].ListPosition;
        if (outline.Has(row)) outline.SetItemData(row, data.Strums.ItemData[e]);
    }
}

}  // namespace tonevane
