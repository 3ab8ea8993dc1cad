/*
 * Tests the scaling of a form's controls, the measuring of the screen, the translation of file
 * filters and the modal boxes, all on real Qt widgets. The scaling tests start from an 800 x 600
 * design and compare geometry and fonts after successive scales. A call that opens a box blocks
 * until the box closes, so the tests that open one first queue an action with WhenModal. A timer
 * then runs that action inside the box's own event loop, where it inspects the box and closes it;
 * queued after the call, it would come too late.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

#include "base/ScreenScale.h"
#include "platform/QtDialogs.h"
#include "platform/ScreenScaling.h"

namespace tonevane {
namespace {

TEST(ScreenScalingTest, ControlsGrowFromTheirDesignGeometry) {
    QWidget form;
    form.resize(800, 600);
    auto* panel = new QWidget(&form);
    panel->setGeometry(100, 50, 200, 100);
    QFont f = panel->font();
    f.setPointSizeF(10);
    panel->setFont(f);
    auto* button = new QPushButton("Strum", panel);  // inside a container, inherits its font
    button->setGeometry(10, 20, 50, 30);
    auto* label = new QLabel("Root", &form);
    QFont pixelFont = label->font();
    // A font sized in pixels has no point size to scale, so the label's text stays at 13 while its
    // geometry still grows from 40 x 20 to 64 x 32.
    pixelFont.setPixelSize(13);
    label->setFont(pixelFont);
    label->setGeometry(0, 0, 40, 20);

    const ScreenScale scale(1280, 1024);  // X = Y = 1.6, fonts about 1.7067
    ResizeControlsOn(&form, scale);
    EXPECT_EQ(panel->geometry(), QRect(160, 80, 320, 160));
    EXPECT_EQ(button->geometry(), QRect(16, 32, 80, 48));
    EXPECT_NEAR(panel->font().pointSizeF(), 10 * 1024.0 * 15 / 9000, 0.01);
    // The button has no font of its own and follows the panel's. Scaling both would multiply
    // twice: 10 points would become about 29.1 instead of 17.07.
    EXPECT_NEAR(button->font().pointSizeF(), 10 * 1024.0 * 15 / 9000, 0.01);
    EXPECT_EQ(label->font().pixelSize(), 13);
    EXPECT_EQ(label->geometry(), QRect(0, 0, 64, 32));

    // Again (another screen): from the design, never on top of the last scaling.
    ResizeControlsOn(&form, ScreenScale(1024, 768));
    // The factor is now 1024 / 800 = 1.28, so x goes from 100 to 128. Scaling the previous result
    // instead would give 160 * 1.28, about 205.
    EXPECT_EQ(panel->geometry(), QRect(128, 64, 256, 128));
    EXPECT_NEAR(button->font().pointSizeF(), 12.8, 0.01);

    ResizeForm(&form, ScreenScale(1024, 768));
    EXPECT_EQ(form.size(), QSize(1024, 768));
}

TEST(ScreenScalingTest, MeasuringTheScreenSetsTheProgramWideScale) {
    ScreenScale s = MeasureScreen();
    EXPECT_GT(s.X(), 0);
    EXPECT_DOUBLE_EQ(CurrentScreenScale().X(), s.X());
    EXPECT_DOUBLE_EQ(s.PixelX(), 1.0);
}

TEST(QtDialogsTest, FilterPairsBecomeQtFilters) {
    EXPECT_EQ(QtFilterFromPairs("Chords(*.tvn)|*.tvn").toStdString(), "Chords (*.tvn)");
    EXPECT_EQ(QtFilterFromPairs("Pictures(*.bmp)|*.bmp").toStdString(), "Pictures (*.bmp)");
    // Qt separates the patterns of one filter with spaces and the filters with two semicolons, so
    // the single semicolon between patterns has to be replaced.
    EXPECT_EQ(QtFilterFromPairs("Pictures|*.bmp;*.png|All files|*").toStdString(),
              "Pictures (*.bmp *.png);;All files (*)");
}

// Runs act on the modal dialog as soon as it is shown.
void WhenModal(std::function<void(QWidget*)> act) {
    // The box does not exist yet at this point, so the timer polls every 5 ms. It lives on the
    // heap because it must outlast this function.
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, [timer, act] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            // Stopped before acting, so that the action runs once. The deletion is deferred
            // because this lambda belongs to the timer's connection and is still running.
            timer->stop();
            timer->deleteLater();
            act(modal);
        }
    });
    timer->start(5);
}

void PressKey(QWidget* w, Qt::Key key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &press);
}

TEST(QtDialogsTest, MessageBoxesShowTheButtonsOfTheirFlags) {
    struct Case {
        int flags;
        QStringList buttons;
        QString defaultButton;
        QMessageBox::Icon icon;
        int enterAnswer;
    } cases[] = {
        {kMsgPlain, {"OK"}, "OK", QMessageBox::NoIcon, kAnswerOk},
        {kMsgExclamation, {"OK"}, "OK", QMessageBox::Warning, kAnswerOk},
        {kMsgYesNoExclamation, {"Yes", "No"}, "Yes", QMessageBox::Warning, kAnswerYes},
        {kMsgInformation, {"OK"}, "OK", QMessageBox::Information, kAnswerOk},
        {kMsgYesNoQuestion, {"Yes", "No"}, "No", QMessageBox::Question, kAnswerNo},
    };
    for (const auto& c : cases) {
        QtDialogs dialogs;
        QStringList seen;
        QString defaultSeen, textSeen, titleSeen;
        QMessageBox::Icon iconSeen = QMessageBox::NoIcon;
        WhenModal([&](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            ASSERT_NE(box, nullptr);
            // Qt marks keyboard mnemonics with an ampersand in button texts, which is removed
            // before comparing.
            for (QAbstractButton* b : box->buttons()) seen << b->text().remove('&');
            defaultSeen = box->defaultButton() ? box->defaultButton()->text().remove('&') : "";
            textSeen = box->text();
            titleSeen = box->windowTitle();
            iconSeen = box->icon();
            // Clicking the default button stands for pressing Enter and ends the blocking MsgBox
            // call below.
            box->defaultButton()->click();
        });
        const int answer = dialogs.MsgBox("LINE ONE\rLINE TWO", c.flags, "TITLE");
        SCOPED_TRACE(c.flags);
        // The order of the buttons depends on the platform's layout, so both lists are sorted.
        seen.sort();
        QStringList expected = c.buttons;
        expected.sort();
        EXPECT_EQ(seen, expected);
        EXPECT_EQ(defaultSeen, c.defaultButton);
        EXPECT_EQ(iconSeen, c.icon);
        EXPECT_EQ(textSeen, "LINE ONE\nLINE TWO");
        EXPECT_EQ(titleSeen, "TITLE");
        EXPECT_EQ(answer, c.enterAnswer);
    }
}

TEST(QtDialogsTest, F1OpensTheBoxesHelpContext) {
    QtDialogs dialogs;
    std::vector<int> opened;
    dialogs.SetHelpHandler([&](int context) { opened.push_back(context); });
    WhenModal([&](QWidget* w) {
        // The key goes in before the click, because the click closes the box.
        PressKey(w, Qt::Key_F1);
        qobject_cast<QMessageBox*>(w)->button(QMessageBox::No)->click();
    });
    EXPECT_EQ(dialogs.MsgBox("DO YOU WANT A DEMO?", kMsgYesNoQuestion, "", 90), kAnswerNo);
    EXPECT_EQ(opened, std::vector<int>{90});
}

TEST(QtDialogsTest, InputBoxTellsCancelFromAnEmptyAnswer) {
    QtDialogs dialogs;
    WhenModal([](QWidget* w) {
        auto* d = qobject_cast<QInputDialog*>(w);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->textValue(), "UNTITLED SEQUENCE");
        d->setTextValue("");
        d->accept();
    });
    auto empty = dialogs.InputBox("TYPE YOUR SEQUENCE NAME", "", "UNTITLED SEQUENCE");
    ASSERT_TRUE(empty.has_value());
    EXPECT_EQ(*empty, "");
    // Rejecting gives no value at all, whereas accepting an emptied field above gives a value that
    // holds an empty string.
    WhenModal([](QWidget* w) { qobject_cast<QDialog*>(w)->reject(); });
    EXPECT_FALSE(dialogs.InputBox("TYPE YOUR SEQUENCE NAME", "", "x").has_value());
}

}  // namespace
}  // namespace tonevane
