/*
 * Keeps the working chord in record 0 beside the stored ones and converts between played strings,
 * pitch classes and chord types. Field access goes through Selection, so a method acts on the
 * record that is current. SetNotes goes from root and Subscript to the degree list and note table.
 * FindChord goes the other way: it turns sounding strings into interval masks, lets AddFoundRow
 * look them up among the filer's types, and makes the first hit current. FindChord and
 * FillBaseFromStore share the half-tone table as scratch space, so neither can rely on what the
 * other left there.
 */
#include "music/ChordObject.h"

#include <bit>
#include <stdexcept>

#include "base/AsciiText.h"
#include "base/CommandCodes.h"
#include "base/LineText.h"
#include "base/StringTable.h"
#include "music/ChordFiler.h"
#include "music/ChordObjectListener.h"
#include "music/CurrentCell.h"
#include "music/NoteNumber.h"

namespace tonevane {

namespace {

// Texts of the string table.
constexpr int kTextNotFound = 31;
constexpr int kTextOnString = 53;
constexpr int kTextFound = 114;
constexpr int kTextPlural = 115;
constexpr int kTextListed = 116;
// Bit k of an interval mask is the note k semitones above the root, so the fifth, seven semitones
// up, has the value 128.
constexpr int kPerfectFifthBit = 1 << 7;
constexpr const char* kWithoutFifthMark = " (no 5th)";

void CheckString(int s) {
    if (s < 1 || s > kStringCount) {
        throw std::out_of_range("ChordObject: string " + std::to_string(s));
    }
}

}  // namespace

ChordObject::ChordObject(const ChordFiler& filer) : m_filer(filer) { m_records[0].Root = 4; }

ChordRecord& ChordObject::Record(int n) {
    if (n < 0 || n > kStoredSlots)
        throw std::out_of_range("ChordObject: record " + std::to_string(n));
    return m_records[static_cast<std::size_t>(n)];
}

const ChordRecord& ChordObject::Record(int n) const {
    if (n < 0 || n > kStoredSlots)
        throw std::out_of_range("ChordObject: record " + std::to_string(n));
    return m_records[static_cast<std::size_t>(n)];
}

std::int16_t ChordObject::Root() const { return Rec().Root; }

void ChordObject::SetRoot(std::int16_t n) {
    CheckRootMenu(n);
    Rec().Root = n;
}

#define TONEVANE_STRING_FIELD(Field)                      \
    std::int16_t ChordObject::Field(int s) const {        \
        CheckString(s);                                   \
        return Rec().Field[static_cast<std::size_t>(s)];  \
    }                                                     \
    void ChordObject::Set##Field(int s, std::int16_t v) { \
        CheckString(s);                                   \
        Rec().Field[static_cast<std::size_t>(s)] = v;     \
    }

TONEVANE_STRING_FIELD(Note)
TONEVANE_STRING_FIELD(Fret)
TONEVANE_STRING_FIELD(Interval)
TONEVANE_STRING_FIELD(Finger)
TONEVANE_STRING_FIELD(Mute)

#undef TONEVANE_STRING_FIELD

std::string ChordObject::Name() const { return Rec().Name; }

void ChordObject::SetName(std::string_view text) { Rec().SetName(text); }

void ChordObject::SetPointer(std::int16_t n) {
    // Reading the root first also range-checks n, so a bad number throws before the cell,
    // Selection or the menu tick changes.
    const std::int16_t root = Record(n).Root;
    if (m_currentCell) {
        m_currentCell->SetChordNumber(n);
    } else {
        Selection = n;
    }
    CheckRootMenu(root);
}

void ChordObject::SetCount(std::int16_t n) {
    ChordCount = n;
    if (m_listener) m_listener->EnableFileChoice(n > 0);
}

std::int16_t ChordObject::RelativeNote(int k) const {
    if (k < 1 || k > 7)
        throw std::out_of_range("ChordObject: note-table entry " + std::to_string(k));
    return m_noteTable[static_cast<std::size_t>(k)];
}

std::int16_t ChordObject::Degree(int k) const {
    if (k < 1 || k > 7)
        throw std::out_of_range("ChordObject: degree-list entry " + std::to_string(k));
    return m_degreeList[static_cast<std::size_t>(k)];
}

std::int16_t ChordObject::HalfTone(int k) const {
    if (k < 0 || k > 11)
        throw std::out_of_range("ChordObject: half-tone entry " + std::to_string(k));
    return m_halfTones[static_cast<std::size_t>(k)];
}

std::int16_t ChordObject::FoundChord(int row, int column) const {
    if (row < 1 || row > kFoundRows || column < 1 || column > 2) {
        throw std::out_of_range("ChordObject: found-chord entry " + std::to_string(row) + "," +
                                std::to_string(column));
    }
    return m_found[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
}

int ChordObject::FoundChordRows() const { return m_foundRows; }

bool ChordObject::FoundWithoutFifth(int row) const {
    FoundChord(row, 1);  // the same range check
    return m_foundWithoutFifth[static_cast<std::size_t>(row)];
}

// Pairs the note table with the degree list by index, so the answer fits while both come from the
// same SetNotes call; FillBaseFromStore refills the note table alone.
std::int16_t ChordObject::NoteInterval(std::int16_t n) const {
    std::int16_t degree = 0;
    for (int j = 1; j <= 7; ++j) {
        if (m_noteTable[j] == n) degree = m_degreeList[j];
    }
    return degree;
}

void ChordObject::InitHalfTones() { m_halfTones.fill(0); }

// An entry of 0 means empty. A pitch class sounded on two strings lands in the same entry twice
// and so counts once.
void ChordObject::FindHalfTones(std::int16_t rootTest, std::int16_t note) {
    // Taken modulo 12 so that a root of 0 (an empty slot) cannot reach past the table.
    int distance = (note - rootTest) % 12;
    // In C++ the remainder keeps the sign of the dividend: note 4 over root 11 gives -7, which
    // becomes distance 5.
    if (distance < 0) distance += 12;
    m_halfTones[static_cast<std::size_t>(distance)] = note;
}

// Reads the mask from its lowest bit up; position moves with each bit, slot with each set one.
// Mask 145 (bits 0, 4 and 7), started at position 1 and slot 1, writes 1, 5 and 8 into entries 1
// to 3. Set bits past slot 7 are dropped.
void ChordObject::SplitIntervalMask(int position, int slot, int mask) {
    while (mask >= 1) {
        if (mask % 2 == 1) {
            if (slot >= 1 && slot <= 7)
                m_degreeList[static_cast<std::size_t>(slot)] = static_cast<std::int16_t>(position);
            ++slot;
        }
        ++position;
        mask /= 2;
    }
}

void ChordObject::SetNotes() {
    // Cleared first because SplitIntervalMask writes no zeros; a triad set after a four-note chord
    // would otherwise keep that chord's last note.
    for (int j = 1; j <= 7; ++j) m_degreeList[j] = 0;
    for (int j = 2; j <= 7; ++j) m_noteTable[j] = 0;
    const std::int16_t root = Rec().Root;
    m_noteTable[1] = root;
    SplitIntervalMask(1, 1, m_filer.ChordClassInteger(1, Subscript));
    for (int j = 2; j <= 7; ++j) {
        // Degrees count the root as 1, hence the minus 1: root 4 with degrees 5 and 8 gives notes
        // 8 and 11. Larger sums rely on RelativeNoteNumber to come back as a pitch class.
        if (m_degreeList[j] != 0) m_noteTable[j] = RelativeNoteNumber(root + m_degreeList[j] - 1);
    }
}

void ChordObject::SetFromList(int listIndex) {
    const int row = listIndex + 1;
    SetRoot(FoundChord(row, 1));
    Subscript = FoundChord(row, 2);
}

// Degrees and fingers of the current record stay as they were, and LastChord and ChordCount do not
// move; a caller filling a new slot has to update those itself.
void ChordObject::FillStoreFromBase() {
    const ChordRecord base = m_records[0];
    ChordRecord& rec = Rec();
    for (int s = 1; s <= kStringCount; ++s) {
        rec.Note[s] = base.Note[s];
        rec.Fret[s] = base.Fret[s];
        rec.Mute[s] = base.Mute[s];
    }
    rec.Root = base.Root;
    rec.Name = base.Name;
}

// The half-tone table does the sorting: played strings drop their pitch class at its distance
// above the root, so reading entries 1 to 11 upward gives distinct notes in rising order, whatever
// string they came from.
void ChordObject::FillBaseFromStore() {
    if (m_listener) m_listener->CancelChordNotes();
    const ChordRecord stored = Rec();
    ChordRecord& base = m_records[0];
    m_noteTable[1] = stored.Root;
    InitHalfTones();
    m_halfTones[0] = stored.Root;
    base.Name = stored.Name;
    for (int s = 1; s <= kStringCount; ++s) {
        m_noteTable[s + 1] = 0;
        base.Note[s] = stored.Note[s];
        base.Fret[s] = stored.Fret[s];
        base.Mute[s] = stored.Mute[s];
        if (stored.Mute[s] == kStringPlayed) {
            FindHalfTones(stored.Root, RelativeNoteNumber(stored.Note[s]));
        }
    }
    int entry = 2;
    for (int k = 1; k <= 11; ++k) {
        if (m_halfTones[k] != 0 && entry <= 7) m_noteTable[entry++] = m_halfTones[k];
    }
}

// Compares interval masks, so octaves, doublings and string order do not matter. Notes 4, 8 and 11
// seen from 4 lie at distances 0, 4 and 7, which is mask 145; seen from 11 they lie at 5, 9 and 0,
// which is mask 545. With no string played there are no candidates and the search ends as not
// found.
void ChordObject::FindChord(std::string& message, std::int16_t& success, Naming naming) {
    for (auto& row : m_found) row.fill(0);
    m_foundWithoutFifth.fill(false);
    m_foundRows = 0;
    InitHalfTones();

    std::int16_t bass = 0;
    const ChordRecord& rec = Rec();
    for (int s = 1; s <= kStringCount; ++s) {
        if (rec.Mute[s] != kStringPlayed) continue;
        const std::int16_t p = RelativeNoteNumber(rec.Note[s]);
        // Strings run from the lowest up, so the first played one supplies the bass; 0 can mean
        // none yet because pitch classes start at 1.
        if (bass == 0) bass = p;
        FindHalfTones(bass, p);
    }

    // Distinct pitch classes, the bass first, the others by rising distance above it.
    std::array<std::int16_t, 12> candidates{};
    int candidateCount = 0;
    for (int k = 0; k < 12; ++k) {
        if (m_halfTones[k] != 0) {
            candidates[candidateCount++] = m_halfTones[k];
            m_halfTones[k] = 0;
        }
    }

    // The pitch class farthest above the bass is tried first, the bass last.
    std::array<int, 12> masks{};
    // The order matters because found row 1 becomes the current chord: a chord rooted on the bass
    // gets there only if no candidate before it matched.
    for (int i = candidateCount - 1; i >= 0; --i) {
        const std::int16_t c = candidates[i];
        for (int j = 0; j < candidateCount; ++j) FindHalfTones(c, candidates[j]);
        int mask = 0;
        for (int k = 0; k < 12; ++k) {
            if (m_halfTones[k] != 0) mask += 1 << k;
            m_halfTones[k] = 0;
        }
        masks[static_cast<std::size_t>(i)] = mask;
        AddFoundRow(c, mask, false);
    }
    // A separate second pass keeps the exact chords ahead of those lacking their fifth.
    if (naming == Naming::AlsoWithoutFifth) {
        for (int i = candidateCount - 1; i >= 0; --i) {
            const int mask = masks[static_cast<std::size_t>(i)];
            // Mask 1041 (bits 0, 4 and 10) becomes 1169 and can match a four-note type. A mask
            // that has the fifth was already looked up above.
            if (!(mask & kPerfectFifthBit))
                AddFoundRow(candidates[i], mask | kPerfectFifthBit, true);
        }
    }

    // A miss returns before SetRoot, so root, chord type and note table stay as they were, though
    // the found list is now empty.
    if (m_foundRows == 0) {
        if (m_listener) m_listener->ClearFoundChords();
        message = Text(kTextNotFound);
        success = kFalse;
        return;
    }

    message = Text(kTextFound);
    if (m_foundRows > 1) message += Text(kTextPlural);
    message += Text(kTextListed);
    success = kTrue;

    if (m_listener && m_listener->CurrentTask() == kTaskUnknown) {
        m_listener->ClearFoundChords();
        for (int row = 1; row <= m_foundRows; ++row) {
            const std::string& shortName = m_filer.ShortName(m_found[row][2]);
            std::string line = m_filer.Notes(m_found[row][1]);
            // Names that begin with a letter stand apart ("C sus4"); digits and signs join the
            // root ("C7", "C+").
            if (!shortName.empty() && static_cast<unsigned char>(shortName[0]) > '9') line += ' ';
            line += shortName;
            if (m_foundWithoutFifth[row]) line += kWithoutFifthMark;
            m_listener->AddFoundChord(line);
        }
    }

    // SetNotes reads the root and Subscript, so it follows both; WriteNotes comes last, when the
    // tables agree with the chord to be shown.
    SetRoot(m_found[1][1]);
    Subscript = m_found[1][2];
    SetNotes();
    if (m_listener) m_listener->WriteNotes(true);
}

// The first type with this mask ends the search even when its row is refused, since a later match
// would have the same mask and note count.
void ChordObject::AddFoundRow(std::int16_t root, int mask, bool withoutFifth) {
    const int typeCount = static_cast<int>(m_filer.Types().size());
    for (int t = 0; t < typeCount; ++t) {
        const int typeMask = m_filer.ChordClassInteger(1, t);
        if (mask != typeMask) continue;
        // A triad without its fifth is only an interval and a root: no chord a guitarist names.
        if (withoutFifth && std::popcount(static_cast<unsigned>(typeMask)) < 4) return;
        if (m_foundRows < kFoundRows) {
            ++m_foundRows;
            m_found[m_foundRows][1] = root;
            m_found[m_foundRows][2] = static_cast<std::int16_t>(t);
            m_foundWithoutFifth[m_foundRows] = withoutFifth;
        }
        return;
    }
}

// Needs the degree list from SetNotes and stops at its first 0. success is never set to kTrue
// here, so the caller has to do that beforehand.
void ChordObject::ChordCompleteness(std::string& message, int intervalPointer,
                                    std::int16_t& success) {
    const ChordRecord& rec = Rec();
    for (int d = intervalPointer; d >= 1 && d <= 7 && m_degreeList[d] != 0; ++d) {
        const std::int16_t degree = m_degreeList[d];
        bool sounded = false;
        // Strings are named for the user from the highest (1) to the lowest (6).
        for (int u = 1; u <= kStringCount; ++u) {
            if (rec.Interval[7 - u] != degree) continue;
            if (!sounded) {
                message += m_filer.IntervalName(degree);
                message += Text(kTextOnString);
                sounded = true;
            }
            message += std::to_string(u);
            message += ',';
        }
        if (!sounded) success = kFalse;
        message += "  ";
    }
    message = Trim(message, " ");
    if (!message.empty()) {
        // With the trailing spaces trimmed, the comma after the last string number is cut and a
        // full stop takes its place: "1,3," becomes "1,3.".
        message.pop_back();
        message += ".  ";
    }
}

// The old item is unticked before the new one is ticked, so choosing the same root again leaves it
// ticked. Starting from 1 keeps the first untick on item 0 instead of -1.
void ChordObject::CheckRootMenu(std::int16_t n) {
    if (m_tickedRoot == 0) m_tickedRoot = 1;
    if (n == 0) return;
    if (m_listener) m_listener->CheckRootMenuItem(m_tickedRoot - 1, false);
    m_tickedRoot = n;
    if (m_listener) m_listener->CheckRootMenuItem(n - 1, true);
}

}  // namespace tonevane

namespace tonevane {

namespace {
// The widest values a record can hold: a played note plus the fret and capo stays a MIDI key,
// and the finger keeps the chord book's bits as they were read.
constexpr int kHighestRecordNote = 127 - kMidiKeyOffset;
constexpr int kHighestFingerBits = 127;
constexpr int kHighestDegree = 12;
}  // namespace

// Retrieve reads the lines in this same order, so the two have to change together. The
// kStoredSlots bound protects the array because LastChord is a public field.
void ChordObject::Save(LineWriter& out) const {
    out.Integer(LastChord);
    out.Integer(ChordCount);
    for (int n = 1; n <= LastChord && n <= kStoredSlots; ++n) {
        const ChordRecord& record = m_records[static_cast<std::size_t>(n)];
        out.Integer(record.Root);
        out.Text(ChordRecord::FixedName(record.Name));
        for (int s = 1; s <= kStringCount; ++s) {
            out.Integer(record.Note[s]);
            out.Integer(record.Fret[s]);
            out.Integer(record.Interval[s]);
            out.Integer(record.Finger[s]);
            out.Integer(record.Mute[s]);
        }
    }
}

StoredChordSection ChordObject::Retrieve(LineReader& in) {
    StoredChordSection section;
    section.LastChord = static_cast<std::int16_t>(in.Integer(0, kStoredSlots, "highest chord slot"));
    in.Integer(0, kStoredSlots, "number of stored chords");
    for (int n = 1; n <= section.LastChord; ++n) {
        ChordRecord& record = section.Records[static_cast<std::size_t>(n)];
        const std::string slot = " of chord " + std::to_string(n);
        record.Root = static_cast<std::int16_t>(in.Integer(0, 12, "root" + slot));
        // Remembered because the root can be judged only once the name is known: 0 is allowed in
        // an empty slot, and the error has to point back at the root's line.
        const int rootLine = in.Line();
        record.Name = ChordRecord::FixedName(OneLine(in.Text("name" + slot)));
        if (!record.IsEmpty() && record.Root < 1) {
            throw LineError(rootLine, "the root" + slot + " 0 is not within 1..12");
        }
        for (int s = 1; s <= kStringCount; ++s) {
            const std::string where = slot + ", string " + std::to_string(s);
            record.Note[s] = static_cast<std::int16_t>(in.Integer(0, kHighestRecordNote, "note" + where));
            record.Fret[s] = static_cast<std::int16_t>(in.Integer(0, kHighestFret, "fret" + where));
            record.Interval[s] =
                static_cast<std::int16_t>(in.Integer(0, kHighestDegree, "degree" + where));
            record.Finger[s] =
                static_cast<std::int16_t>(in.Integer(0, kHighestFingerBits, "finger" + where));
            record.Mute[s] = static_cast<std::int16_t>(in.Integer(kStringMuted, kStringPlayed, "state" + where));
        }
        if (!record.IsEmpty()) ++section.ChordCount;
    }
    return section;
}

StoredChordSection ChordObject::Stored() const {
    StoredChordSection section;
    section.LastChord = LastChord;
    section.ChordCount = ChordCount;
    section.Records = m_records;
    // Blanked so that the working chord cannot make two sections compare unequal; Retrieve leaves
    // slot 0 blank as well.
    section.Records[0] = ChordRecord{};
    return section;
}

}  // namespace tonevane
