// The fretboard without its window: chord notes on the markers, capo, clicks, letters and pegs,
// and what each writes into the current chord record.
#include <gtest/gtest.h>

#include <set>

#include "SmallGuitar.h"
#include "base/ProgramFolder.h"
#include "base/StringTable.h"
#include "guitar/FretboardListener.h"
#include "guitar/FretboardModel.h"
#include "music/ChordFiler.h"
#include "music/ChordObject.h"
#include "support/TestHome.h"

namespace tonevane {
namespace {

constexpr uint32_t kYellow = Rgb(255, 255, 0);
constexpr uint32_t kGreen = Rgb(0, 255, 0);
constexpr uint32_t kRed = Rgb(255, 0, 0);
constexpr uint32_t kWhite = Rgb(255, 255, 255);
constexpr uint32_t kGrey = Rgb(192, 192, 192);

// Stands in for the main window and notes each call the model makes. Task 3 is one in which the
// pointer works, unlike 1 and 4. The tip starts as "unset" so that a test can tell no call from a
// call with empty text.
struct Recorder : FretboardListener {
    int task = 3;
    int helps = 0;
    int pegTimers = 0;
    std::string tip = "unset";
    bool customPointer = false;
    std::vector<std::string> buttons;  // "string colour enabled"

    int CurrentTask() override { return task; }
    void CallTaskHelp() override { ++helps; }
    void ShowTip(const std::string& text) override { tip = text; }
    void SetCustomPointer(bool custom) override { customPointer = custom; }
    void SetStringButton(int string, uint32_t colour, bool enabled) override {
        buttons.push_back(std::to_string(string) + " " + std::to_string(colour) + " " +
                          (enabled ? "on" : "off"));
    }
    void StartPegTimer() override { ++pegTimers; }
};

// Builds a complete fretboard with no window. The declaration order is also the construction
// order: chords needs filer, and model needs both. Notes on the frets are counted in semitones
// with A as 1, so the open low E is 8, the A string 13 and the D string 18; a fretted note is the
// open note plus the fret.
class FretboardModelTest : public ::testing::Test {
  protected:
    FretboardModelTest() : chords(filer), model(chords, filer) {
        filer.ReadChordTypeFile(ProgramFile("\\Chords.INI"));
        model.SetListener(&recorder);
        // The fixture guitar at scale 1: columns 50 twips apart, strings 40 apart.
        model.ApplyLayout(ComputeLayout(test::SmallGuitarInput()));
        model.FillFretboardWithNotes();
        // Leaves the strings unfretted with Mute at -1, the state that several tests expect to
        // find unchanged.
        model.InitialiseStringsSilent(-1);
    }

    void CMajor() {
        // Counting from A as 1 makes C 4; fret 3 on the A string gives 13 + 3 = 16, the same note
        // an octave higher.
        chords.SetRoot(4);  // C
        chords.Subscript = 0;
        chords.SetNotes();
    }

    // The frets whose marker on string i shows.
    std::set<int> VisibleFrets(int i) const {
        std::set<int> frets;
        for (int j = 0; j <= 14; ++j) {
            if (model.Marker(FretboardModel::ShapeFromFretString(j, i)).visible) frets.insert(j);
        }
        return frets;
    }

    // Aims at the centre of the marker as drawn, even when it is hidden. The hit test uses the
    // separate position table, so pointing at a hidden marker shows whether that table was cleared
    // as well.
    void PointAt(int fret, int string) {
        const MarkerLook& m = model.Marker(FretboardModel::ShapeFromFretString(fret, string));
        model.PointerMove(m.left + m.size / 2, m.top + m.size / 2);
    }

    test::TestHome home;
    ChordFiler filer;
    ChordObject chords;
    FretboardModel model;
    Recorder recorder;
};

TEST_F(FretboardModelTest, CMajorOnTheLowEStringShowsFretsZeroThreeEightAndTwelve) {
    CMajor();
    model.SeeChordNotes(true);
    // Open E is 8, so fret 3 gives 11 (G), fret 8 gives 16 (C) and fret 12 gives 20 (E again).
    EXPECT_EQ(VisibleFrets(1), (std::set<int>{0, 3, 8, 12}));
    // The root is colour 1, then the chord's other notes in order: E green, G red, C yellow.
    EXPECT_EQ(model.Marker(0).borderColour, kGreen);
    // On string 1 the shape number equals the fret, so Marker(12) is the E at fret 12.
    EXPECT_EQ(model.Marker(12).borderColour, kGreen);
    EXPECT_EQ(model.Marker(3).borderColour, kRed);
    EXPECT_EQ(model.Marker(8).borderColour, kYellow);
    EXPECT_FALSE(model.Marker(8).solid);
    EXPECT_EQ(model.Marker(8).borderWidth, 2);
    // The B string: C at 1 and 13, E at 5, G at 8.
    EXPECT_EQ(VisibleFrets(5), (std::set<int>{1, 5, 8, 13}));
    // Hidden candidates still get their place in the table.
    model.SeeChordNotes(false);
    EXPECT_TRUE(VisibleFrets(1).empty());
    // In the table, index 0 of a fret holds the column's left edge and indices 1 to 6 hold the
    // marker tops of the strings.
    EXPECT_EQ(model.Positions().Get(8, 1), model.Marker(8).top);
}

TEST_F(FretboardModelTest, CapoThreeShowsNothingBelowTheCapoAndNoSecondOctaveAtIt) {
    CMajor();
    model.SetCapoFretPosition(3);
    model.SeeChordNotes(true);
    for (int i = 1; i <= 6; ++i) {
        for (int j : VisibleFrets(i)) EXPECT_GE(j, 3) << "string " << i;
    }
    // Low E at the capo sounds G: fret 3 only, never 15; then C at 8, E at 12.
    EXPECT_EQ(VisibleFrets(1), (std::set<int>{3, 8, 12}));
    // With capo 2 a note on the capo fret is repeated 12 frets up.
    model.CancelChordNotes();
    model.SetCapoFretPosition(2);
    model.SeeChordNotes(true);
    // The open D string is 18: fret 2 gives 20 (E), 5 gives 23 (G), 10 gives 28 (C) and 14 gives
    // 32 (E). The last is the capo note 12 frets up; with the capo at 3 it would fall on 15,
    // beyond the last fret.
    EXPECT_EQ(VisibleFrets(3), (std::set<int>{2, 5, 10, 14}));  // D string: E G C E
    EXPECT_TRUE(model.CapoBarVisible());
    EXPECT_EQ(model.CapoBar().left, model.Marker(2).left);
}

TEST_F(FretboardModelTest, CancelChordNotesHidesAndMakesThemUnreachable) {
    CMajor();
    model.SeeChordNotes(true);
    model.CancelChordNotes();
    EXPECT_TRUE(VisibleFrets(1).empty());
    // A position of minus one marker width spans from -width to 0, and the edges do not count, so
    // no point inside the window can hit it. The column's own entry is moved away too.
    EXPECT_EQ(model.Positions().Get(8, 1), -model.ShapeWidth());
    EXPECT_EQ(model.Positions().Get(8, 0), -model.ShapeWidth());
    PointAt(8, 1);
    EXPECT_FALSE(model.LastHit().Hit());
    EXPECT_EQ(recorder.tip, "");
}

TEST_F(FretboardModelTest, SeeAllNotesShowsWhiteRingsFromTheCapoOn) {
    model.SetCapoFretPosition(2);
    // -1 shows the rings and 0 hides them, here and in the later tests.
    model.SeeAllNotes(-1);
    for (int i = 1; i <= 6; ++i) {
        std::set<int> all;
        for (int j = 2; j <= 14; ++j) all.insert(j);
        EXPECT_EQ(VisibleFrets(i), all);
    }
    EXPECT_EQ(model.Marker(FretboardModel::ShapeFromFretString(7, 4)).borderColour, kWhite);
    model.SeeAllNotes(0);
    for (int i = 1; i <= 6; ++i) EXPECT_TRUE(VisibleFrets(i).empty());
    // Hiding must also take the marker out of the hit table, not just switch off its drawing.
    EXPECT_EQ(model.Positions().Get(5, 3), -model.ShapeWidth());
}

TEST_F(FretboardModelTest, LeftClickFretsTheStringAndRightClickLeavesItOpen) {
    CMajor();
    model.SeeChordNotes(true);
    // PointerMove stores the hit and MouseDown acts on it without coordinates of its own. Both
    // clicks below therefore use this one call.
    PointAt(3, 2);  // C on the A string
    EXPECT_TRUE(model.LastHit().Hit());
    EXPECT_EQ(recorder.tip, Text(107));
    EXPECT_TRUE(recorder.customPointer);
    // Drops the calls made during setup, so the comparison below sees only what the click sent.
    recorder.buttons.clear();
    model.MouseDown(true);

    // dot and rec are references, so after the second click they show the new state without being
    // fetched again.
    const MarkerLook& dot = model.Marker(FretboardModel::ShapeFromFretString(3, 2));
    EXPECT_TRUE(dot.solid);
    EXPECT_TRUE(dot.visible);
    EXPECT_EQ(dot.borderWidth, 2);
    // The other shown markers of the string thin to width 1.
    EXPECT_EQ(model.Marker(FretboardModel::ShapeFromFretString(7, 2)).borderWidth, 1);
    const ChordRecord& rec = chords.Current();
    EXPECT_EQ(rec.Note[2], 13 + 3);
    EXPECT_EQ(rec.Fret[2], 3);
    // Mute is 0 for a fretted string, -1 for an open one and -2 for a muted one.
    EXPECT_EQ(rec.Mute[2], 0);
    EXPECT_EQ(rec.Interval[2], 1);  // the root
    EXPECT_EQ(model.LetterCaption(2), "C");
    EXPECT_EQ(recorder.buttons, (std::vector<std::string>{"2 " + std::to_string(kYellow) + " on"}));
    EXPECT_EQ(recorder.helps, 1);

    recorder.buttons.clear();
    // The right click undoes the fretting: the note falls back to the open 13, the letter to A,
    // and the thinned rings of the string return to width 2.
    model.MouseDown(false);
    EXPECT_FALSE(dot.solid);
    EXPECT_EQ(dot.borderWidth, 2);
    EXPECT_EQ(model.Marker(FretboardModel::ShapeFromFretString(7, 2)).borderWidth, 2);
    EXPECT_EQ(rec.Note[2], 13);
    EXPECT_EQ(rec.Fret[2], 0);
    EXPECT_EQ(rec.Mute[2], -1);
    EXPECT_EQ(model.LetterCaption(2), "A");
    // An open string's button is grey and disabled, while a fretted one takes the colour of its
    // note.
    EXPECT_EQ(recorder.buttons, (std::vector<std::string>{"2 " + std::to_string(kGrey) + " off"}));
    EXPECT_EQ(recorder.helps, 2);
}

TEST_F(FretboardModelTest, ASelectedNoteOnTheCapoFretIsBlack) {
    model.SetCapoFretPosition(3);
    model.SeeAllNotes(-1);
    PointAt(3, 1);
    EXPECT_EQ(recorder.tip, Text(107));  // fret 0 alone gives text 108, not the capo fret
    model.MouseDown(true);
    EXPECT_EQ(model.Marker(3).fillColour, Rgb(0, 0, 0));
    EXPECT_EQ(chords.Current().Note[1], 8 + 3);
    // Fret 0 has no marker with the capo at 3, so the earlier hit on fret 3 must be cleared and
    // not kept.
    PointAt(0, 1);  // below the capo: no marker there
    EXPECT_FALSE(model.LastHit().Hit());
}

TEST_F(FretboardModelTest, LetterClicksMuteAndIncludeTheString) {
    model.SeeAllNotes(-1);
    model.LetterHover(6);
    EXPECT_EQ(recorder.tip, Text(110));
    // True stands for the left button, which mutes; the right button below brings the string back
    // as open. The hover tip follows the state: 110 while the string sounds and 109 once it is
    // muted.
    model.LetterClick(6, true);
    EXPECT_EQ(model.LetterCaption(6), "X");
    EXPECT_EQ(chords.Current().Mute[6], -2);
    EXPECT_EQ(recorder.buttons.back(), "6 " + std::to_string(kGrey) + " off");
    model.LetterHover(6);
    EXPECT_EQ(recorder.tip, Text(109));
    // A muted string cannot be fretted by a click on its marker.
    EXPECT_EQ(recorder.helps, 1);
    model.LetterClick(6, false);
    EXPECT_EQ(model.LetterCaption(6), "E");
    EXPECT_EQ(chords.Current().Mute[6], -1);
    EXPECT_EQ(recorder.helps, 2);
}

TEST_F(FretboardModelTest, StandardAndStoredChordsTasksIgnoreThePointer) {
    model.SeeAllNotes(-1);
    for (int task : {1, 4}) {
        recorder.task = task;
        // Reset in each round, so a tip that arrives under task 4 is not hidden by what task 1
        // left behind.
        recorder.tip = "unset";
        PointAt(5, 3);
        model.MouseDown(true);
        model.LetterClick(3, true);
        EXPECT_EQ(recorder.tip, "unset");
        EXPECT_EQ(chords.Current().Mute[3], -1);
        EXPECT_EQ(recorder.helps, 0);
    }
}

TEST_F(FretboardModelTest, AutoHoldStringShowsTheRecordsFrets) {
    CMajor();
    // Index 0 is unused because strings count from 1, and -1 marks the muted string. The loop
    // turns it into Mute -2 with Fret 0, since the record keeps muting apart from the fret number.
    const int frets[7] = {0, -1, 3, 2, 0, 1, 0};  // x 3 2 0 1 0
    for (int i = 1; i <= 6; ++i) {
        chords.Current().Mute[i] = frets[i] < 0 ? -2 : 0;
        chords.Current().Fret[i] = static_cast<int16_t>(std::max(frets[i], 0));
    }
    // Places the chord's markers but leaves them hidden, so each ring found afterwards was shown
    // by AutoHoldString.
    model.SeeChordNotes(false);
    model.AutoHoldString(0);
    EXPECT_EQ(model.LetterCaption(1), "X");
    for (int i = 2; i <= 6; ++i) {
        EXPECT_EQ(VisibleFrets(i), (std::set<int>{frets[i]})) << i;
        EXPECT_TRUE(model.Marker(FretboardModel::ShapeFromFretString(frets[i], i)).solid);
    }
    EXPECT_EQ(model.LetterCaption(2), "C");
    EXPECT_EQ(model.LetterCaption(3), "E");
    // Intervals count semitones with the root as 1: E is 20, the C below it is 16, so 20 - 16 + 1
    // = 5.
    EXPECT_EQ(chords.Current().Interval[3], 5);  // E is the major third
}

TEST_F(FretboardModelTest, PegsRetuneAndAlwaysHandTheTurnOn) {
    // Spinning down raises the open note, here from 13 to 14, and spinning up lowers it.
    model.PegSpinDown(2);
    EXPECT_EQ(model.OpenString(2), 14);
    EXPECT_EQ(model.TuningPeg(), 2);
    model.SetOpenString(4, 1);
    model.PegSpinUp(4);
    EXPECT_EQ(model.OpenString(4), 1);  // never below 1
    EXPECT_EQ(model.TuningPeg(), 4);
    // Both turns count, although the second left the string at 1.
    EXPECT_EQ(recorder.pegTimers, 2);
    // The fret notes are stored, so they have to be filled again after a retune: 14 open gives 14
    // + 14 = 28 at the last fret.
    model.FillFretboardWithNotes();
    EXPECT_EQ(model.FretNote(0, 2), 14);
    EXPECT_EQ(model.FretNote(14, 2), 28);
}

TEST_F(FretboardModelTest, ClicksFollowTheRingsWhenTheGuitarIsRebuiltAtAnotherSizeOrHand) {
    model.SeeAllNotes(-1);
    struct Case {
        double scale;
        int16_t hand;
    };
    // The same model goes through all three cases, so each rebuild starts from the size and hand
    // of the one before.
    for (Case c : {Case{2.5, 1}, Case{1.5, -1}, Case{1.0, 1}}) {
        SCOPED_TRACE(std::to_string(c.scale) + " hand " + std::to_string(c.hand));
        const FretboardLayout layout = ComputeLayout(test::SmallGuitarInput(c.scale, 1.0, c.hand));
        model.ApplyLayout(layout);
        // The oracle: a fretboard built at this size from the start.
        FretboardModel fresh(chords, filer);
        // fresh is given no listener, so the pointer moves below must work without one.
        fresh.ApplyLayout(layout);
        fresh.FillFretboardWithNotes();
        fresh.InitialiseStringsSilent(-1);
        fresh.SeeAllNotes(-1);
        int hits = 0;
        for (int i = 1; i <= 6; ++i) {
            for (int j = 0; j <= 14; ++j) {
                const MarkerLook& m = model.Marker(FretboardModel::ShapeFromFretString(j, i));
                model.PointerMove(m.left + m.size / 2, m.top + m.size / 2);
                fresh.PointerMove(m.left + m.size / 2, m.top + m.size / 2);
                // Both models must agree on each of the 90 places, misses included.
                ASSERT_EQ(model.LastHit().Hit(), fresh.LastHit().Hit()) << j << "/" << i;
                EXPECT_EQ(model.LastHit().fret, fresh.LastHit().fret) << j << "/" << i;
                EXPECT_EQ(model.LastHit().string, fresh.LastHit().string) << j << "/" << i;
                hits += model.LastHit().Hit() && model.LastHit().fret == j && model.LastHit().string == i;
            }
        }
        // Without this count the comparison would also pass if both models missed everywhere.
        EXPECT_GT(hits, 60);  // most rings are hit where they are drawn
        PointAt(5, 3);
        EXPECT_EQ(model.LastHit().fret, 5);
        EXPECT_EQ(model.LastHit().string, 3);
    }
}

TEST_F(FretboardModelTest, HiddenMarkersStayOutOfReachWhenTheMarkersGrow) {
    model.SeeAllNotes(0);
    model.ApplyLayout(ComputeLayout(test::SmallGuitarInput(3.0)));
    // The hidden position has to follow the marker width. An old -50 with markers grown to 150
    // would span from -50 to 100, and the pointer at 1,1 would hit a ring that is not shown.
    EXPECT_EQ(model.Positions().Get(5, 3), -model.ShapeWidth());
    model.PointerMove(1, 1);
    EXPECT_FALSE(model.LastHit().Hit());
    PointAt(5, 3);
    EXPECT_FALSE(model.LastHit().Hit());
}

}  // namespace
}  // namespace tonevane
