#pragma once
// The chord sequence: a row of cells, each naming a stored chord and its strum, with the free
// cell 0 through which the single current chord is strummed outside the sequencer; plus the
// sequence's name, notes and chord-file path.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "music/CurrentCell.h"

namespace tonevane {

struct SequenceCell {
    std::int16_t ChordNumber = 0;  // stored slot 1..16 (0 in a cell never filled)
    std::int16_t StrumChoice = 0;  // FirstPick of the cell's strum in the pick store
    std::int16_t Limit = 0;        // last pick offset; 0 marks an empty cell

    bool operator==(const SequenceCell&) const = default;
};

class LineReader;
class LineWriter;

// The sequence as a chord file holds it: cells 0..Last.
struct SequenceSection {
    std::int16_t Last = 0;
    std::vector<SequenceCell> Cells;  // Last + 1 cells
    int FirstLine = 0;                // the line of Last in the file, so later checks can name one
    bool operator==(const SequenceSection&) const = default;
};

class SequenceClass : public CurrentCell {
  public:
    // Makes record n of the chord store current (ChordObject::Selection = n).
    using RecordSelector = std::function<void(std::int16_t record)>;

    // SongName starts as text 316; selectRecord may be empty (nothing is selected).
    explicit SequenceClass(RecordSelector selectRecord = {});
    void SetRecordSelector(RecordSelector selectRecord) {
        m_selectRecord = std::move(selectRecord);
    }

    std::int16_t Active = 0;            // kTrue while the sequencer is the current task
    int Start = 0;                      // first cell of the selected range; 0 outside the sequencer
    int Finish = 0;                     // last cell of the selected range
    std::int16_t Last = 0;              // number of cells in the sequence
    std::int16_t SequencerPointer = 0;  // the current cell; stepping it directly does not grow
    std::string Filename;
    std::string SongName;
    std::string Comments;

    std::int16_t Pointer() const { return SequencerPointer; }
    // Current cell = n, growing the cells to 0..n (new cells all zero); then selects the cell's
    // chord in the chord store. n must not be negative (std::out_of_range).
    void SetPointer(std::int16_t n);

    // Fields of the current cell. Reading a cell that does not exist gives 0; writing one grows
    // the cells to reach it.
    std::int16_t ChordNumber() const;
    void SetChordNumber(std::int16_t v) override;  // also selects record v of the chord store
    std::int16_t StrumChoice() const;
    void SetStrumChoice(std::int16_t v);
    std::int16_t Limit() const;
    void SetLimit(std::int16_t v);

    // A deleted stored slot: cells 1..Last holding it become empty (Limit 0); Last ends as the
    // last cell that did not hold it (unchanged when every cell held it).
    void RemoveChord(std::int16_t slot);

    // "TONEVANE - " + SongName + " - " + tuningDescription, the main window's title.
    std::string Title(const std::string& tuningDescription) const;

    // The sequence section of a chord file: Last, then three lines a cell for cells 0..Last.
    void Save(LineWriter& out) const;
    // Reads and checks a section with at most mostCells cells after the free one. Throws
    // LineError; this object is not touched.
    static SequenceSection Retrieve(LineReader& in, int mostCells);
    // Takes a section read before: Pointer goes to Last (growing the cells), then to 0.
    void Restore(const SequenceSection& section);

    // Cells 0.. as they stand; the array only grows, cells beyond Last may be stale.
    const std::vector<SequenceCell>& Cells() const { return m_cells; }
    std::vector<SequenceCell>& Cells() { return m_cells; }

  private:
    SequenceCell* CurrentCellOrNull();
    const SequenceCell* CurrentCellOrNull() const;
    SequenceCell& CurrentCellGrown();

    std::vector<SequenceCell> m_cells;
    RecordSelector m_selectRecord;
};

}  // namespace tonevane
