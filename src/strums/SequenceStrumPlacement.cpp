#include "strums/SequenceStrumPlacement.h"

#include "sequencer/SequenceClass.h"

namespace tonevane {

SequenceStrumPlacement::SequenceStrumPlacement(std::function<SequenceClass*()> sequence,
                                               StrumList1* list1)
    : m_sequence(std::move(sequence)), m_list1(list1) {}

bool SequenceStrumPlacement::SequencerActive() const {
    SequenceClass* s = m_sequence();
    return s && s->Active != 0;
}

int SequenceStrumPlacement::SelectionStart() const {
    SequenceClass* s = m_sequence();
    return s ? s->Start : 0;
}

int SequenceStrumPlacement::SelectionFinish() const {
    SequenceClass* s = m_sequence();
    return s ? s->Finish : 0;
}

int SequenceStrumPlacement::LastCell() const {
    SequenceClass* s = m_sequence();
    return s ? s->Last : 0;
}

void SequenceStrumPlacement::SetCellStrum(int cell, int strumChoice, int limit) {
    SequenceClass* s = m_sequence();
    if (!s || cell < 0) return;
    // Stepping the current cell directly leaves the chord store's selection alone; writing the
    // cell's fields grows the cells to reach it.
    s->SequencerPointer = static_cast<std::int16_t>(cell);
    // A strum never fills an empty cell (a gap, the cell of a deleted chord): only a dropped
    // chord does. The free cell 0 always takes it.
    const auto& cells = s->Cells();
    if (cell > 0 && (static_cast<std::size_t>(cell) >= cells.size() ||
                     cells[static_cast<std::size_t>(cell)].Limit == 0)) {
        return;
    }
    s->SetStrumChoice(static_cast<std::int16_t>(strumChoice));
    s->SetLimit(static_cast<std::int16_t>(limit));
}

void SequenceStrumPlacement::SetCurrentCell(int cell) {
    if (SequenceClass* s = m_sequence(); s && cell >= 0) {
        s->SequencerPointer = static_cast<std::int16_t>(cell);
    }
}

int SequenceStrumPlacement::List1Count() const { return m_list1 ? m_list1->List1Count() : 0; }

void SequenceStrumPlacement::List1AddItem(int index, const std::string& text, int itemData) {
    if (m_list1) m_list1->List1AddItem(index, text, itemData);
}

void SequenceStrumPlacement::List1Clear() {
    if (m_list1) m_list1->List1Clear();
}

}  // namespace tonevane
