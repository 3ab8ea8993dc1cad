/*
 * Checks the rolling help text and the control tips against the string table. The ExpertTest cases
 * give Init a list of string numbers and a help context, call RollHelp or MainMessage, and compare
 * TutorialText with the same strings joined by Texts. Init has to come first because it builds the
 * ring of entries that Ptr walks. A test that needs to see what reaches the screen attaches a
 * RecordingView before Init.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/StringTable.h"
#include "guidance/ControlTips.h"
#include "guidance/ExpertClass.h"
#include "support/TestHome.h"

namespace tonevane {
namespace {

class RecordingView : public TutorialView {
  public:
    void ShowTutorial(const std::string& text) override { shown.push_back(text); }
    void SetHelpContext(int16_t context, bool alsoFretboard) override {
        help = context;
        fretboard = alsoFretboard;
    }
    std::vector<std::string> shown;
    int help = 0;
    bool fretboard = false;
};

std::string Texts(std::initializer_list<int> numbers) {
    std::string s;
    for (int n : numbers) s += Text(n);
    return s;
}

class ExpertTest : public ::testing::Test {
  protected:
    test::TestHome home;
    ExpertClass expert;
};

TEST_F(ExpertTest, RollsTheRingOnePlaceEachTime) {
    expert.Init("027 030 029", 30);
    EXPECT_EQ(expert.TutorialText(), "");  // Init shows nothing yet
    // Init leaves Ptr at entry 0 and a roll steps before it reads, so 27 30 29 first appears as 30
    // 29 27. The fourth roll has gone right round and repeats the first.
    const std::vector<std::string> expected = {Texts({30, 29, 27}), Texts({29, 27, 30}),
                                               Texts({27, 30, 29}), Texts({30, 29, 27})};
    for (const auto& want : expected) {
        expert.RollHelp();
        EXPECT_EQ(expert.TutorialText(), want);
    }
}

TEST_F(ExpertTest, ListsOfOneAndTwoAndLeadingBlanks) {
    expert.Init("292 035", 40);
    expert.RollHelp();
    EXPECT_EQ(expert.TutorialText(), Texts({35, 292}));
    expert.RollHelp();
    EXPECT_EQ(expert.TutorialText(), Texts({292, 35}));

    expert.Init("304", 10);
    for (int i = 0; i < 3; ++i) {
        expert.RollHelp();
        EXPECT_EQ(expert.TutorialText(), Text(304));
    }

    ExpertClass plain;
    plain.Init("022 216 023", 10);
    // Blanks at either end must add no entries, and the last entry still links back to 0 to close
    // the ring.
    expert.Init(" 022 216 023 ", 10);
    ASSERT_EQ(expert.Entries().size(), plain.Entries().size());
    for (size_t k = 0; k < plain.Entries().size(); ++k) {
        EXPECT_EQ(expert.Entries()[k].text, plain.Entries()[k].text);
        EXPECT_EQ(expert.Entries()[k].next, plain.Entries()[k].next);
    }
    EXPECT_EQ(expert.Entries().back().next, 0);
}

TEST_F(ExpertTest, MessagesGoInFrontOfTheRollOrAloneWithoutMovingPtr) {
    expert.Init("027 030 029", 30);
    expert.RollHelp();
    expert.MainMessage("FOUND. ", false);
    EXPECT_EQ(expert.TutorialText(), "FOUND. ");
    // The message alone leaves Ptr at 1, so the next roll steps to entry 2 and starts with string
    // 29.
    EXPECT_EQ(expert.Ptr, 1);
    expert.MainMessage("FOUND. ", true);  // continues where the last roll left off
    EXPECT_EQ(expert.TutorialText(), "FOUND. " + Texts({29, 27, 30}));
    expert.RollHelp();  // the buffer was emptied
    EXPECT_EQ(expert.TutorialText(), Texts({27, 30, 29}));
}

TEST_F(ExpertTest, PtrChoosesWhereTheRollStarts) {
    expert.Init("291 050 292 023 022", 50);
    // Entry 4 is the last of five, so the step wraps to 0 and the text starts with 291. A value
    // outside the ring counts as 0 before the step, which makes 50 the first string shown.
    expert.Ptr = 4;
    expert.RollHelp();
    EXPECT_EQ(expert.TutorialText(), Texts({291, 50, 292, 23, 22}));
    EXPECT_EQ(expert.Ptr, 0);
    expert.Ptr = 17;  // outside the ring: starts at the first entry
    expert.RollHelp();
    EXPECT_EQ(expert.TutorialText(), Texts({50, 292, 23, 22, 291}));
}

TEST_F(ExpertTest, InitSetsTheHelpContextsAndEmptiesTheBox) {
    RecordingView view;
    bool sequencer = false;
    expert.SetView(&view);
    expert.SetSequenceActiveQuery([&] { return sequencer; });
    expert.Init("022 216 023", 10);
    EXPECT_EQ(view.help, 10);
    EXPECT_TRUE(view.fretboard);
    EXPECT_EQ(view.shown, (std::vector<std::string>{""}));
    // The query is asked again at each Init, and the fretboard flag is the opposite of its answer.
    sequencer = true;
    expert.Init("291 050 292 023 022", 50);
    EXPECT_EQ(view.help, 50);
    EXPECT_FALSE(view.fretboard);
}

TEST(ControlTipsTest, TipsWithNumbersAndNames) {
    test::TestHome home;
    // Buttons count from 0 but strings from 6 downwards: index 0 is string 6 and index 5 is string
    // 1.
    EXPECT_EQ(StringButtonTip(0), "Click to play or silence the note on string 6");
    EXPECT_EQ(StringButtonTip(5), "Click to play or silence the note on string 1");
    EXPECT_EQ(RootButtonTip("Eb"), "Enables the changing of the root of the chord to Eb");
    EXPECT_EQ(SoundButtonTip(Text(236)), "Click to turn the sound off");
    EXPECT_EQ(TabStripTip(1), "Design customised chords");
    EXPECT_EQ(TabStripTip(4), "Play and edit a sequence of stored chords");
    EXPECT_EQ(ControlTip(TipControl::Panel3D3), Text(139));
    EXPECT_EQ(ControlTip(TipControl::SSPanel1), "");
    EXPECT_EQ(FretPositionTip(0), Text(108));
    EXPECT_EQ(FretPositionTip(3), Text(107));
    EXPECT_EQ(StringLetterTip(true), Text(109));
    EXPECT_FALSE(FretboardTipsShown(1));
    EXPECT_FALSE(FretboardTipsShown(4));
    EXPECT_TRUE(FretboardTipsShown(3));
}

}  // namespace
}  // namespace tonevane
