// The Sequencer task without windows: which commands act on which selection, the tutorial text
// after each, a paste beyond the end, and the free cell on leaving.
#include <gtest/gtest.h>

#include "TaskFixture.h"
#include "base/StringTable.h"
#include "strums/PickSequenceClass.h"
#include "tasks/ChordStoring.h"
#include "tasks/SequencerTask.h"

namespace tonevane::test {
namespace {

class SequencerStage : public ::testing::Test {
  protected:
    void SetUp() override {
        stage.Enter(kTaskDesigner);
        ChordStoring storing(stage.tasks->Env());
        for (const auto& frets :
             {std::array<int, 6>{-1, 3, 2, 0, 1, 0}, std::array<int, 6>{3, 2, 0, 0, 0, 3}}) {
            stage.Shape(frets);
            storing.SaveSequenceChord(true);
        }
        ASSERT_EQ(stage.Chords().Count(), 2);
        stage.Enter(kTaskSequencer);
        task = dynamic_cast<SequencerTask*>(stage.Dispatcher().CurrentTask());
        ASSERT_NE(task, nullptr);
    }
    SequenceClass& Sequence() { return stage.ctx.Get<SequenceClass>(); }
    std::vector<int> Slots() {
        std::vector<int> slots;
        for (int n = 1; n <= Sequence().Last; ++n) {
            const SequenceCell& c = Sequence().Cells()[static_cast<std::size_t>(n)];
            slots.push_back(c.Limit == 0 ? 0 : c.ChordNumber);
        }
        return slots;
    }

    TaskStage stage;
    SequencerTask* task = nullptr;
};

TEST_F(SequencerStage, CommandsActOnlyOnASelectionInsideTheSequence) {
    EXPECT_EQ(Sequence().Active, kTrue);
    EXPECT_EQ(stage.Tutorial(), Text(256));
    EXPECT_EQ(task->SelectionState(), SequencerTask::kSelectionOutside);

    task->ChordDropped(0, 1);
    task->ChordDropped(1, 3);
    ASSERT_EQ(Slots(), (std::vector<int>{1, 0, 2}));

    // Nothing selected since entering: Delete does nothing.
    stage.Exec(kCodeDelete);
    EXPECT_EQ(Slots(), (std::vector<int>{1, 0, 2}));

    // A selection beyond the end: still nothing to delete, but it is where a paste goes.
    task->CellsSelected(5, 6);
    EXPECT_EQ(task->SelectionState(), SequencerTask::kSelectionOutside);
    EXPECT_EQ(task->PasteTarget(), 5);
    stage.Exec(kCodeDelete);
    EXPECT_EQ(Slots(), (std::vector<int>{1, 0, 2}));

    // Cell 3 alone, copied: the paste offer and its text.
    task->CellsSelected(3, 3);
    EXPECT_EQ(task->SelectionState(), SequencerTask::kSelectionInside);
    EXPECT_EQ(Sequence().Start, 3);
    EXPECT_EQ(Sequence().Finish, 3);
    stage.Exec(kCodeRestart);
    EXPECT_EQ(stage.Tutorial(), Text(349));
    EXPECT_EQ(task->SelectionState(), SequencerTask::kSelectionOutside);

    // Pasted beyond the end, with an empty cell between.
    task->CellsSelected(5, 5);
    stage.Exec(kCodeStore);
    EXPECT_EQ(Slots(), (std::vector<int>{1, 0, 2, 0, 2}));

    // The gap at 2 selected and deleted; then the first cell, and Insert before it.
    task->CellsSelected(2, 2);
    stage.Exec(kCodeDelete);
    EXPECT_EQ(Slots(), (std::vector<int>{1, 2, 0, 2}));
    EXPECT_EQ(stage.Tutorial().rfind(Text(290), 0), 0u) << stage.Tutorial();
    task->CellsSelected(1, 2);
    stage.Exec(kCodeDeleteAll);
    EXPECT_EQ(Slots(), (std::vector<int>{0, 0, 1, 2, 0, 2}));
    EXPECT_EQ(Sequence().Start, 1);
    EXPECT_EQ(Sequence().Finish, 6);

    // Undo goes back step by step through the commands and the drops.
    task->Undo();
    EXPECT_EQ(Slots(), (std::vector<int>{1, 2, 0, 2}));
    task->Undo();
    task->Undo();
    EXPECT_EQ(Slots(), (std::vector<int>{1, 0, 2}));
}

TEST_F(SequencerStage, LeavingMakesTheFreeCellReadyAndKeepsTheSequence) {
    task->ChordDropped(1, 2);
    stage.Exec(kCodeLeaveTask);
    EXPECT_EQ(Sequence().Active, 0);
    EXPECT_EQ(Sequence().Start, 0);
    EXPECT_EQ(Sequence().Finish, 0);
    EXPECT_EQ(Sequence().Pointer(), 0);
    EXPECT_EQ(Sequence().Cells()[0].StrumChoice, 0);
    // With no strum loaded the free cell takes the length a dropped chord would.
    EXPECT_EQ(Sequence().Cells()[0].Limit, 6);
    EXPECT_EQ(Slots(), (std::vector<int>{0, 2}));
}

}  // namespace
}  // namespace tonevane::test
