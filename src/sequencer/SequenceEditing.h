#pragma once
// The sequencer's editing commands over the chord sequence: delete, insert, copy, paste and the
// drop of a stored chord into a cell, each one step of an undo history. Every command leaves
// the whole sequence selected (Start 1, Finish Last) with cell 1 current.
#include <cstdint>
#include <optional>
#include <vector>

#include "sequencer/SequenceClass.h"

namespace tonevane {

enum class EditOutcome {
    Done,
    Nothing,  // nothing to do (an empty selection, a cell before the first)
    TooLong,  // the sequence would pass kMaxSequenceCells; nothing was changed
};

// What an undo step puts back: cells 1..last.
struct SequenceSnapshot {
    std::vector<SequenceCell> cells;
    std::int16_t last = 0;

    bool operator==(const SequenceSnapshot&) const = default;
};

class SequenceEditing {
  public:
    // Undo steps kept; the oldest goes first.
    static constexpr std::size_t kUndoDepth = 200;

    explicit SequenceEditing(SequenceClass& sequence);

    // Removes cells Start..Finish and closes the gap.
    EditOutcome DeleteChords();
    // Puts Finish - Start + 1 blank cells before Start. They keep the strum of the cells they
    // stand in for and carry the chord of the cell before (of cell 1 at the start), so the chord
    // store's selection stays valid when the player steps onto them.
    EditOutcome InsertChords();
    // Takes a copy of cells Start..Finish as they are now.
    void Copy();
    bool CanPaste() const { return m_copied.has_value(); }
    // Writes the copied cells from cell target on; cells skipped between the end of the
    // sequence and target are empty. One paste per copy.
    EditOutcome Paste(int target);
    // A stored chord (slot 1..16) dropped on cell n, with its strum; a cell beyond the end
    // lengthens the sequence, the cells skipped over are empty.
    EditOutcome Drop(int n, std::int16_t slot, std::int16_t strumChoice, std::int16_t limit);

    // For an edit made outside this class (a strum given to the selection): the state before it
    // becomes an undo step when the sequence changed.
    SequenceSnapshot Snapshot() const;
    void Remember(const SequenceSnapshot& before);

    bool CanUndo() const { return !m_undo.empty(); }
    bool CanRedo() const { return !m_redo.empty(); }
    bool Undo();
    bool Redo();
    void ClearHistory();

  private:
    SequenceCell& Cell(int n);
    void Restore(const SequenceSnapshot& state);
    void Push(SequenceSnapshot before);
    void SelectAll();

    SequenceClass& m_sequence;
    std::optional<std::vector<SequenceCell>> m_copied;
    std::vector<SequenceSnapshot> m_undo;
    std::vector<SequenceSnapshot> m_redo;
};

}  // namespace tonevane
