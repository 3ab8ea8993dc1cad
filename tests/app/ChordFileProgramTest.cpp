// Chord files in the running program, through its menus: a lesson opens with its chords, notes,
// tuning and tempo; Save As writes what was opened; the offer on closing can keep the window.
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/MDIForm1.h"
#include "app/Program.h"
#include "base/CommandCodes.h"
#include "base/ScriptedDialogs.h"
#include "base/StringTable.h"
#include "guidance/ExpertClass.h"
#include "guitar/FretboardModel.h"
#include "guitar/ui/TunerPanel.h"
#include "music/ChordObject.h"
#include "sequencer/SequenceClass.h"
#include "strums/PickSequenceClass.h"
#include "support/TestHome.h"
#include "tasks/ui/ChordStripWidget.h"

namespace tonevane {
namespace {

namespace fs = std::filesystem;

std::string Slurp(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

class ChordFileProgramTest : public ::testing::Test {
  protected:
    void SetUp() override {
        setenv("TONEVANE_MIDI_LOG", home.file("midi.log").c_str(), 1);
        Program::Options options;
        options.installDialogs = false;
        program = std::make_unique<Program>(options);
        dialogs.AnswerMsgBox(kAnswerNo);  // no demonstration
        program->Start();
        // From Designer chords: the Standard chords task keeps to standard tuning.
        program->Form().SSTab1->setCurrentIndex(1);
        QApplication::processEvents();
        dialogs.ClearCalls();
    }
    void TearDown() override {
        program.reset();
        unsetenv("TONEVANE_MIDI_LOG");
    }
    // Help > Lessons, choosing one lesson and taking its notes box.
    void OpenLesson(const std::string& name) {
        dialogs.AnswerOpenFile(home.file("lessons/" + name).string()).AnswerMsgBox(kAnswerOk);
        program->Form().Lessons->trigger();
        QApplication::processEvents();
    }

    test::TestHome home;
    test::TempDir dir;
    ScriptedDialogs dialogs;
    ScopedDialogService service{dialogs};
    std::unique_ptr<Program> program;
};

TEST_F(ChordFileProgramTest, ALessonOpensWithItsChordsNotesTuningAndNoSavePath) {
    OpenLesson("11-open-g-tuning.tvn");
    AppContext& ctx = program->Context();
    MDIForm1& form = program->Form();
    const auto& sequence = ctx.Get<SequenceClass>();
    EXPECT_EQ(ctx.Get<ChordObject>().Count(), 4);
    EXPECT_EQ(sequence.Last, 16);
    EXPECT_EQ(sequence.Filename, "");
    EXPECT_TRUE(form.FileChoice[1]->isEnabled());
    EXPECT_TRUE(form.ExportMidi->isEnabled());
    // The open strings D G D G B D, and the title names the lesson and the tuning.
    const std::string title = form.windowTitle().toStdString();
    EXPECT_EQ(title.rfind("TONEVANE - 11 OPEN G TUNING", 0), 0u) << title;
    EXPECT_NE(title.find("D G D G B D"), std::string::npos) << title;
    EXPECT_DOUBLE_EQ(ctx.Get<PickSequenceClass>().Tempo(), 20 / 64.0);
    const std::string& notes = sequence.Comments;
    ASSERT_EQ(notes.rfind("Open G tuning", 0), 0u);
    EXPECT_NE(dialogs.CallsText().find("MsgBox 64 \"\" \"" + notes + "\""), std::string::npos)
        << dialogs.CallsText();
    EXPECT_NE(ctx.Get<ExpertClass>().TutorialText().find("Open G tuning"), std::string::npos);
    EXPECT_NE(dialogs.Calls()[0].find("dir=\"" + home.file("lessons").string() + "\""),
              std::string::npos)
        << dialogs.Calls()[0];

    // Save asks where, offering the lesson's name; the file written is the lesson's state.
    dialogs.ClearCalls();
    const fs::path mine = dir.path() / "mine.tvn";
    dialogs.AnswerInput("11 OPEN G TUNING").AnswerInput(notes).AnswerSaveFile(mine.string());
    form.FileChoice[1]->trigger();
    EXPECT_NE(dialogs.Calls()[0].find("default=\"11 OPEN G TUNING\""), std::string::npos);
    // Opening ends in the sequencer, where cell 0 stays the free cell: the file written is the
    // lesson, byte for byte (cell 0 is line 142, after 4 chords).
    EXPECT_EQ(ctx.Dispatcher().CurrentTaskNumber, kTaskSequencer);
    std::string saved = Slurp(mine);
    std::string lesson = Slurp(home.file("lessons/11-open-g-tuning.tvn"));
    auto cellZeroChord = [](std::string& text) {
        std::size_t at = 0;
        for (int line = 1; line < 10 + 2 + 4 * 32 + 2; ++line) at = text.find("\r\n", at) + 2;
        const std::size_t end = text.find("\r\n", at);
        const std::string value = text.substr(at, end - at);
        text.erase(at, end - at);
        return value;
    };
    EXPECT_EQ(cellZeroChord(lesson), " 0 ");
    EXPECT_EQ(cellZeroChord(saved), " 0 ");
    EXPECT_EQ(saved, lesson);
    EXPECT_EQ(sequence.Filename, mine.string());
}

// The stored chords of a file with a capo are drawn against that capo, as its sequence cells are,
// not against the capo of the guitar before the file was opened.
TEST_F(ChordFileProgramTest, TheStoredChordsOfALessonAreDrawnWithItsCapo) {
    ASSERT_EQ(program->Context().Get<FretboardModel>().CapoFretPosition(), 0);
    OpenLesson("02-three-chords-with-a-capo.tvn");
    ASSERT_EQ(program->Context().Get<FretboardModel>().CapoFretPosition(), 2);
    auto* strip = dynamic_cast<ChordStripWidget*>(&program->Picture1());
    ASSERT_NE(strip, nullptr);
    const int count = program->Context().Get<ChordObject>().Count();
    ASSERT_EQ(count, 3);
    for (int i = 0; i < count; ++i) {
        const auto drawn = strip->Drawn(i);
        ASSERT_TRUE(drawn.has_value()) << i;
        EXPECT_EQ(drawn->capoFret, 2) << i;
    }
}

// A lesson opens as File > Open does: while the tuner holds Open back, it holds the lesson back
// too, or the file would replace the tuning under the open tuner.
TEST_F(ChordFileProgramTest, LessonsWaitWithFileOpenWhileTheTunerIsOpen) {
    MDIForm1& form = program->Form();
    ASSERT_TRUE(form.Lessons->isEnabled());
    form.Command3d4->click();
    QApplication::processEvents();
    ASSERT_TRUE(program->Context().Dispatcher().TuningFlag);
    EXPECT_FALSE(form.FileChoice[0]->isEnabled());
    EXPECT_FALSE(form.Lessons->isEnabled());

    auto* panel = form.Picture5->findChild<TunerPanel*>();
    ASSERT_NE(panel, nullptr);
    panel->Command3D6->click();
    QApplication::processEvents();
    ASSERT_FALSE(program->Context().Dispatcher().TuningFlag);
    EXPECT_TRUE(form.FileChoice[0]->isEnabled());
    EXPECT_TRUE(form.Lessons->isEnabled());
}

TEST_F(ChordFileProgramTest, ClosingOffersToSaveAndStaysWhenTheSaveDidNotHappen) {
    OpenLesson("01-first-open-chords.tvn");
    MDIForm1& form = program->Form();
    form.show();
    dialogs.ClearCalls();
    // Yes to the offer, Cancel at the name, No to closing without saving: the window stays.
    dialogs.AnswerMsgBox(kAnswerYes).CancelInput().AnswerMsgBox(kAnswerNo);
    EXPECT_FALSE(form.close());
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(dialogs.Pending(), 0u) << dialogs.CallsText();
    EXPECT_EQ(program->Context().Get<ChordObject>().Count(), 4);
    // No to the offer: it closes.
    dialogs.AnswerMsgBox(kAnswerNo);
    EXPECT_TRUE(form.close());
    EXPECT_EQ(dialogs.Pending(), 0u);
}

TEST_F(ChordFileProgramTest, ABrokenFileChangesNothingAndTheStoredTasksSaveCommandSaves) {
    OpenLesson("05-twelve-bar-blues-in-e.tvn");
    AppContext& ctx = program->Context();
    const std::string before = program->Form().windowTitle().toStdString();
    std::ofstream(dir.path() / "broken.tvn", std::ios::binary) << "NAME\r\nnotes\r\n 99 \r\n";
    dialogs.AnswerMsgBox(kAnswerNo)
        .AnswerOpenFile((dir.path() / "broken.tvn").string())
        .AnswerMsgBox(kAnswerOk);
    program->Form().FileChoice[0]->trigger();
    EXPECT_NE(dialogs.Calls().back().find("line 3: the capo fret 99 is not within 0..11"),
              std::string::npos)
        << dialogs.Calls().back();
    EXPECT_EQ(ctx.Get<ChordObject>().Count(), 3);
    EXPECT_EQ(ctx.Get<SequenceClass>().Last, 24);
    EXPECT_EQ(program->Form().windowTitle().toStdString(), before);

    // In Stored chords the store command (Edit > Store) saves the chord file.
    EXPECT_EQ(ctx.Dispatcher().CurrentTaskNumber, kTaskSequencer);  // where opening ends
    program->Form().SSTab1->setCurrentIndex(kTaskStored - 1);
    QApplication::processEvents();
    dialogs.ClearCalls();
    ASSERT_EQ(ctx.Dispatcher().CurrentTaskNumber, kTaskStored);
    const fs::path blues = dir.path() / "blues.tvn";
    dialogs.AnswerInput("BLUES").AnswerInput("").AnswerSaveFile(blues.string());
    ctx.Dispatcher().ExecCurrentTask(kCodeStore);
    EXPECT_EQ(dialogs.Pending(), 0u) << dialogs.CallsText();
    EXPECT_EQ(Slurp(blues).substr(0, 7), "BLUES  ");
    EXPECT_EQ(ctx.Get<SequenceClass>().Filename, blues.string());
}

TEST_F(ChordFileProgramTest, AFileWithNothingStoredOpensWithoutAFault) {
    const fs::path empty = dir.path() / "empty.tvn";
    std::ofstream(empty, std::ios::binary) << Slurp(TONEVANE_EMPTY_CHORD_FILE);
    // The view of the stored chords refuses an empty strip with its own box.
    dialogs.AnswerOpenFile(empty.string()).AnswerMsgBox(kAnswerOk);
    program->Form().FileChoice[0]->trigger();
    QApplication::processEvents();
    EXPECT_EQ(dialogs.Pending(), 0u) << dialogs.CallsText();
    AppContext& ctx = program->Context();
    EXPECT_EQ(ctx.Get<ChordObject>().Count(), 0);
    EXPECT_EQ(ctx.Get<SequenceClass>().Filename, empty.string());
    EXPECT_FALSE(program->Form().FileChoice[1]->isEnabled());
    EXPECT_TRUE(program->Form().isEnabled());
}

}  // namespace
}  // namespace tonevane
