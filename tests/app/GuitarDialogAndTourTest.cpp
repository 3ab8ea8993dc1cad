// The guitar and background dialog and the demonstration tour in the whole program, offscreen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSettings>
#include <QTimer>
#include <cstdlib>
#include <fstream>

#include "app/MDIForm1.h"
#include "app/Program.h"
#include "base/ScriptedDialogs.h"
#include "base/StringTable.h"
#include "frame/TaskDispatcher.h"
#include "guitar/FretboardModel.h"
#include "guitar/ui/Backdrop.h"
#include "guitar/ui/Guitar.h"
#include "guitar/ui/TunerPanel.h"
#include "music/ChordObject.h"
#include "sound/MCI.h"
#include "strums/ui/StrumPanel.h"
#include "support/TestHome.h"

namespace tonevane {
namespace {

// QSettings objects made with the same two names share their values within a process, so a fresh
// one sees what the dialog has just saved.
QSettings Settings() { return QSettings("tonevane", "tonevane"); }

class GuitarDialogAndTourTest : public ::testing::Test {
  protected:
    void SetUp() override {
        setenv("TONEVANE_MIDI_LOG", home.file("midi.log").c_str(), 1);
        Settings().clear();
        Program::Options options;
        options.installDialogs = false;
        options.tourTimeScale = 0.002;
        program = std::make_unique<Program>(options);
        QObject::connect(&program->Fretboard(), &Guitar::Displayed, [this] { ++displayed; });
    }
    // The program goes first, so that anything it writes to the settings while closing is cleared
    // too and the next test starts from defaults.
    void TearDown() override {
        program.reset();
        Settings().clear();
        unsetenv("TONEVANE_MIDI_LOG");
    }

    // The answer has to be queued before Start, because the demonstration question comes up during
    // start-up. Recorded calls and the display count are then reset, so a test sees only what it
    // causes itself.
    void Start(int demoAnswer = kAnswerNo) {
        dialogs.AnswerMsgBox(demoAnswer);
        program->Start();
        QApplication::processEvents();
        dialogs.ClearCalls();
        displayed = 0;
    }

    // The click returns while the dialog is still open, so a test can go on working its controls.
    // A missing dialog only records a failure here, and the caller still gets the null pointer.
    Backdrop* OpenDialog() {
        program->Form().Command3D3->click();
        QApplication::processEvents();
        auto* dialog = program->Form().findChild<Backdrop*>("Backdrop");
        EXPECT_NE(dialog, nullptr);
        return dialog;
    }
    // Looks the button up by object name as a QAbstractButton, which covers push buttons and
    // option buttons alike. The ASSERT leaves only this helper, so after a failed lookup the
    // calling test carries on.
    static void Click(Backdrop* dialog, const char* name) {
        auto* button = dialog->findChild<QAbstractButton*>(name);
        ASSERT_NE(button, nullptr) << name;
        button->click();
        QApplication::processEvents();
    }

    // Strums at the fastest tempo, so the tour's strums pass quickly.
    void FastestTempo() {
        auto* panel = program->Form().findChild<StrumPanel*>("StrumPanel");
        ASSERT_NE(panel, nullptr);
        panel->HScroll1->setValue(panel->HScroll1->maximum());
    }

    // Members are destroyed in reverse order: the program before the dialog service, and the
    // service before the dialogs it refers to. Keep program below them.
    test::TestHome home;
    ScriptedDialogs dialogs;
    ScopedDialogService service{dialogs};
    std::unique_ptr<Program> program;
    int displayed = 0;
};

TEST_F(GuitarDialogAndTourTest, OkWithoutChangesSavesNothingAndKeepsTheGuitar) {
    Start();
    // Taken after start-up, so keys the program writes while starting do not count as saved by the
    // dialog.
    const QStringList before = Settings().allKeys();
    Click(OpenDialog(), "SSCommand2");
    EXPECT_EQ(displayed, 0);
    EXPECT_EQ(Settings().allKeys(), before);
    EXPECT_EQ(program->Form().findChild<Backdrop*>("Backdrop"), nullptr);
    EXPECT_EQ(dialogs.CallsText(), "");
}

TEST_F(GuitarDialogAndTourTest, ABiggerGuitarIsSavedAndClicksStillLandOnItsRings) {
    Start();
    program->Form().SSTab1->setCurrentIndex(1);  // Designer chords: the rings take clicks
    QApplication::processEvents();
    Backdrop* dialog = OpenDialog();
    // The bar counts in hundredths: 250 here is stored as a scale factor of 2.5 below.
    dialog->findChild<QScrollBar*>("HScroll1")->setValue(250);
    const QString tutorial = program->Form().Label2->toPlainText();
    Click(dialog, "SSCommand2");
    // One rebuild for the one change; a second Displayed signal would mean the guitar was built
    // twice.
    EXPECT_EQ(displayed, 1);
    EXPECT_EQ(Settings().value("Guitar size/Scale factor").toString(), "2.5");
    // The wait message goes once the guitar is built.
    EXPECT_EQ(program->Form().Label2->toPlainText(), tutorial);

    Guitar& guitar = program->Fretboard();
    FretboardModel& model = guitar.Model();
    int tried = 0;
    // Walks 6 strings by 15 frets, 90 places in all, and tests only those with a visible marker
    // whose centre lies inside the widget. At this size part of the neck may fall outside it.
    for (int string = 1; string <= 6; ++string) {
        for (int fret = 0; fret <= 14; ++fret) {
            const MarkerLook& m = model.Marker(FretboardModel::ShapeFromFretString(fret, string));
            if (!m.visible) continue;
            const QPointF at = guitar.MarkerCentre(fret, string);
            if (!guitar.rect().contains(at.toPoint())) continue;
            // A move with no button down is enough, as the model records its last hit on hovering.
            // The position is the marker's drawn centre, so a hit area that did not grow with the
            // picture would give another fret or string, or no hit.
            QMouseEvent move(QEvent::MouseMove, at, guitar.mapToGlobal(at), Qt::NoButton,
                             Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(&guitar, &move);
            ++tried;
            EXPECT_TRUE(model.LastHit().Hit()) << fret << "/" << string;
            EXPECT_EQ(model.LastHit().fret, fret);
            EXPECT_EQ(model.LastHit().string, string);
        }
    }
    // Without this the test would pass even if the loop had skipped every marker.
    EXPECT_GT(tried, 3);
}

TEST_F(GuitarDialogAndTourTest, TheHandStaysWhileChordsAreStoredAndABadPictureIsNotTaken) {
    Start();
    program->Form().Saver->click();  // store C major
    QApplication::processEvents();
    ASSERT_EQ(program->Context().Get<ChordObject>().Count(), 1);
    dialogs.ClearCalls();
    Backdrop* dialog = OpenDialog();
    // Queued before the click, because the refusal is a message box that needs its answer at once.
    dialogs.AnswerMsgBox(kAnswerOk);
    Click(dialog, "Option8");
    EXPECT_NE(dialogs.CallsText().find(Text(42)), std::string::npos) << dialogs.CallsText();

    const std::string notes = (home.path() / "notes.bmp").string();
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // dialog tries to load it.
    std::ofstream(notes) << "not a picture\n";
    Click(dialog, "Option5");
    dialogs.AnswerOpenFile(notes).AnswerMsgBox(kAnswerOk);
    // ClearCalls drops the recorded calls but keeps the queued answers, so the two calls counted
    // next are the file box and the error box.
    dialogs.ClearCalls();
    Click(dialog, "SSCommand3");
    EXPECT_EQ(dialogs.Calls().size(), 2u) << dialogs.CallsText();  // the file, one error
    Click(dialog, "SSCommand2");
    // Neither the refused hand nor the refused picture counts as a change, so OK rebuilds nothing
    // and the orientation stays 1.
    EXPECT_EQ(displayed, 0);
    EXPECT_FALSE(Settings().contains("Background/Picture"));
    EXPECT_NE(Settings().value("Guitar size/Left handed").toString(), "-1");
    EXPECT_EQ(program->Context().Get<FretboardModel>().Orientation(), 1);
}

TEST_F(GuitarDialogAndTourTest, OpeningTheDialogTwiceGivesOneDialog) {
    Start();
    OpenDialog();
    OpenDialog();
    EXPECT_EQ(program->Form().findChildren<Backdrop*>().size(), 1);
}

TEST_F(GuitarDialogAndTourTest, TheTourStoresThreeChordsAndHandsTheWindowBack) {
    Start(kAnswerYes);
    TaskDispatcher& d = program->Context().Dispatcher();
    QPushButton* button = program->Fretboard().DemoButton();
    ASSERT_TRUE(button->isVisible());
    EXPECT_TRUE(d.DemoFlag);
    EXPECT_TRUE(d.Ready);  // the window is the user's until the button is pressed
    FastestTempo();
    const QPoint pointer = QCursor::pos();

    dialogs.AnswerMsgBox(kAnswerOk);  // text 320, the only question the tour may ask
    // The whole tour runs inside this click, handling events as it goes, so the results can be
    // checked as soon as it returns.
    button->click();

    EXPECT_EQ(dialogs.Calls().size(), 1u) << dialogs.CallsText();
    EXPECT_NE(dialogs.CallsText().find(Text(320)), std::string::npos) << dialogs.CallsText();
    EXPECT_EQ(d.CurrentTaskNumber, kTaskStandard);
    EXPECT_EQ(program->Context().Get<ChordObject>().Subscript, 0);
    EXPECT_EQ(program->Context().Get<ChordObject>().Count(), 3);
    EXPECT_TRUE(program->Form().isEnabled());
    EXPECT_TRUE(d.Ready);
    EXPECT_FALSE(d.DemoFlag);
    EXPECT_FALSE(button->isVisible());
    EXPECT_EQ(QCursor::pos(), pointer);  // the user's pointer never moved
}

TEST_F(GuitarDialogAndTourTest, EscapeEndsTheTourAfterTheActInProgress) {
    Start(kAnswerYes);
    FastestTempo();
    TaskDispatcher& d = program->Context().Dispatcher();
    MCI& mci = program->Context().Get<MCI>();
    // Escape while the first strum sounds.
    QTimer::singleShot(5, [&] {
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(&program->Form(), &escape);
    });
    // The timer fires while this click is still running the tour, so the locals its lambda refers
    // to are alive.
    program->Fretboard().DemoButton()->click();
    EXPECT_EQ(dialogs.CallsText(), "");  // ended before the lessons message
    // The act in progress is finished first, so the count may be 0 or 1 depending on where Escape
    // landed.
    EXPECT_LE(program->Context().Get<ChordObject>().Count(), 1);
    EXPECT_TRUE(program->Form().isEnabled());
    EXPECT_TRUE(d.Ready);
    EXPECT_FALSE(d.DemoFlag);
    EXPECT_FALSE(mci.MIDIToggle);
}

TEST_F(GuitarDialogAndTourTest, ASwitchedTabWithdrawsTheOffer) {
    Start(kAnswerYes);
    program->Form().SSTab1->setCurrentIndex(1);
    QApplication::processEvents();
    EXPECT_FALSE(program->Fretboard().DemoButton()->isVisible());
    EXPECT_FALSE(program->Context().Dispatcher().DemoFlag);
}

// The tour switches tasks and presses the window's buttons, so Help > Demonstration waits while
// the tuner or the strum panel holds the tasks, even with no chord stored.
TEST_F(GuitarDialogAndTourTest, TheDemonstrationWaitsWhileTheTunerOrTheStrumPanelIsOpen) {
    Start();
    MDIForm1& form = program->Form();
    TaskDispatcher& d = program->Context().Dispatcher();
    // Sends the Help menu's aboutToShow by hand, so the item's state is brought up to date without
    // opening a popup that would wait for input.
    auto offered = [&] {
        emit form.TonevaneHelp->aboutToShow();
        return form.Demonstration->isEnabled();
    };
    form.SSTab1->setCurrentIndex(1);
    QApplication::processEvents();
    ASSERT_EQ(d.CurrentTaskNumber, 2);
    EXPECT_TRUE(offered());

    form.Command3d4->click();
    QApplication::processEvents();
    ASSERT_TRUE(d.TuningFlag);
    EXPECT_FALSE(offered());
    // Reached anyway, it leaves the tuner and the task as they are.
    form.Demonstration->trigger();
    QApplication::processEvents();
    EXPECT_FALSE(d.DemoFlag);
    EXPECT_EQ(d.CurrentTaskNumber, 2);
    EXPECT_TRUE(d.TuningFlag);

    // The tuner is closed through its own button, so the offer has to return because the tuner
    // gave up the tasks, not because the test reset a flag.
    auto* tuner = form.Picture5->findChild<TunerPanel*>();
    ASSERT_NE(tuner, nullptr);
    tuner->Command3D6->click();
    QApplication::processEvents();
    ASSERT_FALSE(d.TuningFlag);
    EXPECT_TRUE(offered());

    form.Command3D5->click();
    QApplication::processEvents();
    EXPECT_FALSE(offered());
}

TEST_F(GuitarDialogAndTourTest, ClosingTheWindowDuringTheTourEndsItFirst) {
    Start(kAnswerYes);
    FastestTempo();
    bool closeHeld = false;
    // close() returns false when the window refuses the close event. closeHeld starts as false, so
    // a timer that never fired also fails the test.
    QTimer::singleShot(5, [&] { closeHeld = !program->Form().close(); });
    program->Fretboard().DemoButton()->click();
    EXPECT_TRUE(closeHeld);
    QApplication::processEvents();  // the close the tour asked for once it had wound down
    EXPECT_FALSE(program->Form().isVisible());
    EXPECT_TRUE(program->Form().isEnabled());
}

}  // namespace
}  // namespace tonevane
