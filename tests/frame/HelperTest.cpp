#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QTimer>

#include "frame/ui/Helper.h"
#include "base/ProgramFolder.h"
#include "frame/TaskDispatcher.h"
#include "support/TestHome.h"

namespace tonevane {
namespace {

class HelperTest : public ::testing::Test {
  protected:
    test::TestHome home;
    TaskDispatcher dispatcher;
    Helper helper{dispatcher, ProgramFile("help")};
};

TEST_F(HelperTest, HelpRequestsOpenTheirTopics) {
    helper.Choose(1);
    ASSERT_NE(helper.Help(), nullptr);
    EXPECT_TRUE(helper.Help()->isVisible());
    EXPECT_EQ(helper.Help()->CurrentFile(), "contents.html");
    helper.Choose(3);
    EXPECT_EQ(helper.Help()->CurrentFile(), "howto.html");
    helper.Choose(2);
    EXPECT_EQ(helper.Help()->CurrentFile(), "contents.html");
    const struct {
        int context;
        const char* file;
    } cases[] = {{10, "standard.html"}, {30, "unknown.html"}, {80, "tuner.html"},
                 {90, "start.html"},    {110, "strums.html"}, {77, "contents.html"}};
    for (const auto& c : cases) {
        helper.ShowContext(c.context);
        EXPECT_EQ(helper.Help()->CurrentFile(), c.file) << c.context;
    }
    helper.Choose(9);  // not a request: nothing changes
    EXPECT_EQ(helper.Help()->CurrentFile(), "contents.html");
}

TEST_F(HelperTest, TheAboutBoxShowsHidesAndServesAsSplash) {
    helper.Choose(6);
    ASSERT_NE(helper.About(), nullptr);
    EXPECT_TRUE(helper.About()->isVisible());
    EXPECT_EQ(dispatcher.FloatingWindowState, kFloatAboutShown);
    EXPECT_TRUE(helper.About()->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(helper.About()->windowFlags() & Qt::FramelessWindowHint);
    helper.Choose(5);
    EXPECT_FALSE(helper.About()->isVisible());
    EXPECT_EQ(dispatcher.FloatingWindowState, kFloatAboutHidden);
    helper.Choose(4);
    EXPECT_TRUE(helper.About()->isVisible());
    // A click on the picture hides it once the click has been handled.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(10, 10), QPointF(10, 10), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(helper.About(), &press);
    EXPECT_TRUE(helper.About()->isVisible());
    QApplication::processEvents();
    EXPECT_FALSE(helper.About()->isVisible());
    EXPECT_EQ(dispatcher.FloatingWindowState, kFloatAboutHidden);
    helper.UnloadAbout();
    EXPECT_EQ(helper.About(), nullptr);
    helper.Choose(4);  // made again when asked for
    EXPECT_NE(helper.About(), nullptr);
}

}  // namespace
}  // namespace tonevane

namespace tonevane {
namespace {

// After start-up the splash waits to be unloaded at the main window's next activation; when
// that activation arrives while About is being asked for, the box asked for must stay.
TEST_F(HelperTest, AboutAskedForWhileTheSplashIsUnloadedStillShows) {
    helper.Choose(6);
    helper.Choose(5);  // start-up hides it: state 2
    QTimer::singleShot(0, [this] {
        if (dispatcher.FloatingWindowState == kFloatAboutHidden) helper.UnloadAbout();
    });
    helper.Choose(4);
    QApplication::processEvents();
    QApplication::processEvents();
    ASSERT_NE(helper.About(), nullptr);
    EXPECT_TRUE(helper.About()->isVisible());
    EXPECT_EQ(dispatcher.FloatingWindowState, kFloatAboutShown);
}

}  // namespace
}  // namespace tonevane
