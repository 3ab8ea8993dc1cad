// The program started the way main starts it for a command line: a chord file given (as the
// desktop entry passes a double-clicked file) replaces the demonstration question and is
// answered once the window is the user's.
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>

#include "app/CommandLine.h"
#include "app/Launch.h"
#include "app/MDIForm1.h"
#include "app/Program.h"
#include "base/ScriptedDialogs.h"
#include "frame/TaskDispatcher.h"
#include "music/ChordObject.h"
#include "sequencer/SequenceClass.h"
#include "support/TestHome.h"

namespace tonevane {
namespace {

class LaunchTest : public ::testing::Test {
  protected:
    void SetUp() override { setenv("TONEVANE_MIDI_LOG", home.file("midi.log").c_str(), 1); }
    void TearDown() override {
        program.reset();
        unsetenv("TONEVANE_MIDI_LOG");
    }
    // main's steps for the command line args, up to and including what follows start-up.
    void Launch(const std::vector<std::string>& args) {
        line = ParseCommandLine(args);
        ASSERT_FALSE(line.exit) << line.output;
        Program::Options options = StartOptions(line);
        options.installDialogs = false;
        program = std::make_unique<Program>(options);
        program->Start();
        QApplication::processEvents();
        startUpCalls = dialogs.Calls().size();
        AfterStartUp(*program, line);
    }

    test::TestHome home;
    ScriptedDialogs dialogs;
    ScopedDialogService service{dialogs};
    std::unique_ptr<Program> program;
    CommandLine line;
    size_t startUpCalls = 0;
};

TEST_F(LaunchTest, AChordFileSkipsTheDemonstrationQuestionAndIsOpenedAfterStartUp) {
    struct Case {
        std::string file;
        const char* box;  // the one box after start-up
        int stored;
        std::string savePath;
    };
    const Case cases[] = {
        {home.file("lessons/05-twelve-bar-blues-in-e.tvn").string(), "MsgBox 64 \"\" \"The 12-bar",
         3, ""},
        {"/home/me/songs/blues.tvn", "MsgBox 0 \"Error\" \"Error #  53 was generated.", 0, ""},
    };
    for (const Case& c : cases) {
        dialogs.ClearCalls();
        dialogs.AnswerMsgBox(kAnswerOk);
        Launch({c.file});
        EXPECT_EQ(startUpCalls, 0u) << dialogs.CallsText();
        ASSERT_EQ(dialogs.Calls().size(), 1u) << dialogs.CallsText();
        EXPECT_EQ(dialogs.Calls()[0].rfind(c.box, 0), 0u) << dialogs.Calls()[0];
        EXPECT_EQ(program->Context().Get<ChordObject>().Count(), c.stored) << c.file;
        EXPECT_EQ(program->Context().Get<SequenceClass>().Filename, c.savePath) << c.file;
        // The user has the window, as after any start-up.
        EXPECT_TRUE(program->Context().Dispatcher().Ready);
        EXPECT_TRUE(program->Form().isEnabled());
        program.reset();
    }
}

TEST_F(LaunchTest, WithoutAFileTheDemonstrationIsOfferedAndNothingFollows) {
    dialogs.AnswerMsgBox(kAnswerNo);
    Launch({});
    ASSERT_EQ(startUpCalls, 1u) << dialogs.CallsText();
    EXPECT_NE(dialogs.Calls()[0].find("DEMO"), std::string::npos) << dialogs.CallsText();
    EXPECT_EQ(dialogs.Calls().size(), 1u) << dialogs.CallsText();
}

}  // namespace
}  // namespace tonevane
