// The sequencer's editing commands on the sequence alone: delete, insert, copy and paste, the
// drop of a chord, the cell cap, and undo and redo of each.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "sequencer/SequenceClass.h"
#include "sequencer/SequenceEditing.h"
#include "support/TestHome.h"

namespace tonevane {
namespace {

// SequenceClass names itself from the string table of a private program folder.
[[maybe_unused]] const bool kHome = test::OneProgramFolderForTheRun();

// Cell n plays slot n with strum 100 + n; its last pick is 6.
SequenceClass Numbered(int last) {
    SequenceClass sequence;
    for (int n = 1; n <= last; ++n) {
        // The pointer moves first, because the setters after it write to the current cell. It ends
        // on the last cell, not on cell 1.
        sequence.SetPointer(static_cast<std::int16_t>(n));
        sequence.SetChordNumber(static_cast<std::int16_t>(n));
        sequence.SetStrumChoice(static_cast<std::int16_t>(100 + n));
        sequence.SetLimit(6);
    }
    sequence.Last = static_cast<std::int16_t>(last);
    return sequence;
}

// Cells 1..Last as their slots, an empty cell as "_" and the slot it carries.
std::string Shown(const SequenceClass& sequence) {
    std::ostringstream out;
    for (int n = 1; n <= sequence.Last; ++n) {
        // Last can reach past the stored cells, and such a cell is read as an empty one with slot
        // 0. Cell n is stored at index n, so index 0 is not shown.
        const SequenceCell cell = static_cast<std::size_t>(n) < sequence.Cells().size()
                                      ? sequence.Cells()[static_cast<std::size_t>(n)]
                                      : SequenceCell{};
        if (n > 1) out << ' ';
        // A Limit of 0 is what makes a cell empty. Its slot is still printed, since inserted cells
        // carry one: "_2" is an empty cell with slot 2.
        out << (cell.Limit == 0 ? "_" : "") << cell.ChordNumber;
    }
    return out.str();
}

enum class Command { Delete, Insert, Copy, Paste };

// The tables fill the fields by position, so a paste spells out a selection before its target:
// {Paste, 1, 5, 2} selects 1 to 5 and pastes at cell 2.
struct Step {
    Command command;
    int start = 0;  // the selection the command acts on
    int finish = 0;
    int target = 0;  // the cell a paste goes to
};

struct EditCase {
    const char* name;
    int last;
    std::vector<Step> steps;
    std::string expected;
    EditOutcome outcome;  // of the last step
};

EditOutcome RunStep(SequenceEditing& editing, SequenceClass& sequence, const Step& step) {
    // The selection is written to the sequence before the command runs, because delete, insert and
    // copy take their range from there.
    sequence.Start = step.start;
    sequence.Finish = step.finish;
    switch (step.command) {
        case Command::Delete:
            return editing.DeleteChords();
        case Command::Insert:
            return editing.InsertChords();
        case Command::Copy:
            // Copy reports no outcome of its own, so Done stands in for it.
            editing.Copy();
            return EditOutcome::Done;
        case Command::Paste:
            return editing.Paste(step.target);
    }
    return EditOutcome::Nothing;
}

TEST(SequenceEditing, CommandsOverStartFinishAndLast) {
    // Inserted cells carry the slot of the cell before the selection: at 3..4 both show 2, and the
    // old cell 3 moves to 5. At cell 1 there is none before it, so they take cell 1's slot. Paste
    // overwrites and does not shift: cells 1 to 3 pasted at 2 replace 2, 3 and 4, leaving "1 1 2 3
    // 5". Pasting two cells at 7 after Last 4 creates empty cells 5 and 6 and ends at 8.
    const std::vector<EditCase> cases = {
        {"delete 3..5 of 10", 10, {{Command::Delete, 3, 5}}, "1 2 6 7 8 9 10", EditOutcome::Done},
        {"delete the last cell", 4, {{Command::Delete, 4, 4}}, "1 2 3", EditOutcome::Done},
        {"delete every cell", 3, {{Command::Delete, 1, 3}}, "", EditOutcome::Done},
        {"delete in an empty sequence", 0, {{Command::Delete, 1, 0}}, "", EditOutcome::Nothing},
        {"insert at 3..4 of 10",
         10,
         {{Command::Insert, 3, 4}},
         "1 2 _2 _2 3 4 5 6 7 8 9 10",
         EditOutcome::Done},
        {"insert at 1 takes cell 1's chord",
         3,
         {{Command::Insert, 1, 1}},
         "_1 1 2 3",
         EditOutcome::Done},
        {"insert before the last cell",
         3,
         {{Command::Insert, 3, 3}},
         "1 2 _2 3",
         EditOutcome::Done},
        {"copy 1..3, paste at 2 over itself",
         5,
         {{Command::Copy, 1, 3}, {Command::Paste, 1, 5, 2}},
         "1 1 2 3 5",
         EditOutcome::Done},
        {"copy 2..3, paste past the end leaves empty gap cells",
         4,
         {{Command::Copy, 2, 3}, {Command::Paste, 1, 4, 7}},
         "1 2 3 4 _0 _0 2 3",
         EditOutcome::Done},
        {"copy, delete, paste pastes what was copied",
         10,
         {{Command::Copy, 3, 5}, {Command::Delete, 1, 2}, {Command::Paste, 1, 8, 6}},
         "3 4 5 6 7 3 4 5",
         EditOutcome::Done},
        {"one paste per copy",
         4,
         {{Command::Copy, 1, 1}, {Command::Paste, 1, 4, 2}, {Command::Paste, 1, 4, 3}},
         "1 1 3 4",
         EditOutcome::Nothing},
        {"paste without a copy", 3, {{Command::Paste, 1, 3, 2}}, "1 2 3", EditOutcome::Nothing},
    };
    for (const EditCase& c : cases) {
        SCOPED_TRACE(c.name);
        SequenceClass sequence = Numbered(c.last);
        SequenceEditing editing(sequence);
        EditOutcome outcome = EditOutcome::Nothing;
        // The outcome is overwritten at every step, so the expected one belongs to the last step.
        for (const Step& step : c.steps) outcome = RunStep(editing, sequence, step);
        EXPECT_EQ(Shown(sequence), c.expected);
        EXPECT_EQ(outcome, c.outcome);
        if (outcome == EditOutcome::Done) {
            // Every command leaves the whole sequence selected with cell 1 current.
            EXPECT_EQ(sequence.Start, 1);
            // This also holds when every cell was deleted: Finish and Last are both 0, while the
            // pointer still stands at 1.
            EXPECT_EQ(sequence.Finish, sequence.Last);
            EXPECT_EQ(sequence.Pointer(), 1);
        }
    }
}

TEST(SequenceEditing, InsertedCellsKeepTheStrumOfTheCellsTheyStandFor) {
    SequenceClass sequence = Numbered(5);
    SequenceEditing editing(sequence);
    sequence.Start = 2;
    sequence.Finish = 3;
    ASSERT_EQ(editing.InsertChords(), EditOutcome::Done);
    const auto& cells = sequence.Cells();
    // The slot comes from cell 1, before the selection, but the strum comes from the cell that
    // stood at this place, 102. The Limit of 0 makes it empty. The old cell 2 moves unchanged to
    // index 4, and the old cell 5 to index 7.
    EXPECT_EQ(cells[2], (SequenceCell{1, 102, 0}));
    EXPECT_EQ(cells[3], (SequenceCell{1, 103, 0}));
    EXPECT_EQ(cells[4], (SequenceCell{2, 102, 6}));
    EXPECT_EQ(cells[7], (SequenceCell{5, 105, 6}));
}

TEST(SequenceEditing, CellsLeftBehindPastTheEndNeverComeBack) {
    // Cells 5..7 stand past the end with a strum, as a shorter sequence read over a longer one
    // leaves them.
    SequenceClass sequence = Numbered(7);
    // Lowering Last shortens the sequence but leaves cells 5 to 7 stored with their chords.
    sequence.Last = 4;
    SequenceEditing editing(sequence);
    // The drop at 8 brings cells 5 to 7 back inside the sequence, so they must be cleared on the
    // way; otherwise the result would show 5 6 7 before the dropped 3.
    ASSERT_EQ(editing.Drop(8, 3, 0, 27), EditOutcome::Done);
    EXPECT_EQ(Shown(sequence), "1 2 3 4 _0 _0 _0 3");
    EXPECT_EQ(sequence.Cells()[8], (SequenceCell{3, 0, 27}));
}

TEST(SequenceEditing, ADropOnTheThirdLineOfAnEmptySequenceLeavesTheCellsBeforeItEmpty) {
    SequenceClass sequence;
    std::vector<int> selected;
    // Records the slot passed at each selection, so that the order of selections can be checked
    // after the drop.
    sequence.SetRecordSelector([&](std::int16_t n) { selected.push_back(n); });
    SequenceEditing editing(sequence);
    ASSERT_EQ(editing.Drop(17, 2, 0, 27), EditOutcome::Done);
    EXPECT_EQ(sequence.Last, 17);
    EXPECT_EQ(Shown(sequence), "_0 _0 _0 _0 _0 _0 _0 _0 _0 _0 _0 _0 _0 _0 _0 _0 2");
    EXPECT_EQ(sequence.Finish, 17);
    // The drop made slot 2 current while it wrote the cell, then cell 1 (empty, slot 0).
    ASSERT_FALSE(selected.empty());
    EXPECT_EQ(selected.back(), 0);
    EXPECT_NE(std::find(selected.begin(), selected.end(), 2), selected.end());
}

TEST(SequenceEditing, NoCommandTakesTheSequencePastItsCap) {
    struct CapCase {
        const char* name;
        int last;
        std::vector<Step> steps;
        int dropAt;  // 0: no drop
    };
    // All three would end one cell past the cap: two inserted after cap - 1, three pasted from cap
    // - 1 on, and a drop at cap + 1.
    const std::vector<CapCase> cases = {
        {"insert", kMaxSequenceCells - 1, {{Command::Insert, 1, 2}}, 0},
        {"paste",
         kMaxSequenceCells - 2,
         {{Command::Copy, 1, 3}, {Command::Paste, 1, 1, kMaxSequenceCells - 1}},
         0},
        {"drop", 3, {}, kMaxSequenceCells + 1},
    };
    for (const CapCase& c : cases) {
        SCOPED_TRACE(c.name);
        SequenceClass sequence = Numbered(c.last);
        SequenceEditing editing(sequence);
        // Starts as Done, so the drop case, which has no steps, passes because of what Drop itself
        // returns.
        EditOutcome outcome = EditOutcome::Done;
        for (const Step& step : c.steps) outcome = RunStep(editing, sequence, step);
        if (c.dropAt) outcome = editing.Drop(c.dropAt, 1, 0, 6);
        EXPECT_EQ(outcome, EditOutcome::TooLong);
        EXPECT_EQ(sequence.Last, c.last);
        // A refused command leaves no undo step, and neither does the Copy that precedes the
        // refused paste.
        EXPECT_FALSE(editing.CanUndo());
    }
    // Up to the cap itself is fine.
    SequenceClass sequence = Numbered(kMaxSequenceCells - 2);
    SequenceEditing editing(sequence);
    sequence.Start = 1;
    sequence.Finish = 2;
    EXPECT_EQ(editing.InsertChords(), EditOutcome::Done);
    EXPECT_EQ(sequence.Last, kMaxSequenceCells);
}

TEST(SequenceEditing, UndoAndRedoWalkBackAndForthThroughEveryCommand) {
    SequenceClass sequence = Numbered(6);
    SequenceEditing editing(sequence);
    // Holds the text after each edit, with the untouched sequence first: five states for four
    // edits.
    std::vector<std::string> states = {Shown(sequence)};
    const auto select = [&](int start, int finish) {
        sequence.Start = start;
        sequence.Finish = finish;
    };
    select(2, 3);
    editing.DeleteChords();
    states.push_back(Shown(sequence));
    select(1, 1);
    editing.InsertChords();
    states.push_back(Shown(sequence));
    select(2, 3);
    editing.Copy();
    // Copy adds no state of its own: the pair counts as one step when undone. The target 8 lies
    // past the five cells present, so cells 6 and 7 become empty.
    editing.Paste(8);
    states.push_back(Shown(sequence));
    // Cell 2 is occupied, and the drop replaces its chord without moving the others.
    editing.Drop(2, 9, 0, 6);
    states.push_back(Shown(sequence));
    ASSERT_EQ(states.back(), "_1 9 4 5 6 _0 _0 1 4");

    // Starts at the state before the last edit. The index is signed so that the loop can end below
    // 0.
    for (int k = static_cast<int>(states.size()) - 2; k >= 0; --k) {
        ASSERT_TRUE(editing.Undo());
        EXPECT_EQ(Shown(sequence), states[static_cast<std::size_t>(k)]);
    }
    EXPECT_FALSE(editing.Undo());
    for (std::size_t k = 1; k < states.size(); ++k) {
        ASSERT_TRUE(editing.Redo());
        EXPECT_EQ(Shown(sequence), states[k]);
    }
    EXPECT_FALSE(editing.Redo());

    // A new edit after an undo drops what could have been redone.
    editing.Undo();
    select(1, 1);
    editing.DeleteChords();
    EXPECT_FALSE(editing.CanRedo());
}

TEST(SequenceEditing, AnEditMadeElsewhereIsAnUndoStepOnlyWhenItChangedTheSequence) {
    SequenceClass sequence = Numbered(3);
    SequenceEditing editing(sequence);
    // Taken before the edit, since Remember compares it with the sequence as it stands at the time
    // of the call.
    SequenceSnapshot before = editing.Snapshot();
    editing.Remember(before);
    EXPECT_FALSE(editing.CanUndo());

    // Written straight into the cells, past the editing commands, so no undo step exists until
    // Remember is given the earlier snapshot. Undo then brings back 100 + 2 = 102.
    sequence.Cells()[2].StrumChoice = 40;
    editing.Remember(before);
    ASSERT_TRUE(editing.CanUndo());
    editing.Undo();
    EXPECT_EQ(sequence.Cells()[2].StrumChoice, 102);
}

}  // namespace
}  // namespace tonevane
