// What a new user meets: the program started whole, driven through its real windows.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPlainTextEdit>
#include <QTest>
#include <QTreeWidget>
#include <cstdlib>

#include "app/Program.h"
#include "base/ScriptedDialogs.h"
#include "base/StringTable.h"
#include "support/TestHome.h"
#include "tasks/ui/ChordPicture.h"
#include "tasks/ui/ChordSelector.h"
#include "tasks/ui/ChordStripWidget.h"
#include "app/MDIForm1.h"
#include "platform/RibbonButton.h"

namespace tonevane {
namespace {

class FirstUseTest : public ::testing::Test {
  protected:
    void SetUp() override {
        setenv("TONEVANE_MIDI_LOG", home.file("midi.log").c_str(), 1);
        Program::Options options;
        options.installDialogs = false;
        program = std::make_unique<Program>(options);
        dialogs.AnswerMsgBox(kAnswerNo);
    }
    void TearDown() override {
        program.reset();
        unsetenv("TONEVANE_MIDI_LOG");
    }
    void Start() {
        program->Start();
        QApplication::processEvents();
    }
    QAction* ChordMenuItem(const std::vector<QAction*>& items, const QString& name) {
        for (QAction* a : items)
            if (a->text().remove('&') == name) return a;
        return nullptr;
    }

    test::TestHome home;
    ScriptedDialogs dialogs;
    ScopedDialogService service{dialogs};
    std::unique_ptr<Program> program;
};

// What the chord heading (root picture, chord-type panel) and the tutorial box show each time
// they are painted, in order, from the first paint on. The heading is the chord WriteNotes
// wrote last (blank while no chord is meant to show).
class PaintedTexts : public QObject {
  public:
    explicit PaintedTexts(MDIForm1& form) : m_form(form) {
        for (QObject* o : {static_cast<QObject*>(form.Image1), static_cast<QObject*>(form.Panel3D3),
                           static_cast<QObject*>(form.Label2->viewport())})
            o->installEventFilter(this);
    }
    std::vector<std::string> headings, tutorials;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            auto add = [](std::vector<std::string>& list, const QString& text) {
                if (list.empty() || list.back() != text.toStdString())
                    list.push_back(text.toStdString());
            };
            if (watched == m_form.Label2->viewport())
                add(tutorials, m_form.Label2->toPlainText());
            else
                add(headings, m_form.Label3->text());
        }
        return false;
    }

  private:
    MDIForm1& m_form;
};

TEST_F(FirstUseTest, StartUpShowsOnlyTheTextsAndTheChordItMeans) {
    MDIForm1& form = program->Form();
    PaintedTexts painted(form);
    Start();
    const std::string heading =
        (form.Label3->text() + " | " + form.Panel3D3->Caption()).toStdString();
    ASSERT_NE(form.Label3->text().indexOf("C"), -1);
    // No chord is painted until the Standard task shows its first one, C major.
    ASSERT_FALSE(painted.headings.empty());
    for (const std::string& h : painted.headings)
        EXPECT_TRUE(h.empty() || h.rfind("C ", 0) == 0) << "painted heading \"" << h << "\"";
    // The tutorial box: text 304, then text 41, then the task's own; never the tuner's tips.
    ASSERT_GE(painted.tutorials.size(), 2u);
    EXPECT_EQ(painted.tutorials[0], Text(304));
    EXPECT_EQ(painted.tutorials[1], Text(41));
    for (const std::string& t : painted.tutorials) {
        EXPECT_EQ(t.find(Text(37)), std::string::npos) << t;
        EXPECT_EQ(t.find(Text(40)), std::string::npos) << t;
    }
}

// A stored C m7 shown after Standard chords showed E m7, by the tab or by clicking the stored
// picture there: no root button stays down beside the C chord.
TEST_F(FirstUseTest, TheStoredChordsTaskLeavesNoRootButtonDown) {
    for (bool byPicture : {false, true}) {
        if (byPicture) {
            TearDown();
            SetUp();
        }
        Start();
        MDIForm1& form = program->Form();
        QAction* m7 = ChordMenuItem(form.Minor, "m7");
        ASSERT_NE(m7, nullptr);
        m7->trigger();
        form.Saver->click();
        QApplication::processEvents();
        form.GroupPush3D1[7]->click();  // E
        QApplication::processEvents();
        ASSERT_TRUE(form.GroupPush3D1[7]->Value());
        ASSERT_TRUE(form.Label3->text().startsWith("E ")) << form.Label3->text().toStdString();
        if (byPicture) {
            auto* strip = form.findChild<ChordStripWidget*>();
            ASSERT_NE(strip, nullptr);
            ASSERT_NE(strip->Picture(0), nullptr);
            QTest::mouseClick(strip->Picture(0), Qt::LeftButton);
        } else {
            form.SSTab1->setCurrentIndex(3);
        }
        QApplication::processEvents();
        EXPECT_EQ(program->Context().Dispatcher().CurrentTaskNumber, 4) << byPicture;
        EXPECT_TRUE(form.Label3->text().startsWith("C ")) << form.Label3->text().toStdString();
        for (int i = 0; i < 12; ++i)
            EXPECT_FALSE(form.GroupPush3D1[i]->Value()) << "root button " << i << " " << byPicture;
    }
}

TEST_F(FirstUseTest, TheMidiDialogOpensAtTheTopOfTheClientArea) {
    Start();
    MDIForm1& form = program->Form();
    form.Command3D2->click();
    QApplication::processEvents();
    QWidget* dialog = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->windowTitle() == "Midi Control") dialog = w;
    ASSERT_NE(dialog, nullptr);
    const QPoint client = form.ClientArea->mapToGlobal(QPoint(0, 0));
    const QRect frame = dialog->frameGeometry();
    EXPECT_EQ(frame.top(), client.y());
    EXPECT_GT(client.y(), form.Command3D2->mapToGlobal(QPoint(0, 0)).y());
    EXPECT_GE(frame.left(), client.x());
    EXPECT_LE(frame.right(), client.x() + form.ClientArea->width());
}

// Escape puts the chord selector away wherever the keyboard focus is.
TEST_F(FirstUseTest, EscapeClosesTheChordSelector) {
    Start();
    MDIForm1& form = program->Form();
    ChordSelector* selector = form.findChild<ChordSelector*>();
    ASSERT_NE(selector, nullptr);
    QWidget* const focusIn[] = {form.SSTab1, form.Label2, nullptr};
    for (QWidget* focus : focusIn) {
        form.Panel3D3_Click();
        QApplication::processEvents();
        ASSERT_TRUE(selector->isVisible());
        QWidget* target = focus ? focus : selector->findChild<QTreeWidget*>();
        target->setFocus();
        QTest::keyClick(target, Qt::Key_Escape);
        QApplication::processEvents();
        EXPECT_FALSE(selector->isVisible())
            << (focus ? focus->objectName().toStdString() : "selector");
        EXPECT_EQ(program->Context().Dispatcher().FloatingWindowState, kFloatNone);
    }
}

}  // namespace
}  // namespace tonevane
