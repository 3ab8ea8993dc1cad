// The main window on the screen this test is run with (ctest runs it on several offscreen
// screens): the 4:3 layout as designed, and on wider screens the spare width given to the
// tutorial box and the chord diagrams, which are drawn at their own size and resolution; the
// guitar at high density.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPlainTextEdit>
#include <QScreen>
#include <QSettings>
#include <cstdlib>
#include <filesystem>

#include "app/Program.h"
#include "base/ScreenScale.h"
#include "base/ScriptedDialogs.h"
#include "guitar/ui/Guitar.h"
#include "guitar/ui/GuitarGraphics.h"
#include "support/TestHome.h"
#include "tasks/ui/ChordGraphics.h"
#include "tasks/ui/ChordPicture.h"
#include "app/MDIForm1.h"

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

// Beside each peg button, left and right of it, the background shows: no rim of the picture's
// own key rings the button.
TEST_P(WideScreenTest, NoDarkHaloRingsThePegButtons) {
    Guitar& guitar = program->Fretboard();
    const QImage shot = guitar.grab().toImage();
    const double dpr = shot.devicePixelRatio();
    for (int i = 1; i <= 6; ++i) {
        const PlacedControl& peg = guitar.Model().Peg(i);
        const QRectF r(peg.left / 15.0, peg.top / 15.0, std::abs(peg.width) / 15.0,
                       peg.height / 15.0);
        int dark = 0, seen = 0;
        for (double y = r.top() + r.height() * 0.2; y < r.bottom() - r.height() * 0.2;
             y += 0.5 / dpr) {
            for (double x : {r.left() - 1.5, r.left() - 1.0, r.right() + 1.0, r.right() + 1.5}) {
                const QPoint at(int(x * dpr), int(y * dpr));
                if (!shot.rect().contains(at)) continue;
                ++seen;
                dark += IsBlack(shot.pixelColor(at));
            }
        }
        EXPECT_GT(seen, 0) << "peg " << i;
        EXPECT_EQ(dark, 0) << "peg " << i << " of " << seen;
    }
}

INSTANTIATE_TEST_SUITE_P(BothHands, WideScreenTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Left" : "Right"; });

// On a screen of device ratio 1.5 and above the guitar is painted from its double-size pair,
// from the start, with the geometry of the single size. The double-size pair is recoloured here
// so that its pixels can be told apart.
TEST(DoubleSizeGuitarTest, UsedFromTheStartAtHighDensityWithTheSameGeometry) {
    test::TestHome home;
    setenv("TONEVANE_MIDI_LOG", home.file("midi.log").c_str(), 1);
    const QRgb mark = qRgb(255, 0, 255);
    for (const char* hand : {"", "L"}) {
        const QString picture =
            QString::fromStdString(home.file(std::string("ovat") + hand + "@2x.bmp"));
        const QString overlay =
            QString::fromStdString(home.file(std::string("ovatM") + hand + "@2x.bmp"));
        QImage p(picture), o(overlay);
        ASSERT_FALSE(p.isNull()) << "the build makes the double-size pair";
        ASSERT_EQ(p.size(), QImage(QString::fromStdString(home.file("ovat.bmp"))).size() * 2);
        for (int y = 0; y < p.height(); ++y)
            for (int x = 0; x < p.width(); ++x)
                if ((o.pixel(x, y) & 0xFFFFFF) != 0) {
                    p.setPixel(x, y, mark);
                    o.setPixel(x, y, mark);
                }
        ASSERT_TRUE(p.save(picture, "BMP") && o.save(overlay, "BMP"));
    }
    ScriptedDialogs dialogs;
    ScopedDialogService service{dialogs};
    dialogs.AnswerMsgBox(kAnswerNo);
    Program::Options options;
    options.installDialogs = false;
    Program program(options);
    program.Start();
    QApplication::processEvents();
    Guitar& guitar = program.Fretboard();
    auto marked = [&guitar, mark] {
        const QImage& image = guitar.surface().Image();
        long n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) n += image.pixel(x, y) == mark;
        return double(n) / (double(image.width()) * image.height());
    };
    const double ratio = guitar.devicePixelRatioF();
    EXPECT_EQ(guitar.surface().Image().size(), guitar.size() * ratio);
    const double share = marked();
    if (ratio >= 1.5)
        EXPECT_GT(share, 0.3) << "the guitar fills most of its window";
    else
        EXPECT_EQ(share, 0);
    const QRect window = guitar.geometry();
    const PlacedControl peg = guitar.Model().Peg(1);

    // Without the double-size pair: the single size, in the same place.
    for (const char* name : {"ovat@2x.bmp", "ovatM@2x.bmp", "ovatL@2x.bmp", "ovatML@2x.bmp"})
        std::filesystem::remove(home.file(name));
    GuitarGraphics(guitar).DisplayGuitar();
    QApplication::processEvents();
    EXPECT_EQ(marked(), 0);
    EXPECT_EQ(guitar.geometry(), window);
    EXPECT_EQ(guitar.Model().Peg(1).left, peg.left);
    EXPECT_EQ(guitar.Model().Peg(1).top, peg.top);
    EXPECT_EQ(guitar.Model().Peg(1).width, peg.width);
    unsetenv("TONEVANE_MIDI_LOG");
}

}  // namespace
}  // namespace tonevane
