#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QThread>
#include <QTreeWidgetItemIterator>

#include "FakeStrumHost.h"
#include "StrumFixtures.h"
#include "base/StringTable.h"
#include "platform/RibbonButton.h"
#include "strums/ui/StrumPanel.h"
#include "support/TestHome.h"

namespace tonevane {
namespace {

class StrumPanelWindow : public ::testing::Test {
  protected:
    void SetUp() override {
        test::InstallPresetStrums(home);
        controller.FillStrumTypeList();
        controller.SelectFirstStrum();
        controller.SetStartTempo();
        panel.resize(420, 300);
        panel.show();
        controller.Init();
    }
    // Lets the event loop run until cond holds (or a second passes).
    template <class F>
    bool RunUntil(F cond) {
        QElapsedTimer t;
        t.start();
        while (!cond() && t.elapsed() < 1000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            QThread::msleep(1);
        }
        return cond();
    }

    test::TestHome home;
    test::FakeStrumHost host;
    StrumOutline outline;
    StrumPanelController controller{host, outline};
    StrumPanel panel{controller};
};

TEST_F(StrumPanelWindow, ShowsTheOutlineInGroupsWithTheSelectedStrum) {
    ASSERT_EQ(panel.Outline1->topLevelItemCount(), 1);
    QTreeWidgetItem* head = panel.Outline1->topLevelItem(0);
    EXPECT_EQ(head->text(0), "Alpha");
    ASSERT_EQ(head->childCount(), 2);
    EXPECT_EQ(head->child(1)->text(0), "Gamma");
    EXPECT_EQ(panel.Outline1->currentItem(), head);
    EXPECT_EQ(panel.HScroll1->value(), 20);
    EXPECT_EQ(controller.HScroll2(), 64);
    EXPECT_EQ(panel.HScroll2->value(), -64) << "the bar holds the attack negated";
    EXPECT_EQ(panel.Combo2->count(), 4);
    EXPECT_EQ(panel.Combo2->itemText(3).toStdString(), Text(362));
    EXPECT_EQ(panel.SSCommand1->text().toStdString(), Text(201));
    EXPECT_EQ(panel.SSCommand2->text().toStdString(), Text(200));
}

TEST_F(StrumPanelWindow, ChoosingAnOutlineItemAppliesItsStrumAndAttack) {
    panel.Outline1->setCurrentItem(panel.OutlineItem(2));
    EXPECT_EQ(host.picks->Entries().at(host.picks->CurrentStrum).ListPosition, 2);
    EXPECT_EQ(panel.HScroll2->value(), -128);
    EXPECT_EQ(controller.HScroll2(), 128);
}

TEST_F(StrumPanelWindow, MovingTheAttackBarRereadsOnceTheTimerFires) {
    panel.HScroll2->setValue(-32);
    EXPECT_TRUE(panel.Timer3.isActive());
    EXPECT_NEAR(host.picks->Delay(0), 16, 1e-9);
    ASSERT_TRUE(RunUntil([&] { return !panel.Timer3.isActive(); }));
    EXPECT_NEAR(host.picks->Delay(0), 8, 1e-9);
    EXPECT_EQ(outline.ItemData(0), 32);
}

// The style's view of a real scroll bar: where its arrows, trough and thumb are drawn.
QRect PartOf(QScrollBar* bar, QStyle::SubControl part) {
    QStyleOptionSlider opt;
    opt.initFrom(bar);
    opt.orientation = bar->orientation();
    opt.minimum = bar->minimum();
    opt.maximum = bar->maximum();
    opt.sliderPosition = bar->sliderPosition();
    opt.sliderValue = bar->value();
    opt.singleStep = bar->singleStep();
    opt.pageStep = bar->pageStep();
    opt.upsideDown = bar->invertedAppearance();
    return bar->style()->subControlRect(QStyle::CC_ScrollBar, &opt, part, bar);
}

int ThumbCentre(QScrollBar* bar) { return PartOf(bar, QStyle::SC_ScrollBarSlider).center().x(); }

void Mouse(QScrollBar* bar, QEvent::Type type, QPoint at, Qt::MouseButtons buttons) {
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, at, bar->mapToGlobal(at), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(bar, &event);
}

// Presses and releases the left mouse button over a part of a real scroll bar, as a user would;
// a trough click lands just beside the thumb, not at the trough's far end.
void ClickOn(QScrollBar* bar, QStyle::SubControl part) {
    const QRect thumb = PartOf(bar, QStyle::SC_ScrollBarSlider);
    QPoint at = PartOf(bar, part).center();
    if (part == QStyle::SC_ScrollBarAddPage) at.setX(thumb.right() + 3);
    if (part == QStyle::SC_ScrollBarSubPage) at.setX(thumb.left() - 3);
    Mouse(bar, QEvent::MouseButtonPress, at, Qt::LeftButton);
    Mouse(bar, QEvent::MouseButtonRelease, at, Qt::NoButton);
}

// Every click moves the thumb towards the mouse; rightwards the attack falls by the bar's small
// and large changes, leftwards it rises; the re-read strum's picks follow the attack.
TEST_F(StrumPanelWindow, TheAttackBarMovesTowardsEachClickWith128AtTheLeft) {
    struct Click {
        QStyle::SubControl part;
        int attack;
        int direction;  // +1: the thumb moves right
    };
    const Click clicks[] = {
        {QStyle::SC_ScrollBarAddLine, 56, +1}, {QStyle::SC_ScrollBarAddLine, 48, +1},
        {QStyle::SC_ScrollBarAddPage, 32, +1}, {QStyle::SC_ScrollBarSubLine, 40, -1},
        {QStyle::SC_ScrollBarSubPage, 56, -1},
    };
    QScrollBar* bar = panel.HScroll2;
    for (const Click& click : clicks) {
        const int before = ThumbCentre(bar);
        ClickOn(bar, click.part);
        EXPECT_EQ(controller.HScroll2(), click.attack) << "after clicking part " << click.part;
        EXPECT_GT((ThumbCentre(bar) - before) * click.direction, 0)
            << "thumb from " << before << " to " << ThumbCentre(bar);
    }
    ASSERT_TRUE(RunUntil([&] { return !panel.Timer3.isActive(); }));
    // Attack 56 against the design 64: each pick comes 56/64 as far after the one before.
    EXPECT_NEAR(host.picks->Delay(0), 16 * 56 / 64.0, 1e-9);

    // Dragging the thumb follows the mouse to either end: 1 at the right, 128 at the left.
    for (const auto& [toX, attack] : {std::pair{bar->width() - 1, 1}, std::pair{0, 128}}) {
        const QPoint from(ThumbCentre(bar), bar->height() / 2), to(toX, bar->height() / 2);
        Mouse(bar, QEvent::MouseButtonPress, from, Qt::LeftButton);
        Mouse(bar, QEvent::MouseMove, to, Qt::LeftButton);
        Mouse(bar, QEvent::MouseButtonRelease, to, Qt::NoButton);
        EXPECT_EQ(controller.HScroll2(), attack) << "dragged to x " << toX;
    }
}

TEST_F(StrumPanelWindow, TheTempoBarAddsItsLargeChangeOnAPageStep) {
    panel.HScroll1->triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_EQ(controller.HScroll1(), 28);
    EXPECT_DOUBLE_EQ(host.picks->Tempo(), 28 / 64.0);
}

TEST_F(StrumPanelWindow, DigitKeysOnTheStrumButtonPlayAndOkClosesThePanel) {
    host.chords.SetNote(1, 8);
    host.log.clear();
    for (int key : {Qt::Key_1, Qt::Key_7}) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(QChar(key)));
        QApplication::sendEvent(panel.SSCommand3, &press);
    }
    EXPECT_EQ(host.log, (std::vector<std::string>{"PressStringButton 0", "PlayNote 8 on"}));
    panel.SSCommand3->click();
    EXPECT_EQ(host.log.back(), "RaiseStrumCommand");
    panel.SSCommand2->click();
    EXPECT_FALSE(controller.IsOpen());
    EXPECT_EQ(host.panelWidth, host.closedWidth);
}

TEST_F(StrumPanelWindow, TheStrumCaptionIsAReadableGreenOrTheNamedColour) {
    // Caption pixels of the player's colour: pure green shows darkened, red as it is.
    auto countLike = [this](QColor want) {
        const QImage shot = panel.SSCommand3->grab().toImage();
        int n = 0;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x) n += shot.pixelColor(x, y) == want;
        return n;
    };
    panel.SetStrumCaption("Strum", QColor(0, 255, 0));
    EXPECT_EQ(countLike(QColor(0, 255, 0)), 0);
    EXPECT_GT(countLike(QColor(0, 155, 0)), 0);
    panel.SetStrumCaption("Stop Strum", QColor(255, 0, 0));
    EXPECT_GT(countLike(QColor(255, 0, 0)), 0);
}

// Every title of the shipped strums shows whole in the outline: a line too long for the
// outline's width wraps, and its row is tall enough for the wrapped text.
TEST(StrumPanelShippedStrums, EveryTitleShowsWhole) {
    test::TestHome home;  // the shipped STRUM.INI
    test::FakeStrumHost host;
    StrumOutline outline;
    StrumPanelController controller{host, outline};
    StrumPanel panel{controller};
    controller.FillStrumTypeList();
    controller.SelectFirstStrum();
    panel.resize(560, 480);
    panel.show();
    controller.Init();
    panel.Outline1->expandAll();
    QCoreApplication::processEvents();
    const QFontMetrics metrics(panel.Outline1->font());
    int titles = 0;
    for (QTreeWidgetItemIterator it(panel.Outline1); *it; ++it) {
        const QString title = (*it)->text(0);
        const QRect row = panel.Outline1->visualItemRect(*it);
        // The text's own width: the row less the style's text margin on both sides.
        const int margin = panel.Outline1->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1;
        const QRect needed = metrics.boundingRect(QRect(0, 0, row.width() - 2 * margin, 10000),
                                                  Qt::TextWordWrap, title);
        EXPECT_LE(needed.width(), row.width()) << title.toStdString();
        EXPECT_LE(needed.height(), row.height()) << title.toStdString();
        ++titles;
    }
    EXPECT_GE(titles, 16);
}

TEST_F(StrumPanelWindow, PracticeAndCustomiseChoicesRollTheirTips) {
    // A preset may always be customised, even the one the sequence uses since start-up.
    panel.Combo2->setCurrentIndex(3);
    emit panel.Combo2->activated(3);
    EXPECT_EQ(host.tutorialTips, "360 355 356 357 358 359");
    emit panel.Combo2->activated(1);
    EXPECT_EQ(host.tutorialTips, "371 369 370");
    EXPECT_EQ(panel.Combo2->currentIndex(), 1);
}

}  // namespace
}  // namespace tonevane
