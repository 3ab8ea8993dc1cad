// The diagram arithmetic: fret range, finger span, where dots go, the strip row, label fitting.
#include <gtest/gtest.h>

#include "tasks/ChordDiagram.h"
#include "tasks/OutlineListClass.h"

namespace tonevane {
namespace {

// Frets of strings 1..6, -1 = not played.
ChordShape Shape(std::array<int, 6> frets) {
    ChordShape s;
    for (int i = 0; i < 6; ++i) {
        s.fret[i + 1] = frets[i] < 0 ? 0 : frets[i];
        s.mute[i + 1] = frets[i] < 0 ? kStringNoNote : kStringPlayed;
    }
    return s;
}

TEST(ChordDiagram, FindMinFretGivesLowestBaseAndHighestFret) {
    struct Case {
        std::array<int, 6> frets;
        int capo, min, minplus, max;
    } cases[] = {
        {{0, 2, 2, 1, 0, 0}, 0, 0, 0, 2},            // open E: starts at the nut
        {{5, 7, 7, 6, 5, 5}, 0, 5, 4, 7},            // barre at 5: base one below
        {{-1, 3, 2, 0, 1, 0}, 0, 0, 0, 3},           // open C
        {{0, -1, -1, -1, 5, 6}, 0, 0, 4, 6},         // open strings far from the frets
        {{3, 5, 5, 4, 3, 3}, 3, 3, 3, 5},            // at the capo
        {{-1, -1, -1, -1, -1, -1}, 0, 100, 99, -1},  // nothing played
    };
    for (const Case& c : cases) {
        const FretRange r = FindMinFret(Shape(c.frets), c.capo);
        EXPECT_EQ(r.min, c.min);
        EXPECT_EQ(r.minplus, c.minplus);
        EXPECT_EQ(r.max, c.max);
    }
}

TEST(ChordDiagram, FingerSpanQuestionOnlyForFiveFretsOrMore) {
    struct Case {
        std::array<int, 6> frets;
        int capo;
        bool asks;
    } cases[] = {
        {{-1, 1, -1, 5, -1, -1}, 0, true},   // frets 1 and 5
        {{-1, 2, -1, 5, -1, -1}, 0, false},  // frets 2 and 5
        {{0, 0, 0, 0, 5, 6}, 0, false},      // open strings with 5 and 6
        {{2, 2, 2, -1, -1, 7}, 2, true},     // capo 2: frets 2 and 7
        {{2, 2, 2, -1, -1, 6}, 2, false},    // capo 2: frets 2 and 6
    };
    for (const Case& c : cases) EXPECT_EQ(FingerSpanTooLarge(Shape(c.frets), c.capo), c.asks);
}

// A 705 x 800 twip picture: the number's column is 0.22 x 705 = 155.1 wide, the strings stand
// (705 - 155.1) / 6 = 91.65 apart from x = 155.1 + 45.825, dots have radius 91.65 / 3 = 30.55,
// and the four fret spaces share 800 - 1.5 x 30.55 below the nut line: 188.54375 each.
TEST(ChordDiagram, OpenEMajorDotsFromTheNut) {
    const DiagramLayout layout(705, 800);
    const DiagramDots dots = LayoutDots(layout, Shape({0, 2, 2, 1, 0, 0}), 0);
    EXPECT_EQ(dots.number, 1);
    ASSERT_EQ(dots.circles.size(), 6u);
    EXPECT_TRUE(dots.strokes.empty());
    const double d = layout.D(), f = layout.F();
    // Strings 1, 5, 6 open: hollow on the nut line.
    for (int s : {1, 5, 6}) {
        EXPECT_TRUE(dots.circles[s - 1].hollow);
        EXPECT_DOUBLE_EQ(dots.circles[s - 1].y, d);
    }
    // Strings 2 and 3 in the middle of the second space, string 4 of the first.
    EXPECT_FALSE(dots.circles[1].hollow);
    // Half a fret space above the fret line, rounded to whole twips: 94.
    EXPECT_DOUBLE_EQ(f, 188.54375);
    EXPECT_DOUBLE_EQ(dots.circles[1].y, 2 * f + d - 94);
    EXPECT_DOUBLE_EQ(dots.circles[2].y, 2 * f + d - 94);
    EXPECT_DOUBLE_EQ(dots.circles[3].y, f + d - 94);
    EXPECT_DOUBLE_EQ(dots.circles[0].x, 200.925);
    EXPECT_DOUBLE_EQ(dots.circles[5].x, 200.925 + 5 * 91.65);
    EXPECT_DOUBLE_EQ(dots.circles[0].radius, 30.55);
}

TEST(ChordDiagram, BarreAtFiveStartsInTheFirstSpace) {
    const DiagramLayout layout(705, 800);
    const DiagramDots dots = LayoutDots(layout, Shape({5, 7, 7, 6, 5, 5}), 0);
    EXPECT_EQ(dots.number, 5);
    const double d = layout.D();
    for (int s : {1, 5, 6}) {
        EXPECT_FALSE(dots.circles[s - 1].hollow);
        EXPECT_DOUBLE_EQ(dots.circles[s - 1].y, d + 94);  // F / 2 below the nut line
    }
    EXPECT_DOUBLE_EQ(dots.circles[1].y, 2 * 188.54375 + d + 94);
    EXPECT_DOUBLE_EQ(dots.circles[3].y, 188.54375 + d + 94);
}

TEST(ChordDiagram, UnplayedStringsGetAStrokeAndNoDot) {
    const DiagramLayout layout(705, 800);
    ChordShape shape = Shape({-1, 3, 2, 0, 1, 0});
    shape.mute[6] = kStringMuted;
    const DiagramDots dots = LayoutDots(layout, shape, 0);
    ASSERT_EQ(dots.strokes.size(), 2u);
    EXPECT_EQ(dots.circles.size(), 4u);
    const double x = layout.StringX(1), d = layout.D();
    EXPECT_DOUBLE_EQ(dots.strokes[0].x1, x - d);
    EXPECT_DOUBLE_EQ(dots.strokes[0].y1, 0);
    EXPECT_DOUBLE_EQ(dots.strokes[0].x2, x + d);
    EXPECT_DOUBLE_EQ(dots.strokes[0].y2, 2 * d);
    EXPECT_DOUBLE_EQ(dots.strokes[1].x1, layout.StringX(6) - d);
}

// The grid leaves the number's column free and closes the fourth fret space inside the picture.
TEST(ChordDiagram, GridAndMirroring) {
    const DiagramLayout layout(705, 800);
    const auto lines = layout.GridLines();
    ASSERT_EQ(lines.size(), 11u);
    EXPECT_DOUBLE_EQ(lines[0].x1, 200.925);  // string 1, beside the 155.1 wide column
    EXPECT_DOUBLE_EQ(lines[5].x1, 705 - 45.825);
    EXPECT_DOUBLE_EQ(lines[6].y1, 30.55);  // the nut line
    EXPECT_DOUBLE_EQ(lines[10].y1, 30.55 + 4 * 188.54375);
    EXPECT_LT(lines[10].y1 + 0.5 * layout.D(), 800.001);
    EXPECT_DOUBLE_EQ(lines[0].y2, lines[10].y1);  // the strings end on the last fret line
    EXPECT_DOUBLE_EQ(lines[6].x1, 200.925);
    EXPECT_DOUBLE_EQ(lines[6].x2, 705 - 45.825);
    // Left-handed: string 1 at the right edge's side, the column at the right.
    EXPECT_DOUBLE_EQ(layout.ScreenX(layout.StringX(1), true), 705 - 200.925);
    EXPECT_DOUBLE_EQ(layout.ScreenX(layout.StringX(1), false), 200.925);
}

TEST(ChordDiagram, StripPicturesStandInARowAndLabelsShrinkToFit) {
    EXPECT_DOUBLE_EQ(StripPictureLeft(1, 30, 705), 765);
    EXPECT_DOUBLE_EQ(StripPictureLeft(2, 30, 705), 1500);
    EXPECT_DOUBLE_EQ(StripPictureLeft(15, 30, 705), 16 * 30 + 15 * 705);
    EXPECT_DOUBLE_EQ(ShrunkFontSize(8, 600, 705), 8);
    EXPECT_DOUBLE_EQ(ShrunkFontSize(8, 1410, 705), 4);
}

// An outline of items with indent levels, as the chord selector fills it.
class TestOutline : public OutlineItems {
  public:
    struct Item {
        int indent;
        int data;
    };
    explicit TestOutline(std::vector<Item> items) : items(std::move(items)) {
        expanded.assign(this->items.size(), true);
    }
    bool HasSubItems(int i) const override {
        return i + 1 < static_cast<int>(items.size()) && items[i + 1].indent > items[i].indent;
    }
    int Indent(int i) const override { return items[i].indent; }
    int ItemData(int i) const override { return items[i].data; }
    void SetExpanded(int i, bool e) override { expanded[i] = e; }
    void SetListIndex(int i) override { selected = i; }
    std::vector<Item> items;
    std::vector<bool> expanded;
    int selected = -1;
};

// 0 head(1) children 10,11 ; 1 ; 2 head(20) child 21 ; 3 (30)
std::vector<TestOutline::Item> SmallOutline() {
    return {{1, 1}, {2, 10}, {2, 11}, {1, 2}, {1, 20}, {2, 21}, {1, 30}};
}

TEST(OutlineList, ExpandListOpensOnlyTheBranchOfTheMatch) {
    TestOutline outline(SmallOutline());
    OutlineListClass::ExpandList(true, outline, 6, 11);
    EXPECT_EQ(outline.selected, 2);
    EXPECT_TRUE(outline.expanded[0]);
    EXPECT_FALSE(outline.expanded[4]);

    OutlineListClass::ExpandList(true, outline, 6, 21);
    EXPECT_EQ(outline.selected, 5);
    EXPECT_FALSE(outline.expanded[0]);
    EXPECT_TRUE(outline.expanded[4]);

    // A branch head matching closes its own branch and is selected.
    OutlineListClass::ExpandList(true, outline, 6, 20);
    EXPECT_EQ(outline.selected, 4);
    EXPECT_FALSE(outline.expanded[0]);
    EXPECT_FALSE(outline.expanded[4]);

    // By position rather than item value.
    OutlineListClass::ExpandList(false, outline, 6, 1);
    EXPECT_EQ(outline.selected, 1);
    EXPECT_TRUE(outline.expanded[0]);
    EXPECT_FALSE(outline.expanded[4]);
}

}  // namespace
}  // namespace tonevane
