/*
 * Edits a SequenceClass in place and keeps the undo and redo stacks. Each changing command takes
 * the same path: it clamps or checks its range, returns early without changes if it cannot run,
 * takes a snapshot, moves the cells, sets Last, selects everything and pushes the snapshot. Undo
 * and Redo carry whole states between the two stacks. The commands work on cells from 1 up, so the
 * free cell 0 keeps its contents.
 */
#include "sequencer/SequenceEditing.h"

#include <algorithm>

namespace tonevane {

SequenceEditing::SequenceEditing(SequenceClass& sequence) : m_sequence(sequence) {}

// Grows the cells on demand, so a reference from one call can be invalidated by a later call with
// a higher n.
SequenceCell& SequenceEditing::Cell(int n) {
    auto& cells = m_sequence.Cells();
    if (static_cast<std::size_t>(n) >= cells.size()) cells.resize(static_cast<std::size_t>(n) + 1);
    return cells[static_cast<std::size_t>(n)];
}

void SequenceEditing::SelectAll() {
    m_sequence.Finish = m_sequence.Last;
    m_sequence.Start = 1;
    // Cell 1 is created if needed, even with Last at 0; the range is then 1..0, which the commands
    // treat as empty.
    m_sequence.SetPointer(1);
}

SequenceSnapshot SequenceEditing::Snapshot() const {
    SequenceSnapshot state;
    state.last = m_sequence.Last;
    const auto& cells = m_sequence.Cells();
    for (int n = 1; n <= state.last; ++n) {
        // Cell n lands at index n - 1, and cells not yet created are stored as zeros, so the list
        // has exactly last entries. Restore relies on that.
        state.cells.push_back(static_cast<std::size_t>(n) < cells.size()
                                  ? cells[static_cast<std::size_t>(n)]
                                  : SequenceCell{});
    }
    return state;
}

void SequenceEditing::Restore(const SequenceSnapshot& state) {
    for (int n = 1; n <= state.last; ++n) Cell(n) = state.cells[static_cast<std::size_t>(n - 1)];
    // Cells past the restored end must not come back to life through a later drop or paste.
    auto& cells = m_sequence.Cells();
    for (std::size_t n = static_cast<std::size_t>(state.last) + 1; n < cells.size(); ++n)
        cells[n] = SequenceCell{};
    m_sequence.Last = state.last;
    SelectAll();
}

void SequenceEditing::Push(SequenceSnapshot before) {
    m_undo.push_back(std::move(before));
    if (m_undo.size() > kUndoDepth) m_undo.erase(m_undo.begin());
    // A new edit starts from the present state, so the states that were undone no longer follow
    // from it.
    m_redo.clear();
}

void SequenceEditing::Remember(const SequenceSnapshot& before) {
    // An outside edit that changed nothing adds no step and leaves the redo stack alone.
    if (before != Snapshot()) Push(before);
}

bool SequenceEditing::Undo() {
    if (m_undo.empty()) return false;
    // The present state must be saved before Restore overwrites it. One state is added here and
    // one removed below, so the two stacks together never outgrow kUndoDepth.
    m_redo.push_back(Snapshot());
    Restore(m_undo.back());
    m_undo.pop_back();
    return true;
}

bool SequenceEditing::Redo() {
    if (m_redo.empty()) return false;
    m_undo.push_back(Snapshot());
    Restore(m_redo.back());
    m_redo.pop_back();
    return true;
}

void SequenceEditing::ClearHistory() {
    m_undo.clear();
    m_redo.clear();
}

EditOutcome SequenceEditing::DeleteChords() {
    const int last = m_sequence.Last;
    // Start is 0 outside the sequencer; raising it to 1 keeps the free cell out of the deletion.
    const int start = std::max(1, m_sequence.Start);
    const int finish = std::min(m_sequence.Finish, last);
    if (start > finish) return EditOutcome::Nothing;
    SequenceSnapshot before = Snapshot();
    const int n = finish - start + 1;
    for (int i = start; i <= finish; ++i) Cell(i).Limit = 0;
    // With Last 6 and cells 2..3 deleted, cells 4, 5 and 6 move to 2, 3 and 4 and Last becomes 4.
    // Going upward, each cell is read before anything is written over it.
    for (int i = finish + 1; i <= last; ++i) {
        Cell(start + (i - finish - 1)) = Cell(i);
        Cell(i).Limit = 0;
    }
    m_sequence.Last = static_cast<std::int16_t>(last - n);
    SelectAll();
    Push(std::move(before));
    return EditOutcome::Done;
}

EditOutcome SequenceEditing::InsertChords() {
    const int last = m_sequence.Last;
    const int start = std::max(1, m_sequence.Start);
    const int finish = std::min(m_sequence.Finish, last);
    if (start > finish) return EditOutcome::Nothing;
    const int n = finish - start + 1;
    if (last + n > kMaxSequenceCells) return EditOutcome::TooLong;
    SequenceSnapshot before = Snapshot();
    const std::int16_t chord = Cell(start > 1 ? start - 1 : start).ChordNumber;
    // Going downward keeps cells from being overwritten before they move. With Last 5 and 2..3
    // selected, cells 5, 4, 3, 2 go to 7, 6, 5, 4; cells 2 and 3 remain as the blanks.
    for (int s = last; s >= start; --s) {
        const SequenceCell held = Cell(s);
        Cell(s).ChordNumber = chord;
        Cell(s).Limit = 0;
        Cell(s + n) = held;
    }
    m_sequence.Last = static_cast<std::int16_t>(last + n);
    SelectAll();
    Push(std::move(before));
    return EditOutcome::Done;
}

void SequenceEditing::Copy() {
    const int start = std::max(1, m_sequence.Start);
    const int finish = std::min(m_sequence.Finish, static_cast<int>(m_sequence.Last));
    if (start > finish) {
        // Copying an empty selection also discards the earlier copy, so CanPaste becomes false.
        m_copied.reset();
        return;
    }
    std::vector<SequenceCell> copied;
    for (int i = start; i <= finish; ++i) copied.push_back(Cell(i));
    m_copied = std::move(copied);
}

EditOutcome SequenceEditing::Paste(int target) {
    if (!m_copied || target < 1) return EditOutcome::Nothing;
    const int n = static_cast<int>(m_copied->size());
    if (target + n - 1 > kMaxSequenceCells) return EditOutcome::TooLong;
    SequenceSnapshot before = Snapshot();
    const int last = m_sequence.Last;
    // Cells beyond Last may still hold old contents, so the skipped ones are blanked before they
    // join the sequence.
    for (int i = last + 1; i < target; ++i) Cell(i) = SequenceCell{};
    for (int k = 0; k < n; ++k) Cell(target + k) = (*m_copied)[static_cast<std::size_t>(k)];
    // Paste overwrites and does not shift: three cells pasted at 4 end at 6, so a Last of 10 stays
    // 10.
    m_sequence.Last = static_cast<std::int16_t>(std::max(last, target + n - 1));
    m_copied.reset();
    SelectAll();
    Push(std::move(before));
    return EditOutcome::Done;
}

EditOutcome SequenceEditing::Drop(int n, std::int16_t slot, std::int16_t strumChoice,
                                  std::int16_t limit) {
    if (n < 1) return EditOutcome::Nothing;
    if (n > kMaxSequenceCells) return EditOutcome::TooLong;
    SequenceSnapshot before = Snapshot();
    const int last = m_sequence.Last;
    if (last < n) {
        for (int i = last + 1; i < n; ++i) Cell(i) = SequenceCell{};
        m_sequence.Last = static_cast<std::int16_t>(n);
    }
    // The setters below write to the current cell, so the pointer has to reach n first; SelectAll
    // then moves it back to cell 1.
    m_sequence.SetPointer(static_cast<std::int16_t>(n));
    m_sequence.SetChordNumber(slot);
    m_sequence.SetStrumChoice(strumChoice);
    m_sequence.SetLimit(limit);
    SelectAll();
    Push(std::move(before));
    return EditOutcome::Done;
}

}  // namespace tonevane
