// The strum editor window on its own, offscreen, over the real controller and strum files: the
// mouse drags a dot and the file changes, the player's marks blacken the dots, and the tool
// panel stands on the side the guitar asks for.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>

#include "FakeStrumHost.h"
#include "StrumFixtures.h"
#include "base/Dialogs.h"
#include "base/ScriptedDialogs.h"
#include "platform/RibbonButton.h"
#include "strums/StrumEditorController.h"
#include "strums/StrumFile.h"
#include "strums/StrumPanelController.h"
#include "strums/ui/StrumEditor.h"
#include "support/TestHome.h"

namespace tonevane {
namespace {

// sendEvent is synchronous, so the widget's handler has finished when this returns. Left is passed
// as the button for each type, moves included; `buttons` is the state after the event, which is
// why a release passes NoButton.
void Mouse(QWidget& w, QEvent::Type type, QPointF at, Qt::MouseButtons buttons) {
    QMouseEvent event(type, at, w.mapToGlobal(at), Qt::LeftButton, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(&w, &event);
}

void Drag(QWidget& w, QPointF from, QPointF to) {
    Mouse(w, QEvent::MouseButtonPress, from, Qt::LeftButton);
    Mouse(w, QEvent::MouseMove, (from + to) / 2, Qt::LeftButton);
    Mouse(w, QEvent::MouseMove, to, Qt::LeftButton);
    Mouse(w, QEvent::MouseButtonRelease, to, Qt::NoButton);
}

QPointF Centre(const StrumEditorGeometry::Box& b) {
    return {b.left + b.width / 2, b.top + b.height / 2};
}

class StrumEditorWindow : public ::testing::Test {
  protected:
    // The strum files must be in the test home before the list is filled, and the list must be
    // filled before its first strum is selected. The host's editor pointer is set before Init and
    // ties the controller to the host that the panel was built with.
    StrumEditorWindow() {
        test::InstallPresetAndCustomStrums(home);
        panel.FillStrumTypeList();
        panel.SelectFirstStrum();
        panel.SetStartTempo();
        host.editor = &controller;
        window.resize(1000, 220);
        window.SetStringLines(40, 30);
        window.OnPracticeActive = [this](bool on) { practice = on; };
        panel.Init();
    }
    // The ASSERT ends only this helper, not the test that called it: after a failure here the
    // caller carries on with a hidden window.
    void Customise() {
        panel.SetCombo2(StrumPanelController::kCustomise);
        ASSERT_TRUE(window.isVisible());
    }
    // The point is in widget coordinates but the grabbed image is in device pixels: at a ratio of
    // 2, point (10, 20) is read at pixel (20, 40).
    QColor PixelAt(QPointF at) {
        const QImage image = window.grab().toImage();
        const double dpr = image.devicePixelRatio();
        return image.pixelColor(static_cast<int>(at.x() * dpr), static_cast<int>(at.y() * dpr));
    }
    // Reads the file again at each call, so expectations built on it check what was saved and not
    // the controller's model.
    StrumRecord Working() const {
        return ReadStrumRecord(home.file("CUSTOM.INI").string(), kEditorStrumPosition);
    }

    // Later members are built from earlier ones, so the declaration order matters: the window goes
    // first at destruction, then the controller, then the panel.
    test::TestHome home;
    ScriptedDialogs dialogs;
    ScopedDialogService scoped{dialogs};
    test::FakeStrumHost host;
    StrumOutline outline;
    StrumPanelController panel{host, outline};
    StrumEditorController controller{panel};
    StrumEditor window{controller};
    bool practice = false;
};

TEST_F(StrumEditorWindow, DraggingADotMovesThePickInTimeAndAcrossStrings) {
    Customise();
    const StrumEditorGeometry g = window.Geometry();
    const EditorPick pick = controller.Model().Picks()[2];  // 30 units, string 3
    const QPointF from = Centre(g.DotBox(pick.Position, pick.String));
    // The dot is grabbed by its centre, so the target lies half a dot width right of 400 and the
    // left edge lands on 400.
    const QPointF to(g.X(400) + g.DotWidth() / 2, g.StringY(5));
    Drag(window, from, to);
    const StrumRecord record = Working();
    ASSERT_EQ(record.Riffs.size(), 1u);
    // String 3 leaves third place and comes back as string 5 at the end, because 400 lies after
    // the other picks and the list follows time.
    EXPECT_EQ(record.Riffs[0].Strings, (std::vector<int>{1, 2, 4, 5, 6, 5}));
    EXPECT_NEAR(controller.Model().Picks().back().Position, 400, 1) << "the dot's left edge";
    EXPECT_EQ(controller.Model().SelectedIndex(), 5) << "the dragged pick stays selected";
    EXPECT_EQ(
        PixelAt(Centre(window.Geometry().DotBox(controller.Model().Picks().back().Position, 5))),
        QColor(255, 255, 0));

    // A bar follows the mouse in time only; Delete removes the selected pick.
    window.setFocus();
    QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &del);
    EXPECT_EQ(Working().Riffs[0].Picks(), 5);
    const QPointF bar = Centre(g.BarBox(768));
    // The 40 pixels downwards must have no effect. The riff starts at 0, so the bar's new
    // position, 900, is also its interval.
    Drag(window, bar, bar + QPointF(g.X(900) - g.X(768), 40));
    EXPECT_EQ(Working().Riffs[0].Interval, 900);
}

TEST_F(StrumEditorWindow, TheToolPanelStandsOnTheGuitarsSide) {
    for (bool left : {false, true}) {
        SCOPED_TRACE(left ? "left-handed" : "right-handed");
        window.SetLeftHanded(left);
        // The cancel at the end of a pass closes the window, so the second pass opens it afresh
        // with the other side set.
        Customise();
        const StrumEditorGeometry g = window.Geometry();
        EXPECT_TRUE(window.Picture2->isVisible());
        EXPECT_EQ(window.Picture2->x() > window.width() / 2, left);
        EXPECT_EQ(g.DrawLeft(), left ? 0 : window.Picture2->width());
        // Two bars across what is left, less the margin; time runs left to right either way.
        EXPECT_NEAR(g.X(1536) - g.X(0), window.width() - window.Picture2->width() - 100 / 15.0, 1);
        EXPECT_EQ(PixelAt(Centre(g.DotBox(10, 1))), QColor(255, 0, 0));
        panel.SSCommand1_Click();  // Cancel Custom
        EXPECT_FALSE(window.isVisible());
    }
}

TEST_F(StrumEditorWindow, PractiseBlackensTheSoundingPicksDotsAndIgnoresTheMouse) {
    panel.SelectOutline(2);  // Gamma: two riffs of six picks
    panel.Outline1_Click();
    panel.SetCombo2(StrumPanelController::kPractise);
    ASSERT_TRUE(window.isVisible());
    EXPECT_TRUE(practice);
    EXPECT_FALSE(window.Picture2->isVisible());
    const StrumEditorGeometry g = window.Geometry();
    // Picks are counted without intervals and marker elements with them: riff 1 has numbers 0 to 5
    // in both, its interval is element 6, and so pick 6 here is element 7 below.
    const EditorPick riff2First = controller.Model().Picks()[6];
    const QPointF dot = Centre(g.DotBox(riff2First.Position, riff2First.String));
    EXPECT_EQ(PixelAt(dot), QColor(255, 0, 0));
    window.SetPickMarkerBlack(7, true);  // element 7: riff 2's first pick
    EXPECT_EQ(PixelAt(dot), QColor(0, 0, 0));
    window.SetPickMarkerBlack(6, true);  // riff 1's interval: no dot
    window.SetPickMarkerBlack(7, false);
    EXPECT_EQ(PixelAt(dot), QColor(255, 0, 0));

    const std::string before = ReadStrumRecord(home.file("CUSTOM.INI").string(), 0).Title;
    Drag(window, dot, dot + QPointF(200, 0));
    EXPECT_EQ(controller.Model().Picks()[6].Position, riff2First.Position);
    panel.SSCommand1_Click();  // Cancel Practice
    EXPECT_FALSE(practice);
    EXPECT_FALSE(window.isVisible());
}

TEST_F(StrumEditorWindow, LongStrumsScrollSoEveryBarCanBeReached) {
    Customise();
    const QPointF bar = Centre(window.Geometry().BarBox(768));
    EXPECT_FALSE(window.HScroll1->isVisible());
    Drag(window, bar, bar + QPointF(window.Geometry().X(1500) - window.Geometry().X(768), 0));
    // 3000 lies past the 1536 units that fit in the window unscrolled, so the bar is dropped
    // through the controller and not with the mouse.
    controller.DropBar(0, 3000);
    ASSERT_TRUE(window.HScroll1->isVisible());
    window.HScroll1->setValue(window.HScroll1->maximum());
    // Taken again after scrolling, since a geometry taken before would give the bar's unscrolled
    // place.
    const StrumEditorGeometry g = window.Geometry();
    const double x = g.BarBox(3000).left;
    EXPECT_GT(x, g.DrawLeft());
    EXPECT_LT(x + g.BarWidth(), g.DrawRight());
}

}  // namespace
}  // namespace tonevane
