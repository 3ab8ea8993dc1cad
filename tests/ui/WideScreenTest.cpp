// The main window on the screen this test is run with (ctest runs it on several offscreen
// screens): the 4:3 layout as designed, and on wider screens the spare width given to the
// tutorial box and the chord diagrams, which are drawn at their own size and resolution.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPlainTextEdit>
#include <QScreen>
#include <QSettings>
#include <cstdlib>

#include "app/Program.h"
#include "app/ScreenScale.h"
#include "app/ScriptedDialogs.h"
#include "support/TestHome.h"
#include "tasks/ChordGraphics.h"
#include "tasks/ChordPicture.h"
#include "ui/MDIForm1.h"

namespace tonevane {
namespace {

bool IsBlack(const QColor& c) { return c.red() < 80 && c.green() < 80 && c.blue() < 80; }

class WideScreenTest : public ::testing::TestWithParam<bool> {
  protected:
    void SetUp() override {
        setenv("TONEVANE_MIDI_LOG", home.file("midi.log").c_str(), 1);
        if (GetParam()) QSettings("tonevane", "tonevane").setValue("Guitar size/Left handed", "-1");
        Program::Options options;
        options.installDialogs = false;
        program = std::make_unique<Program>(options);
        dialogs.AnswerMsgBox(kAnswerNo);
        program->Start();
        QApplication::processEvents();
    }
    void TearDown() override {
        program.reset();
        QSettings("tonevane", "tonevane").remove("Guitar size/Left handed");
        unsetenv("TONEVANE_MIDI_LOG");
    }
    // A design measure of the task page in pixels on this screen.
    int Px(int twips) const { return int(std::lround(twips / 15.0 * scale.X())); }

    test::TestHome home;
    ScriptedDialogs dialogs;
    ScopedDialogService service{dialogs};
    std::unique_ptr<Program> program;
    const QSize screen = QGuiApplication::primaryScreen()->size();
    const ScreenScale scale{screen.width(), screen.height()};
};

TEST_P(WideScreenTest, SpareWidthGoesToTheTutorialBoxAndTheDiagrams) {
    MDIForm1& form = program->Form();
    ASSERT_EQ(form.StringPanelRight(), !GetParam());
    const int spare = form.SSPanel4->width() - Px(11880);
    SCOPED_TRACE(std::to_string(screen.width()) + "x" + std::to_string(screen.height()) +
                 " spare " + std::to_string(spare));
    auto near = [](int a, int b) { return std::abs(a - b) <= 1; };
    // The controls right of the diagrams keep their design places, moved right by the spare.
    const int shift = std::max(0, spare);
    EXPECT_PRED2(near, form.StrummerButton->x(), Px(7080) + shift);
    EXPECT_PRED2(near, form.DeleteAll->x(), Px(5550) + shift);
    EXPECT_PRED2(near, form.Frame3d4->x(), Px(9255) + shift);
    EXPECT_PRED2(near, form.Frame3d4->width(), Px(2505));
    EXPECT_LE(form.Label1->geometry().right(), form.SSPanel4->width());
    EXPECT_PRED2(near, form.Label2->x(), Px(120));
    if (spare <= 0) {
        EXPECT_PRED2(near, form.Label2->width(), Px(2010));
        EXPECT_PRED2(near, form.Panel3d4->x(), Px(2190));
        EXPECT_PRED2(near, form.Panel3d4->width(), Px(3300));
    } else {
        // Both grow, share the whole spare and stay apart.
        EXPECT_GT(form.Label2->width(), Px(2010) + spare / 4);
        EXPECT_GT(form.Panel3d4->width(), Px(3300) + spare / 4);
        EXPECT_PRED2(near, form.Label2->width() + form.Panel3d4->width(),
                     Px(2010) + Px(3300) + spare);
    }
    EXPECT_LT(form.Label2->geometry().right(), form.Panel3d4->x());
    EXPECT_LT(form.Panel3d4->geometry().right(), form.DeleteAll->x());
    EXPECT_EQ(form.List1->geometry(), form.Panel3d4->geometry());

    // The five diagrams: wider than a fifth of the design panel only on a wider screen, each
    // drawn at its own size at the screen's device ratio, with one-pixel string lines.
    const auto pictures = form.Panel3d4->findChildren<ChordPicture*>();
    ASSERT_EQ(pictures.size(), 5);
    const double dpr = form.devicePixelRatioF();
    for (ChordPicture* picture : pictures) {
        if (spare > 0)
            EXPECT_GT(picture->width(), Px(3300) / 5 * 13 / 10);
        else
            EXPECT_LE(picture->width(), Px(3300) / 5);
        const QImage& image = picture->surface().Image();
        EXPECT_EQ(image.size(), picture->size() * dpr);
        // Down the column between strings 3 and 4, below the nut's circles and strokes, where
        // no dot reaches: the four fret lines, each as thin as one pixel of the screen.
        Surface& surface = picture->surface();
        const DiagramLayout layout = ChordGraphics::LayoutOf(surface);
        ChordGraphics::SetCoordinates(surface, false);
        const double x = layout.ScreenX((layout.StringX(3) + layout.StringX(4)) / 2, GetParam());
        const int frame = int(std::ceil(dpr));
        int lines = 0, run = 0, thickest = 0;
        for (int iy = int((2.5 * layout.D() / 15 + 1) * dpr); iy <= image.height() - frame; ++iy) {
            const bool ink =
                iy < image.height() - frame && IsBlack(surface.Point(x, (iy / dpr - 1) * 15));
            if (ink) {
                ++run;
                continue;
            }
            if (run > 0) ++lines;
            thickest = std::max(thickest, run);
            run = 0;
        }
        EXPECT_EQ(lines, 4) << picture->objectName().toStdString();
        EXPECT_LE(thickest, int(std::ceil(dpr))) << picture->objectName().toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(BothHands, WideScreenTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Left" : "Right"; });

}  // namespace
}  // namespace tonevane
