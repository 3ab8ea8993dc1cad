#pragma once
// The pick store (the elements of every strum loaded, one growable array) and the index of the
// strums in it. The player reads the current strum's elements through Strings, Delay and Volume,
// relative to CurrentPointer.
#include <string>
#include <vector>

#include "strums/StrumPick.h"

namespace tonevane {

class StrumOutline;
class LineReader;
class LineWriter;
struct SequenceCell;

// The strums as a chord file holds them: the whole pick store, the tempo scroll position and the
// entries attached to the sequence, each with its outline row's item data.
struct StrumSection {
    int Tempo = 64;
    std::vector<StrumPick> Picks;
    std::vector<StrumEntry> Entries;
    std::vector<long> ItemData;  // one per entry
    bool operator==(const StrumSection&) const = default;
};

// What placing a strum touches outside the pick store: the chord sequence's selection and cells
// and the main window's strum list List1 (used by the sequencer). An adapter over SequenceClass
// and the main window implements it.
class StrumPlacementHost {
  public:
    virtual ~StrumPlacementHost() = default;
    virtual bool SequencerActive() const = 0;
    virtual int SelectionStart() const = 0;   // SequenceClass.Start (empty reads 0)
    virtual int SelectionFinish() const = 0;  // SequenceClass.Finish
    virtual int LastCell() const = 0;         // SequenceClass.Last
    // The cell's StrumChoice and Limit; the cell array grows to hold the cell.
    virtual void SetCellStrum(int cell, int strumChoice, int limit) = 0;
    // SequencerPointer stepped to cell (no change of the current chord record).
    virtual void SetCurrentCell(int cell) = 0;
    virtual int List1Count() const = 0;
    virtual void List1AddItem(int index, const std::string& text, int itemData) = 0;
    virtual void List1Clear() = 0;
};

// A placement host that belongs to no sequence: cell 0 alone, no List1. For tests and tools.
class FreeCellPlacement : public StrumPlacementHost {
  public:
    bool SequencerActive() const override { return false; }
    int SelectionStart() const override { return 0; }
    int SelectionFinish() const override { return 0; }
    int LastCell() const override { return 0; }
    void SetCellStrum(int cell, int strumChoice, int limit) override;
    void SetCurrentCell(int cell) override { CurrentCell = cell; }
    int List1Count() const override { return 0; }
    void List1AddItem(int, const std::string&, int) override {}
    void List1Clear() override {}

    int CellStrumChoice = 0;
    int CellLimit = 0;
    int CurrentCell = 0;
};

class PickSequenceClass {
  public:
    PickSequenceClass();

    // When true the next strum placed is marked InUse (and listed); cleared by each placement.
    bool SaveStrum = true;
    // Last element index of the strum being loaded or played.
    int CurrentLimit = 0;
    // Pick-store index of element 0 of the strum being played, edited or loaded.
    int CurrentPointer = 0;
    int NumberStrums = 0;
    int CurrentStrum = 0;
    // Highest pick-store index in use.
    int Last = 0;
    // Set while the outline's selection is applied; tempo rescaling is skipped meanwhile.
    bool StrumChange = false;

    // Element subscript of the strum at CurrentPointer. Reading outside the store gives an empty
    // pick; writing outside it is ignored.
    int Strings(int subscript) const;
    double Delay(int subscript) const;
    double Volume(int subscript) const;
    void SetStrings(int subscript, int strings);
    void SetDelay(int subscript, double delay);
    void SetVolume(int subscript, double volume);

    // The tempo factor every stored delay has been divided by (1 when created).
    double Tempo() const { return m_tempo; }
    // Rescales every delay of the store to factor f x the practice multiplier; skipped while
    // StrumChange is set.
    void SetTempo(double f);
    // Practice multiplier (1, or 0.5 for half-tempo practice), then Tempo = scroll value / 64.
    void SetPracticeTempo(double multiplier, int tempoScrollValue);
    double PracticeMultiplier() const { return m_practice; }

    // Places the strum being loaded (outline position strumType, last element numberPicks) and
    // attaches it to the selected cells of the sequence.
    void SetSequence(int strumType, int numberPicks, StrumPlacementHost& host,
                     const StrumOutline& outline);
    // CurrentPointer back to the current strum.
    void Reset();
    // Refills List1 with the strums attached to the sequence; leaves the outline's selection on
    // the last one listed.
    void FillList(StrumPlacementHost& host, StrumOutline& outline) const;
    // Index of the first entry whose FirstPick is strumChoice; 0 when none is.
    int SetListIndexFromPointer(int strumChoice) const;
    // ListPosition of entry strumChoice (0 when there is no such entry).
    int SetListIndexFromArray(int strumChoice) const;
    // True unless the strum at outline position listIndex is attached to the sequence.
    bool NewStrum(int listIndex) const;

    // The whole table, for the chord file and for tests.
    const std::vector<StrumPick>& Store() const { return m_store; }
    const std::vector<StrumEntry>& Entries() const { return m_entries; }
    // Replaces the table (the chord file's strum section): picks 0..Last, the entries, and the
    // tempo factor the delays are scaled by.
    void Restore(std::vector<StrumPick> picks, std::vector<StrumEntry> entries, double tempo);
    void MarkInUse(int entry, bool inUse);

    // The strum section of a chord file: Last, the tempo scroll position, every pick, then
    // entry 0 and each entry that a cell 1..Last plays, with its row's item data. Marks every
    // entry in use or not by that outcome.
    void Save(LineWriter& out, int tempoScroll, const std::vector<SequenceCell>& cells,
              int lastCell, const StrumOutline& outline);
    // Reads and checks a section; entries must name rows of an outline of listCount rows (or
    // the editor's working strum) and picks of the store, in store order. Throws LineError;
    // this object is not touched.
    static StrumSection Retrieve(LineReader& in, int listCount);

  private:
    void PlaceStrum(int p, StrumPlacementHost& host, const StrumOutline& outline);
    StrumPick* At(int subscript);
    const StrumPick* At(int subscript) const;

    std::vector<StrumPick> m_store;
    std::vector<StrumEntry> m_entries;
    double m_tempo = 1;
    double m_practice = 1;
};

}  // namespace tonevane
