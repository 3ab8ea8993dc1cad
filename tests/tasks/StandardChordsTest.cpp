// The Standard chords task over the shipped chord book, with recording windows.
#include <gtest/gtest.h>

#include "TaskFixture.h"
#include "base/StringTable.h"
#include "tasks/ChordStoring.h"
#include "tasks/StandardChordClass.h"

namespace tonevane::test {
namespace {

// Record 0 is the working chord, the one on the guitar; as text it can be compared with a literal
// such as "x 3 2 0 1 0" or with the shape of a picture.
std::string WorkingShape(TaskStage& stage) { return ShapeText(ShapeOf(stage.Chords().Record(0))); }

TEST(StandardChords, EnteringShowsFiveShapesOfCMajorWithTheFirstOnTheGuitar) {
    TaskStage stage;
    stage.Enter(kTaskStandard);
    EXPECT_EQ(stage.standards.caption, Text(272));
    EXPECT_TRUE(stage.chordButtons);
    for (int i = 0; i < 5; ++i) {
        EXPECT_TRUE(stage.standards.pictures[i].visible) << i;
        EXPECT_TRUE(stage.standards.pictures[i].dots) << i;
        // The frame marks the selected shape, so after the entry picture 0 has it and the other
        // four do not.
        EXPECT_EQ(stage.standards.pictures[i].border, i == 0) << i;
    }
    EXPECT_EQ(ShapeText(stage.standards.pictures[0].chord.shape), "x 3 2 0 1 0");
    EXPECT_EQ(WorkingShape(stage), "x 3 2 0 1 0");
    EXPECT_TRUE(stage.saverEnabled);
    // The root press inside the entry rolled the tips; the entry's own feedback then shows the
    // message alone.
    EXPECT_EQ(stage.Tutorial(), Text(24) + "C Major" + Text(25));
    // Roots count in semitones from A = 1, so 8 is E and the C of the entry is 4; type 21 prints
    // as "m".
    stage.ChooseChord(8, 21);
    EXPECT_EQ(stage.Tutorial(), Text(24) + "E m" + Text(25) + Text(23) + Text(22) + Text(216));
}

TEST(StandardChords, PictureClickShowsThatShapeAndReclickingChangesOnlyTheFeedback) {
    TaskStage stage;
    stage.Enter(kTaskStandard);
    const std::string third = ShapeText(stage.standards.pictures[2].chord.shape);
    // The show command carries no index of its own, so the picture number has to be in
    // SelectedStandard before it runs.
    stage.Dispatcher().SelectedStandard = 2;
    stage.Exec(kCodeShowStandard);
    EXPECT_EQ(WorkingShape(stage), third);
    EXPECT_TRUE(stage.standards.pictures[2].border);
    EXPECT_FALSE(stage.standards.pictures[0].border);
    // Taken after the first show, so that the second command differs from it only in being a
    // repeat.
    const std::string before = stage.Tutorial();
    stage.Exec(kCodeShowStandard);
    EXPECT_EQ(WorkingShape(stage), third);
    EXPECT_TRUE(stage.standards.pictures[2].border);
    EXPECT_NE(stage.Tutorial(), before);  // the tips rolled on

    // The same chord type again redraws all and selects the first playable shape.
    stage.ChooseChord(4, 0);
    EXPECT_TRUE(stage.standards.pictures[0].border);
    EXPECT_FALSE(stage.standards.pictures[2].border);
    EXPECT_EQ(WorkingShape(stage), "x 3 2 0 1 0");
}

TEST(StandardChords, CapoHidesShapesThatStartBelowIt) {
    TaskStage stage;
    // Set before the entry, because the entry decides which shapes are shown and which one is
    // selected.
    stage.Fretboard().SetCapoFretPosition(3);
    stage.Enter(kTaskStandard);
    int first = -1;
    for (int i = 0; i < 5; ++i) {
        const auto& p = stage.standards.pictures[i];
        const FretRange r = FindMinFret(p.chord.shape, 3);
        if (p.visible) {
            EXPECT_GE(r.min, 3) << i;
            // Keeps the lowest visible index. It stays -1 while the pictures seen so far are
            // hidden, so the border check below expects no frame on those and exactly one on the
            // first visible picture.
            if (first < 0) first = i;
        }
        EXPECT_EQ(p.border, i == first) << i;
    }
    // An assertion that stops the test, since first is used as an array index below and would be
    // -1 if no shape were visible.
    ASSERT_GE(first, 1);  // the open C shape is hidden
    EXPECT_FALSE(stage.standards.pictures[0].visible);
    EXPECT_EQ(stage.Dispatcher().SelectedStandard, first);
    EXPECT_EQ(WorkingShape(stage), ShapeText(stage.standards.pictures[first].chord.shape));
}

TEST(StandardChords, OtherTuningAsksAndNoGoesBack) {
    TaskStage stage;
    stage.Enter(kTaskDesigner);
    stage.tuningIndex = 3;  // a dropped-D tuning, say
    // The answer has to be queued before the click, because the question is asked while the tab
    // change is being handled.
    stage.dialogs.AnswerMsgBox(kAnswerNo);
    stage.ClickTab(kTaskStandard);
    ASSERT_EQ(stage.dialogs.Calls().size(), 1u);
    EXPECT_EQ(stage.dialogs.Calls()[0],
              "MsgBox 52 \"" + Text(58) + "\" \"" + Text(56) + "\\n" + Text(57) + "\" help=0 -> 7");
    // Tabs count from 0 and tasks from 1; after No both have to name the Designer again, although
    // the click had already moved the tab.
    EXPECT_EQ(stage.tab, kTaskDesigner - 1);
    EXPECT_EQ(stage.Dispatcher().CurrentTaskNumber, kTaskDesigner);
    EXPECT_EQ(stage.tuningIndex, 3);

    // Yes retunes; the chord the user chose (C major) stays, not the open strings' chord.
    stage.dialogs.AnswerMsgBox(kAnswerYes);
    stage.ClickTab(kTaskStandard);
    EXPECT_EQ(stage.Dispatcher().CurrentTaskNumber, kTaskStandard);
    EXPECT_EQ(stage.tuningIndex, 0);
    // The stage's SelectStandardTuning has just written root 1 and type 12, so 4 and 0 here show
    // that the task put the choice back after retuning.
    EXPECT_EQ(stage.Chords().Root(), 4);
    EXPECT_EQ(stage.Chords().Subscript, 0);
    EXPECT_EQ(WorkingShape(stage), "x 3 2 0 1 0");
}

TEST(StandardChords, OtherTuningWithStoredChordsIsRefused) {
    TaskStage stage;
    stage.Enter(kTaskDesigner);
    stage.ChooseChord(4, 0);
    stage.Shape({-1, 3, 2, 0, 1, 0});
    // Shape only writes the working chord; the Help call lets the task take notice of it before
    // the store command.
    stage.Dispatcher().HelpCurrentTask();
    stage.Exec(kCodeStore);
    // The refusal depends on a stored chord being there, so the test stops here if the store did
    // not work.
    ASSERT_EQ(stage.Chords().Count(), 1);
    stage.tuningIndex = 2;
    stage.dialogs.AnswerMsgBox(kAnswerOk);
    stage.ClickTab(kTaskStandard);
    ASSERT_EQ(stage.dialogs.Calls().size(), 1u);
    EXPECT_EQ(stage.dialogs.Calls()[0],
              "MsgBox 48 \"" + Text(58) + "\" \"" + Text(59) + "\\n" + Text(60) + "\" help=0 -> 1");
    EXPECT_EQ(stage.Dispatcher().CurrentTaskNumber, kTaskDesigner);
}

TEST(StandardChords, StoreKeepsTheShownShapeUnderTheTypeName) {
    TaskStage stage;
    stage.Enter(kTaskStandard);
    stage.ChooseChord(4, 22);  // C m7
    // Read before the command, so the comparison does not depend on what storing does to the
    // working chord.
    const std::string shown = WorkingShape(stage);
    stage.Exec(kCodeStore);
    ASSERT_EQ(stage.Chords().Count(), 1);
    // The first stored chord goes to strip picture 0, labelled with the root and the type's long
    // name without a space, unlike the "E m" form in the tutorial text.
    EXPECT_EQ(stage.strip.pictures[0].label, "CMinor7");
    EXPECT_EQ(ShapeText(stage.strip.pictures[0].chord.shape), shown);
}

TEST(StandardChords, WithoutChordTypesNoPictureIsShownAndNothingFails) {
    TaskStage stage;
    // Replaced before the entry, so that the task works with a filer that has read no chord type
    // file.
    stage.ctx.SetFactory<ChordFiler>([] { return std::make_unique<ChordFiler>(); });
    EXPECT_NO_THROW(stage.Enter(kTaskStandard));
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(stage.standards.pictures[i].visible) << i;
    // The note name for root 4 is still there without the file; the type name is missing, which
    // leaves just the space after the note.
    EXPECT_EQ(stage.Tutorial(), Text(24) + stage.Filer().Notes(4) + " " + Text(25));
}

}  // namespace
}  // namespace tonevane::test
