// The chord types hand the chord book of the current type and root to the working chord.
#include <gtest/gtest.h>

#include <fstream>

#include "music/ChordBook.h"
#include "music/ChordFiler.h"
#include "music/ChordObject.h"
#include "music/MusicTestSupport.h"
#include "music/NoteNumber.h"
#include "support/TestHome.h"

namespace tonevane {
namespace {

// Follows a chord type to the frets of the working chord: the type's record number picks a record
// from a binary chord book, the root picks that record's order of shapes, and the chosen shape
// moves up by root minus one frets. GetChordFile goes first for the current Subscript and root,
// and GetChord then hands over a picture by its place in that order. Shape packs one picture into
// the three words a record keeps for it; strings count from 1, so entry 0 of its arrays is filler.
std::array<std::int16_t, 3> Shape(const std::array<int, 7>& frets,
                                  const std::array<bool, 7>& muted) {
    return EncodeShape(frets, std::array<int, 7>{}, muted);
}

TEST(ChordFilerBook, WithoutTheChordTypeTheBookReadsAsAMissingRecord) {
    test::TestHome home;
    ChordFiler filer;
    filer.ReadChordTypeFile(home.file("Missing.INI").string());
    ASSERT_EQ(filer.NumberChordTypes, 0);
    filer.SetChordBookPath(home.file("chords.dat").string());
    ChordObject chords(filer);
    chords.SetRoot(4);
    // No types were read, so 0 is as much out of range here as -1 and 41.
    for (int subscript : {0, -1, 41}) {
        chords.Subscript = subscript;
        ASSERT_NO_THROW(filer.GetChordFile(chords)) << subscript;
        EXPECT_EQ(filer.Book().Order(), (std::array<int, 5>{1, 2, 3, 4, 5})) << subscript;
        filer.GetChord(1, chords);  // the all-zero record: every string at the root's fret
        for (int s = 1; s <= 6; ++s) {
            EXPECT_EQ(chords.Fret(s), 3) << subscript << " string " << s;
            EXPECT_EQ(chords.Mute(s), kStringPlayed) << subscript << " string " << s;
        }
    }
}

TEST(ChordFilerBook, TheCurrentTypesRecordGivesTheRootsPicturesInItsOrder) {
    test::TempDir folder;
    // Record 2 belongs to the second type; record 1 is a decoy that must not be read.
    ChordBookRecord decoy;
    ChordBookRecord record;
    const auto aShape =
        Shape({0, 0, 0, 2, 2, 2, 0}, {false, true, false, false, false, false, false});
    const auto eShape = Shape({0, 5, 7, 7, 6, 5, 5}, {});
    // Each picture takes three consecutive words counted from 1: shape 1 fills words 1 to 3, shape
    // 2 words 4 to 6.
    for (int w = 0; w < 3; ++w) {
        record.words[1 + w] = aShape[w];
        record.words[4 + w] = eShape[w];
    }
    // The low hex digit comes first, so 0x12 reads as 2, then 1, and the order is filled up to 2,
    // 1, 3, 4, 5.
    record.order[4] = 0x12;  // root C: shape 2, then shape 1, then the defaults
    const auto book = folder.path() / "chords.dat";
    // The unnamed stream closes at the end of this statement, so both records are on disk before
    // the filer reads the book.
    std::ofstream(book, std::ios::binary)
        << EncodeChordBookRecord(decoy) << EncodeChordBookRecord(record);

    ChordFiler filer;
    filer.ReadChordTypeFile(
        test::WriteChordTypes(folder.path(), {"Major,Major,145,2", "m,Minor,137,1"}));
    filer.SetChordBookPath(book.string());
    ChordObject chords(filer);
    chords.SetRoot(4);
    chords.Subscript = 0;
    // Marker values, so that a write to notes or degrees by GetChord would show.
    for (int s = 1; s <= 6; ++s) {
        chords.SetNote(s, 99);
        chords.SetInterval(s, 7);
    }

    filer.GetChordFile(chords);
    EXPECT_EQ(filer.Book().Order(), (std::array<int, 5>{2, 1, 3, 4, 5}));

    filer.GetChord(1, chords);  // the E shape moved up to C: 8 10 10 9 8 8
    // The stored frets 5 7 7 6 5 5 each rise by root 4 - 1 = 3.
    const int barre[] = {8, 10, 10, 9, 8, 8};
    for (int s = 1; s <= 6; ++s) {
        EXPECT_EQ(chords.Fret(s), barre[s - 1]) << "string " << s;
        EXPECT_EQ(chords.Mute(s), kStringPlayed) << "string " << s;
    }
    filer.GetChord(2, chords);  // the A shape at C: x 3 5 5 5 3
    EXPECT_EQ(chords.Mute(1), kStringMuted);
    // Entry 0 belongs to the muted string and is not compared; the open string 2 becomes 0 + 3 =
    // 3.
    const int aAtC[] = {0, 3, 5, 5, 5, 3};
    for (int s = 2; s <= 6; ++s) {
        EXPECT_EQ(chords.Fret(s), aAtC[s - 1]) << "string " << s;
        EXPECT_EQ(chords.Mute(s), kStringPlayed) << "string " << s;
    }
    for (int s = 1; s <= 6; ++s) {
        EXPECT_EQ(chords.Note(s), 99) << "notes are the fretboard's to fill";
        EXPECT_EQ(chords.Interval(s), 7) << "degrees are the fretboard's to fill";
    }
}

TEST(ChordFilerBook, AMissingBookGivesEveryStringAtTheRootsFret) {
    test::TempDir folder;
    ChordFiler filer;
    filer.ReadChordTypeFile(test::WriteChordTypes(folder.path(), {"Major,Major,145,1"}));
    filer.SetChordBookPath((folder.path() / "chords.dat").string());
    ChordObject chords(filer);
    // Root 6 lifts the zero frets of the absent record to 6 - 1 = 5.
    chords.SetRoot(6);
    filer.GetChordFile(chords);
    filer.GetChord(3, chords);
    for (int s = 1; s <= 6; ++s) {
        EXPECT_EQ(chords.Fret(s), 5);
        EXPECT_EQ(chords.Mute(s), kStringPlayed);
    }
}

}  // namespace
}  // namespace tonevane
