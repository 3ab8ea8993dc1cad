// The program started the way main starts it for a command line: a chord file given (as the
// desktop entry passes a double-clicked file) replaces the demonstration question and is
// answered once the window is the user's.
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>

#include "app/CommandLine.h"
#include "app/Launch.h"
#include "app/Program.h"
#include "base/ScriptedDialogs.h"
#include "frame/TaskDispatcher.h"
#include "support/TestHome.h"
#include "app/MDIForm1.h"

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

TEST_F(LaunchTest, AChordFileSkipsTheDemonstrationQuestionAndIsAnsweredAfterStartUp) {
    dialogs.AnswerMsgBox(kAnswerOk);
    Launch({"/home/me/songs/blues.tvn"});
    EXPECT_EQ(startUpCalls, 0u) << dialogs.CallsText();
    ASSERT_EQ(dialogs.Calls().size(), 1u) << dialogs.CallsText();
    const std::string& call = dialogs.Calls()[0];
    EXPECT_NE(call.find("MsgBox 48 \"Tonevane\""), std::string::npos) << call;
    EXPECT_NE(call.find(ChordFilesNotYetMessage("/home/me/songs/blues.tvn")), std::string::npos)
        << call;
    EXPECT_NE(call.find("cannot open chord files yet"), std::string::npos) << call;
    // The user has the window, as after any start-up.
    EXPECT_TRUE(program->Context().Dispatcher().Ready);
    EXPECT_TRUE(program->Form().isEnabled());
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
