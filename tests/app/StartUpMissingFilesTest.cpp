// Start-up with data files missing from the program folder says so before carrying on.
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>
#include <filesystem>

#include "app/Program.h"
#include "base/ScriptedDialogs.h"
#include "support/TestHome.h"

namespace tonevane {
namespace {

// Members are built top to bottom and destroyed bottom to top, so the service never outlives the
// dialogs object it refers to, and the home folder outlasts the program.
class StartUpMissingFilesTest : public ::testing::Test {
  protected:
    void SetUp() override { setenv("TONEVANE_MIDI_LOG", home.file("midi.log").c_str(), 1); }
    void TearDown() override {
        // The program goes first, while its log setting, the scripted dialogs and the home folder
        // still exist.
        program.reset();
        unsetenv("TONEVANE_MIDI_LOG");
    }
    void Start() {
        Program::Options options;
        options.installDialogs = false;
        program = std::make_unique<Program>(options);
        program->Start();
        QApplication::processEvents();
    }

    test::TestHome home;
    ScriptedDialogs dialogs;
    ScopedDialogService service{dialogs};
    std::unique_ptr<Program> program;
};

TEST_F(StartUpMissingFilesTest, TheFirstBoxNamesTheMissingFilesAndStartUpCarriesOn) {
    // The files must go before Start(), which both builds and runs the program.
    std::filesystem::remove(home.file("Chords.INI"));
    std::filesystem::remove(home.file("chords.dat"));
    // One answer per expected box, in order: OK for the missing files, No for the demonstration
    // question.
    dialogs.AnswerMsgBox(kAnswerOk).AnswerMsgBox(kAnswerNo);
    Start();
    // An ASSERT, because the lines below index the first two calls.
    ASSERT_GE(dialogs.Calls().size(), 2u) << dialogs.CallsText();
    const std::string& first = dialogs.Calls()[0];
    EXPECT_NE(first.find("Chords.INI and chords.dat"), std::string::npos) << first;
    EXPECT_NE(first.find(home.path().string()), std::string::npos) << first;
    // This file was not removed, so naming it would be wrong.
    EXPECT_EQ(first.find("Strings.txt"), std::string::npos) << first;
    // The demonstration question still follows: the program carries on.
    EXPECT_NE(dialogs.Calls()[1].find("DEMO"), std::string::npos) << dialogs.CallsText();
}

TEST_F(StartUpMissingFilesTest, NothingIsSaidWhenEveryFileIsThere) {
    dialogs.AnswerMsgBox(kAnswerNo);
    Start();
    // Exactly one call, so a needless box about files fails here even if it was answered.
    ASSERT_EQ(dialogs.Calls().size(), 1u) << dialogs.CallsText();
    EXPECT_NE(dialogs.Calls()[0].find("DEMO"), std::string::npos) << dialogs.Calls()[0];
}

}  // namespace
}  // namespace tonevane
