// The note arithmetic of the chord store and its copies between the working chord and a slot.
#include <gtest/gtest.h>

#include <vector>

#include "music/ChordFiler.h"
#include "music/ChordObject.h"
#include "music/CurrentCell.h"
#include "music/MusicTestSupport.h"
#include "music/NoteNumber.h"

namespace tonevane {
namespace {

using test::RecordingChordListener;
using Strings = std::vector<std::string>;

// Pins down how a root and an interval mask become a table of pitch classes, and how chords pass
// between the working chord in record 0 and the slots up to 16. The fixture reads the shipped
// chord types before each of its tests, because Subscript is an index into them and SetNotes takes
// its mask from there. The tests then build their own ChordObject on that filer, and Selection
// decides which record the accessors without a record number reach. A recording listener keeps the
// menu calls in order, so both their content and their sequence are compared.
class ChordStore : public ::testing::Test {
  protected:
    void SetUp() override { filer.ReadChordTypeFile(test::ShippedChordTypes()); }

    std::vector<int> NoteTable(const ChordObject& c) {
        std::vector<int> notes;
        for (int k = 1; k <= 7; ++k) notes.push_back(c.RelativeNote(k));
        return notes;
    }
    std::vector<int> DegreeList(const ChordObject& c) {
        std::vector<int> degrees;
        for (int k = 1; k <= 7; ++k) degrees.push_back(c.Degree(k));
        return degrees;
    }
    // The shipped type whose mask is `mask`.
    std::int16_t TypeWithMask(int mask) {
        // Searching by mask keeps the tests free of the order in which the file lists its types.
        for (int t = 0; t < filer.NumberChordTypes; ++t) {
            if (filer.ChordClassInteger(1, t) == mask) return static_cast<std::int16_t>(t);
        }
        // ADD_FAILURE marks the test as failed but does not leave it, so the caller goes on with
        // type 0.
        ADD_FAILURE() << "no type with mask " << mask;
        return 0;
    }

    ChordFiler filer;
};

TEST(NoteNumbers, RelativeNoteNumberFoldsOctavesAndReadsZeroAsTwelve) {
    struct Case {
        int note, pitchClass;
    };
    // Pitch classes run from 1 to 12 rather than 0 to 11, so each multiple of 12 reads as 12, be
    // it 24, 0 or -12, while -1 wraps round to 11.
    const Case cases[] = {{8, 8},  {20, 8}, {32, 8},  {24, 12}, {12, 12}, {36, 12},
                          {13, 1}, {1, 1},  {11, 11}, {0, 12},  {-1, 11}, {-12, 12}};
    for (const Case& c : cases) {
        EXPECT_EQ(RelativeNoteNumber(c.note), c.pitchClass) << "note " << c.note;
    }
    // The caption of A carries an ampersand, the access-key mark of a menu; PitchClassName gives
    // the bare name, and an empty string for 0.
    EXPECT_EQ(RootMenuCaption(1), "&A");
    EXPECT_EQ(RootMenuCaption(5), "C#");
    EXPECT_EQ(RootMenuCaption(12), "Ab");
    EXPECT_EQ(PitchClassName(1), "A");
    EXPECT_EQ(PitchClassName(5), "C#");
    EXPECT_EQ(PitchClassName(12), "Ab");
    EXPECT_EQ(PitchClassName(0), "");
}

TEST(NoteNames, EverySpellingOfARootNamesItsPitchClass) {
    struct Case {
        const char* name;
        int pitchClass;  // 0: not a note name
    };
    // Letters count in either case and accidentals add up: G## is 11 + 2 = 13, folded to 1, and
    // Abb is 1 - 2 = -1, folded to 11. In "bb" the first letter is the note B and the second a
    // flat, so 3 - 1 = 2. One stray character, as in "Cbx" or "C #", spoils the whole name.
    const Case cases[] = {
        {"A", 1},       {"a", 1},   {"C", 4},  {"C#", 5}, {"Db", 5},      {"C\u266F", 5},
        {"D\u266D", 5}, {"db", 5},  {"D#", 7}, {"Eb", 7}, {"F#", 10},     {"Gb", 10},
        {"G#", 12},     {"Ab", 12}, {"A#", 2}, {"Bb", 2}, {"B\u266D", 2}, {"bb", 2},
        {"Cb", 3},      {"B#", 4},  {"E#", 9}, {"Fb", 8}, {"G##", 1},     {"Abb", 11},
        {"", 0},        {"H", 0},   {"C+", 0}, {"#", 0},  {"Cbx", 0},     {"C #", 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PitchClassOfNoteName(c.name), c.pitchClass) << c.name;
    }
    // Every name the program writes reads back as its own pitch class.
    for (int pc = 1; pc <= 12; ++pc) EXPECT_EQ(PitchClassOfNoteName(PitchClassName(pc)), pc);
}

TEST_F(ChordStore, SplitIntervalMaskWritesTheSetBitPositionsFromTheGivenSlot) {
    struct Case {
        // Bit b of the mask, counted from 0, gives the degree position + b, and the degrees go
        // into consecutive slots. Position 3, slot 2 and mask 5 (bits 0 and 2) put 3 and 5 into
        // slots 2 and 3.
        int position, slot, mask;
        std::vector<int> degrees;  // degree list 1..7 afterwards
    };
    const Case cases[] = {
        {1, 1, 145, {1, 5, 8, 0, 0, 0, 0}},
        {1, 1, 0, {0, 0, 0, 0, 0, 0, 0}},
        {1, 1, -5, {0, 0, 0, 0, 0, 0, 0}},
        {1, 1, 1 + 2048, {1, 12, 0, 0, 0, 0, 0}},
        // Only the first seven notes of a mask have room.
        {1, 1, 4095, {1, 2, 3, 4, 5, 6, 7}},
        {3, 2, 5, {0, 3, 5, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        // A new object for each case starts with an empty degree list, so slots the call leaves
        // alone read as 0.
        ChordObject chords(filer);
        chords.SplitIntervalMask(c.position, c.slot, c.mask);
        EXPECT_EQ(DegreeList(chords), c.degrees) << "mask " << c.mask << " slot " << c.slot;
    }
}

TEST_F(ChordStore, SetNotesReducesRootPlusDegreeToPitchClasses) {
    struct Case {
        std::int16_t root;
        int mask;
        std::vector<int> notes, degrees;
    };
    // Each note is root + degree - 1, folded into 1 to 12. For Ab the mask 2193 = 1 + 16 + 128 +
    // 2048 gives degrees 1, 5, 8, 12 and sums 12, 16, 19, 23, hence 12, 4, 7, 11.
    const Case cases[] = {
        {4, 145, {4, 8, 11, 0, 0, 0, 0}, {1, 5, 8, 0, 0, 0, 0}},      // C E G
        {9, 129, {9, 4, 0, 0, 0, 0, 0}, {1, 8, 0, 0, 0, 0, 0}},       // F: 9 + 8 - 1 = 16 gives C
        {5, 129, {5, 12, 0, 0, 0, 0, 0}, {1, 8, 0, 0, 0, 0, 0}},      // C#: the sum 12 gives Ab
        {12, 2193, {12, 4, 7, 11, 0, 0, 0}, {1, 5, 8, 12, 0, 0, 0}},  // Ab maj7
        {1, 1173, {1, 3, 5, 8, 11, 0, 0}, {1, 3, 5, 8, 11, 0, 0}},    // A9
    };
    for (const Case& c : cases) {
        ChordObject chords(filer);
        chords.SetRoot(c.root);
        chords.Subscript = TypeWithMask(c.mask);
        chords.SetNotes();
        EXPECT_EQ(NoteTable(chords), c.notes) << "root " << c.root << " mask " << c.mask;
        EXPECT_EQ(DegreeList(chords), c.degrees) << "root " << c.root << " mask " << c.mask;
    }
}

TEST_F(ChordStore, SetNotesClearsWhatAnEarlierLargerChordLeft) {
    ChordObject chords(filer);
    chords.SetRoot(1);
    chords.Subscript = TypeWithMask(1173);  // five notes
    chords.SetNotes();
    // The same object is used again on purpose: without clearing, 5, 8 and 11 would stay behind in
    // places 3 to 5 of both tables.
    chords.Subscript = TypeWithMask(129);  // two notes
    chords.SetNotes();
    EXPECT_EQ(NoteTable(chords), (std::vector<int>{1, 8, 0, 0, 0, 0, 0}));
    EXPECT_EQ(DegreeList(chords), (std::vector<int>{1, 8, 0, 0, 0, 0, 0}));
}

TEST_F(ChordStore, NoteIntervalGivesTheDegreeOfAChordNoteAndZeroOtherwise) {
    ChordObject chords(filer);
    chords.SetRoot(4);
    chords.Subscript = 0;
    chords.SetNotes();
    // The chord just laid out is C, E, G, pitch classes 4, 8 and 11, and its degrees are counted
    // from the root as 1.
    EXPECT_EQ(chords.NoteInterval(4), 1);
    EXPECT_EQ(chords.NoteInterval(8), 5);
    EXPECT_EQ(chords.NoteInterval(11), 8);
    for (std::int16_t other : {1, 2, 3, 5, 6, 7, 9, 10, 12}) {
        EXPECT_EQ(chords.NoteInterval(other), 0) << "pitch class " << other;
    }
}

TEST_F(ChordStore, RootMenuTickFollowsTheRootAndAZeroRootLeavesIt) {
    ChordObject chords(filer);
    RecordingChordListener window;
    chords.SetListener(&window);
    EXPECT_EQ(chords.Root(), 4);  // a new store starts on C
    EXPECT_EQ(chords.TickedRoot(), 0);

    chords.SetRoot(5);  // the first tick unticks item 0
    chords.SetRoot(0);
    EXPECT_EQ(chords.Root(), 0);
    EXPECT_EQ(chords.TickedRoot(), 5);
    // The untick goes to item 4, that of the last ticked root 5, although the stored root is 0 by
    // now; this is why the ticked root is remembered apart from the root. Items count from 0, so
    // root 12 is item 11.
    chords.SetRoot(12);
    EXPECT_EQ(window.calls, (Strings{"untick 0", "tick 4", "untick 4", "tick 11"}));
    EXPECT_EQ(chords.TickedRoot(), 12);
}

TEST_F(ChordStore, CountSwitchesTheSaveItems) {
    ChordObject chords(filer);
    RecordingChordListener window;
    chords.SetListener(&window);
    chords.SetCount(0);
    chords.SetCount(1);
    // Going from one positive count to another still calls the listener; the call is not held back
    // because the state is unchanged.
    chords.SetCount(16);
    EXPECT_EQ(chords.Count(), 16);
    EXPECT_EQ(window.calls, (Strings{"save items off", "save items on", "save items on"}));
}

TEST_F(ChordStore, PointerSelectsThroughTheSequenceCellAndTicksThatRecordsRoot) {
    // With a cell attached, SetPointer passes the number to it, and it is this cell that writes
    // Selection. The recorded numbers show what it was asked for.
    struct Cell : CurrentCell {
        ChordObject* chords = nullptr;
        std::vector<int> numbers;
        void SetChordNumber(std::int16_t n) override {
            numbers.push_back(n);
            chords->Selection = n;
        }
    };
    ChordObject chords(filer);
    RecordingChordListener window;
    chords.SetListener(&window);
    chords.Record(7).Root = 10;

    chords.SetPointer(7);  // no sequence: selected directly
    EXPECT_EQ(chords.Selection, 7);
    EXPECT_EQ(chords.Root(), 10);

    Cell cell;
    cell.chords = &chords;
    chords.SetCurrentCell(&cell);
    // Record 0 still has its starting root 4, so the tick moves from item 9 to item 3.
    chords.SetPointer(0);
    EXPECT_EQ(cell.numbers, (std::vector<int>{0}));
    EXPECT_EQ(chords.Selection, 0);
    EXPECT_EQ(window.calls, (Strings{"untick 0", "tick 9", "untick 9", "tick 3"}));
    EXPECT_THROW(chords.SetPointer(17), std::out_of_range);
}

TEST_F(ChordStore, NamesAreFilledOrCutToEightCharactersAndBlankMeansEmpty) {
    ChordObject chords(filer);
    EXPECT_TRUE(chords.Record(5).IsEmpty());
    EXPECT_EQ(chords.Name(), "        ");
    chords.SetName("Major");
    EXPECT_EQ(chords.Name(), "Major   ");
    chords.SetName("Minor11th");
    EXPECT_EQ(chords.Name(), "Minor11t");
    chords.SetName("Ré mineur");  // cut after eight characters, not eight bytes
    EXPECT_EQ(chords.Name(), "Ré mineu");
    // Padding counts characters as well: two characters get six spaces, although the result is
    // nine bytes long in UTF-8.
    chords.SetName("Ré");
    EXPECT_EQ(chords.Name(), "Ré      ");
    EXPECT_FALSE(chords.Current().IsEmpty());
}

// A stored chord in slot 3 sounding E, G# and B with root E; string 1 is muted and string 6 has
// no note, both holding notes that would spoil the chord if they counted.
ChordRecord StoredEMajor() {
    ChordRecord r;
    r.Root = 8;
    // Strings 2 to 5 fold to 8, 12, 3 and 8, which is E, G#, B, E. The silent strings hold 10 and
    // 29, pitch classes 10 and 5, and neither belongs to the chord.
    const std::int16_t notes[] = {0, 10, 20, 24, 27, 32, 29};  // index 1..6
    const std::int16_t mutes[] = {0, kStringMuted, 0, 0, 0, 0, kStringNoNote};
    for (int s = 1; s <= 6; ++s) {
        r.Note[s] = notes[s];
        r.Fret[s] = static_cast<std::int16_t>(s);
        r.Mute[s] = mutes[s];
        // Degree and finger differ from the 0 of a new record, so a copy of them would show in
        // both directions.
        r.Interval[s] = 9;
        r.Finger[s] = 16;
    }
    r.SetName("Major");
    return r;
}

TEST_F(ChordStore, FillBaseFromStoreCollectsTheSoundedNotesByDistanceAboveTheRoot) {
    ChordObject chords(filer);
    RecordingChordListener window;
    chords.SetListener(&window);
    chords.Record(3) = StoredEMajor();
    // A root other than the slot's 8 makes it visible that the working chord keeps its own.
    chords.Record(0).Root = 2;
    chords.Selection = 3;

    chords.FillBaseFromStore();

    // Above root 8 the distances are 0 for E, 12 - 8 = 4 for G# and 3 - 8 + 12 = 7 for B, and the
    // notes stand in that order. The second E, on string 5, adds no entry.
    EXPECT_EQ(NoteTable(chords), (std::vector<int>{8, 12, 3, 0, 0, 0, 0}));
    const ChordRecord& base = chords.Record(0);
    for (int s = 1; s <= 6; ++s) {
        EXPECT_EQ(base.Note[s], chords.Record(3).Note[s]);
        EXPECT_EQ(base.Fret[s], chords.Record(3).Fret[s]);
        EXPECT_EQ(base.Mute[s], chords.Record(3).Mute[s]);
        EXPECT_EQ(base.Interval[s], 0) << "degrees are not copied";
        EXPECT_EQ(base.Finger[s], 0) << "fingers are not copied";
    }
    EXPECT_EQ(base.Root, 2) << "the working chord keeps its root";
    EXPECT_EQ(base.Name, "Major   ");
    EXPECT_EQ(window.calls, (Strings{"cancel notes"}));
}

TEST_F(ChordStore, FillBaseFromAnEmptySlotSoundingAbStaysInsideTheTable) {
    ChordObject chords(filer);
    chords.Selection = 9;  // root 0, all strings "played" at note 0 (pitch class 12)
    // The distance here is 12 - 0 = 12, one more than the 11 that a root from 1 to 12 can give, so
    // the note has to be left out of the table.
    chords.FillBaseFromStore();
    EXPECT_EQ(NoteTable(chords), (std::vector<int>{0, 0, 0, 0, 0, 0, 0}));
}

TEST_F(ChordStore, FillStoreFromBaseCopiesStringsRootAndNameButNotDegreesOrFingers) {
    ChordObject chords(filer);
    chords.Record(0) = StoredEMajor();
    // Slot 16 is the last one. Unlike the copy into the working chord, this direction takes the
    // root along.
    chords.Selection = 16;
    chords.FillStoreFromBase();
    const ChordRecord& slot = chords.Record(16);
    EXPECT_EQ(slot.Root, 8);
    EXPECT_EQ(slot.Name, "Major   ");
    for (int s = 1; s <= 6; ++s) {
        EXPECT_EQ(slot.Note[s], chords.Record(0).Note[s]);
        EXPECT_EQ(slot.Fret[s], chords.Record(0).Fret[s]);
        EXPECT_EQ(slot.Mute[s], chords.Record(0).Mute[s]);
        EXPECT_EQ(slot.Interval[s], 0);
        EXPECT_EQ(slot.Finger[s], 0);
    }
}

TEST_F(ChordStore, OutOfRangeIndexesAreRefusedInsteadOfCorruptingTheStore) {
    ChordObject chords(filer);
    // Strings count from 1 to 6, places in the note table from 1 to 7 and records from 0 to 16;
    // the calls below step just outside these ranges.
    EXPECT_THROW(chords.Note(0), std::out_of_range);
    EXPECT_THROW(chords.SetMute(7, 0), std::out_of_range);
    EXPECT_THROW(chords.Record(17), std::out_of_range);
    EXPECT_THROW(chords.RelativeNote(8), std::out_of_range);
    // Selection is a plain field and takes a bad value silently; the range check comes when an
    // accessor reaches for the record.
    chords.Selection = -1;
    EXPECT_THROW(chords.Root(), std::out_of_range);
}

}  // namespace
}  // namespace tonevane
