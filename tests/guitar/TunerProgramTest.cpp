// The tuner in the whole program, offscreen: the panel docked opposite the string buttons in
// both hands, presets and the title through the real Combo1, the repeated string flashing on the
// fretboard, a peg turn reported on the tip line, and finishing back in the task.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QEventLoop>
#include <QLabel>
#include <QSettings>
#include <QTabBar>
#include <QTimer>
#include <cstdlib>

#include "app/AppTunerHost.h"
#include "app/MDIForm1.h"
#include "app/Program.h"
#include "base/ScriptedDialogs.h"
#include "base/StringTable.h"
#include "guitar/ui/Guitar.h"
#include "guitar/ui/TunerPanel.h"
#include "music/ChordObject.h"
#include "platform/Panel3D.h"
#include "platform/RibbonButton.h"
#include "support/TestHome.h"

namespace tonevane {
namespace {

void RunEventsFor(int msec) {
    QEventLoop loop;
    QTimer::singleShot(msec, &loop, &QEventLoop::quit);
    loop.exec();
}

// Lets events run until done() holds, at most about two seconds (slow machines, valgrind).
template <typename Done>
void RunEventsUntil(Done done) {
    for (int i = 0; i < 400 && !done(); ++i) RunEventsFor(5);
}

class TunerProgramTest : public ::testing::Test {
  protected:
    void Start(int hand) {
        setenv("TONEVANE_MIDI_LOG", home.file("midi.log").c_str(), 1);
        QSettings("tonevane", "tonevane")
            .setValue("Guitar size/Left handed", QString::number(hand));
        Program::Options options;
        options.installDialogs = false;
        options.askDemo = false;
        program = std::make_unique<Program>(options);
        program->Start();
        QApplication::processEvents();
        panel = program->Form().Picture5->findChild<TunerPanel*>();
        ASSERT_NE(panel, nullptr);
    }
    void TearDown() override {
        program.reset();
        QSettings("tonevane", "tonevane").clear();
        unsetenv("TONEVANE_MIDI_LOG");
    }

    MDIForm1& Form() { return program->Form(); }
    Guitar& Fretboard() { return program->Fretboard(); }
    std::string Title() { return Form().windowTitle().toStdString(); }

    void Pick(int index) {
        panel->Combo1->setCurrentIndex(index);
        emit panel->Combo1->activated(index);
        QApplication::processEvents();
    }
    // Through the tune button, or the Setup menu's Tuning item.
    void OpenTunerInDesignerChords(bool throughMenu = false) {
        Form().SSTab1->setCurrentIndex(1);
        QApplication::processEvents();
        ASSERT_EQ(program->Context().Dispatcher().CurrentTaskNumber, 2);
        if (throughMenu)
            Form().TuningMenu->trigger();
        else
            Form().Command3d4->click();
        QApplication::processEvents();
        ASSERT_TRUE(program->Context().Dispatcher().TuningFlag);
        EXPECT_FALSE(Form().TuningMenu->isEnabled());
    }
    const MarkerLook& MarkerAtCapo(int string) {
        const int capo = Fretboard().Model().CapoFretPosition();
        return Fretboard().Model().Marker(FretboardModel::ShapeFromFretString(capo, string));
    }

    test::TestHome home;
    ScriptedDialogs dialogs;
    ScopedDialogService service{dialogs};
    std::unique_ptr<Program> program;
    TunerPanel* panel = nullptr;
};

TEST_F(TunerProgramTest, StartUpSelectsStandardThroughTheTuningList) {
    Start(1);
    EXPECT_EQ(panel->Combo1->count(), 9);
    EXPECT_EQ(panel->Combo1->itemText(4).toStdString(), "Dropped 'D'");
    EXPECT_EQ(panel->Combo1->currentIndex(), 0);
    EXPECT_EQ(Title(), "TONEVANE - Untitled sequence - Standard tuning - E A D G B E");
    EXPECT_EQ(panel->Frame3d2->Caption().toStdString(), Text(219));
    EXPECT_EQ(panel->Frame3d6->Caption().toStdString(), Text(220));
    EXPECT_EQ(panel->Command3D6->text().toStdString(), Text(200));
    EXPECT_FALSE(Form().Picture5->isVisible());
    EXPECT_FALSE(program->Context().Dispatcher().TuningFlag);
}

TEST_F(TunerProgramTest, DModalWithCapoTwoAndBackToTheTask) {
    Start(1);
    OpenTunerInDesignerChords();
    MDIForm1& form = Form();
    ASSERT_TRUE(form.Picture5->isVisible());
    // Right-handed: the string buttons at the right, the tuner panel at the left.
    EXPECT_LT(form.Picture5->x(), form.ClientArea->x());
    EXPECT_GT(form.Picture4->x(), form.ClientArea->x());
    EXPECT_FALSE(form.SSTab1->isEnabled());
    EXPECT_FALSE(form.Frame3d4->isEnabled());
    EXPECT_EQ(panel->Panel3D7->FloodPercent(), 75);

    Pick(5);
    EXPECT_EQ(Title(), "TONEVANE - Untitled sequence - 'D' modal tuning - D A D G A D");
    EXPECT_FALSE(Fretboard().PegsEnabled());
    emit panel->Spin1->SpinUp();
    emit panel->Spin1->SpinUp();
    RunEventsUntil([&] { return !Form().Timer1.isActive(); });
    EXPECT_EQ(Fretboard().Model().CapoFretPosition(), 2);
    EXPECT_TRUE(Fretboard().Model().CapoBarVisible());
    EXPECT_EQ(panel->Panel3d2->Caption().toStdString(), "Fret 2");
    for (int i = 1; i <= 6; ++i) {
        EXPECT_TRUE(MarkerAtCapo(i).solid) << "string " << i;
        EXPECT_EQ(program->Context().Get<ChordObject>().Note(i),
                  Fretboard().Model().OpenString(i) + 2);
    }

    form.SSRibbon1[5]->SetValue(false);  // stop the repeat before finishing
    panel->Command3D6->click();
    QApplication::processEvents();
    EXPECT_FALSE(form.Picture5->isVisible());
    EXPECT_FALSE(program->Context().Dispatcher().TuningFlag);
    EXPECT_TRUE(form.SSTab1->isEnabled());
    EXPECT_EQ(program->Context().Dispatcher().CurrentTaskNumber, 2);
    EXPECT_EQ(panel->Combo1->currentIndex(), 5);
    EXPECT_EQ(Title(), "TONEVANE - Untitled sequence - 'D' modal tuning - D A D G A D");
    EXPECT_EQ(Fretboard().Model().CapoFretPosition(), 2);
}

TEST_F(TunerProgramTest, TheRepeatedStringFlashesItsDotAndButton) {
    Start(1);
    OpenTunerInDesignerChords();
    RibbonButton* high = Form().SSRibbon1[5];
    ASSERT_TRUE(high->Value());
    ASSERT_TRUE(Form().Timer2.isActive());
    // The timer's phases one by one, through the main window's own hook. A slow machine may
    // have run the first tick already: then the note rests and the next tick sounds it.
    Form().Timer2.stop();
    if (Form().Timer2.interval() == 300) {
        Form().Hooks().timer2();
        Form().Timer2.stop();
    }
    const QColor lit = high->FaceColour();
    Form().Hooks().timer2();  // the rest: 300 ms
    EXPECT_EQ(Form().Timer2.interval(), 300);
    EXPECT_FALSE(MarkerAtCapo(6).visible);
    EXPECT_NE(high->FaceColour().rgb(), lit.rgb());
    Form().Timer2.stop();
    Form().Hooks().timer2();  // sounding again, for the repeat interval
    EXPECT_EQ(Form().Timer2.interval(), 1200);
    EXPECT_TRUE(MarkerAtCapo(6).visible);
    EXPECT_TRUE(MarkerAtCapo(6).solid);
    EXPECT_EQ(high->FaceColour().rgb(), lit.rgb());

    high->SetValue(false);
    QApplication::processEvents();
    EXPECT_FALSE(Form().Timer2.isActive());
    EXPECT_TRUE(MarkerAtCapo(6).visible);
}

TEST_F(TunerProgramTest, CustomTuningTurnsThePegsAndReportsTheNewNote) {
    Start(1);
    OpenTunerInDesignerChords(true);
    Pick(1);
    ASSERT_TRUE(Fretboard().PegsEnabled());
    Fretboard().Model().PegSpinDown(1);  // the peg's lower half, as a click there does
    RunEventsUntil([&] {
        return !Form().Label1->text().isEmpty() && Title().find("F A D") != std::string::npos;
    });
    EXPECT_EQ(Form().Label1->text().toStdString(), "You have tuned string 6 to F");
    EXPECT_EQ(Title(), "TONEVANE - Untitled sequence - Custom tuning - F A D G B E");

    Form().SSRibbon1[5]->SetValue(false);
    panel->Command3D6->click();
    QApplication::processEvents();
    EXPECT_EQ(panel->Combo1->currentIndex(), 1);
    EXPECT_EQ(Fretboard().Model().OpenString(7), 1);
    EXPECT_FALSE(Fretboard().PegsEnabled()) << "the pegs turn only inside the tuner";
}

TEST_F(TunerProgramTest, LeftHandedDocksTheTunerAtTheRightAndMirrorsTheCapoArrows) {
    Start(-1);
    ASSERT_EQ(Fretboard().Model().Orientation(), -1);
    OpenTunerInDesignerChords();
    MDIForm1& form = Form();
    EXPECT_GT(form.Picture5->x(), form.ClientArea->x());
    EXPECT_LT(form.Picture4->x(), form.ClientArea->x());
    // The head stays in view beside the panel: letters and pegs inside the client area.
    const QRect client(QPoint(0, 0), form.ClientArea->size());
    for (int i = 1; i <= 6; ++i) {
        const QPointF letter = Fretboard().LetterCentre(i);
        EXPECT_TRUE(client.contains(Fretboard().mapTo(form.ClientArea, letter.toPoint())))
            << "letter " << i;
        const QPointF peg = Fretboard().PegCentre(i, true);
        EXPECT_TRUE(client.contains(Fretboard().mapTo(form.ClientArea, peg.toPoint())))
            << "peg " << i;
    }

    emit panel->Spin1->SpinUp();  // the right arrow: towards the head, which is at the right
    RunEventsUntil([&] { return !Form().Timer1.isActive(); });
    EXPECT_EQ(Fretboard().Model().CapoFretPosition(), 0);
    emit panel->Spin1->SpinDown();
    emit panel->Spin1->SpinDown();
    RunEventsUntil([&] { return !Form().Timer1.isActive(); });
    EXPECT_EQ(Fretboard().Model().CapoFretPosition(), 2);
    EXPECT_EQ(panel->Panel3d2->Caption().toStdString(), "Fret 2");
}

}  // namespace
}  // namespace tonevane
