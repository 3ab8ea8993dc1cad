// What the printed page and the screen copy hold and where, without windows: the fit to the
// paper, the fretboard page, the order of the diagrams, and the sequence over its pages.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "base/ProgramFolder.h"
#include "guitar/FretboardListener.h"
#include "guitar/FretboardModel.h"
#include "guitar/SmallGuitar.h"
#include "music/ChordFiler.h"
#include "music/ChordObject.h"
#include "output/FretboardOutput.h"
#include "output/PageFit.h"
#include "output/SequenceOutput.h"
#include "sequencer/SequenceClass.h"
#include "support/TestHome.h"

namespace tonevane {
namespace {

// Text 10 twips wide per point per character and 20 twips tall per point.
TextMeasure FakeMeasure() {
    return TextMeasure{[](const std::string& text, double points, bool, bool) {
                           return text.size() * points * 10;
                       },
                       [](double points, bool, bool) { return points * 20; }};
}

template <typename T>
std::vector<T> ItemsOf(const OutputPage& page) {
    std::vector<T> found;
    for (const OutputItem& item : page.items) {
        if (const T* t = std::get_if<T>(&item)) found.push_back(*t);
    }
    return found;
}

const OutputText* TextNamed(const std::vector<OutputText>& texts, const std::string& text) {
    for (const OutputText& t : texts) {
        if (t.text == text) return &t;
    }
    return nullptr;
}

TEST(PageFitTest, TheOutputKeepsItsShapeAndFillsTheNarrowerSide) {
    struct Case {
        double w, h, areaW, areaH, maxScale, scale, left, top;
    } cases[] = {
        // A 1332-pixel guitar window (19980 twips) on A4 landscape's printable 15000 x 10600.
        {19980, 6000, 15000, 10600, 10, 15000.0 / 19980, 0, (10600 - 6000 * 15000.0 / 19980) / 2},
        // Taller than wide for its area: the height decides, centred across.
        {10000, 20000, 15000, 10000, 10, 0.5, (15000 - 5000) / 2.0, 0},
        // Small content is enlarged only up to the cap.
        {1000, 500, 15000, 10000, 1.5, 1.5, (15000 - 1500) / 2.0, (10000 - 750) / 2.0},
        // Nothing to fit: unscaled.
        {0, 500, 15000, 10000, 2, 1, 0, 0},
    };
    for (const Case& c : cases) {
        const PageFit fit = FitToArea(c.w, c.h, c.areaW, c.areaH, c.maxScale);
        EXPECT_NEAR(fit.scale, c.scale, 1e-9) << c.w << "x" << c.h;
        EXPECT_NEAR(fit.left, c.left, 1e-6) << c.w << "x" << c.h;
        EXPECT_NEAR(fit.top, c.top, 1e-6) << c.w << "x" << c.h;
        EXPECT_LE(c.w * fit.scale, c.areaW + 1e-6);
        EXPECT_LE(c.h * fit.scale, c.areaH + 1e-6);
    }
}

TEST(StandardPrintOrderTest, TheChosenShapeLeadsThenTheOthersShownFromTheLeft) {
    struct Case {
        int chosen;
        std::array<bool, 5> shown;
        std::vector<int> order;
    } cases[] = {
        {2, {true, false, true, false, true}, {2, 0, 4}},  // three of five shown
        {0, {true, true, true, true, true}, {0, 1, 2, 3, 4}},
        {4, {true, true, true, true, true}, {4, 0, 1, 2, 3}},
        {1, {true, false, true, false, false}, {0, 2}},  // the chosen one is not shown
        {0, {false, false, false, false, false}, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(StandardPrintOrder(c.chosen, c.shown), c.order);
}

TEST(FretboardOutputTest, HeadingLetterAndCrossPatternTexts) {
    EXPECT_EQ(ChordHeading("C", "m7"), " C m7 ");
    EXPECT_EQ(ChordHeading("C", "   "), "");
    EXPECT_EQ(ChordHeading("C", ""), "");
    EXPECT_EQ(PrintedLetter("E"), " E ");
    EXPECT_EQ(PrintedLetter("C#"), " C#");
    EXPECT_EQ(PrintedLetter("X"), " X ");

    const auto lines = CrossHatch(100, 200, 400, 260, 30, 0xFFFFFF);
    ASSERT_FALSE(lines.empty());
    int falling = 0, rising = 0;
    for (const OutputLine& l : lines) {
        for (double x : {l.x1, l.x2}) {
            EXPECT_GE(x, 100 - 1e-6);
            EXPECT_LE(x, 400 + 1e-6);
        }
        for (double y : {l.y1, l.y2}) {
            EXPECT_GE(y, 200 - 1e-6);
            EXPECT_LE(y, 260 + 1e-6);
        }
        ((l.y2 - l.y1) * (l.x2 - l.x1) > 0 ? falling : rising)++;
    }
    // Each direction crosses the box every 30 twips along its 300 + 60 twips of diagonals.
    EXPECT_NEAR(falling, 360 / 30, 1);
    EXPECT_NEAR(rising, 360 / 30, 1);
}

// A guitar with C major (x 3 2 0 1 0) fretted by clicks, as the Designer chords task makes it.
class FretboardPageTest : public ::testing::Test {
  protected:
    struct Listener : FretboardListener {
        int CurrentTask() override { return 2; }
        void SetStringButton(int string, uint32_t, bool) override { ++buttons; }
        int buttons = 0;
    };

    FretboardPageTest() : chords(filer), model(chords, filer) {
        filer.ReadChordTypeFile(ProgramFile("\\Chords.INI"));
        model.SetListener(&listener);
        model.ApplyLayout(ComputeLayout(test::SmallGuitarInput()));
        model.InitialiseStringsSilent(-1);
        chords.SetRoot(4);
        chords.Subscript = 0;
        chords.SetNotes();
        model.SeeChordNotes(true);
        model.LetterClick(1, true);  // mute the low E string
        for (auto [string, fret] : {std::pair{2, 3}, {3, 2}, {4, 0}, {5, 1}, {6, 0}}) {
            const MarkerLook& m = model.Marker(FretboardModel::ShapeFromFretString(fret, string));
            model.PointerMove(m.left + m.size / 2, m.top + m.size / 2);
            model.MouseDown(true);
        }
        scene.widthTwips = 1500;
        scene.heightTwips = 600;
        scene.tuning = "Standard tuning";
        scene.pictureWidth = 100;
        scene.pictureHeight = 120;
        scene.otherShapesLabel = "Other chord shapes";
    }

    test::TestHome home;
    ChordFiler filer;
    ChordObject chords;
    FretboardModel model;
    Listener listener;
    FretboardScene scene;
};

TEST_F(FretboardPageTest, TheChordsNotesAreDrawnFromTheMarkersWithoutTouchingTheChord) {
    const ChordRecord before = chords.Current();
    const int buttonsBefore = listener.buttons;
    const OutputPage page = LayoutFretboardOutput(scene, model, FakeMeasure());
    EXPECT_EQ(chords.Current(), before);
    EXPECT_EQ(listener.buttons, buttonsBefore);

    // One filled note per played string, at its marker's centre, in its chord colour (the root
    // yellow, the third green, the fifth red), open strings filled black; the other chord
    // notes (rings) are not printed.
    const auto notes = ItemsOf<OutputNote>(page);
    ASSERT_EQ(notes.size(), 5u);
    constexpr uint32_t yellow = Rgb(255, 255, 0), green = Rgb(0, 255, 0), red = Rgb(255, 0, 0),
                       black = 0;
    // (fret, string) -> (border, fill)
    std::map<std::pair<int, int>, std::pair<uint32_t, uint32_t>> expected = {
        {{3, 2}, {yellow, yellow}},
        {{2, 3}, {green, green}},
        {{0, 4}, {red, black}},
        {{1, 5}, {yellow, yellow}},
        {{0, 6}, {green, black}}};
    for (auto [at, colours] : expected) {
        const MarkerLook& m =
            model.Marker(FretboardModel::ShapeFromFretString(at.first, at.second));
        const auto it = std::find_if(notes.begin(), notes.end(), [&](const OutputNote& n) {
            return n.x == m.left + m.size / 2.0 && n.y == m.top + m.size / 2.0;
        });
        ASSERT_NE(it, notes.end()) << "fret " << at.first << " string " << at.second;
        EXPECT_EQ(it->border, colours.first);
        EXPECT_EQ(it->fill, colours.second);
    }

    // The letters on one white box, the muted string as X.
    const auto texts = ItemsOf<OutputText>(page);
    EXPECT_NE(TextNamed(texts, " X "), nullptr);
    EXPECT_NE(TextNamed(texts, " C "), nullptr);
    const auto boxes = ItemsOf<OutputBox>(page);
    ASSERT_EQ(boxes.size(), 1u);  // no capo: only the letters' box
    for (int i = 1; i <= 6; ++i) {
        const PlacedControl& l = model.Letter(i);
        EXPECT_LE(boxes[0].left, l.left);
        EXPECT_GE(boxes[0].right, l.left + l.width);
        EXPECT_LE(boxes[0].top, l.top);
        EXPECT_GE(boxes[0].bottom, l.top + l.height);
    }
    // Letters wider than their label grow towards the head (left on a right-handed guitar) and
    // stay on the white box.
    int letters = 0;
    for (const OutputText& t : texts) {
        if (t.points != scene.letterPoints) continue;
        ++letters;
        EXPECT_GE(t.x, boxes[0].left) << t.text;
        EXPECT_NEAR(t.x + FakeMeasure().width(t.text, t.points, true, false), boxes[0].right, 1e-6)
            << t.text;
    }
    EXPECT_EQ(letters, 6);
    // The picture first, under everything.
    ASSERT_TRUE(std::holds_alternative<OutputPicture>(page.items.front()));
}

TEST_F(FretboardPageTest, TheTuningFollowsTheHeadingOnTheTopLine) {
    struct Case {
        std::string heading;
        double fontFactor;
        double tuningX;
    } cases[] = {
        {"", 1, 200},  // no chord type shown: the tuning starts where the heading would
        {" C maj ", 1, 200 + 7 * 28 * 10},
        {" C maj ", 0.5, 200 + 7 * 14 * 10},
    };
    for (const Case& c : cases) {
        scene.heading = c.heading;
        scene.fontFactor = c.fontFactor;
        const auto texts = ItemsOf<OutputText>(LayoutFretboardOutput(scene, model, FakeMeasure()));
        const OutputText* tuning = TextNamed(texts, "Standard tuning");
        ASSERT_NE(tuning, nullptr);
        EXPECT_DOUBLE_EQ(tuning->x, c.tuningX) << c.heading;
        EXPECT_DOUBLE_EQ(tuning->y, 100);
        EXPECT_TRUE(tuning->italic);
        EXPECT_DOUBLE_EQ(tuning->points, 14 * c.fontFactor);
        EXPECT_EQ(TextNamed(texts, c.heading) != nullptr, !c.heading.empty());
    }
}

TEST_F(FretboardPageTest, TheCapoBarIsAFramedCrossPatternUnderTheNotes) {
    model.SetCapoFretPosition(2);
    const OutputPage page = LayoutFretboardOutput(scene, model, FakeMeasure());
    const PlacedControl& c = model.CapoBar();
    const auto boxes = ItemsOf<OutputBox>(page);
    const auto frame =
        std::find_if(boxes.begin(), boxes.end(), [](const OutputBox& b) { return !b.filled; });
    ASSERT_NE(frame, boxes.end());
    EXPECT_EQ(frame->width, 3);
    EXPECT_EQ(frame->colour, Rgb(0, 0, 0));
    EXPECT_DOUBLE_EQ(frame->left, c.left);
    EXPECT_DOUBLE_EQ(frame->bottom, c.top + c.height);
    EXPECT_FALSE(ItemsOf<OutputLine>(page).empty());
    // Drawn before the notes, so the notes on the capo's fret lie over it.
    size_t framePos = 0, firstNote = page.items.size();
    for (size_t i = 0; i < page.items.size(); ++i) {
        if (std::holds_alternative<OutputBox>(page.items[i]) && framePos == 0) framePos = i;
        if (std::holds_alternative<OutputNote>(page.items[i])) firstNote = std::min(firstNote, i);
    }
    EXPECT_LT(framePos, firstNote);
}

TEST_F(FretboardPageTest, StandardChordsPrintTheChosenShapeThenTheLabelThenTheOthers) {
    auto shapeWithFret = [](int fret) {
        DiagramRequest r;
        r.shape.fret = {0, fret, fret, fret, fret, fret, fret};
        r.shape.mute = {0, 0, 0, 0, 0, 0, 0};
        return r;
    };
    scene.chosen = shapeWithFret(3);
    scene.others = {shapeWithFret(5), shapeWithFret(8)};
    struct Case {
        bool standard;
        size_t diagrams;
        bool label;
    } cases[] = {{true, 3, true}, {false, 1, false}};  // Stored chords: its one chord
    for (const Case& c : cases) {
        scene.standardTask = c.standard;
        const OutputPage page = LayoutFretboardOutput(scene, model, FakeMeasure());
        const auto diagrams = ItemsOf<OutputDiagram>(page);
        ASSERT_EQ(diagrams.size(), c.diagrams);
        // The chosen shape at the bottom left.
        EXPECT_EQ(diagrams[0].request.shape.fret[1], 3);
        EXPECT_DOUBLE_EQ(diagrams[0].x, 200);
        EXPECT_DOUBLE_EQ(diagrams[0].y, 600 - 120 - 100);
        const auto texts = ItemsOf<OutputText>(page);
        const OutputText* label = TextNamed(texts, "Other chord shapes");
        ASSERT_EQ(label != nullptr, c.label);
        if (!c.label) continue;
        EXPECT_DOUBLE_EQ(label->x, 400 + 100 + 200);
        EXPECT_DOUBLE_EQ(label->y, 600 - 14 * 20 - 100);
        const double afterLabel = label->x + 18 * 14 * 10 + 300;
        EXPECT_EQ(diagrams[1].request.shape.fret[1], 5);
        EXPECT_DOUBLE_EQ(diagrams[1].x, afterLabel);
        EXPECT_EQ(diagrams[2].request.shape.fret[1], 8);
        EXPECT_DOUBLE_EQ(diagrams[2].x, afterLabel + 100 + 100);
        EXPECT_DOUBLE_EQ(diagrams[2].y, diagrams[0].y);
    }
}

TEST(CopyMarkTest, TheMarkEndsAtTheBottomRightCorner) {
    OutputPage page;
    page.width = 3000;
    page.height = 2000;
    AddCopyMark(page);
    const auto texts = ItemsOf<OutputText>(page);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "Made with Tonevane");
    EXPECT_EQ(texts[0].anchor, TextAnchor::BottomRight);
    EXPECT_DOUBLE_EQ(texts[0].x, 3000);
    EXPECT_DOUBLE_EQ(texts[0].y, 2000);
    EXPECT_DOUBLE_EQ(texts[0].points, 10.5);
    EXPECT_TRUE(texts[0].italic);
    EXPECT_FALSE(texts[0].bold);
}

// A sequence of n cells at `columns` columns; every cell holds chord (n - 1) % 3 + 1 except the
// empty ones.
SequenceScene Sequence(int n, int columns, std::vector<int> empty = {}) {
    SequenceScene scene;
    scene.songName = "Lesson";
    scene.tuning = "Standard";
    scene.columns = columns;
    scene.pictureWidth = 700;
    scene.pictureHeight = 800;
    scene.textRowHeight = 230;
    scene.chordRowHeight = 815;
    for (int c = 1; c <= n; ++c) {
        if (std::find(empty.begin(), empty.end(), c) != empty.end()) continue;
        scene.cells.push_back(
            {c, {}, "cell" + std::to_string(c), (c - 1) / columns, (c - 1) % columns});
    }
    return scene;
}

TEST(SequenceOutputTest, ALongSequenceRunsOverPagesWithEveryCellOnceAndTheHeadingOnEach) {
    const TextMeasure measure = FakeMeasure();
    struct Case {
        int cells, columns;
        double pageHeight;
        size_t pages;
    } cases[] = {
        {30, 10, 0, 1},       // the screen copy: one tall page
        {30, 10, 100000, 1},  // a page that holds them all
        {30, 10, 1, 3},       // a page too short for more than a row
        {30, 7, 1, 5},        // 30 cells at 7 columns make 5 rows
        {0, 10, 5000, 1},     // no cells: the heading alone
    };
    for (const Case& c : cases) {
        const SequenceScene scene = Sequence(c.cells, c.columns);
        const auto pages = LayoutSequenceOutput(scene, measure, c.pageHeight);
        ASSERT_EQ(pages.size(), c.pages) << c.cells << " at " << c.columns;
        std::map<std::string, int> seen;
        for (const OutputPage& page : pages) {
            const auto texts = ItemsOf<OutputText>(page);
            EXPECT_NE(TextNamed(texts, "Lesson"), nullptr);
            EXPECT_NE(TextNamed(texts, "Standard"), nullptr);
            for (const OutputText& t : texts) ++seen[t.text];
            // Nothing runs off the page.
            for (const OutputDiagram& d : ItemsOf<OutputDiagram>(page)) {
                EXPECT_LE(d.x + d.width, page.width + 1e-6);
                if (c.pageHeight > 1) {
                    EXPECT_LE(d.y + d.height, page.height + 1e-6);
                }
            }
        }
        for (int n = 1; n <= c.cells; ++n) EXPECT_EQ(seen["cell" + std::to_string(n)], 1) << n;
        EXPECT_EQ(seen["Lesson"], static_cast<int>(c.pages));
    }
}

TEST(SequenceOutputTest, CellsSitInTheGridsRowsAndColumnsOnePictureApartWithGaps) {
    const TextMeasure measure = FakeMeasure();
    const SequenceScene scene = Sequence(14, 5, {2, 7});
    const double top = SequenceHeadingHeight(scene, measure);
    EXPECT_DOUBLE_EQ(top, 100 + 21 * 20 + 14 * 20 + 400);
    // Page for two rows exactly: the heading, a row pitch and a picture.
    const double pageHeight = top + (815 + 230) + 800;
    EXPECT_EQ(SequenceRowsPerPage(scene, top, pageHeight), 2);
    EXPECT_EQ(SequenceRowsPerPage(scene, top, pageHeight - 1), 1);
    const auto pages = LayoutSequenceOutput(scene, measure, pageHeight);
    ASSERT_EQ(pages.size(), 2u);

    std::map<std::string, std::pair<double, double>> at;  // name -> (x, bottom)
    std::map<double, std::vector<double>> diagramsByPage;
    for (size_t p = 0; p < pages.size(); ++p) {
        for (const OutputText& t : ItemsOf<OutputText>(pages[p])) {
            if (t.text.rfind("cell", 0) == 0) {
                EXPECT_EQ(t.anchor, TextAnchor::BottomLeft);
                at[t.text] = {t.x, t.y + p * 100000};
            }
        }
    }
    // Cell 1 at the first column, cell 6 starts the second row, cell 11 the next page.
    EXPECT_EQ(at["cell1"], std::make_pair(0.0, top));
    EXPECT_EQ(at["cell3"], std::make_pair(2 * 700.0, top));
    EXPECT_EQ(at["cell6"], std::make_pair(0.0, top + 1045));
    EXPECT_EQ(at["cell11"], std::make_pair(0.0, top + 100000));
    EXPECT_EQ(at["cell14"], std::make_pair(3 * 700.0, top + 100000));
    // The empty cells leave their places free.
    EXPECT_EQ(at.count("cell2"), 0u);
    EXPECT_EQ(at.count("cell7"), 0u);
    EXPECT_EQ(ItemsOf<OutputDiagram>(pages[0]).size(), 8u);
    EXPECT_EQ(ItemsOf<OutputDiagram>(pages[1]).size(), 4u);
    EXPECT_DOUBLE_EQ(pages[0].width, 5 * 700);
}

TEST(SequenceOutputTest, AGridTooWideForPaperIsRewrappedInReadingOrderWithItsGaps) {
    const SequenceScene grid = Sequence(14, 5, {2, 7});
    for (int columns : {0, 1, 3, 5, 8}) {
        const SequenceScene paper = RewrapSequence(grid, columns);
        const int expected = std::min(std::max(columns, 1), 5);
        EXPECT_EQ(paper.columns, expected) << columns;
        ASSERT_EQ(paper.cells.size(), grid.cells.size());
        for (const SequenceScene::Cell& cell : paper.cells) {
            EXPECT_EQ(cell.row, (cell.number - 1) / expected) << cell.number << " at " << columns;
            EXPECT_EQ(cell.column, (cell.number - 1) % expected)
                << cell.number << " at " << columns;
        }
    }
}

TEST(SequenceOutputTest, TheCellsComeFromTheChordStoreAndSkipEmptyCells) {
    test::TestHome home;
    ChordFiler filer;
    filer.ReadChordTypeFile(ProgramFile("\\Chords.INI"));
    ChordObject chords(filer);
    ChordRecord& g = chords.Record(1);
    g.Root = 11;  // G
    g.SetName("maj");
    g.Fret = {0, 3, 2, 0, 0, 0, 3};
    g.Mute = {0, 0, 0, 0, 0, 0, 0};
    ChordRecord& e = chords.Record(2);
    e.Root = 8;  // E
    e.SetName("m");
    SequenceClass sequence;
    sequence.SetPointer(4);
    sequence.Last = 4;
    sequence.Cells()[1] = {1, 0, 27};
    sequence.Cells()[2] = {2, 0, 0};  // empty (no strum picks)
    sequence.Cells()[3] = {2, 0, 27};
    sequence.Cells()[4] = {3, 0, 27};  // a slot that holds no chord
    const auto cells = SequenceCells(sequence, chords, filer, 2, true,
                                     [](int n) { return std::make_pair(n / 2, n % 2); });
    ASSERT_EQ(cells.size(), 2u);
    EXPECT_EQ(cells[0].number, 1);
    EXPECT_EQ(cells[0].name, "Gmaj");
    EXPECT_EQ(cells[0].request.shape.fret[1], 3);
    EXPECT_EQ(cells[0].request.capoFret, 2);
    EXPECT_TRUE(cells[0].request.leftHanded);
    EXPECT_EQ(cells[1].number, 3);
    EXPECT_EQ(cells[1].name, "Em");
    // Each at the place the grid gives it.
    EXPECT_EQ(std::make_pair(cells[0].row, cells[0].column), std::make_pair(0, 1));
    EXPECT_EQ(std::make_pair(cells[1].row, cells[1].column), std::make_pair(1, 1));
}

}  // namespace
}  // namespace tonevane
