// The four chord tasks driven through the real dispatcher, chord store and tutorial box, with
// recording windows and scripted dialogs.
#include <gtest/gtest.h>

#include "TaskFixture.h"
#include "base/StringTable.h"
#include "tasks/ChordStoring.h"
#include "tasks/DesignChordClass.h"
#include "tasks/UnknownChordClass.h"

namespace tonevane::test {
namespace {

std::string Roll(std::initializer_list<int> texts) {
    std::string s;
    for (int t : texts) s += Text(t);
    return s;
}

// C major on strings 5 (C), 4 (E), 3 (G): string index 2 fret 3, 3 fret 2, 4 open.
void ClickCMajor(TaskStage& stage) {
    stage.Click(2, 3);
    stage.Click(3, 2);
    stage.Click(4, 0);
}

TEST(DesignerChords, CompleteDesignNamesEveryDegreeAndStoresAtOnce) {
    TaskStage stage;
    stage.Enter(kTaskDesigner);
    stage.ChooseChord(4, 0);
    ClickCMajor(stage);
    EXPECT_EQ(stage.Tutorial(),
              "C Major FOUND - Root on string 5,  3rd on string 4,  5th on string 3.  ");
    // The second complete feedback in a row rolls the tips on behind the message.
    stage.Click(5, 1);  // C again on string 2
    EXPECT_EQ(stage.Tutorial(),
              "C Major FOUND - Root on string 2,5,  3rd on string 4,  5th on "
              "string 3.  " +
                  Roll({216, 23, 22}));
    stage.Exec(kCodeStore);
    EXPECT_TRUE(stage.dialogs.Calls().empty());
    ASSERT_EQ(stage.Chords().Count(), 1);
    EXPECT_EQ(stage.Chords().Record(1).Name, "Major   ");
    EXPECT_EQ(stage.strip.pictures[0].label, "CMajor");
    EXPECT_TRUE(stage.strip.pictures[0].visible);
}

TEST(DesignerChords, FirstTwoIncompleteFeedbacksRestartTheTips) {
    TaskStage stage;
    stage.Enter(kTaskDesigner);
    stage.ChooseChord(4, 0);  // the chord choice gives the first incomplete feedback
    const std::string restarted = Roll({28, 29, 27});
    EXPECT_EQ(stage.Tutorial(), restarted);
    stage.Click(2, 3);  // second: restarted again
    EXPECT_EQ(stage.Tutorial(), restarted);
    stage.Click(3, 2);  // third: rolls on
    EXPECT_EQ(stage.Tutorial(), Roll({29, 27, 28}));
}

TEST(DesignerChords, IncompleteDesignAsksBeforeStoringAndNoStoresNothing) {
    TaskStage stage;
    stage.Enter(kTaskDesigner);
    stage.ChooseChord(4, 0);
    ClickCMajor(stage);
    stage.Cancel(3);  // the E goes
    stage.dialogs.AnswerMsgBox(kAnswerNo);
    stage.Exec(kCodeStore);
    ASSERT_EQ(stage.dialogs.Calls().size(), 1u);
    EXPECT_EQ(stage.dialogs.Calls()[0],
              "MsgBox 52 \"" + Text(55) + "\" \"" + Text(54) + "\" help=0 -> 7");
    EXPECT_EQ(stage.Chords().Count(), 0);
    EXPECT_FALSE(stage.strip.pictures[0].visible);

    stage.dialogs.AnswerMsgBox(kAnswerYes);
    stage.Exec(kCodeStore);
    EXPECT_EQ(stage.Chords().Count(), 1);
}

TEST(DesignerChords, AllStringsMutedRefusesToStore) {
    TaskStage stage;
    stage.Enter(kTaskDesigner);
    stage.ChooseChord(4, 0);
    for (int s = 1; s <= 6; ++s) stage.Mute(s);
    stage.dialogs.AnswerMsgBox(kAnswerOk);
    stage.Exec(kCodeStore);
    ASSERT_EQ(stage.dialogs.Calls().size(), 1u);
    EXPECT_EQ(stage.dialogs.Calls()[0],
              "MsgBox 48 \"" + Text(341) + "\" \"" + Text(340) + "\" help=0 -> 1");
    EXPECT_EQ(stage.Chords().Count(), 0);
}

TEST(UnknownChords, NamesCEGAndListsTheChord) {
    TaskStage stage;
    stage.Enter(kTaskUnknown);
    EXPECT_TRUE(stage.list1Yellow);
    EXPECT_TRUE(stage.AllPositionsShown());
    EXPECT_EQ(stage.Tutorial(), Roll({30, 29, 27}));
    ClickCMajor(stage);
    EXPECT_EQ(stage.list1, std::vector<std::string>{"C Major"});
    EXPECT_EQ(stage.Tutorial(), Roll({114, 116, 216}));
    EXPECT_EQ(stage.Chords().Root(), 4);
    EXPECT_EQ(stage.Chords().Subscript, 0);

    // Without the E the C and G form the power chord; with the C alone nothing is listed,
    // the last chord stays shown and the tips roll on.
    stage.Cancel(3);
    EXPECT_EQ(stage.list1, std::vector<std::string>{"C5"});
    stage.Cancel(4);
    EXPECT_TRUE(stage.list1.empty());
    EXPECT_EQ(stage.Chords().Root(), 4);
    EXPECT_EQ(stage.Chords().Subscript, 9);
    // Entering and the two clicks before the chord was complete rolled three times.
    EXPECT_EQ(stage.Tutorial(), Roll({30, 29, 27}));
}

TEST(UnknownChords, ListChoiceShowsThatChord) {
    TaskStage stage;
    stage.Enter(kTaskUnknown);
    // E G# B D: E7 only.
    stage.Shape({0, 2, 0, 1, 0, 0});
    stage.Dispatcher().HelpCurrentTask();
    ASSERT_EQ(stage.list1, std::vector<std::string>{"E7"});
    stage.list1Index = 0;
    stage.Exec(kCodeListChoice);
    EXPECT_EQ(stage.Chords().Root(), 8);
    EXPECT_EQ(stage.Chords().Subscript, 1);
    EXPECT_EQ(stage.Tutorial(), Text(32) + "To start a new chord, click the Restart button . ");
    // A click beside the lines changes nothing.
    stage.list1Index = -1;
    stage.Exec(kCodeListChoice);
    EXPECT_EQ(stage.Chords().Root(), 8);
}

TEST(UnknownChords, AShapeWithoutItsFifthIsFoundShownAndStoredWithoutTheDialog) {
    TaskStage stage;
    stage.Enter(kTaskUnknown);
    // The open C7 without the G: C E Bb C E.
    stage.Shape({-1, 3, 2, 3, 1, 0});
    stage.Dispatcher().HelpCurrentTask();
    ASSERT_EQ(stage.list1, std::vector<std::string>{"C7 (no 5th)"});
    EXPECT_EQ(stage.Tutorial(), Roll({114, 116, 216}));
    EXPECT_EQ(stage.Chords().Root(), 4);
    EXPECT_EQ(stage.Chords().Subscript, 1);

    stage.list1Index = 0;
    stage.Exec(kCodeListChoice);
    EXPECT_EQ(stage.Chords().Root(), 4);
    EXPECT_EQ(stage.Chords().Subscript, 1);

    stage.Shape({-1, 3, 2, 3, 1, 0});
    stage.Dispatcher().HelpCurrentTask();
    stage.Exec(kCodeStore);
    EXPECT_TRUE(stage.dialogs.Calls().empty());
    ASSERT_EQ(stage.Chords().Count(), 1);
    EXPECT_EQ(stage.strip.pictures[0].label, "C7th");
}

TEST(UnknownChords, UnlistedShapeIsNamedThroughTheDialog) {
    TaskStage stage;
    stage.Enter(kTaskUnknown);
    // C, G and C#: no chord type has them.
    stage.Click(2, 3);  // C on string 5
    stage.Click(4, 0);  // G on string 3
    stage.Click(5, 2);  // C# on string 2
    ASSERT_TRUE(stage.list1.empty());
    // No to text 51 stores nothing.
    stage.dialogs.AnswerMsgBox(kAnswerNo);
    stage.Exec(kCodeStore);
    EXPECT_EQ(stage.Chords().Count(), 0);
    EXPECT_EQ(stage.dialogs.Calls().back(),
              "MsgBox 52 \"" + Text(52) + "\" \"" + Text(51) + "\" help=0 -> 7");

    // Yes, then Cancel: nothing stored and AbortSave is false again.
    stage.dialogs.AnswerMsgBox(kAnswerYes);
    stage.Exec(kCodeStore);
    EXPECT_EQ(stage.Chords().Count(), 0);
    auto* task = dynamic_cast<UnknownChordClass*>(stage.Dispatcher().CurrentTask());
    ASSERT_NE(task, nullptr);
    EXPECT_FALSE(task->AbortSaveFlag());
    // The dialog lists the played strings only, highest first, with the first one's note.
    ASSERT_EQ(stage.namingLines.size(), 3u);
    EXPECT_EQ(stage.namingLines[0].text, "(String 2)C#");
    EXPECT_EQ(stage.namingLines[1].text, "(String 3)G");
    EXPECT_EQ(stage.namingLines[2].text, "(String 5)C");
    EXPECT_EQ(stage.namingPreselected, 4);  // C# = pitch class 5

    // Yes, then OK with root D and a long name: stored with root D, name cut to 8.
    stage.namingOk = true;
    stage.namingRootIndex = 5;  // D
    stage.namingName = "Dreamlike chord";
    stage.dialogs.AnswerMsgBox(kAnswerYes);
    stage.Exec(kCodeStore);
    ASSERT_EQ(stage.Chords().Count(), 1);
    EXPECT_EQ(stage.Chords().Record(1).Root, 6);
    EXPECT_EQ(stage.Chords().Record(1).Name, "Dreamlik");
    EXPECT_EQ(stage.strip.pictures[0].label, "DDreamlik");
    EXPECT_EQ(stage.Tutorial(), Text(49));
}

TEST(ChordTasks, RestartClearsTheShapeInTheDesignerAndUnknownTasks) {
    TaskStage stage;
    stage.Enter(kTaskDesigner);
    stage.ChooseChord(4, 0);
    ClickCMajor(stage);
    stage.Exec(kCodeRestart);
    for (int s = 1; s <= 6; ++s) EXPECT_EQ(stage.Chords().Mute(s), kStringNoNote) << s;
    EXPECT_TRUE(stage.rootChoice);
    EXPECT_EQ(stage.Tutorial().substr(0, Text(28).size()), Text(28));  // incomplete tips again

    stage.ClickTab(kTaskUnknown);
    ClickCMajor(stage);
    ASSERT_FALSE(stage.list1.empty());
    stage.Exec(kCodeRestart);
    EXPECT_TRUE(stage.list1.empty());
    EXPECT_FALSE(stage.rootChoice);
    EXPECT_FALSE(stage.chordChoice);
    for (int s = 1; s <= 6; ++s) EXPECT_EQ(stage.Chords().Mute(s), kStringNoNote) << s;
    EXPECT_EQ(stage.Tutorial(), Roll({30, 29, 27}));
    // With the found chord gone, Store now asks about an unlisted chord (no notes: 340/341).
    stage.dialogs.AnswerMsgBox(kAnswerOk);
    stage.Exec(kCodeStore);
    EXPECT_NE(stage.dialogs.CallsText().find(Text(340)), std::string::npos);
}

TEST(AnonChordsModel, BlankNamesAreRefused) {
    TestHome home;
    EXPECT_EQ(AnonChordsModel::NameRefusal("").value_or(""), Text(271));
    EXPECT_EQ(AnonChordsModel::NameRefusal("   ").value_or(""), Text(271));
    EXPECT_FALSE(AnonChordsModel::NameRefusal("Mine").has_value());
}

TEST(StoredChords, SeventeenthStoreIsRefused) {
    TaskStage stage;
    stage.Enter(kTaskDesigner);
    stage.ChooseChord(4, 0);
    ClickCMajor(stage);
    for (int i = 0; i < 16; ++i) stage.Exec(kCodeStore);
    EXPECT_EQ(stage.Chords().Count(), 16);
    EXPECT_EQ(stage.Chords().LastChord, 16);
    EXPECT_EQ(stage.strip.ExistingCount(), 16);
    EXPECT_DOUBLE_EQ(stage.strip.pictures[15].left, 16 * 30 + 15 * 705);
    stage.dialogs.AnswerMsgBox(kAnswerOk);
    stage.Exec(kCodeStore);
    ASSERT_EQ(stage.dialogs.Calls().size(), 1u);
    EXPECT_EQ(stage.dialogs.Calls()[0],
              "MsgBox 48 \"" + Text(48) + "\" \"" + Text(47) + "16" + Text(306) + "\" help=0 -> 1");
    EXPECT_EQ(stage.Chords().Count(), 16);
}

TEST(StoredChords, FingerSpanQuestionGuardsTheStore) {
    TaskStage stage;
    stage.Enter(kTaskDesigner);
    ChordStoring storing(stage.tasks->Env());
    struct Case {
        std::array<int, 6> frets;
        int capo;
        bool asks;
    } cases[] = {
        {{-1, 1, -1, 5, -1, -1}, 0, true},
        {{-1, 2, -1, 5, -1, -1}, 0, false},
        {{0, 0, 0, 0, 5, 6}, 0, false},
        {{2, 2, 2, -1, -1, 7}, 2, true},
    };
    int stored = 0;
    for (const Case& c : cases) {
        stage.Fretboard().SetCapoFretPosition(static_cast<std::int16_t>(c.capo));
        stage.Shape(c.frets);
        stage.dialogs.ClearCalls();
        if (c.asks) stage.dialogs.AnswerMsgBox(kAnswerNo);
        storing.SaveSequenceChord(true);
        if (c.asks) {
            ASSERT_EQ(stage.dialogs.Calls().size(), 1u);
            EXPECT_EQ(stage.dialogs.Calls()[0],
                      "MsgBox 52 \"" + Text(46) + "\" \"" + Text(45) + "\" help=0 -> 7");
        } else {
            EXPECT_TRUE(stage.dialogs.Calls().empty());
            ++stored;
        }
        EXPECT_EQ(stage.Chords().Count(), stored);
    }
    // Yes stores the wide chord.
    stage.Fretboard().SetCapoFretPosition(0);
    stage.Shape({-1, 1, -1, 5, -1, -1});
    stage.dialogs.AnswerMsgBox(kAnswerYes);
    storing.SaveSequenceChord(true);
    EXPECT_EQ(stage.Chords().Count(), stored + 1);
}

// Five chords stored from the Designer, then the Stored chords task entered by a strip click.
void StoreFive(TaskStage& stage) {
    stage.Enter(kTaskDesigner);
    for (int root = 1; root <= 5; ++root) {
        stage.ChooseChord(root, 0);
        stage.Shape({0, 0, 0, 0, 0, 0});
        stage.dialogs.AnswerMsgBox(kAnswerYes);  // open strings are not that chord: incomplete
        stage.Exec(kCodeStore);
    }
    ASSERT_EQ(stage.Chords().Count(), 5);
}

TEST(StoredChords, StripClickSwitchesToTheStoredTaskAndShowsThatChord) {
    TaskStage stage;
    StoreFive(stage);
    stage.Chords().SetPointer(3);  // Picture1(2) receives the focus
    stage.Exec(kCodeShowStored);
    EXPECT_EQ(stage.Dispatcher().CurrentTaskNumber, kTaskStored);
    EXPECT_EQ(stage.Chords().Selection, 3);
    EXPECT_TRUE(stage.strip.pictures[2].border);
    EXPECT_FALSE(stage.strip.pictures[0].border);
    EXPECT_TRUE(stage.deleteButtons);
    EXPECT_FALSE(stage.fretboardEnabled);
    EXPECT_EQ(stage.Tutorial(), "B Major.  " + Text(23) + Roll({35, 292}));
}

TEST(StoredChords, DeletedSlotIsRefilledInItsPlace) {
    TaskStage stage;
    StoreFive(stage);
    stage.Chords().SetPointer(3);
    stage.Exec(kCodeShowStored);
    stage.Exec(kCodeDelete);
    EXPECT_EQ(stage.Chords().Count(), 4);
    EXPECT_FALSE(stage.strip.PictureExists(2));
    EXPECT_EQ(stage.strip.pictures[2].label, "");
    EXPECT_EQ(stage.Chords().Selection, 1);  // the first slot in use is shown
    EXPECT_TRUE(stage.strip.pictures[0].border);
    EXPECT_EQ(stage.Tutorial(), Text(36) + Roll({292, 35}));
    EXPECT_EQ(stage.Chords().LastChord, 5);

    stage.ClickTab(kTaskDesigner);
    stage.ChooseChord(8, 0);
    stage.Shape({0, 2, 2, 1, 0, 0});
    stage.Dispatcher().HelpCurrentTask();
    stage.Exec(kCodeStore);
    EXPECT_EQ(stage.Chords().Count(), 5);
    EXPECT_EQ(stage.Chords().LastChord, 5);
    EXPECT_EQ(stage.Chords().Record(3).Root, 8);
    EXPECT_TRUE(stage.strip.PictureExists(2));
    EXPECT_DOUBLE_EQ(stage.strip.pictures[2].left, 3 * 30 + 2 * 705);
    EXPECT_EQ(stage.strip.pictures[2].label, "EMajor");
}

TEST(StoredChords, DeleteAllEmptiesTheStripAndGoesToTheDesigner) {
    TaskStage stage;
    StoreFive(stage);
    // Slot 2 already free.
    stage.Chords().SetPointer(2);
    stage.Exec(kCodeShowStored);
    stage.Exec(kCodeDelete);
    ASSERT_EQ(stage.Chords().Count(), 4);
    stage.Exec(kCodeDeleteAll);
    EXPECT_EQ(stage.Dispatcher().CurrentTaskNumber, kTaskDesigner);
    EXPECT_EQ(stage.Chords().Count(), 0);
    EXPECT_EQ(stage.Chords().LastChord, 0);
    EXPECT_EQ(stage.Chords().Root(), 4);
    EXPECT_EQ(stage.strip.ExistingCount(), 1);
    EXPECT_FALSE(stage.strip.pictures[0].visible);
    for (auto& [i, p] : stage.strip.pictures) EXPECT_EQ(p.label, "") << i;
    EXPECT_EQ(stage.strumResets, 1);
    EXPECT_GE(stage.strummerReleases, 1);  // the stored task was dropped
    EXPECT_EQ(stage.ctx.Get<SequenceClass>().Cells().size(), 1u);
}

TEST(StoredChords, DeletingTheLastChordResets) {
    TaskStage stage;
    stage.Enter(kTaskDesigner);
    stage.ChooseChord(4, 0);
    ClickCMajor(stage);
    stage.Exec(kCodeStore);
    stage.Chords().SetPointer(1);
    stage.Exec(kCodeShowStored);
    ASSERT_EQ(stage.Dispatcher().CurrentTaskNumber, kTaskStored);
    stage.Exec(kCodeDelete);
    EXPECT_EQ(stage.Dispatcher().CurrentTaskNumber, kTaskDesigner);
    EXPECT_EQ(stage.Chords().Count(), 0);
    EXPECT_FALSE(stage.strip.pictures[0].visible);
}

TEST(ChordTasks, ContextTipsByControl) {
    TaskStage stage;
    stage.Enter(kTaskUnknown);
    stage.Dispatcher().ContextMovesCurrentTask(TaskControl::List1);
    EXPECT_EQ(stage.tipLine, Text(264));
    stage.Dispatcher().ContextMovesCurrentTask(TaskControl::Backer);
    EXPECT_EQ(stage.tipLine, Text(87));
    stage.Dispatcher().ContextMovesCurrentTask(TaskControl::DeleteAll);
    EXPECT_EQ(stage.tipLine, Text(87));  // unchanged
    stage.ClickTab(kTaskDesigner);
    stage.Dispatcher().ContextMovesCurrentTask(TaskControl::List1);
    EXPECT_EQ(stage.tipLine, Text(87));
    stage.Dispatcher().ContextMovesCurrentTask(TaskControl::Saver);
    EXPECT_EQ(stage.tipLine, Text(97));
}

}  // namespace
}  // namespace tonevane::test
