// The Sequencer in the whole program, offscreen: four chords stored, the task entered, chords
// dropped into cells as a real drag delivers them, the progression played through the player
// to the empty cell, the task left and entered again.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDropEvent>
#include <QImage>
#include <QKeyEvent>
#include <QListWidget>
#include <QMimeData>
#include <QMouseEvent>
#include <QTabBar>
#include <QTimer>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "app/MDIForm1.h"
#include "app/Program.h"
#include "base/ScriptedDialogs.h"
#include "base/StringTable.h"
#include "guitar/ui/Guitar.h"
#include "music/ChordObject.h"
#include "platform/RibbonButton.h"
#include "sequencer/SequenceClass.h"
#include "sound/MCI.h"
#include "sound/MidiMessage.h"
#include "sound/RecordingOutput.h"
#include "strums/PickSequenceClass.h"
#include "strums/ui/StrumPanel.h"
#include "support/TestHome.h"
#include "tasks/SequencerView.h"
#include "tasks/ui/ChordStripWidget.h"
#include "tasks/ui/SequencerGridWidget.h"

namespace tonevane {
namespace {

class SequencerProgramTest : public ::testing::Test {
  protected:
    void SetUp() override {
        setenv("TONEVANE_MIDI_LOG", home.file("midi.log").c_str(), 1);
        Program::Options options;
        options.installDialogs = false;
        options.askDemo = false;
        program = std::make_unique<Program>(options);
        program->Start();
        QApplication::processEvents();
        // The player's messages go to a recording output.
        MCI& mci = program->Context().Get<MCI>();
        auto output = std::make_unique<RecordingOutput>();
        recording = output.get();
        mci.SetOutput(std::move(output));
        mci.MIDIError = recording->Open(-1);
        // Stands in for the guitar dialog, so the lock on its menu item is what keeps it off.
        Form().Hooks().guitarDialog = [] {};
        Form().HoldUnwiredCommands();
        Form().EnableSetup(true);
    }
    void TearDown() override {
        program.reset();
        unsetenv("TONEVANE_MIDI_LOG");
    }

    MDIForm1& Form() { return program->Form(); }
    SequenceClass& Sequence() { return program->Context().Get<SequenceClass>(); }
    ChordObject& Chords() { return program->Context().Get<ChordObject>(); }
    int Task() { return program->Context().Dispatcher().CurrentTaskNumber; }

    // A root (0 = A .. 11 = Ab) and major or minor, stored from the Standard chords task.
    void Store(int rootIndex, bool minor) {
        Form().PressRootButton(rootIndex);
        (minor ? Form().Minor[0] : Form().Major[0])->trigger();
        QApplication::processEvents();
        Form().Saver->click();
        QApplication::processEvents();
    }

    void EnterSequencer() {
        Form().SSTab1->setCurrentIndex(4);
        QApplication::processEvents();
        ASSERT_EQ(Task(), 5);
        grid = Form().ClientArea->findChild<SequencerGridWidget*>();
        ASSERT_NE(grid, nullptr);
    }

    // What a real drag delivers: the stored chord's data over the cell, then let go there.
    void Drop(int pictureIndex, int cell) {
        std::unique_ptr<QMimeData> data(StoredChordMimeData(pictureIndex));
        const QPoint p = grid->CellCentre(cell);
        QDragEnterEvent enter(p, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(grid, &enter);
        QDragMoveEvent move(p, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(grid, &move);
        QDropEvent drop(p, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(grid, &drop);
    }

    void Key(int key) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(grid, &press);
    }

    // The keys stored slot `slot` sounds, low string first.
    std::vector<int> KeysOf(int slot) {
        std::vector<int> keys;
        const ChordRecord& r = Chords().Record(slot);
        for (int s = 1; s <= 6; ++s)
            if (r.Mute[s] == 0) keys.push_back(r.Note[s] + 32);
        return keys;
    }

    test::TestHome home;
    ScriptedDialogs dialogs;
    ScopedDialogService service{dialogs};
    std::unique_ptr<Program> program;
    RecordingOutput* recording = nullptr;
    SequencerGridWidget* grid = nullptr;
};

TEST_F(SequencerProgramTest, DroppedChordsPlayCellByCellUntilTheEmptyCellAndSurviveLeaving) {
    Store(3, false);   // C
    Store(10, false);  // G
    Store(0, true);    // Am
    Store(8, false);   // F
    ASSERT_EQ(Chords().Count(), 4);
    const std::vector<std::string> names = {"C", "G", "Am", "F"};

    EnterSequencer();
    EXPECT_FALSE(program->Fretboard().isVisible()) << "the fretboard is put away";
    EXPECT_FALSE(Form().SSPanel1->isVisible());
    EXPECT_EQ(Form().Saver->text().toStdString(), Text(309));
    EXPECT_EQ(Form().DeleteAll->text().toStdString(), Text(274));
    EXPECT_EQ(Form().Backer->text().toStdString(), Text(310));
    EXPECT_FALSE(Form().BackMenu->isEnabled()) << "the setup is locked";

    for (int i = 0; i < 4; ++i) Drop(i, i + 1);
    Drop(3, 7);
    SequenceClass& sequence = Sequence();
    ASSERT_EQ(sequence.Last, 7);
    const int strumLength = program->Context().Get<PickSequenceClass>().StrumLimit(0);
    ASSERT_EQ(strumLength, 27) << "the shipped first strum";
    const std::vector<SequenceCell> cells(sequence.Cells().begin() + 1,
                                          sequence.Cells().begin() + 8);
    EXPECT_EQ(
        cells,
        (std::vector<SequenceCell>{
            {1, 0, 27}, {2, 0, 27}, {3, 0, 27}, {4, 0, 27}, {0, 0, 0}, {0, 0, 0}, {4, 0, 27}}));

    // One cell selected with the mouse: the list shows its strum, nothing is applied, and the
    // commands are on.
    const QPoint onCell2 = grid->CellCentre(2);
    QMouseEvent press(QEvent::MouseButtonPress, onCell2, grid->mapToGlobal(onCell2), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(grid, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, onCell2, grid->mapToGlobal(onCell2),
                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(grid, &release);
    EXPECT_EQ(sequence.Start, 2);
    EXPECT_EQ(sequence.Finish, 2);
    EXPECT_EQ(Form().List1->currentRow(), 0);
    EXPECT_TRUE(Form().Deleter->isEnabled());
    EXPECT_TRUE(Form().DeleteAll->isEnabled());
    EXPECT_EQ(std::vector<SequenceCell>(sequence.Cells().begin() + 1, sequence.Cells().begin() + 8),
              cells);

    // Undo takes the last drop back, redo puts it in again.
    ASSERT_TRUE(Form().UndoM->isEnabled());
    Form().UndoM->trigger();
    EXPECT_EQ(sequence.Last, 4);
    EXPECT_EQ(sequence.Cells()[7].Limit, 0);
    ASSERT_TRUE(Form().RedoM->isEnabled());
    Form().RedoM->trigger();
    EXPECT_EQ(sequence.Last, 7);
    EXPECT_EQ(sequence.Cells()[7], (SequenceCell{4, 0, 27}));

    // A drop past the cap is refused with a message and changes nothing.
    dialogs.AnswerMsgBox(kAnswerOk);
    auto* events =
        dynamic_cast<SequencerGridEvents*>(program->Context().Dispatcher().CurrentTask());
    ASSERT_NE(events, nullptr);
    events->ChordDropped(0, kMaxSequenceCells + 1);
    ASSERT_FALSE(dialogs.Calls().empty());
    EXPECT_NE(dialogs.Calls().back().find(Text(375) + " " + std::to_string(kMaxSequenceCells)),
              std::string::npos)
        << dialogs.Calls().back();
    EXPECT_EQ(sequence.Last, 7);

    // The closing of the strum panel inside the sequencer keeps the setup locked.
    Form().StrumMenu->trigger();
    QApplication::processEvents();
    auto* panel = Form().findChild<StrumPanel*>();
    ASSERT_NE(panel, nullptr);
    panel->SSCommand2->click();
    QApplication::processEvents();
    EXPECT_FALSE(Form().BackMenu->isEnabled());
    EXPECT_EQ(Task(), 5);

    // Played four times as fast as the fastest tempo, so the test takes under a second.
    program->Context().Get<PickSequenceClass>().SetTempo(4.0);
    recording->Clear();
    dialogs.ClearCalls();
    dialogs.AnswerMsgBox(kAnswerOk);
    // Should the empty cell not stop it, playing is stopped after a while and the test fails.
    bool runaway = false;
    QTimer::singleShot(5000, Form().ClientArea, [&] {
        MCI& mci = program->Context().Get<MCI>();
        if (!mci.MIDIToggle) return;
        runaway = true;
        dialogs.AnswerMsgBox(kAnswerOk);
        mci.StartStopStrum();
    });
    const QImage stripBefore = Form().Picture2->grab().toImage();
    Key(Qt::Key_Space);  // plays until the empty cell 5 stops it
    QApplication::processEvents();
    ASSERT_FALSE(runaway) << "playing went on past the empty cell";

    ASSERT_EQ(dialogs.Calls().size(), 1u);
    EXPECT_NE(dialogs.Calls()[0].find(Text(285)), std::string::npos) << dialogs.Calls()[0];
    EXPECT_FALSE(program->Context().Get<MCI>().MIDIToggle);
    EXPECT_TRUE(Form().Picture2->isVisible()) << "the strip is back";
    EXPECT_TRUE(Form().SSPanel2->isVisible()) << "the tabs are back";
    EXPECT_EQ(Form().Picture2->grab().toImage(), stripBefore) << "the strip as it was, labels too";
    EXPECT_EQ(grid->MarkerCell(), 0) << "the marker is hidden after playing";

    // Note-ons, cell by cell: each chord's strings four times (the strum's four riffs), at the
    // riffs' volumes 1, .7, .8, .7; an all-notes-off before each new chord.
    std::vector<std::string> expected;
    const int velocities[] = {80, 56, 64, 56};
    for (int slot = 1; slot <= 4; ++slot) {
        if (slot > 1) expected.push_back("BC 7B 00");
        for (int riff = 0; riff < 4; ++riff)
            for (int key : KeysOf(slot)) {
                char text[16];
                std::snprintf(text, sizeof text, "9C %02X %02X", key, velocities[riff]);
                expected.push_back(text);
            }
    }
    std::vector<std::string> played = recording->Bytes();
    // Playing ends with an all-notes-off when it stops.
    ASSERT_FALSE(played.empty());
    EXPECT_EQ(played.back(), "BC 7B 00");
    played.pop_back();
    EXPECT_EQ(played, expected);

    // Leaving gives the fretboard back and leaves the empty cells empty.
    Form().SSTab1->setCurrentIndex(3);
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(Task(), 4);
    EXPECT_TRUE(program->Fretboard().isVisible());
    EXPECT_TRUE(Form().SSPanel1->isVisible());
    EXPECT_TRUE(Form().BackMenu->isEnabled()) << "the lock ends with the sequencer";
    EXPECT_EQ(Form().Saver->text().toStdString(), Text(127));
    EXPECT_EQ(Form().ClientArea->findChild<SequencerGridWidget*>(), nullptr);
    EXPECT_EQ(Sequence().Cells()[0], (SequenceCell{Sequence().Cells()[0].ChordNumber, 0, 27}))
        << "the free cell plays the first strum whole";

    EnterSequencer();
    const std::vector<SequenceCell> again(Sequence().Cells().begin() + 1,
                                          Sequence().Cells().begin() + 8);
    EXPECT_EQ(again, cells);
    EXPECT_EQ(Sequence().Last, 7);
}

}  // namespace
}  // namespace tonevane

namespace tonevane {
namespace {

TEST_F(SequencerProgramTest, LeavingGivesTheDeleteAllPairItsOwnCaptionsBack) {
    Store(3, false);
    EnterSequencer();
    EXPECT_EQ(Form().DeleteAllM->text().toStdString(), Text(295));
    Form().SSTab1->setCurrentIndex(1);
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(Task(), 2);
    EXPECT_EQ(Form().DeleteAllM->text().toStdString(), Text(296));
    EXPECT_EQ(Form().DeleteAll->text().toStdString(), Text(225));
}

TEST_F(SequencerProgramTest, ATaskSwitchWhilePlayingStopsItAndTheGuitarComesBack) {
    Store(3, false);   // C
    Store(10, false);  // G
    EnterSequencer();
    Drop(0, 1);
    Drop(1, 2);
    // The tab is clicked while the sequence plays: the switch runs inside the player's loop,
    // and strumming goes on in the next task until the Strum button stops it.
    bool switched = false;
    QTimer::singleShot(300, Form().SSTab1, [&] {
        Form().SSTab1->setCurrentIndex(3);
        switched = true;
        EXPECT_TRUE(program->Fretboard().isVisible());
        EXPECT_TRUE(Form().Picture2->isVisible()) << "the strip is back while playing goes on";
        Form().StrummerButton->click();
    });
    Key(Qt::Key_Space);
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(switched);
    EXPECT_EQ(Task(), 4);
    EXPECT_FALSE(program->Context().Get<MCI>().MIDIToggle);
    EXPECT_FALSE(program->Context().Get<MCI>().Running());
    EXPECT_TRUE(program->Fretboard().isVisible());
    EXPECT_TRUE(Form().Picture2->isVisible());
    EXPECT_TRUE(Form().SSPanel2->isVisible());
    EXPECT_EQ(Form().ClientArea->findChild<SequencerGridWidget*>(), nullptr);
    EXPECT_EQ(Sequence().Active, 0);
}

}  // namespace
}  // namespace tonevane
