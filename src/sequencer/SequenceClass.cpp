/*
 * Keeps the cells of a chord sequence and a pointer to the current one, through which the field
 * getters and setters work. Moving the pointer with SetPointer or setting a chord also hands the
 * chord number to the record callback, when there is one. Loading takes two steps: Retrieve builds
 * a separate section from the reader, and Restore then puts it in place, so a read that throws
 * leaves the present sequence as it was.
 */
#include "sequencer/SequenceClass.h"

#include <stdexcept>

#include "base/LineText.h"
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
    // A cell just created by the resize reports chord 0 here.
    if (m_selectRecord) m_selectRecord(m_cells[static_cast<std::size_t>(n)].ChordNumber);
}

SequenceCell* SequenceClass::CurrentCellOrNull() {
    // SequencerPointer is public and can be moved without growing the cells, so both ends are
    // checked on each access.
    if (SequencerPointer < 0 || static_cast<std::size_t>(SequencerPointer) >= m_cells.size()) {
        return nullptr;
    }
    // The pointer goes into the vector, so it holds only until the cells next grow or are cleared.
    return &m_cells[static_cast<std::size_t>(SequencerPointer)];
}

const SequenceCell* SequenceClass::CurrentCellOrNull() const {
    return const_cast<SequenceClass*>(this)->CurrentCellOrNull();
}

SequenceCell& SequenceClass::CurrentCellGrown() {
    // The test must come before the cast: -1 would become the largest size_t, and adding 1 would
    // wrap to 0, so the resize would drop every cell.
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
    // Last is rewritten inside the loop, so the old end is held here. With chords 3, 5, 3, 3 in
    // cells 1 to 4, removing 3 leaves Last at 2: cell 1 stays in place as an empty cell, and cells
    // 3 and 4 fall beyond the end.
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

namespace tonevane {

namespace {
constexpr int kHighestSlot = 16;
constexpr int kHighestCellValue = 32767;
}  // namespace

void SequenceClass::Save(LineWriter& out) const {
    out.Integer(Last);
    for (int c = 0; c <= Last; ++c) {
        // Last can be ahead of the array, so absent cells are written as zeros to keep the count
        // true: Last = 3 gives 1 + 4 * 3 = 13 numbers.
        const SequenceCell cell =
            c < static_cast<int>(m_cells.size()) ? m_cells[static_cast<std::size_t>(c)] : SequenceCell{};
        out.Integer(cell.ChordNumber);
        out.Integer(cell.StrumChoice);
        out.Integer(cell.Limit);
    }
}

SequenceSection SequenceClass::Retrieve(LineReader& in, int mostCells) {
    SequenceSection section;
    // The bounds given to the reader are what let the narrowing casts keep their values, so
    // mostCells must not exceed 32767.
    section.Last = static_cast<std::int16_t>(in.Integer(0, mostCells, "number of cells"));
    section.FirstLine = in.Line();
    section.Cells.reserve(static_cast<std::size_t>(section.Last) + 1);
    for (int c = 0; c <= section.Last; ++c) {
        const std::string where = " of cell " + std::to_string(c);
        SequenceCell cell;
        cell.ChordNumber = static_cast<std::int16_t>(in.Integer(0, kHighestSlot, "chord" + where));
        cell.StrumChoice =
            static_cast<std::int16_t>(in.Integer(0, kHighestCellValue, "strum" + where));
        cell.Limit = static_cast<std::int16_t>(in.Integer(0, kHighestCellValue, "last pick" + where));
        section.Cells.push_back(cell);
    }
    return section;
}

void SequenceClass::Restore(const SequenceSection& section) {
    m_cells.clear();
    Last = section.Last;
    // The cells were just cleared, so this creates Last + 1 zeroed cells for the loop below to
    // fill.
    SetPointer(Last);
    SetPointer(0);
    // The two bounds allow for a section whose cell count does not match its Last: extra cells are
    // ignored, absent ones stay zero.
    for (std::size_t c = 0; c < section.Cells.size() && c < m_cells.size(); ++c) {
        m_cells[c] = section.Cells[c];
    }
}

}  // namespace tonevane
