// The sequencer grid's arithmetic: the layout from the window and the first strip picture,
// cells and points, scrolling in whole pairs, growing for the cells, the marker's place.
#include <gtest/gtest.h>

#include <vector>

#include "sequencer/SequenceClass.h"
#include "sequencer/SequencerGrid.h"

namespace tonevane {
namespace {

// Picture1(0) at scale 1 (left 30, top 210, 705 x 800) with a one-pixel line: name rows 225,
// diagram rows 815, a pair 1040; a column needs 735.
constexpr StripPictureGeometry kPicture{30, 210, 705, 800};
constexpr double kLine = 15;

SequencerGrid Laid(double width, double height) {
    SequencerGrid grid;
    grid.LayOut(width, height, kPicture, kLine);
    return grid;
}

TEST(SequencerGrid, LayoutFollowsTheWindowAndTheStripPicture) {
    struct Case {
        double width, height;
        int columns, columnWidth, rows;
    };
    const std::vector<Case> cases = {
        {5880, 4160, 8, 735, 8},  // exactly eight columns and four pairs
        {5879, 4159, 7, 840, 6},  // one twip less: seven wider columns, three pairs
        {20000, 7000, 27, 741, 12},
        {100, 10, 1, 100, 2},  // narrower and lower than one cell: still one cell
        {0, 0, 1, 1, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        const SequencerGrid grid = Laid(c.width, c.height);
        EXPECT_EQ(grid.GridColumns(), c.columns);
        EXPECT_EQ(grid.ColumnWidth(), c.columnWidth);
        EXPECT_EQ(grid.GridRows(), c.rows);
        EXPECT_EQ(grid.TextRowHeight(), 225);
        EXPECT_EQ(grid.ChordRowHeight(), 815);
    }
}

TEST(SequencerGrid, CellsNumberAcrossAndDownAndBothRowsOfAPairAreOneCell) {
    const SequencerGrid grid = Laid(5880, 4160);
    struct Case {
        int cell, pair, column;
    };
    for (const Case& c :
         std::vector<Case>{{1, 0, 1}, {8, 0, 8}, {9, 1, 1}, {17, 2, 1}, {30, 3, 6}}) {
        SCOPED_TRACE(c.cell);
        EXPECT_EQ(grid.PairOf(c.cell), c.pair);
        EXPECT_EQ(grid.ColumnOf(c.cell), c.column);
        EXPECT_EQ(grid.CellAt(2 * c.pair, c.column - 1), c.cell);
        EXPECT_EQ(grid.CellAt(2 * c.pair + 1, c.column - 1), c.cell);
    }
}

TEST(SequencerGrid, ThePointedCellWhereverTheGridIsScrolled) {
    SequencerGrid grid = Laid(5880, 4160);
    grid.FitCells(60);  // pairs 0..7
    struct Case {
        double x, y;
        int topPair;
        int cell;  // 0: no cell there
    };
    const std::vector<Case> cases = {
        {0, 0, 0, 1},          {734, 1039, 0, 1},  // the last twip of cell 1's diagram
        {735, 0, 0, 2},        {10, 1040, 0, 9},
        {10, 0, 3, 25},                            // scrolled: the top pair is the fourth line
        {10, 1100, 3, 33},     {740, 300, 1, 10},  // a diagram row under a scrolled top
        {100000, 1100, 0, 16},  // the gap right of the columns: the row's last cell
        {10, 4200, 4, 0},       // below the last pair
        {-1, 10, 0, 0},        {10, -1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y << " top " << c.topPair);
        EXPECT_EQ(grid.CellAtPoint(c.x, c.y, c.topPair), c.cell);
    }
}

TEST(SequencerGrid, GrowsOnlyAsFarAsTheCellsNeedAndKeepsAFreeLine) {
    SequencerGrid grid = Laid(5880, 4160);  // 8 columns, 4 pairs in the window
    struct Case {
        int last, rows;
    };
    const std::vector<Case> cases = {
        {0, 8}, {31, 8}, {32, 10}, {33, 10}, {40, 12}, {5000, 2 * (kMaxSequenceCells / 8 + 1)},
        {3, 8},  // back to the window's rows
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.last);
        grid.FitCells(c.last);
        EXPECT_EQ(grid.GridRows(), c.rows);
    }
}

TEST(SequencerGrid, ScrollsInWholePairsJustFarEnoughToShowACell) {
    SequencerGrid grid = Laid(5880, 4160);
    grid.FitCells(60);  // pairs 0..7, four visible: the last page starts at pair 4
    struct Case {
        int cell, topPair, expected;
    };
    const std::vector<Case> cases = {
        {1, 0, 0}, {32, 0, 0}, {33, 0, 1}, {60, 0, 4},
        {1, 4, 0}, {41, 4, 4}, {20, 4, 2}, {20, 9, 2},  // a top past the end comes back
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "cell " << c.cell << " top " << c.topPair);
        EXPECT_EQ(grid.ScrollToShow(c.cell, c.topPair), c.expected);
    }
}

TEST(SequencerGrid, TheMarkerSitsAtTheTopRightOfTheCellsNameRow) {
    SequencerGrid grid = Laid(5880, 4160);
    grid.FitCells(60);
    const GridBox marker = grid.MarkerBox(11, 1);
    EXPECT_DOUBLE_EQ(marker.left, 3 * 735 - 150);
    EXPECT_DOUBLE_EQ(marker.top, 0);
    EXPECT_DOUBLE_EQ(marker.width, 150);
    const GridBox lower = grid.MarkerBox(27, 1);
    EXPECT_DOUBLE_EQ(lower.top, 2 * 1040);
    const GridBox diagram = grid.DiagramBox(9, 0);
    EXPECT_DOUBLE_EQ(diagram.left, 0);
    EXPECT_DOUBLE_EQ(diagram.top, 1040 + 225);
    EXPECT_DOUBLE_EQ(diagram.width, 720);
    EXPECT_DOUBLE_EQ(diagram.height, 800);
}

}  // namespace
}  // namespace tonevane
