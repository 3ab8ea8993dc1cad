// Menu items and buttons whose work is not wired in are disabled rather than doing nothing.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <cstdlib>

#include "app/Program.h"
#include "base/ScriptedDialogs.h"
#include "support/TestHome.h"
#include "app/MDIForm1.h"

namespace tonevane {
namespace {

class UnwiredCommandsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        setenv("TONEVANE_MIDI_LOG", home.file("midi.log").c_str(), 1);
        Program::Options options;
        options.installDialogs = false;
        program = std::make_unique<Program>(options);
        // The answer has to be queued before Start(), because a question without a scripted answer
        // aborts the test run by default.
        dialogs.AnswerMsgBox(kAnswerNo);
        program->Start();
        QApplication::processEvents();
    }
    void TearDown() override {
        program.reset();
        unsetenv("TONEVANE_MIDI_LOG");
    }

    test::TestHome home;
    ScriptedDialogs dialogs;
    ScopedDialogService service{dialogs};
    std::unique_ptr<Program> program;
};

TEST_F(UnwiredCommandsTest, EveryEnabledCommandHasItsWorkAndTheEnablingGroupsKeepThatSo) {
    MDIForm1& form = program->Form();
    const MainWindowHooks& h = form.Hooks();
    // Each row pairs an action with whether a hook behind it is set. Lessons counts as wired when
    // either of its two hooks is set.
    struct Case {
        const char* name;
        QAction* action;
        bool wired;
    } cases[] = {
        {"Open", form.FileChoice[0], bool(h.fileChoice)},
        {"Print", form.PrintChoice[0], bool(h.print)},
        {"Printer Setup", form.PrintChoice[1], bool(h.printerSetup)},
        {"Copy screen", form.CopyM, bool(h.copyScreen)},
        {"Print preview", form.PreviewM, bool(h.printPreview)},
        {"Export PDF", form.PdfM, bool(h.exportPdf)},
        {"Save picture", form.PictureM, bool(h.savePicture)},
        {"Lessons", form.Lessons, h.lessons || h.fileChoice},
        {"Guitar and background", form.BackMenu, bool(h.guitarDialog)},
        {"MIDI", form.MIDIMenu, bool(h.midiSetup)},
        {"Tuning", form.TuningMenu, bool(h.tuner)},
    };
    // Round 0 checks the state that start-up leaves; round 1 checks it again after the group calls
    // that end round 0, which could have switched an unwired item back on.
    for (int round = 0; round < 2; ++round) {
        for (const Case& c : cases) {
            // Only one direction is tested: a wired command may be disabled for other reasons, but
            // an unwired one may never be enabled.
            if (!c.wired) {
                EXPECT_FALSE(c.action->isEnabled()) << c.name << " round " << round;
            }
        }
        // Unlike the menu items, this button has to match its hook both ways.
        EXPECT_EQ(form.Command3D3->isEnabled(), bool(h.guitarDialog)) << round;
        // What a task switch or the tuner does to these groups.
        form.EnableOpenPrint(true);
        form.EnableSetup(false);
        form.EnableSetup(true);
    }
    // Checked after the last EnableSetup(true), so a form that simply left everything disabled
    // would not pass.
    EXPECT_TRUE(form.MIDIMenu->isEnabled());
    EXPECT_TRUE(form.TuningMenu->isEnabled());
}

}  // namespace
}  // namespace tonevane
