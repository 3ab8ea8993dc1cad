// The chord sequence: growth of the cells, the chord store's selection through the current
// cell, removing a deleted slot, and the title.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "base/ProgramFolder.h"
#include "music/ChordFiler.h"
#include "music/ChordObject.h"
#include "sequencer/SequenceClass.h"
#include "support/TestHome.h"

namespace tonevane {
namespace {

// The string table is read from a private program folder once for the whole run.
[[maybe_unused]] const bool kHome = test::OneProgramFolderForTheRun();

// Each inner list must hold at least three values, in the order chord, strum, limit, because v[0]
// to v[2] are read without a length check. The casts are explicit because a braced initialiser
// refuses to narrow an int to a 16-bit field.
std::vector<SequenceCell> Cells(const std::vector<std::vector<int>>& values) {
    std::vector<SequenceCell> cells;
    for (const auto& v : values) {
        cells.push_back({static_cast<std::int16_t>(v[0]), static_cast<std::int16_t>(v[1]),
                         static_cast<std::int16_t>(v[2])});
    }
    return cells;
}

TEST(Sequence, AFreshSequenceIsUntitledAndEmpty) {
    SequenceClass sequence;
    EXPECT_EQ(sequence.Last, 0);
    EXPECT_TRUE(sequence.Cells().empty());
    EXPECT_EQ(sequence.Active, 0);
    EXPECT_EQ(sequence.Start, 0);
    EXPECT_EQ(sequence.Finish, 0);
    EXPECT_EQ(sequence.Filename, "");
    EXPECT_EQ(sequence.Comments, "");
    EXPECT_EQ(sequence.SongName, "Untitled sequence");
    // The title joins the program's name, the song name and the text passed in, with " - " between
    // them.
    EXPECT_EQ(sequence.Title("Standard tuning - E A D G B E"),
              "TONEVANE - Untitled sequence - Standard tuning - E A D G B E");
    sequence.SongName = "Blues in A";
    // "Blues in A" has 10 characters, so the resize adds 20 blanks, and those are the 20 expected
    // in the title.
    sequence.SongName.resize(30, ' ');
    // A saved name keeps the blanks that pad it to 30 characters.
    EXPECT_EQ(sequence.Title("x"), "TONEVANE - Blues in A" + std::string(20, ' ') + " - x");
}

TEST(Sequence, PointerGrowsTheCellsKeepingOldOnesAndSelectsTheCellsChord) {
    std::vector<int> selected;
    // The callback stands in for the chord store and notes each chord number that the sequence
    // announces, in order.
    SequenceClass sequence([&](std::int16_t n) { selected.push_back(n); });

    sequence.SetPointer(5);
    EXPECT_EQ(sequence.Pointer(), 5);
    // The pointer is an index from zero, so pointing at 5 needs the six cells 0 to 5.
    EXPECT_EQ(sequence.Cells(), std::vector<SequenceCell>(6));
    EXPECT_EQ(selected, std::vector<int>{0});  // a new cell makes the working chord current

    // Cell 2 exists already, so the move adds no cell. The three setters then write to the cell
    // under the pointer.
    sequence.SetPointer(2);
    sequence.SetChordNumber(7);
    sequence.SetStrumChoice(40);
    sequence.SetLimit(6);
    // This grows the list from 6 cells to 10. Cell 2 must come through with its values and cell 9
    // must start out as zeros.
    sequence.SetPointer(9);
    EXPECT_EQ(sequence.Cells().size(), 10u);
    EXPECT_EQ(sequence.Cells()[2], (SequenceCell{7, 40, 6}));
    EXPECT_EQ(sequence.Cells()[9], SequenceCell{});
    sequence.SetPointer(2);
    EXPECT_EQ(sequence.ChordNumber(), 7);
    EXPECT_EQ(sequence.StrumChoice(), 40);
    EXPECT_EQ(sequence.Limit(), 6);
    // In order: 0 for new cell 5, 0 for the still empty cell 2, 7 from SetChordNumber, 0 for new
    // cell 9, and 7 on the return to cell 2. Setting the strum or the limit announces nothing.
    EXPECT_EQ(selected, (std::vector<int>{0, 0, 7, 0, 7}));
    EXPECT_EQ(sequence.Last, 0) << "growing the cells does not lengthen the sequence";
    EXPECT_THROW(sequence.SetPointer(-1), std::out_of_range);
}

TEST(Sequence, CellsReachedByASteppedPointerReadAsZeroAndGrowWhenWritten) {
    SequenceClass sequence;
    // Assigning the field goes round SetPointer, so no cell is added. Reads past the end must then
    // give zero without growing the list.
    sequence.SequencerPointer = 3;  // stepped directly, as the strum store does
    EXPECT_EQ(sequence.ChordNumber(), 0);
    EXPECT_EQ(sequence.Limit(), 0);
    EXPECT_TRUE(sequence.Cells().empty());
    sequence.SetLimit(5);
    // The write at pointer 3 creates cells 0 to 3, hence four.
    EXPECT_EQ(sequence.Cells().size(), 4u);
    EXPECT_EQ(sequence.Limit(), 5);
}

TEST(Sequence, RemoveChordEmptiesTheCellsOfTheSlotAndShortensTheSequence) {
    struct Case {
        const char* what;
        std::vector<std::vector<int>> cells;  // cells 0..: chord, strum, limit
        std::int16_t last, slot;
        std::vector<std::vector<int>> after;
        std::int16_t lastAfter;
    };
    // A removed cell keeps its chord and strum, and its limit becomes 0. Cell 0 is left alone even
    // when it holds the slot, as the third case shows. Last falls back to the highest cell from 1
    // up that holds another chord: in the first case cells 2 and 4 are emptied, yet Last goes from
    // 4 to 3 because cell 3 still plays slot 2. If no such cell remains, Last stays as it was.
    const Case cases[] = {
        {"slots 1 3 2 3",
         {{0, 0, 6}, {1, 0, 6}, {3, 8, 6}, {2, 0, 6}, {3, 0, 4}},
         4,
         3,
         {{0, 0, 6}, {1, 0, 6}, {3, 8, 0}, {2, 0, 6}, {3, 0, 0}},
         3},
        {"every cell holds the slot",
         {{0, 0, 6}, {3, 0, 6}, {3, 0, 6}},
         2,
         3,
         {{0, 0, 6}, {3, 0, 0}, {3, 0, 0}},
         2},
        {"cells beyond Last are left alone",
         {{3, 0, 6}, {1, 0, 6}, {3, 0, 6}, {3, 0, 6}},
         2,
         3,
         {{3, 0, 6}, {1, 0, 6}, {3, 0, 0}, {3, 0, 6}},
         1},
        {"slot not in the sequence",
         {{0, 0, 0}, {1, 0, 6}, {2, 0, 6}},
         2,
         3,
         {{0, 0, 0}, {1, 0, 6}, {2, 0, 6}},
         2},
    };
    for (const Case& c : cases) {
        SequenceClass sequence;
        sequence.Cells() = Cells(c.cells);
        // Last is set by hand because filling the cells does not change it.
        sequence.Last = c.last;
        sequence.RemoveChord(c.slot);
        EXPECT_EQ(sequence.Cells(), Cells(c.after)) << c.what;
        EXPECT_EQ(sequence.Last, c.lastAfter) << c.what;
    }
}

TEST(Sequence, TheChordStoreSelectsItsRecordThroughTheCurrentCell) {
    ChordFiler filer;
    filer.ReadChordTypeFile(ProgramFile("\\Chords.INI"));
    auto chords = std::make_unique<ChordObject>(filer);
    // The sequence and the store refer to each other: the callback sets the store's Selection, and
    // the store is handed the sequence as its current cell. The lambda captures chords by
    // reference, so chords has to be declared first.
    SequenceClass sequence([&](std::int16_t n) { chords->Selection = n; });
    chords->SetCurrentCell(&sequence);
    chords->Record(4).Root = 9;

    sequence.SetPointer(0);
    // Choosing record 4 in the store writes 4 into cell 0, the cell under the sequence's pointer,
    // and the store's Selection ends up at 4 too. Root() then reads the 9 placed in that record
    // above.
    chords->SetPointer(4);
    EXPECT_EQ(sequence.Cells()[0].ChordNumber, 4);
    EXPECT_EQ(chords->Selection, 4);
    EXPECT_EQ(chords->Root(), 9);

    sequence.SetPointer(3);  // a new cell: the working chord
    EXPECT_EQ(chords->Selection, 0);
    // This is the opposite direction: the number is written to the cell, and the callback carries
    // it to the store.
    sequence.SetChordNumber(4);
    EXPECT_EQ(chords->Selection, 4);
}

}  // namespace
}  // namespace tonevane
