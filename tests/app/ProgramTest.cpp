#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QSettings>
#include <cstdlib>
#include <fstream>

#include "app/MDIForm1.h"
#include "app/Program.h"
#include "base/ScriptedDialogs.h"
#include "base/StringTable.h"
#include "frame/Language.h"
#include "guidance/ExpertClass.h"
#include "guitar/ui/Guitar.h"
#include "music/ChordObject.h"
#include "music/NoteNumber.h"
#include "sequencer/SequenceClass.h"
#include "support/TestHome.h"
#include "tasks/ui/ChordPicture.h"

namespace tonevane {
namespace {

// The whole program started as a user starts it, the demonstration question answered by script.
class ProgramTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The MIDI output is a log file: no sound system needed and no error boxes.
        setenv("TONEVANE_MIDI_LOG", home.file("midi.log").c_str(), 1);
        Program::Options options;
        options.installDialogs = false;
        program = std::make_unique<Program>(options);
    }
    void TearDown() override {
        program.reset();
        unsetenv("TONEVANE_MIDI_LOG");
    }

    // A left click on a chord picture of the main window, found by its name.
    void ClickPicture(const char* name) {
        auto* picture = program->Form().findChild<ChordPicture*>(name);
        ASSERT_NE(picture, nullptr) << name;
        const QPointF centre = QRectF(picture->rect()).center();
        QMouseEvent down(QEvent::MouseButtonPress, centre, picture->mapToGlobal(centre),
                         Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(picture, &down);
        QMouseEvent up(QEvent::MouseButtonRelease, centre, picture->mapToGlobal(centre),
                       Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(picture, &up);
        QApplication::processEvents();
    }

    test::TestHome home;
    ScriptedDialogs dialogs;
    ScopedDialogService service{dialogs};
    std::unique_ptr<Program> program;
};

TEST_F(ProgramTest, StartUpEntersStandardChordsShowingCMajorAndAsksForTheDemonstration) {
    dialogs.AnswerMsgBox(kAnswerNo);
    program->Start();
    QApplication::processEvents();
    AppContext& ctx = program->Context();
    TaskDispatcher& d = ctx.Dispatcher();
    EXPECT_TRUE(d.Ready);
    EXPECT_FALSE(d.DemoFlag);
    EXPECT_EQ(d.CurrentTaskNumber, 1);
    EXPECT_EQ(d.PreviousTaskNumber, 2);
    EXPECT_EQ(d.FloatingWindowState, kFloatAboutHidden);
    ASSERT_NE(d.CurrentTask(), nullptr);
    auto& chords = ctx.Get<ChordObject>();
    EXPECT_EQ(chords.Root(), 4);
    EXPECT_EQ(chords.Subscript, 0);

    // The question: texts 18, 17, 19, a line feed and 20; Yes/No with No the default; help 90.
    ASSERT_EQ(dialogs.Calls().size(), 1u);
    const std::string& call = dialogs.Calls()[0];
    EXPECT_NE(call.find("MsgBox 292"), std::string::npos) << call;
    std::string question = DemonstrationQuestion(1);
    question.replace(question.find('\n'), 1, "\\n");  // the record writes the line feed as \n
    EXPECT_NE(call.find("\"\" \"" + question + "\""), std::string::npos) << call;
    EXPECT_NE(call.find("help=90"), std::string::npos) << call;

    MDIForm1& form = program->Form();
    EXPECT_TRUE(form.isEnabled());
    EXPECT_TRUE(form.SSTab1->isEnabled());
    EXPECT_TRUE(form.Frame3d4->isEnabled());
    EXPECT_TRUE(form.GroupPush3D1[3]->Value());  // C
    EXPECT_FALSE(form.Shape1[0]->isHidden());
    EXPECT_FALSE(form.Panel3d4->isHidden());
    EXPECT_EQ(form.Label3->text().toStdString(), "C " + form.Panel3D3->Caption().toStdString());
    // The task's tips replaced "PLEASE WAIT FOR THE GUITAR TO BE LOADED".
    const std::string tutorial = form.Label2->toPlainText().toStdString();
    EXPECT_EQ(tutorial, ctx.Get<ExpertClass>().TutorialText());
    EXPECT_EQ(tutorial.find(Text(41)), std::string::npos);
    EXPECT_EQ(form.HelpContextId(), 10);
    EXPECT_TRUE(program->Fretboard().isVisible());
    EXPECT_EQ(form.windowTitle().toStdString(),
              "TONEVANE - Untitled sequence - Standard tuning - E A D G B E");
}

// The clicks on the standard pictures and on the stored-chord pictures, as the window delivers
// them: the chosen shape, then the stored chord unless the sequence has the pictures.
TEST_F(ProgramTest, ClicksOnTheChordPicturesReachTheTasks) {
    dialogs.AnswerMsgBox(kAnswerNo);
    program->Start();
    QApplication::processEvents();
    AppContext& ctx = program->Context();
    TaskDispatcher& d = ctx.Dispatcher();
    ClickPicture("Standards_3");
    EXPECT_EQ(d.SelectedStandard, 3);
    auto* chosen = program->Form().findChild<ChordPicture*>("Standards_3");
    ASSERT_NE(chosen, nullptr);
    EXPECT_TRUE(chosen->Border());

    d.ExecCurrentTask(kCodeStore);
    ASSERT_EQ(ctx.Get<ChordObject>().Count(), 1);
    ctx.Get<SequenceClass>().Active = kTrue;
    ClickPicture("Picture1_0");
    EXPECT_EQ(d.CurrentTaskNumber, kTaskStandard);
    ctx.Get<SequenceClass>().Active = kFalse;
    ClickPicture("Picture1_0");
    EXPECT_EQ(d.CurrentTaskNumber, kTaskStored);
    EXPECT_EQ(ctx.Get<ChordObject>().Selection, 1);
}

TEST_F(ProgramTest, YesToTheQuestionRunsTheTourBeforeTheWindowIsHandedOver) {
    bool ran = false, demoDuringTour = false, readyDuringTour = true;
    program->SetDemonstrationTour([&] {
        ran = true;
        demoDuringTour = program->Context().Dispatcher().DemoFlag;
        readyDuringTour = program->Context().Dispatcher().Ready;
    });
    dialogs.AnswerMsgBox(kAnswerYes);
    program->Start();
    EXPECT_TRUE(ran);
    EXPECT_TRUE(demoDuringTour);
    EXPECT_FALSE(readyDuringTour);  // tab clicks during the tour switch nothing
    EXPECT_FALSE(program->Context().Dispatcher().DemoFlag);
    EXPECT_TRUE(program->Context().Dispatcher().Ready);
}

TEST_F(ProgramTest, NoToTheQuestionRunsNoTour) {
    bool ran = false;
    program->SetDemonstrationTour([&] { ran = true; });
    dialogs.AnswerMsgBox(kAnswerNo);
    program->Start();
    EXPECT_FALSE(ran);
}

TEST_F(ProgramTest, TabSwitchesAfterStartUpAndTheStoredChordsRefusal) {
    dialogs.AnswerMsgBox(kAnswerNo);
    program->Start();
    MDIForm1& form = program->Form();
    TaskDispatcher& d = program->Context().Dispatcher();
    form.SSTab1->setCurrentIndex(2);
    EXPECT_EQ(d.CurrentTaskNumber, 3);
    EXPECT_FALSE(form.List1->isHidden());
    dialogs.AnswerMsgBox(kAnswerOk);
    form.SSTab1->setCurrentIndex(3);  // nothing stored: refused, back to Unknown chords
    EXPECT_EQ(d.CurrentTaskNumber, 3);
    EXPECT_EQ(form.SSTab1->currentIndex(), 2);
    EXPECT_NE(dialogs.CallsText().find(Text(61)), std::string::npos);
}

}  // namespace
}  // namespace tonevane

namespace tonevane {
namespace {

TEST_F(ProgramTest, ClosingWithNothingStoredAsksNothingAndClosesTheMidiOutput) {
    dialogs.AnswerMsgBox(kAnswerNo);
    program->Start();
    dialogs.ClearCalls();
    program->Form().close();
    EXPECT_TRUE(dialogs.Calls().empty()) << dialogs.CallsText();
    std::ifstream in(home.file("midi.log"));
    std::string line, last;
    while (std::getline(in, line))
        if (!line.empty()) last = line;
    // The log's last word is the output being closed.
    EXPECT_NE(last.find("close"), std::string::npos) << last;
}

}  // namespace
}  // namespace tonevane

namespace tonevane {
namespace {

TEST_F(ProgramTest, ALeftHandedGuitarSitsAtTheRightWithTheStringPanelAtTheLeft) {
    program.reset();
    {
        QSettings settings("tonevane", "tonevane");
        settings.setValue("Guitar size/Left handed", "-1");
    }
    Program::Options options;
    options.installDialogs = false;
    program = std::make_unique<Program>(options);
    dialogs.AnswerMsgBox(kAnswerNo);
    program->Start();
    QApplication::processEvents();
    MDIForm1& form = program->Form();
    EXPECT_EQ(form.Picture4->x(), 0);
    EXPECT_FALSE(form.StringPanelRight());
    const Guitar& guitar = program->Fretboard();
    EXPECT_EQ(guitar.Model().Orientation(), -1);
    EXPECT_EQ(guitar.geometry().right(), form.ClientArea->width() - 1);
    // The string lines lie between the string buttons and the guitar.
    EXPECT_GE(form.Picture3->x(), form.SSRibbon1[0]->geometry().right());
    ASSERT_FALSE(dialogs.Calls().empty());
    EXPECT_NE(dialogs.Calls()[0].find(Text(18) + Text(16) + Text(19)), std::string::npos);
    QSettings("tonevane", "tonevane").remove("Guitar size/Left handed");
}

}  // namespace
}  // namespace tonevane

namespace tonevane {
namespace {

// A fault in a start-up step (here the first task's entry) is shown and the window still
// handed over.
TEST_F(ProgramTest, AFaultDuringStartUpIsReportedAndTheWindowIsStillHandedOver) {
    struct FaultyTask : Task {
        void Exec() override { throw std::out_of_range("chord type index 0"); }
        void Initialize() override {}
        void ContextMoves(TaskControl, int) override {}
    };
    program->Context().Dispatcher().RegisterTaskFactory(
        1, [] { return std::make_shared<FaultyTask>(); });
    dialogs.AnswerMsgBox(kAnswerOk);
    program->Start();
    ASSERT_EQ(dialogs.Calls().size(), 1u);
    EXPECT_NE(dialogs.Calls()[0].find("\"Error\""), std::string::npos) << dialogs.Calls()[0];
    EXPECT_NE(dialogs.Calls()[0].find("Error #  9 was generated."), std::string::npos)
        << dialogs.Calls()[0];
    EXPECT_TRUE(program->Context().Dispatcher().Ready);
    EXPECT_TRUE(program->Form().isEnabled());
}

}  // namespace
}  // namespace tonevane
