#include "sequencer/SequenceClass.h"

#include <stdexcept>

#include "base/StringTable.h"

namespace tonevane {

namespace {
constexpr int kTextUntitled = 316;
}

SequenceClass::SequenceClass(RecordSelector selectRecord)
    : SongName(Text(kTextUntitled)), m_selectRecord(std::move(selectRecord)) {}

void SequenceClass::SetPointer(std::int16_t n) {
    if (n < 0) throw std::out_of_range("SequenceClass: cell " + std::to_string(n));
    SequencerPointer = n;
    if (static_cast<std::size_t>(n) >= m_cells.size())
        m_cells.resize(static_cast<std::size_t>(n) + 1);
    if (m_selectRecord) m_selectRecord(m_cells[static_cast<std::size_t>(n)].ChordNumber);
}

SequenceCell* SequenceClass::CurrentCellOrNull() {
    if (SequencerPointer < 0 || static_cast<std::size_t>(SequencerPointer) >= m_cells.size()) {
        return nullptr;
    }
    return &m_cells[static_cast<std::size_t>(SequencerPointer)];
}

const SequenceCell* SequenceClass::CurrentCellOrNull() const {
    return const_cast<SequenceClass*>(this)->CurrentCellOrNull();
}

SequenceCell& SequenceClass::CurrentCellGrown() {
    if (SequencerPointer < 0) {
        throw std::out_of_range("SequenceClass: cell " + std::to_string(SequencerPointer));
    }
    if (static_cast<std::size_t>(SequencerPointer) >= m_cells.size()) {
        m_cells.resize(static_cast<std::size_t>(SequencerPointer) + 1);
    }
    return m_cells[static_cast<std::size_t>(SequencerPointer)];
}

std::int16_t SequenceClass::ChordNumber() const {
    const SequenceCell* cell = CurrentCellOrNull();
    return cell ? cell->ChordNumber : 0;
}

void SequenceClass::SetChordNumber(std::int16_t v) {
    CurrentCellGrown().ChordNumber = v;
    if (m_selectRecord) m_selectRecord(v);
}

std::int16_t SequenceClass::StrumChoice() const {
    const SequenceCell* cell = CurrentCellOrNull();
    return cell ? cell->StrumChoice : 0;
}

void SequenceClass::SetStrumChoice(std::int16_t v) { CurrentCellGrown().StrumChoice = v; }

std::int16_t SequenceClass::Limit() const {
    const SequenceCell* cell = CurrentCellOrNull();
    return cell ? cell->Limit : 0;
}

void SequenceClass::SetLimit(std::int16_t v) { CurrentCellGrown().Limit = v; }

void SequenceClass::RemoveChord(std::int16_t slot) {
    const int last = Last;
    for (int n = 1; n <= last && static_cast<std::size_t>(n) < m_cells.size(); ++n) {
        SequenceCell& cell = m_cells[static_cast<std::size_t>(n)];
        if (cell.ChordNumber == slot) {
            cell.Limit = 0;
        } else {
            Last = static_cast<std::int16_t>(n);
        }
    }
}

std::string SequenceClass::Title(const std::string& tuningDescription) const {
    return "TONEVANE - " + SongName + " - " + tuningDescription;
}

}  // namespace tonevane
