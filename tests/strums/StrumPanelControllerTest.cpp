/*
 * Drives the strum panel's controller without a window, against a fake host that owns the pick
 * store, chords and fretboard and logs the calls made to it. A test fills the outline, selects and
 * clicks a strum, sets the start tempo and then opens the panel with Init; sliders, the combo and
 * the timer are worked by calling their handlers. SSCommand1 cancels and SSCommand2 accepts, and
 * both close the panel. Results are read from the host's shared state and its log, which is
 * cleared where only later calls count.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>

#include "FakeStrumHost.h"
#include "StrumFixtures.h"
#include "base/StringTable.h"
#include "strums/StrumPanelController.h"
#include "support/TestHome.h"

namespace tonevane {
namespace {

// A program that has just started: three presets (attacks 64, 32, 128), two custom strums,
// the first strum selected and tempo 20.
class StrumPanel : public ::testing::Test {
  protected:
    void SetUp() override {
        test::InstallPresetAndCustomStrums(home);
        panel.FillStrumTypeList();
    }
    // Leaves the panel closed. Selecting takes two calls, one that moves the outline's selection
    // and the click that applies it; a test that needs the open panel calls Init afterwards.
    void StartUp(int firstPosition = 0) {
        panel.SelectOutline(firstPosition);
        panel.Outline1_Click();
        panel.SetStartTempo();
    }
    // CurrentStrum is an index into the store's entries and not a list position; at() throws if
    // there is no such entry.
    int CurrentListPosition() const {
        return host.picks->Entries().at(host.picks->CurrentStrum).ListPosition;
    }

    test::TestHome home;
    test::FakeStrumHost host;
    StrumOutline outline;
    StrumPanelController panel{host, outline};
};

TEST_F(StrumPanel, StartUpSelectsTheFirstStrumAtTempoTwentyAndReleasesTheSettings) {
    StartUp();
    EXPECT_EQ(panel.HScroll1(), 20);
    EXPECT_EQ(panel.HScroll2(), 64);
    EXPECT_DOUBLE_EQ(host.picks->Tempo(), 20 / 64.0);
    EXPECT_EQ(host.strummer, nullptr);
    EXPECT_EQ(host.placement.cells[0].limit, 6);
    // 10 units at attack 64 and tempo 20: 16 ms.
    EXPECT_NEAR(host.picks->Delay(0), 16, 1e-9);
    EXPECT_FALSE(panel.IsOpen());
}

TEST(PracticeChord, IsMinorSeventhOnEMovedByTheCapo) {
    for (int capo = 0; capo <= 11; ++capo) {
        const PracticeChord chord = PracticeChord::ForCapo(capo);
        // Notes are numbered from 1 with E as 8, so 1 is taken off before the modulo and put back
        // after it: capo 2 gives 10, and capo 5 wraps from 13 to 1.
        const int root = (capo + 8 - 1) % 12 + 1;
        EXPECT_EQ(chord.Root, root) << "capo " << capo;
        std::set<int> classes, expected;
        // Sets are compared, so a note doubled in another octave counts once. The degrees are
        // semitones above the root: root 10 gives 10, 1, 5 and 8.
        for (int s = 1; s <= 6; ++s) classes.insert((chord.Notes[s] - 1) % 12 + 1);
        for (int degree : {0, 3, 7, 10}) expected.insert((root - 1 + degree) % 12 + 1);
        EXPECT_EQ(classes, expected) << "capo " << capo;
        EXPECT_EQ(chord.Frets[2], capo + 2);
        EXPECT_EQ(chord.Frets[1], capo);
        EXPECT_EQ(chord.Notes[1], capo + 8);
    }
}

TEST_F(StrumPanel, OpeningInDesignerChordsWithCapoTwoShowsFSharpMinorSeventhInStandardTuning) {
    StartUp();
    host.task = 2;
    host.fretboard.SetCapoFretPosition(2);
    // Strings count from 1, so index 0 is a filler.
    const int openG[7] = {0, 6, 11, 18, 23, 27, 30};
    for (int s = 1; s <= 6; ++s)
        host.fretboard.SetOpenString(s, static_cast<std::int16_t>(openG[s]));
    // The table of fretted notes is worked out from the open strings and has to be filled again
    // after they change; otherwise FretNote would still answer for the old tuning.
    host.fretboard.FillFretboardWithNotes();
    host.player.toggle = true;  // strumming while the panel opens

    panel.Init();
    EXPECT_TRUE(panel.IsOpen());
    EXPECT_TRUE(host.Logged("StartStopStrum stop"));
    EXPECT_EQ(host.panelWidth, panel.OpenWidth());
    EXPECT_GT(panel.OpenWidth(), host.closedWidth);
    EXPECT_EQ(host.chords.Subscript, 22);
    EXPECT_EQ(host.chords.Root(), 10) << "F#";
    for (int s = 1; s <= 6; ++s) {
        EXPECT_EQ(host.fretboard.OpenString(s), test::FakeStrumHost::kStandard[s]) << s;
        EXPECT_EQ(host.fretboard.FretNote(0, s), test::FakeStrumHost::kStandard[s]) << s;
        EXPECT_EQ(host.chords.Mute(s), 0);
    }
    // A note is the standard open string plus the fret: string 2 is 13 + 4 = 17. Brought into
    // 1..12, the notes 17, 20 and 25 are 5, 8 and 1, which with the root 10 are the four relative
    // notes expected below.
    const std::vector<int> notes{10, 17, 20, 25, 29, 34}, frets{2, 4, 2, 2, 2, 2};
    for (int s = 1; s <= 6; ++s) {
        EXPECT_EQ(host.chords.Note(s), notes[s - 1]) << s;
        EXPECT_EQ(host.chords.Fret(s), frets[s - 1]) << s;
    }
    EXPECT_TRUE(host.Logged("EnableTaskEditing 0"));
    EXPECT_TRUE(host.Logged("EnableRootChoice 0"));
    // The chord store collected the practice chord's notes from its strings: F# A C# E.
    EXPECT_EQ((std::vector<int>{host.chords.RelativeNote(1), host.chords.RelativeNote(2),
                                host.chords.RelativeNote(3), host.chords.RelativeNote(4)}),
              (std::vector<int>{10, 1, 5, 8}));
    EXPECT_TRUE(host.Logged("WriteNotes 1"));
    EXPECT_EQ(host.tutorialTips, "368 366 367");
    EXPECT_FALSE(host.Logged("PressRootButton"));

    // Cleared so that the checks from here on see only what closing logs.
    host.log.clear();
    panel.SSCommand2_Click();  // OK
    EXPECT_FALSE(panel.IsOpen());
    EXPECT_EQ(host.panelWidth, host.closedWidth);
    // Accepting also puts the guitar's own tuning back, in the open strings and in the table of
    // fretted notes; standard tuning lasts only while the panel is open.
    for (int s = 1; s <= 6; ++s) {
        EXPECT_EQ(host.fretboard.OpenString(s), openG[s]) << s;
        EXPECT_EQ(host.fretboard.FretNote(0, s), openG[s]) << s;
    }
    EXPECT_EQ(host.chords.Subscript, 0);
    EXPECT_EQ(host.chords.Root(), 4);
    EXPECT_TRUE(host.Logged("EnableTaskEditing 1"));
    EXPECT_TRUE(host.Logged("EnableSetup 1"));
    EXPECT_TRUE(host.Logged("PositionGuitar"));
    EXPECT_EQ(host.log.back(), "InitializeCurrentTask");
    EXPECT_EQ(host.strummer, nullptr);
}

TEST_F(StrumPanel, InStandardChordsTheRootButtonEIsPressedAndTheTuningKept) {
    StartUp();
    // Standard tuning has 8 here, so a change of tuning by the panel would show.
    host.fretboard.SetOpenString(1, 6);
    panel.Init();
    EXPECT_TRUE(host.Logged("PressRootButton 7"));
    EXPECT_EQ(host.fretboard.OpenString(1), 6);
    EXPECT_FALSE(host.Logged("EnableTaskEditing"));
    panel.SSCommand1_Click();
    EXPECT_EQ(host.fretboard.OpenString(1), 6);
}

TEST_F(StrumPanel, CancelBringsBackTheStrumAttackAndTempoOfTheOpening) {
    StartUp();
    panel.Init();
    // A copy, since the reads that follow write into the same store.
    const auto picksAtOpening = host.picks->Store();
    panel.SelectOutline(2);
    panel.Outline1_Click();
    EXPECT_EQ(panel.HScroll2(), 128) << "the strum's own attack";
    EXPECT_EQ(CurrentListPosition(), 2);
    panel.SetHScroll1(40);
    panel.SetHScroll2(96);
    // Moving the slider records the new attack; the strum is read again by the timer's handler,
    // which the tests call by hand.
    panel.Timer3_Timer();
    EXPECT_EQ(outline.ItemData(2), 96);

    panel.SSCommand1_Click();  // Cancel
    EXPECT_FALSE(panel.IsOpen());
    EXPECT_EQ(outline.ListIndex(), 0);
    EXPECT_EQ(CurrentListPosition(), 0);
    EXPECT_EQ(panel.HScroll2(), 64);
    EXPECT_EQ(panel.HScroll1(), 20);
    EXPECT_DOUBLE_EQ(host.picks->Tempo(), 20 / 64.0);
    host.picks->Reset();
    // Just strum 0's own range, elements 0 to 6, is compared; other strums may lie after it in the
    // store.
    for (int e = 0; e <= 6; ++e) {
        EXPECT_NEAR(host.picks->Delay(e), picksAtOpening[e].Delay, 1e-9) << e;
    }
    EXPECT_EQ(host.placement.cells[0].strumChoice, 0);
    EXPECT_EQ(host.placement.cells[0].limit, 6);
}

TEST_F(StrumPanel, AnAttackChangeRereadsOnceAndStaysWithItsStrum) {
    StartUp();
    panel.Init();
    EXPECT_FALSE(panel.Timer3Enabled());
    panel.SetHScroll2(32);
    EXPECT_TRUE(panel.Timer3Enabled());
    EXPECT_EQ(outline.ItemData(0), 32);
    EXPECT_NEAR(host.picks->Delay(0), 16, 1e-9) << "not re-read before the timer";
    panel.Timer3_Timer();
    EXPECT_FALSE(panel.Timer3Enabled());
    // At the new attack a pick waits 10 * 32 / 128 / (20 / 64) = 8 ms. The six picks now take 48
    // ms where they took 96, and the interval grows by the difference.
    EXPECT_NEAR(host.picks->Delay(0), 8, 1e-9);
    // The riff still lasts a bar: 768 / (20/64) + 1.
    double period = 0;
    for (int e = 0; e <= 6; ++e) period += std::abs(host.picks->Delay(e));
    EXPECT_NEAR(period, 2458.6, 1e-9);

    panel.SelectOutline(1);
    panel.Outline1_Click();
    EXPECT_EQ(panel.HScroll2(), 32) << "strum 1 ships with attack 32 too";
    // Strum 1 leaves the slider at 32, so only the way back from strum 2's 128 shows that strum 0
    // kept its changed attack.
    panel.SelectOutline(2);
    panel.Outline1_Click();
    EXPECT_EQ(panel.HScroll2(), 128);
    panel.SelectOutline(0);
    panel.Outline1_Click();
    EXPECT_EQ(panel.HScroll2(), 32);
    EXPECT_NEAR(host.picks->Delay(0), 8, 1e-9);
}

TEST_F(StrumPanel, TimerWhileASelectionIsAppliedDoesNotReread) {
    StartUp();
    panel.Init();
    panel.SetHScroll2(32);
    // With the flag set the handler stops the timer but skips the read; a read at attack 32 would
    // have given 8 ms and not 16.
    host.picks->StrumChange = true;
    panel.Timer3_Timer();
    host.picks->StrumChange = false;
    EXPECT_FALSE(panel.Timer3Enabled());
    EXPECT_NEAR(host.picks->Delay(0), 16, 1e-9);
}

TEST_F(StrumPanel, CustomisingACustomStrumUsedByTheSequenceIsRefused) {
    StartUp(3);  // the first strum read is attached to the sequence: "Mine one"
    panel.Init();
    EXPECT_EQ(outline.ListIndex(), 3);
    panel.SetCombo2(StrumPanelController::kCustomise);
    EXPECT_TRUE(host.Logged("MsgBox 48 " + Text(345) + " | " + Text(344)));
    EXPECT_EQ(panel.Combo2(), 0);
    EXPECT_EQ(host.tutorialTips, "368 366 367");

    // Without this the refusal's message box would still be found by the checks below.
    host.log.clear();
    panel.SelectOutline(4);  // a custom strum the sequence does not use
    panel.Outline1_Click();
    panel.SetCombo2(StrumPanelController::kCustomise);
    EXPECT_FALSE(host.Logged("MsgBox"));
    EXPECT_EQ(host.tutorialTips, "360 355 356 357 358 359");
    panel.SelectOutline(0);  // a preset may always be customised
    panel.Outline1_Click();
    panel.SetCombo2(StrumPanelController::kCustomise);
    EXPECT_FALSE(host.Logged("MsgBox"));
}

TEST_F(StrumPanel, HalfTempoPracticeEndsWithThePanel) {
    StartUp();
    panel.Init();
    panel.SetCombo2(StrumPanelController::kPractiseHalf);
    // Half of the 20 / 64 set at the start, so the first pick waits 10 * 64 / 128 / (10 / 64) = 32
    // ms.
    EXPECT_DOUBLE_EQ(host.picks->Tempo(), 10 / 64.0);
    EXPECT_NEAR(host.picks->Delay(0), 32, 1e-9);
    EXPECT_EQ(host.tutorialTips, "371 369 370");
    // Accepting keeps the panel's settings but must drop the practice multiplier, or the strum
    // would go on at half tempo after the panel has closed.
    panel.SSCommand2_Click();
    EXPECT_DOUBLE_EQ(host.picks->Tempo(), 20 / 64.0);
    EXPECT_DOUBLE_EQ(host.picks->PracticeMultiplier(), 1.0);
    EXPECT_NEAR(host.picks->Delay(0), 16, 1e-9);
}

TEST_F(StrumPanel, DigitKeysOnTheStrumButtonPlayTheirString) {
    StartUp();
    host.chords.SetNote(3, 18);
    host.chords.SetNote(6, 32);
    // These are the keys 0, 3, 6 and 7; strings run from 1 to 6, so the first and last must do
    // nothing. Buttons count from 0: key 3 presses button 2 and plays string 3's note. The whole
    // log is compared, so StartUp must not log anything either.
    for (int key : {48, 51, 54, 55}) panel.SSCommand3_KeyDown(key);
    EXPECT_EQ(host.log, (std::vector<std::string>{"PressStringButton 2", "PlayNote 18 on",
                                                  "PressStringButton 5", "PlayNote 32 on"}));
    panel.SSCommand3_Click();
    EXPECT_EQ(host.log.back(), "RaiseStrumCommand");
}

TEST_F(StrumPanel, ResetReadsTheFirstStrumIntoAFreshStoreAtTempoTwenty) {
    StartUp();
    panel.Init();
    panel.SetHScroll1(50);
    panel.SSCommand2_Click();
    // This destroys the old store, so the panel has to reach the store through the host each time
    // and not through a pointer it kept.
    host.picks = std::make_unique<PickSequenceClass>();  // the stored chords were reset
    panel.Reset();
    EXPECT_EQ(panel.HScroll1(), 20);
    EXPECT_DOUBLE_EQ(host.picks->Tempo(), 20 / 64.0);
    ASSERT_EQ(host.picks->Entries().size(), 1u);
    EXPECT_TRUE(host.picks->Entries()[0].InUse);
    EXPECT_EQ(host.placement.cells[0].limit, 6);
    EXPECT_NEAR(host.picks->Delay(0), 16, 1e-9);
}

TEST_F(StrumPanel, LeftHandedGuitarMakesRoomForThePanelOutsideTheSequencer) {
    StartUp();
    // -1 is the left-handed orientation. It has to be set before Init, which is where room is made
    // for the panel.
    host.fretboard.SetOrientation(-1);
    panel.Init();
    EXPECT_TRUE(host.Logged("MoveGuitarBesidePanel " + std::to_string(panel.OpenWidth())));
}

TEST_F(StrumPanel, ARightHandedGuitarKeepsThePracticeChordInViewAfterShowingIt) {
    // Designer chords hold the chord themselves; Standard chords press the root button E.
    const std::pair<int, std::string> cases[] = {{2, "WriteNotes 1"}, {1, "PressRootButton 7"}};
    for (const auto& [task, shows] : cases) {
        // A pass is a complete start and opening in the same fixture. The log is emptied so that
        // calls from the pass before cannot match, and the cancel at the end closes the panel for
        // the next Init.
        host.log.clear();
        host.task = task;
        StartUp();
        panel.Init();
        const auto kept = std::find(host.log.begin(), host.log.end(), "KeepShownChordInView");
        ASSERT_NE(kept, host.log.end()) << task;
        // After the chord is on the fretboard, not before.
        EXPECT_NE(std::find(host.log.begin(), kept, shows), kept) << task;
        panel.SSCommand1_Click();
    }
}

TEST_F(StrumPanel, ALeftHandedGuitarIsNotShiftedForTheChord) {
    StartUp();
    host.fretboard.SetOrientation(-1);
    panel.Init();
    EXPECT_FALSE(host.Logged("KeepShownChordInView"));
}

}  // namespace
}  // namespace tonevane
