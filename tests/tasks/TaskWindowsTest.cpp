// The chord task windows under the offscreen platform: diagram pixels, the strip, the standard
// panel, the naming dialog and the chord selector.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QTimer>

#include "TaskFixture.h"
#include "base/StringTable.h"
#include "tasks/UnknownChordClass.h"
#include "tasks/ui/AnonChords.h"
#include "tasks/ui/ChordGraphics.h"
#include "tasks/ui/ChordSelector.h"
#include "tasks/ui/ChordStripWidget.h"
#include "tasks/ui/StandardChordPanel.h"

namespace tonevane::test {
namespace {

ChordShape Shape(std::array<int, 6> frets) {
    ChordShape s;
    for (int i = 0; i < 6; ++i) {
        s.fret[i + 1] = frets[i] < 0 ? 0 : frets[i];
        s.mute[i + 1] = frets[i] < 0 ? kStringNoNote : kStringPlayed;
    }
    return s;
}

bool IsBlack(const QColor& c) {
    return c.isValid() && c.red() < 60 && c.green() < 60 && c.blue() < 60;
}
bool IsWhite(const QColor& c) {
    return c.isValid() && c.red() > 200 && c.green() > 200 && c.blue() > 200;
}
bool IsRed(const QColor& c) { return c.red() > 180 && c.green() < 90 && c.blue() < 90; }

// A 141 x 160 pixel picture (the strip's proportions, three times the design size).
struct Diagram {
    explicit Diagram(qreal dpr = 1.0)
        : surface(141, 160, dpr), layout(ChordGraphics::LayoutOf(surface)) {}
    void Draw(std::array<int, 6> frets, bool left = false) {
        ChordGraphics::DrawFretPic(surface, left);
        ChordGraphics::DrawDots(surface, {Shape(frets), 0, left}, 1.0);
        // Probed in the right-handed system; At() mirrors x itself.
        ChordGraphics::SetCoordinates(surface, false);
    }
    // Whether string s has ink at height y, beside its own line (inside a dot's radius).
    // The base-fret number is printed over the dots in red: where it lies, red counts as ink.
    bool DotAt(int s, double y, bool left = false) {
        return IsBlack(At(layout.StringX(s) + 0.5 * layout.D(), y, left));
    }
    bool InkAt(int s, double y, bool left = false) {
        const QColor c = At(layout.StringX(s) + 0.5 * layout.D(), y, left);
        return IsBlack(c) || IsRed(c);
    }
    // Whether the column at x has black between heights y1 and y2 (twips, one pixel steps).
    bool InkOnColumn(double x, double y1, double y2, bool left = false) {
        for (double y = y1; y <= y2; y += 15) {
            const QColor c = At(x, y, left);
            if (IsBlack(c) || IsRed(c)) return true;
        }
        return false;
    }
    // The colour at twips (x, y) of the diagram's own system.
    QColor At(double x, double y, bool left = false) {
        return surface.Point(layout.ScreenX(x, left), y);
    }
    Surface surface;
    DiagramLayout layout;
};

TEST(ChordGraphicsPixels, OpenEMajor) {
    Diagram d;
    d.Draw({0, 2, 2, 1, 0, 0});
    const double D = d.layout.D(), F = d.layout.F();
    // Dots: strings 2, 3 in the second space, string 4 in the first.
    EXPECT_TRUE(d.DotAt(2, 1.5 * F + D));
    EXPECT_TRUE(d.DotAt(3, 1.5 * F + D));
    EXPECT_TRUE(d.DotAt(4, 0.5 * F + D));
    EXPECT_FALSE(d.DotAt(4, 1.5 * F + D));
    EXPECT_FALSE(d.DotAt(2, 0.5 * F + D));
    // Open strings: hollow circles on the nut line (white inside, also where the string
    // runs, and a black ring), whole inside the picture.
    for (int s : {1, 5, 6}) {
        const double x = d.layout.StringX(s);
        EXPECT_TRUE(IsWhite(d.At(x + D * 0.5, D + D * 0.4))) << s;
        EXPECT_TRUE(IsWhite(d.At(x, D * 0.5))) << s;
        // The ring's top lies inside the picture, its bottom just under the nut line.
        EXPECT_TRUE(d.InkOnColumn(x, 0, 0.6 * D)) << s;
        EXPECT_TRUE(d.InkOnColumn(x, 1.4 * D, 2.3 * D)) << s;
    }
    // The red number "1" near the top-left corner.
    bool red = false;
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 25; ++x) red = red || IsRed(d.surface.Point(x * 15, y * 15));
    EXPECT_TRUE(red);
    // The bottom fret line and the last string reach the picture's edge region.
    EXPECT_TRUE(IsBlack(d.At(d.layout.W() / 2 + 7, D + 3 * F)));
}

TEST(ChordGraphicsPixels, BarreAtFiveAndItsMirrorImage) {
    for (bool left : {false, true}) {
        Diagram d;
        d.Draw({5, 7, 7, 6, 5, 5}, left);
        const double D = d.layout.D(), F = d.layout.F();
        for (int s : {1, 5, 6}) EXPECT_TRUE(d.InkAt(s, D + F / 2, left)) << s;
        EXPECT_TRUE(d.DotAt(2, D + 2.5 * F, left));
        EXPECT_TRUE(d.DotAt(4, D + 1.5 * F, left));
        // Nothing on the nut line: no string is open.
        EXPECT_FALSE(d.DotAt(1, D * 0.5, left));
        // String 4's dot is in the second space, not the third, and on the mirrored side.
        EXPECT_FALSE(d.DotAt(4, D + 2.5 * F, left));
        EXPECT_FALSE(d.DotAt(4, D + 1.5 * F, !left));
        // The number 5 stands at the top, on string 1's side: left for the right hand, right
        // for the left hand.
        bool red = false;
        const int right = d.surface.Image().width() - 1;
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 25; ++x)
                red = red || IsRed(d.surface.Point((left ? right - x : x) * 15, y * 15));
        EXPECT_TRUE(red) << left;
    }
}

// No mark of a chord is ever hidden: the red base-fret number keeps to its own column beside the
// first fret space (at string 1's side, mirrored for the left hand), and every dot, open-string
// circle and stroke shows whole, in the strip's small size and in a large one.
TEST(ChordGraphicsPixels, TheBaseFretNumberCoversNoMark) {
    const std::array<int, 6> shapes[] = {
        {8, 10, 10, 9, 8, 8},    // C barre: string 1's dot in the first space
        {8, 10, 8, 8, 8, 8},     // C m7
        {0, 2, 2, 1, 0, 0},      // open E: string 1's circle on the nut line
        {-1, 3, 2, 0, 1, 0},     // open C: string 1's stroke
        {5, -1, -1, -1, -1, 8},  // a dot in the fourth space
    };
    struct Size {
        int w, h;
        qreal dpr;
        double fontFactor;
    } sizes[] = {{47, 53, 1, 1.28}, {47, 60, 2, 1.0}, {141, 160, 1, 1.0}};
    for (const Size& size : sizes) {
        for (bool left : {false, true}) {
            for (const auto& frets : shapes) {
                Surface surface(size.w, size.h, size.dpr);
                const DiagramLayout layout = ChordGraphics::LayoutOf(surface);
                const ChordShape shape = Shape(frets);
                ChordGraphics::DrawFretPic(surface, left);
                ChordGraphics::DrawDots(surface, {shape, 0, left}, size.fontFactor);
                const std::string what = std::to_string(size.w) + " " +
                                         (left ? "left " : "right ") + std::to_string(frets[0]) +
                                         " " + std::to_string(frets[5]);
                // Every red pixel lies in the number's column and beside the first fret space.
                const QImage& image = surface.Image();
                int reds = 0;
                for (int iy = 0; iy < image.height(); ++iy) {
                    for (int ix = 0; ix < image.width(); ++ix) {
                        if (!IsRed(image.pixelColor(ix, iy))) continue;
                        ++reds;
                        const double sx = (ix / size.dpr - 1) * 15, sy = (iy / size.dpr - 1) * 15;
                        const double x = layout.ScreenX(sx, left);
                        EXPECT_LE(x, layout.Margin() + 1) << what << " red at " << ix << "," << iy;
                        EXPECT_LE(sy, layout.D() + 1.5 * layout.F()) << what;
                    }
                }
                EXPECT_GT(reds, 0) << what;
                // Each mark: no red anywhere in its box, black at a filled dot's middle.
                ChordGraphics::SetCoordinates(surface, false);
                auto colour = [&](double x, double y) {
                    return surface.Point(layout.ScreenX(x, left), y);
                };
                auto noRedIn = [&](double x1, double y1, double x2, double y2) {
                    for (double y = y1; y <= y2; y += 7.5 / size.dpr)
                        for (double x = x1; x <= x2; x += 7.5 / size.dpr)
                            if (IsRed(colour(x, y))) return false;
                    return true;
                };
                const DiagramDots dots = LayoutDots(layout, shape, 0);
                for (const DiagramCircle& c : dots.circles) {
                    EXPECT_TRUE(
                        noRedIn(c.x - c.radius, c.y - c.radius, c.x + c.radius, c.y + c.radius))
                        << what;
                    if (!c.hollow) {
                        EXPECT_TRUE(IsBlack(colour(c.x, c.y))) << what;
                    }
                    // Inside the grid: above the line that closes the fourth fret space.
                    EXPECT_LE(c.y + c.radius, layout.D() + 4 * layout.F()) << what;
                }
                for (const DiagramLine& l : dots.strokes) {
                    EXPECT_TRUE(noRedIn(l.x1, l.y1, l.x2, l.y2)) << what;
                    EXPECT_TRUE(IsBlack(colour((l.x1 + l.x2) / 2, (l.y1 + l.y2) / 2))) << what;
                }
                // The fourth fret space is closed by a line inside the picture.
                const double between = (layout.StringX(3) + layout.StringX(4)) / 2;
                EXPECT_TRUE(IsBlack(colour(between, layout.D() + 4 * layout.F()))) << what;
                EXPECT_LT(layout.D() + 4 * layout.F(), layout.H()) << what;
            }
        }
    }
}

TEST(ChordGraphicsPixels, MutedStringsGetAStrokeAtDeviceResolution) {
    Diagram d(2.0);
    d.Draw({-1, 3, 2, 0, 1, 0});
    EXPECT_EQ(d.surface.Image().width(), 282);
    const double x = d.layout.StringX(1), D = d.layout.D();
    EXPECT_TRUE(IsBlack(d.At(x + 0.5 * D, 1.5 * D)));  // on the stroke
    // No dot in any of string 1's fret spaces.
    for (int k = 0; k < 4; ++k) EXPECT_FALSE(d.DotAt(1, D + (k + 0.5) * d.layout.F())) << k;
    EXPECT_TRUE(d.DotAt(2, 2.5 * d.layout.F() + D));
}

// The task stage with the real strip and standard panel.
class WindowStage : public TaskStage {
  public:
    WindowStage()
        : realStrip(Dispatcher(), Chords(), ctx.Get<SequenceClass>()), realStandards(Dispatcher()) {
        realStrip.resize(16 * 760, 70);
        realStandards.resize(500, 110);
    }
    StoredChordPictures& Picture1() override { return realStrip; }
    StandardChordPictures& Standards() override { return realStandards; }
    void RaiseChordTypePanel() override { ++raised; }
    ChordStripWidget realStrip;
    StandardChordPanel realStandards;
    int raised = 0;
};

TEST(ChordStrip, PicturesAreMadeInARowAndRemovedWithTheirLabels) {
    WindowStage stage;
    stage.Enter(kTaskDesigner);
    for (int root = 1; root <= 3; ++root) {
        stage.ChooseChord(root, 0);
        stage.Shape({0, 2, 2, 1, 0, 0});
        stage.dialogs.AnswerMsgBox(kAnswerYes);
        stage.Exec(kCodeStore);
    }
    ASSERT_EQ(stage.Chords().Count(), 3);
    const QRect first = stage.realStrip.Picture(0)->geometry();
    EXPECT_EQ(first, QRect(2, 14, 47, 53));
    for (int k = 1; k < 3; ++k) {
        ASSERT_TRUE(stage.realStrip.PictureExists(k));
        EXPECT_EQ(stage.realStrip.Picture(k)->geometry(), QRect((k + 1) * 2 + k * 47, 14, 47, 53));
        EXPECT_TRUE(stage.realStrip.PictureVisible(k));
    }
    EXPECT_FALSE(stage.realStrip.PictureExists(3));
    // The label stands above its picture, in black on the grey strip.
    Surface& strip = stage.realStrip.surface();
    auto labelInk = [&](int k) {
        const QRect g = stage.realStrip.Picture(k)->geometry();
        for (int y = 0; y < 13; ++y)
            for (int x = g.left(); x <= g.right(); ++x)
                if (IsBlack(strip.Point(x * 15, y * 15))) return true;
        return false;
    };
    EXPECT_TRUE(labelInk(1));

    // Delete slot 2 from the Stored chords task: its picture goes, its label is painted over.
    stage.Chords().SetPointer(2);
    stage.Exec(kCodeShowStored);
    ASSERT_EQ(stage.Dispatcher().CurrentTaskNumber, kTaskStored);
    EXPECT_TRUE(stage.realStrip.Picture(1)->Border());
    stage.Exec(kCodeDelete);
    QApplication::processEvents();
    EXPECT_FALSE(stage.realStrip.PictureExists(1));
    {
        const int x = (2 * 2 + 47) + 10;
        bool ink = false;
        for (int y = 0; y < 13; ++y) ink = ink || IsBlack(strip.Point(x * 15, y * 15));
        EXPECT_FALSE(ink);
    }
    EXPECT_TRUE(stage.realStrip.Picture(0)->Border());

    // Smoothed text a pixel left of the picture goes with the label.
    const QRect third = stage.realStrip.Picture(2)->geometry();
    strip.ScaleTwips();
    strip.PSet((third.x() - 1) * 15, 5 * 15, Qt::black);
    stage.realStrip.EraseLabel(2);
    EXPECT_FALSE(IsBlack(strip.Point((third.x() - 1) * 15, 5 * 15)));
}

TEST(ChordStrip, PictureClickShowsThatChordUnlessTheSequenceOrTheDemoHasThePictures) {
    WindowStage stage;
    stage.Enter(kTaskStandard);
    stage.Exec(kCodeStore);
    stage.ChooseChord(8, 0);
    stage.Exec(kCodeStore);
    ASSERT_EQ(stage.Chords().Count(), 2);
    stage.Dispatcher().DemoFlag = true;
    stage.realStrip.PictureChosen(1);
    EXPECT_EQ(stage.Dispatcher().CurrentTaskNumber, kTaskStandard);
    stage.Dispatcher().DemoFlag = false;
    stage.ctx.Get<SequenceClass>().Active = kTrue;
    stage.realStrip.PictureChosen(1);
    EXPECT_EQ(stage.Dispatcher().CurrentTaskNumber, kTaskStandard);
    stage.ctx.Get<SequenceClass>().Active = kFalse;
    stage.realStrip.PictureChosen(1);
    EXPECT_EQ(stage.Dispatcher().CurrentTaskNumber, kTaskStored);
    EXPECT_EQ(stage.Chords().Selection, 2);
    EXPECT_EQ(stage.Chords().Record(0).Fret, stage.Chords().Record(2).Fret);
    EXPECT_TRUE(stage.realStrip.Picture(1)->Border());
}

TEST(ChordStrip, LongLabelIsShrunkToThePictureWidth) {
    WindowStage stage;
    stage.realStrip.PrintLabel(0, "C");
    EXPECT_DOUBLE_EQ(stage.realStrip.LastLabelFontSize(), 8);
    stage.realStrip.PrintLabel(0, "C#Aug7Sus4");
    EXPECT_LT(stage.realStrip.LastLabelFontSize(), 8);
    stage.realStrip.surface().SetFontSize(stage.realStrip.LastLabelFontSize());
    EXPECT_LE(stage.realStrip.surface().TextWidth(std::string("C#Aug7Sus4")), 47 * 15 + 15);
}

TEST(StandardPanel, PictureClickGoesToTheTask) {
    WindowStage stage;
    stage.Enter(kTaskStandard);
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(stage.realStandards.PictureVisible(i));
    EXPECT_TRUE(stage.realStandards.Picture(0)->Border());
    stage.realStandards.PictureChosen(3);
    EXPECT_EQ(stage.Dispatcher().SelectedStandard, 3);
    EXPECT_TRUE(stage.realStandards.Picture(3)->Border());
    EXPECT_FALSE(stage.realStandards.Picture(0)->Border());
    EXPECT_EQ(stage.realStandards.Caption()->text().toStdString(), Text(272));
}

TEST(StandardPanel, LongCaptionIsShownWholeInASmallerFont) {
    TaskDispatcher dispatcher;
    StandardChordPanel panel(dispatcher);
    panel.resize(300, 110);
    panel.SetCaption("(Fret positions)");
    const double normal = panel.Caption()->font().pointSizeF();
    panel.SetCaption("Capo on fret 2 / 'D' modal tuning - D A D G A D and a long tail");
    const QFontMetrics fm(panel.Caption()->font());
    EXPECT_LT(panel.Caption()->font().pointSizeF(), normal);
    EXPECT_LE(fm.horizontalAdvance(panel.Caption()->text()), 300 + 2);
    panel.SetCaption("(Fret positions)");
    EXPECT_DOUBLE_EQ(panel.Caption()->font().pointSizeF(), normal);
}

// Runs action on the modal dialog that the next exec shows.
void OnModal(std::function<void(AnonChords&)> action) {
    QTimer::singleShot(0, [action] {
        auto* dialog = qobject_cast<AnonChords*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        action(*dialog);
    });
}

TEST(AnonChordsDialog, ListsPlayedStringsAndNamesTheChord) {
    WindowStage stage;
    AnonChordsNamer namer(stage.ctx, nullptr);
    stage.tasks->Env().SetNamingDialog(&namer);
    stage.Enter(kTaskUnknown);
    stage.Click(2, 3);  // C on string 5
    stage.Click(4, 0);  // G on string 3
    stage.Click(5, 2);  // C# on string 2
    stage.Mute(6);      // string 1 muted: not listed

    // Yes, then Cancel (Escape): nothing stored, AbortSave false afterwards.
    stage.dialogs.AnswerMsgBox(kAnswerYes);
    std::vector<std::string> lines;
    int preselected = -1;
    OnModal([&](AnonChords& d) {
        for (int i = 0; i < d.List1->count(); ++i)
            lines.push_back(d.List1->item(i)->text().toStdString());
        preselected = d.Combo1->currentIndex();
        EXPECT_EQ(d.Combo1->count(), 12);
        EXPECT_EQ(d.windowTitle().toStdString(), Text(130));
        d.SSCommand2->click();
    });
    stage.Exec(kCodeStore);
    EXPECT_EQ(lines, (std::vector<std::string>{"(String 2)C#", "(String 3)G", "(String 5)C"}));
    EXPECT_EQ(preselected, 4);
    EXPECT_EQ(stage.Chords().Count(), 0);
    auto* task = dynamic_cast<UnknownChordClass*>(stage.Dispatcher().CurrentTask());
    ASSERT_NE(task, nullptr);
    EXPECT_FALSE(task->AbortSaveFlag());

    // Yes, OK with no name (refused, stays open), then a line click, root D and a long name.
    stage.dialogs.AnswerMsgBox(kAnswerYes).AnswerMsgBox(kAnswerOk);
    OnModal([&](AnonChords& d) {
        d.SSCommand1->click();
        EXPECT_TRUE(d.isVisible());
        d.List1->setCurrentRow(2);
        EXPECT_EQ(d.Combo1->currentIndex(), 3);  // C
        d.Combo1->setCurrentIndex(5);            // D
        d.Text1->setText("Dreamlike chord");
        EXPECT_EQ(d.Text1->text().toStdString(), "Dreamlik");
        d.SSCommand1->click();
    });
    stage.Exec(kCodeStore);
    EXPECT_NE(stage.dialogs.CallsText().find("\"" + Text(271) + "\""), std::string::npos);
    ASSERT_EQ(stage.Chords().Count(), 1);
    EXPECT_EQ(stage.Chords().Record(1).Root, 6);
    EXPECT_EQ(stage.Chords().Record(1).Name, "Dreamlik");
}

TEST(ChordSelectorWindow, FoldsToTheCurrentTypeAndChoosesForTheTask) {
    WindowStage stage;
    stage.Enter(kTaskDesigner);
    ChordSelector selector(stage.ctx, stage);
    OutlineTree& tree = selector.Tree();
    ASSERT_EQ(tree.Count(), 41);
    // A less common major type chosen from the menu.
    stage.Chords().Subscript = 10;
    selector.Open();
    EXPECT_EQ(stage.Dispatcher().FloatingWindowState, kFloatSelectorOpen);
    ASSERT_NE(selector.Outline1()->currentItem(), nullptr);
    EXPECT_EQ(tree.ItemData(tree.IndexOf(selector.Outline1()->currentItem())), 10);
    EXPECT_TRUE(tree.Item(0)->isExpanded());  // the major branch
    int expanded = 0;
    for (int i = 0; i < tree.Count(); ++i) expanded += tree.Item(i)->isExpanded() ? 1 : 0;
    EXPECT_EQ(expanded, 1);
    // Opening again without a choice keeps the folding.
    selector.hide();
    selector.Open();
    EXPECT_TRUE(tree.Item(0)->isExpanded());

    // Choosing the minor branch head: type 21 for the Designer, window hidden.
    int minorHead = -1;
    for (int i = 0; i < tree.Count(); ++i)
        if (tree.ItemData(i) == 21) minorHead = i;
    ASSERT_GT(minorHead, 0);
    EXPECT_TRUE(tree.HasSubItems(minorHead));
    selector.Outline1()->setCurrentItem(tree.Item(minorHead));
    selector.Outline1_Click();
    EXPECT_FALSE(selector.isVisible());
    EXPECT_EQ(stage.Chords().Subscript, 21);
    EXPECT_EQ(stage.raised, 1);
    EXPECT_EQ(stage.Dispatcher().FloatingWindowState, kFloatNone);
    EXPECT_EQ(stage.writeNotes > 0, true);
    EXPECT_EQ(stage.Tutorial(), Text(28) + Text(29) + Text(27));  // the Designer's new chord
}

TEST(ChordSelectorWindow, EscapeOrASecondPanelClickPutsItAwayWithoutAChoice) {
    WindowStage stage;
    stage.Enter(kTaskDesigner);
    ChordSelector selector(stage.ctx, stage);
    selector.Open();
    ASSERT_TRUE(selector.isVisible());
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(selector.Outline1(), &escape);
    EXPECT_FALSE(selector.isVisible());
    EXPECT_EQ(stage.raised, 1);
    EXPECT_EQ(stage.Dispatcher().FloatingWindowState, kFloatNone);
    selector.Open();
    selector.Open();
    EXPECT_FALSE(selector.isVisible());
    EXPECT_EQ(stage.raised, 2);
    EXPECT_EQ(stage.Chords().Subscript, 0);
}

TEST(ChordSelectorWindow, MadeBeforeTheChordTypesAreReadItFillsWhenOpened) {
    WindowStage stage;
    stage.ctx.SetFactory<ChordFiler>([] { return std::make_unique<ChordFiler>(); });
    stage.ctx.Release<ChordFiler>();
    ChordSelector selector(stage.ctx, stage);
    stage.Filer().ReadChordTypeFile(ProgramFile("\\Chords.INI"));
    selector.Open();
    EXPECT_EQ(selector.Tree().Count(), 41);
    EXPECT_EQ(selector.Tree().Item(0)->text(0).toStdString(), "Major");
}

}  // namespace
}  // namespace tonevane::test
