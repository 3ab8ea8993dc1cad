#pragma once
// The working chord (record 0), the 16 stored chords, the current chord type, and the tables that
// chord naming works on: the note table, the degree list, the half-tone table and the found-chord
// list.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "music/ChordRecord.h"

namespace tonevane {

class ChordFiler;
class ChordObjectListener;
class CurrentCell;
class LineReader;
class LineWriter;

// The stored chords as a chord file holds them: slots 1..LastChord (slot 0 unused).
struct StoredChordSection {
    std::int16_t LastChord = 0;
    std::int16_t ChordCount = 0;
    std::array<ChordRecord, 17> Records{};
    bool operator==(const StoredChordSection&) const = default;
};

class ChordObject {
  public:
    static constexpr int kStoredSlots = 16;
    // At most one exact row and one row without the fifth for each of six candidate roots.
    static constexpr int kFoundRows = 12;

    // What FindChord names: the exact chords only, or after them also the chords that the notes
    // form with only the perfect fifth left out (types of four or more notes), as guitarists
    // play sevenths, ninths and thirteenths.
    enum class Naming { Exact, AlsoWithoutFifth };

    // The chord types come from filer, which must outlive this object.
    explicit ChordObject(const ChordFiler& filer);

    // The window side of the operations (may be null: nothing is shown).
    void SetListener(ChordObjectListener* listener) { m_listener = listener; }
    // The chord sequence's current cell; without one, Pointer selects the record directly.
    void SetCurrentCell(CurrentCell* cell) { m_currentCell = cell; }

    std::int16_t Selection = 0;   // current record 0..16
    std::int16_t Subscript = 0;   // current chord type
    std::int16_t LastChord = 0;   // highest stored slot in use
    std::int16_t ChordCount = 0;  // number of stored chords

    // Fields of the current record (record Selection); strings s are 1..6.
    std::int16_t Root() const;
    void SetRoot(std::int16_t n);  // ticks the Root menu first (a 0 leaves the tick alone)
    std::int16_t Note(int s) const;
    void SetNote(int s, std::int16_t v);
    std::int16_t Fret(int s) const;
    void SetFret(int s, std::int16_t v);
    std::int16_t Interval(int s) const;
    void SetInterval(int s, std::int16_t v);
    std::int16_t Finger(int s) const;
    void SetFinger(int s, std::int16_t v);
    std::int16_t Mute(int s) const;
    void SetMute(int s, std::int16_t v);
    std::string Name() const;
    void SetName(std::string_view text);  // filled with spaces or cut to 8 characters

    // Makes record n current through the sequence's current cell, then ticks its root.
    void SetPointer(std::int16_t n);
    std::int16_t Count() const { return ChordCount; }
    void SetCount(std::int16_t n);  // the save items are enabled only while n > 0
    std::int16_t Last() const { return kStoredSlots; }

    // Note table entry k (1..7): 1 the root, then the chord's other notes; 0 none.
    std::int16_t RelativeNote(int k) const;
    // Degree (semitones above the root + 1) of pitch class n in the current chord; 0 if absent.
    std::int16_t NoteInterval(std::int16_t n) const;

    void InitHalfTones();
    // Half-tone entry (note - rootTest) mod 12 = note.
    void FindHalfTones(std::int16_t rootTest, std::int16_t note);
    // Degree list and note table from the current record's root and chord type Subscript.
    void SetNotes();
    // Root and chord type from found-chord row listIndex + 1 (listIndex = List1's ListIndex).
    void SetFromList(int listIndex);
    // Stores the working chord in the current record (notes, frets, states, root, name).
    void FillStoreFromBase();
    // Shows the current record: copies its strings into the working chord, collects its notes.
    void FillBaseFromStore();

    // Names every chord type that the played strings form exactly, trying each sounding pitch
    // class as root (with AlsoWithoutFifth, then the chords lacking only their fifth). Message is
    // text 31 when none is found, else texts 114 (115) 116; success is kTrue or kFalse. A find
    // makes found row 1 the current chord.
    void FindChord(std::string& message, std::int16_t& success, Naming naming = Naming::Exact);
    // Appends, degree by degree from degree-list entry intervalPointer, which strings sound each
    // chord note; success becomes kFalse when a chord note is sounded on no string.
    void ChordCompleteness(std::string& message, int intervalPointer, std::int16_t& success);

    // Fills the degree list from slot on with the 1-based positions of the set bits of mask.
    void SplitIntervalMask(int position, int slot, int mask);

    // The stored-chord section of a chord file: LastChord, ChordCount, then 32 lines a slot.
    void Save(LineWriter& out) const;
    // Reads and checks a section (roots, states, frets, names); the count comes from the named
    // slots, whatever the file says. Throws LineError; this object is not touched.
    static StoredChordSection Retrieve(LineReader& in);
    StoredChordSection Stored() const;

    // Direct access for the chord file, the diagrams and the player. n is 0..16.
    ChordRecord& Record(int n);
    const ChordRecord& Record(int n) const;
    ChordRecord& Current() { return Record(Selection); }
    const ChordRecord& Current() const { return Record(Selection); }

    std::int16_t Degree(int k) const;    // degree list entry k (1..7)
    std::int16_t HalfTone(int k) const;  // half-tone entry k (0..11)
    // Found-chord list: row 1..12, column 1 root, column 2 chord type (0 0 = unused row).
    std::int16_t FoundChord(int row, int column) const;
    int FoundChordRows() const;  // rows filled by the last FindChord
    bool FoundWithoutFifth(int row) const;  // the row names its chord without the fifth
    std::int16_t TickedRoot() const { return m_tickedRoot; }

  private:
    void CheckRootMenu(std::int16_t n);
    // Appends (root, the lowest-numbered type with this mask), if any, to the found list.
    void AddFoundRow(std::int16_t root, int mask, bool withoutFifth);
    ChordRecord& Rec() { return Record(Selection); }
    const ChordRecord& Rec() const { return Record(Selection); }

    const ChordFiler& m_filer;
    ChordObjectListener* m_listener = nullptr;
    CurrentCell* m_currentCell = nullptr;

    std::array<ChordRecord, kStoredSlots + 1> m_records{};
    std::array<std::int16_t, 8> m_noteTable{};                          // 1..7
    std::array<std::int16_t, 8> m_degreeList{};                         // 1..7
    std::array<std::int16_t, 12> m_halfTones{};                         // 0..11
    std::array<std::array<std::int16_t, 3>, kFoundRows + 1> m_found{};  // [1..12][1..2]
    std::array<bool, kFoundRows + 1> m_foundWithoutFifth{};
    int m_foundRows = 0;
    std::int16_t m_tickedRoot = 0;
};

}  // namespace tonevane
