// The tuner and the capo without windows: presets through the tuning list, the Standard chords
// question, stored chords locking tuning and capo, peg reports, the repeat rate and the repeated
// note, the capo arrows in both hands, and what finishing leaves selected. The fretboard is the
// real window-free model over a small fixture guitar; the windows around it are plain state.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "SmallGuitar.h"
#include "base/CommandCodes.h"
#include "base/Dialogs.h"
#include "base/ProgramFolder.h"
#include "base/ScriptedDialogs.h"
#include "base/StringTable.h"
#include "frame/AppContext.h"
#include "frame/MainWindowPort.h"
#include "guidance/ExpertClass.h"
#include "guitar/FretboardLayout.h"
#include "guitar/FretboardModel.h"
#include "guitar/GuitarGeometry.h"
#include "guitar/GuitarTuning.h"
#include "guitar/TunerControls.h"
#include "guitar/TunerHost.h"
#include "music/ChordFiler.h"
#include "music/ChordObject.h"
#include "music/NoteNumber.h"
#include "music/TuningPresets.h"
#include "sequencer/SequenceClass.h"
#include "support/TestHome.h"

namespace tonevane {
namespace {

using Strings = std::array<int16_t, 6>;

// Each override keeps only the last value it was given. The flags start true, so a false after
// OpenTuner can only come from a call, and a true after Finish shows that the choice was given
// back.
struct FakeGui : MainWindowPort {
    bool taskChoice = true, fileChoice = true, openPrint = true, chordButtons = true, setup = true,
         chordChoice = true, rootChoice = true;
    int positioned = 0;
    std::string tip;
    void ShowTip(const std::string& text) override { tip = text; }
    void EnableTaskChoice(bool on) override { taskChoice = on; }
    void EnableFileChoice(bool on) override { fileChoice = on; }
    void EnableOpenPrint(bool on) override { openPrint = on; }
    void ShowAllChordButtons(bool on) override { chordButtons = on; }
    void EnableSetup(bool on) override { setup = on; }
    void EnableChordChoice(bool on) override { chordChoice = on; }
    void EnableRootChoice(bool on) override { rootChoice = on; }
    void VisibleControls(bool, bool, bool, bool, int16_t) override {}
    void PositionGuitar() override { ++positioned; }
};

// Keeps the last text alone, so a test that compares `shown` with two joined texts also checks
// that both arrived in a single call.
struct FakeTutorial : TutorialView {
    std::string shown;
    int context = 0;
    void ShowTutorial(const std::string& text) override { shown = text; }
    void SetHelpContext(int16_t c, bool) override { context = c; }
};

// The windows as plain state, over the real fretboard model.
class FakeWindows : public TunerHost {
  public:
    // Holds references and owns neither object, so both must outlive the windows. The model gets
    // its layout, notes and strings here because the tests read markers and open strings from it
    // without any real window.
    FakeWindows(ChordObject& chords, FretboardModel& model) : chords(chords), model(model) {
        model.ApplyLayout(ComputeLayout(test::SmallGuitarInput()));
        model.FillFretboardWithNotes();
        model.InitialiseStringsSilent(-1);
    }

    // The window's side of a string button click: the note of a press, then the tuner.
    void Click(int index, bool pressed) {
        // A click that changes nothing ends here. This also stops the nesting when the tuner,
        // called from one click, clicks buttons itself through ClickStringButton.
        if (buttonDown[index] == pressed) return;
        buttonDown[index] = pressed;
        // Buttons count from 0 and strings from 1. Only a press plays here, since the note-off
        // comes from the tuner. The new note is therefore logged before the old one stops:
        // pressing button 0 with capo 2 gives "on 10", then "off 34".
        if (pressed) PlayNote(chords.Note(index + 1), true);
        if (controls) controls->StringButtonClicked(index, pressed);
    }

    // The marker of string s at the capo fret is shown.
    bool MarkerShown(int s) const {
        // A marker belongs to a fret and a string, so the capo is read on each call. After a capo
        // move the same string is looked up at another shape.
        const int capo = model.CapoFretPosition();
        return model.Marker(FretboardModel::ShapeFromFretString(capo, s)).visible;
    }

    // Slots 0 to 5 hold strings 1 to 6. The model's entry 7 is the position in the tuning list,
    // not a note, and is left out; the tests check it separately.
    Strings Open() const {
        Strings s{};
        for (int i = 1; i <= 6; ++i) s[i - 1] = model.OpenString(i);
        return s;
    }

    void EnablePegs(bool on) override { pegs = on; }
    void FretboardToFront(bool front) override { fretboardFront = front; }
    void MinimiseFretboard(bool m) override { fretboardMinimised = m; }
    void EnableSequencerWindow(bool on) override { sequencerEnabled = on; }
    void SequencerToFront(bool front) override { sequencerFront = front; }
    // Indexes are used as they come: 1 to 6 for the strings and 7 for the list position. at()
    // throws on an index outside the eight slots, so a wrong one fails the test instead of reading
    // stray memory.
    int16_t SavedTuning(int i) const override { return saved.at(i); }
    void SetSavedTuning(int i, int16_t v) override { saved.at(i) = v; }
    int TuningListIndex() const override { return listIndex; }
    // An index outside the presets gives an empty text, which covers the -1 that the list starts
    // with.
    std::string TuningListText(int i) const override {
        return i >= 0 && i < kTuningPresetCount ? TuningPresets()[i].ListText : "";
    }
    // A change made by code runs Combo1Click just as a user's pick does. The index is stored first
    // because the handler reads it back through TuningListIndex. When the tuner refuses a pick and
    // restores the old entry, a second Combo1Click runs nested inside the first.
    void SetTuningListIndex(int i) override {
        listIndex = i;
        if (controls) controls->Combo1Click();
    }
    // A user's pick in the list.
    void Pick(int i) { SetTuningListIndex(i); }
    void SetCapoDisplay(const std::string& t) override { capoDisplay = t; }
    void SetStandardPanelCaption(const std::string& t) override { standardCaption = t; }
    void ShowStandardPanel() override {}
    void SetWindowTitle(const std::string& t) override { title = t; }
    void SetTuningDescription(const std::string& d) override { description = d; }
    void ShowTunerPanel(bool shown) override { panelShown = shown; }
    void SetFloodPercent(int p) override { flood = p; }
    void SelectTab(int t) override { tab = t; }
    void ProcessEvents() override {}
    void ClickStringButton(int index, bool pressed) override { Click(index, pressed); }
    // Changes the button's state without going through Click, so no note is played and
    // StringButtonClicked is not called.
    void SetStringButtonQuietly(int index, bool pressed) override { buttonDown[index] = pressed; }
    bool StringButtonDown(int index) const override { return buttonDown[index]; }
    void SetStringHighlight(int index, bool on) override { highlight[index] = on; }
    void StopStrumming() override { ++strumStops; }
    // Notes on and off share one list, so a test can check their order as well as their numbers.
    void PlayNote(int note, bool on) override {
        notes.push_back((on ? "on " : "off ") + std::to_string(note));
    }
    // Only counts the starts. Nothing fires by itself here, so a test has to call Timer1Tick to
    // run what the timer would do.
    void StartTimer1() override { ++timer1Starts; }
    void StartTimer2(int ms) override { timer2 = ms; }
    void StopTimer2() override { timer2 = 0; }
    // A new interval applies only to a running timer. A stopped one stays at 0, so changing the
    // rate cannot start the repeat.
    void SetTimer2Interval(int ms) override {
        if (timer2 > 0) timer2 = ms;
    }

    ChordObject& chords;
    FretboardModel& model;
    // Not owned, and null until the fixture has built TunerControls, which itself needs the
    // windows first. Click and SetTuningListIndex test for null for this reason.
    TunerControls* controls = nullptr;
    // Eight slots let strings 1 to 6 and the list position at 7 be used without shifting the
    // index.
    std::array<int16_t, 8> saved{};
    int listIndex = -1;
    // The window flags start at the opposite of what opening the tuner must set, so a call that
    // never came shows up in the tests.
    bool pegs = false, panelShown = false, fretboardFront = true;
    bool fretboardMinimised = true, sequencerEnabled = true, sequencerFront = true;
    std::string capoDisplay, standardCaption, title, description;
    // The -1 in `flood` and `tab` means that no call has come yet; a test uses it to show that
    // finishing did not select a tab.
    int flood = -1, tab = -1, strumStops = 0, timer1Starts = 0;
    int timer2 = 0;  // ms until the next tick; 0 = stopped
    std::array<bool, 6> buttonDown{}, highlight{};
    std::vector<std::string> notes;
};

class TunerTest : public ::testing::Test {
  protected:
    // The order matters: the factories come first, then the windows over the context's objects,
    // then the controls over the windows. The back pointer is set before Standard is selected,
    // because without it the list change would not reach Combo1Click.
    TunerTest() {
        ctx.SetFactory<ChordFiler>([] {
            auto f = std::make_unique<ChordFiler>();
            f->ReadChordTypeFile(ProgramFile("\\Chords.INI"));
            return f;
        });
        // The callback looks the chord object up when it runs, not when the sequence is built. The
        // chord object's own factory asks for the sequence, so fetching it here at once would make
        // the two wait on each other.
        ctx.SetFactory<SequenceClass>([this] {
            return std::make_unique<SequenceClass>(
                [this](std::int16_t n) { ctx.Get<ChordObject>().Selection = n; });
        });
        // The chord object gets a plain pointer to the context's sequence, the same object the
        // tests reach through ctx, so both must live in the same context.
        ctx.SetFactory<ChordObject>([this] {
            auto c = std::make_unique<ChordObject>(ctx.Get<ChordFiler>());
            c->SetCurrentCell(&ctx.Get<SequenceClass>());
            return c;
        });
        ctx.SetGui(&gui);
        ctx.Get<ExpertClass>().SetView(&tutorial);
        ctx.SetFactory<FretboardModel>([this] {
            return std::make_unique<FretboardModel>(ctx.Get<ChordObject>(), ctx.Get<ChordFiler>());
        });
        // The windows share the context's own chord object and fretboard model, so what the tuner
        // changes there is what Open, MarkerShown and SolidAtCapo read.
        windows = std::make_unique<FakeWindows>(ctx.Get<ChordObject>(), ctx.Get<FretboardModel>());
        controls = std::make_unique<TunerControls>(ctx, *windows);
        windows->controls = controls.get();
        // Start-up: the list filled, then "Standard" chosen; the guitar laid out releases the
        // tuner; the first task is entered.
        controls->SelectStandardTuning();
        // Afterwards the context holds no GuitarTuning, which the first test checks. Each test
        // thus starts with the tuner closed.
        controls->ReleaseTuner();
        ctx.Dispatcher().CurrentTaskNumber = kTaskDesigner;
    }
    // The controls refer to both the context and the windows, so they go first. `gui` is declared
    // after `ctx` and is destroyed before it, so the context has to drop its pointer here.
    ~TunerTest() override {
        controls.reset();
        ctx.SetGui(nullptr);
    }

    std::string Calls() const { return dialogs.CallsText(); }

    // Which strings show a solid dot at the capo fret.
    std::vector<int> SolidAtCapo() const {
        // Returns the strings in rising order, so a test can compare the whole list at once. A
        // marker counts only when it is both visible and solid, which leaves out hidden dots
        // whatever their look.
        std::vector<int> strings;
        const int capo = windows->model.CapoFretPosition();
        for (int i = 1; i <= 6; ++i) {
            const MarkerLook& m =
                windows->model.Marker(FretboardModel::ShapeFromFretString(capo, i));
            if (m.visible && m.solid) strings.push_back(i);
        }
        return strings;
    }

    test::TestHome home;
    ScriptedDialogs dialogs;
    // Declared after `dialogs`, which it refers to: members are built in this order and destroyed
    // in reverse, so the scripted dialogs outlive the service.
    ScopedDialogService scoped{dialogs};
    AppContext ctx;
    FakeGui gui;
    FakeTutorial tutorial;
    std::unique_ptr<FakeWindows> windows;
    std::unique_ptr<TunerControls> controls;
};

// Note numbers in semitones, lowest string first. Low E is 8, A five semitones higher is 13, and
// high E is 32, two octaves (24) above the low one.
constexpr Strings kStandard = {8, 13, 18, 23, 27, 32};

TEST_F(TunerTest, StartUpChoosesStandardAndTitlesTheWindow) {
    EXPECT_EQ(windows->Open(), kStandard);
    // Entry 7 is the position in the tuning list, and Standard is 0. The model and the saved
    // settings must agree on it.
    EXPECT_EQ(windows->model.OpenString(7), 0);
    EXPECT_EQ(windows->saved[7], 0);
    EXPECT_EQ(windows->title, "TONEVANE - Untitled sequence - Standard tuning - E A D G B E");
    EXPECT_EQ(windows->description, "Standard tuning - E A D G B E");
    // The text is padded with 23 spaces to 30 characters, so the comparison fails if the padding
    // changes.
    EXPECT_EQ(windows->capoDisplay, std::string("No Capo") + std::string(23, ' '));
    EXPECT_FALSE(windows->pegs);
    EXPECT_FALSE(ctx.Has<GuitarTuning>());
}

TEST_F(TunerTest, EveryPresetSetsItsStringsAndItsPosition) {
    controls->OpenTuner();
    struct Case {
        int position;
        Strings strings;
        const char* names;
    };
    // Each row gives the list position, the note numbers and the names expected in the texts. In
    // row 2, 6, 11, 18, 23, 27, 30 read D G D G B D. Positions 1 (Custom) and 5 ('D' modal) have
    // tests of their own.
    const Case cases[] = {
        {4, {6, 13, 18, 23, 27, 32}, "D A D G B E"},  // Dropped 'D': only string 1 lower
        {2, {6, 11, 18, 23, 27, 30}, "D G D G B D"}, {3, {6, 13, 18, 22, 25, 30}, "D A D F# A D"},
        {6, {4, 11, 16, 23, 28, 32}, "C G C G C E"}, {7, {8, 13, 17, 20, 25, 32}, "E A C# E A E"},
        {8, {6, 13, 18, 21, 25, 30}, "D A D F A D"}, {0, {8, 13, 18, 23, 27, 32}, "E A D G B E"},
    };
    // The tuner stays open throughout, so each preset starts from the strings of the one before.
    // The lowest string goes 6, 6, 6, 4, 8, 6, 8, and a preset that left a string alone would fail
    // on a later row.
    for (const Case& c : cases) {
        windows->Pick(c.position);
        SCOPED_TRACE(TuningPresets()[c.position].ListText);
        EXPECT_EQ(windows->Open(), c.strings);
        EXPECT_EQ(windows->model.OpenString(7), c.position);
        EXPECT_EQ(windows->saved[7], c.position);
        for (int i = 1; i <= 6; ++i) EXPECT_EQ(windows->saved[i], c.strings[i - 1]);
        EXPECT_EQ(windows->description,
                  std::string(TuningPresets()[c.position].ListText) + " tuning - " + c.names);
        // The capo is at fret 0, so the caption starts with "No Capo". With the capo on, another
        // test expects "Capo on fret 2" in its place.
        EXPECT_EQ(windows->standardCaption, std::string("No Capo / ") +
                                                TuningPresets()[c.position].ListText +
                                                " tuning - " + c.names);
        EXPECT_FALSE(windows->pegs);
    }
    EXPECT_EQ(Calls(), "") << "no question outside the Standard chords task";
}

TEST_F(TunerTest, CustomRightAfterStartUpKeepsTheStandardNotes) {
    // The tuner is still closed at this pick. The notes and title follow the choice, but the pegs
    // stay locked until Custom is picked again with the tuner open.
    windows->Pick(kCustomTuning);
    EXPECT_EQ(windows->Open(), kStandard);
    EXPECT_FALSE(windows->pegs) << "the pegs turn only inside the tuner";
    EXPECT_EQ(windows->title, "TONEVANE - Untitled sequence - Custom tuning - E A D G B E");

    controls->OpenTuner();
    windows->Pick(kCustomTuning);
    EXPECT_EQ(windows->Open(), kStandard);
    EXPECT_TRUE(windows->pegs);
    // rfind from position 0 can match only at the very start, so this checks that the text begins
    // with Text(38) and allows more to follow.
    EXPECT_EQ(tutorial.shown.rfind(Text(38), 0), 0u) << tutorial.shown;

    // The preset half records Custom as position 1 and keeps the notes.
    controls->Tuner().FillPresetTuning(kCustomTuning);
    EXPECT_EQ(windows->Open(), kStandard);
    EXPECT_EQ(windows->model.OpenString(7), 1);
    EXPECT_EQ(windows->saved[7], 1);
}

TEST_F(TunerTest, DModalShowsTheOpenStringsAsSolidDotsAndRollsTheTunerTips) {
    controls->OpenTuner();
    EXPECT_TRUE(ctx.Dispatcher().TuningFlag);
    EXPECT_TRUE(windows->panelShown);
    EXPECT_EQ(ctx.Get<ExpertClass>().HelpContext(), kHelpTuner);
    EXPECT_FALSE(gui.taskChoice);
    EXPECT_FALSE(gui.setup);

    windows->Pick(5);
    EXPECT_EQ(windows->Open(), (Strings{6, 13, 18, 23, 25, 30}));
    EXPECT_EQ(windows->title, "TONEVANE - Untitled sequence - 'D' modal tuning - D A D G A D");
    EXPECT_FALSE(windows->pegs);
    EXPECT_EQ(SolidAtCapo(), (std::vector<int>{1, 2, 3, 4, 5, 6}));
    for (int i = 1; i <= 6; ++i)
        EXPECT_EQ(ctx.Get<ChordObject>().Note(i), windows->model.OpenString(i));
    // D, A and G make a chord: the open-string remark is ready for the peg advice.
    EXPECT_EQ(controls->Tuner().OpenStringRemark(), Text(273));
    EXPECT_EQ(tutorial.shown, Text(37) + Text(40));

    // With capo 2 the dots move to fret 2 and the texts name the capo.
    controls->Spin1SpinUp();
    controls->Spin1SpinUp();
    // Each arrow press starts the timer, but one tick is enough for both. The capo position moves
    // with the press itself, as the arrow test shows without any tick.
    EXPECT_EQ(windows->timer1Starts, 2);
    controls->Timer1Tick();
    EXPECT_EQ(windows->model.CapoFretPosition(), 2);
    EXPECT_TRUE(windows->model.CapoBarVisible());
    EXPECT_EQ(windows->capoDisplay, "Fret 2");
    EXPECT_EQ(windows->standardCaption, "Capo on fret 2 / 'D' modal tuning - D A D G A D");
    EXPECT_EQ(SolidAtCapo(), (std::vector<int>{1, 2, 3, 4, 5, 6}));
    // The open string 30 plus two frets gives 32, so the working chord holds the fretted notes and
    // not the open ones.
    EXPECT_EQ(ctx.Get<ChordObject>().Note(6), 32);
    EXPECT_EQ(tutorial.shown.rfind(Text(39), 0), 0u) << tutorial.shown;
}

TEST_F(TunerTest, StandardChordsAsksBeforeANonStandardPreset) {
    ctx.Dispatcher().CurrentTaskNumber = kTaskStandard;
    controls->OpenTuner();
    // The log writes a line break as a backslash and an n, hence the doubled backslash. The number
    // of the answer follows the arrow: 7 for No, 6 for Yes.
    const std::string question =
        "MsgBox 52 \"" + Text(58) + "\" \"" + Text(63) + "\\n" + Text(64) + "\" help=0 -> ";

    // No: back to Standard, the strings untouched.
    dialogs.AnswerMsgBox(kAnswerNo);
    // The question comes up inside this call, so its answer has to be queued beforehand.
    windows->Pick(2);
    EXPECT_EQ(Calls(), question + "7");
    EXPECT_EQ(windows->listIndex, 0);
    EXPECT_EQ(windows->Open(), kStandard);
    EXPECT_EQ(controls->Tuner().RememberedTask(), kTaskStandard);
    // The log grows with each dialog. Without clearing it, the next comparison would still contain
    // the first question.
    dialogs.ClearCalls();

    // Yes: 'G' stays, and finishing moves to Designer chords.
    dialogs.AnswerMsgBox(kAnswerYes);
    windows->Pick(2);
    EXPECT_EQ(Calls(), question + "6");
    EXPECT_EQ(windows->listIndex, 2);
    EXPECT_EQ(windows->Open(), (Strings{6, 11, 18, 23, 27, 30}));
    // This has to be read before Finish, after which the context no longer holds the GuitarTuning.
    EXPECT_EQ(controls->Tuner().RememberedTask(), kTaskDesigner);

    controls->Finish();
    // Tabs count from 0 and tasks from 1, so the tab is the task number less one.
    EXPECT_EQ(windows->tab, kTaskDesigner - 1);
    EXPECT_EQ(windows->listIndex, 2);
    EXPECT_FALSE(ctx.Dispatcher().TuningFlag);
    EXPECT_FALSE(windows->panelShown);
    EXPECT_FALSE(ctx.Has<GuitarTuning>());
}

TEST_F(TunerTest, StoredChordsLockTheTuningAndTheCapo) {
    controls->OpenTuner();
    windows->Pick(3);  // 'D' before anything is stored
    ctx.Get<ChordObject>().SetCount(1);

    dialogs.AnswerMsgBox(kAnswerOk);
    windows->Pick(5);
    EXPECT_EQ(Calls(), "MsgBox 48 \"" + Text(58) + "\" \"" + Text(65) + "\" help=0 -> 1");
    // The list returns to the tuning in force, 3, and not to Standard.
    EXPECT_EQ(windows->listIndex, 3);
    EXPECT_EQ(windows->Open(), (Strings{6, 13, 18, 22, 25, 30}));
    dialogs.ClearCalls();

    // The arrows do not move the capo; the message names the capo in force.
    dialogs.AnswerMsgBox(kAnswerOk);
    controls->Spin1SpinUp();
    EXPECT_EQ(windows->model.CapoFretPosition(), 0);
    EXPECT_EQ(windows->timer1Starts, 1) << "the timer runs even when the capo did not move";
    controls->Timer1Tick();
    // The message is joined from three parts, of which the middle one depends on the capo:
    // Text(66) with no capo, Text(67) and the fret number with one.
    EXPECT_EQ(Calls(), "MsgBox 48 \"" + Text(58) + "\" \"" + Text(68) + Text(66) + Text(69) +
                           "\" help=0 -> 1");
    EXPECT_FALSE(windows->pegs);
    dialogs.AnswerMsgBox(kAnswerOk);
    windows->Pick(kCustomTuning);  // refused as well: the pegs would retune the stored chords
    EXPECT_EQ(windows->listIndex, 3);
    EXPECT_FALSE(windows->pegs);
}

TEST_F(TunerTest, TheCapoMessageNamesTheFretInForce) {
    controls->OpenTuner();
    for (int i = 0; i < 3; ++i) controls->Spin1SpinUp();
    controls->Timer1Tick();
    // Set only after the capo has reached fret 3, because a stored chord would have stopped the
    // three moves above.
    ctx.Get<ChordObject>().SetCount(2);
    dialogs.AnswerMsgBox(kAnswerOk);
    controls->Spin1SpinDown();
    controls->Timer1Tick();
    EXPECT_EQ(windows->model.CapoFretPosition(), 3);
    EXPECT_EQ(Calls(), "MsgBox 48 \"" + Text(58) + "\" \"" + Text(68) + Text(67) + "3" + Text(69) +
                           "\" help=0 -> 1");
}

TEST_F(TunerTest, CapoArrowsStayWithinTheFretsAndMirrorForTheLeftHand) {
    struct Case {
        int16_t hand;
        int16_t start;
        bool up;
        int16_t expected;
    };
    // Up moves the capo one fret higher for the right hand and one lower for the left, and the
    // result stays within 0 to 11. From fret 5, up gives 6 for hand 1 and 4 for hand -1; at the
    // ends the position simply stays.
    const Case cases[] = {
        {1, 0, true, 1},  {1, 0, false, 0},  {1, 11, true, 11},   {1, 11, false, 10},
        {-1, 0, true, 0}, {-1, 0, false, 1}, {-1, 11, false, 11}, {-1, 11, true, 10},
        {1, 5, true, 6},  {-1, 5, true, 4},
    };
    controls->OpenTuner();
    for (const Case& c : cases) {
        windows->model.SetOrientation(c.hand);
        windows->model.SetCapoFretPosition(c.start);
        c.up ? controls->Spin1SpinUp() : controls->Spin1SpinDown();
        EXPECT_EQ(windows->model.CapoFretPosition(), c.expected)
            << "hand " << c.hand << " from " << c.start << (c.up ? " up" : " down");
    }
}

TEST_F(TunerTest, PegReportsNameTheStringAsTheUserNumbersItAndFollowTheCapo) {
    controls->OpenTuner();
    windows->Pick(kCustomTuning);
    ASSERT_TRUE(windows->pegs);

    // Spinning a peg down raises the string: 8 becomes 9, E becomes F. The model counts from the
    // lowest string and the user from the highest, so model string 1 is reported as 7 - 1 = 6.
    windows->model.PegSpinDown(1);  // low E up a semitone
    // Called by hand after each peg move, because here nothing passes the model's change on to the
    // controls.
    controls->PegTurned();
    EXPECT_EQ(gui.tip, "You have tuned string 6 to F");
    EXPECT_EQ(windows->model.OpenString(1), 9);
    EXPECT_EQ(windows->title, "TONEVANE - Untitled sequence - Custom tuning - F A D G B E");
    // F A D G B E names no chord: the advice alone.
    EXPECT_EQ(tutorial.shown, Text(38));

    controls->Spin1SpinUp();
    controls->Spin1SpinUp();
    controls->Timer1Tick();
    windows->model.PegSpinUp(1);
    windows->model.PegSpinDown(1);
    controls->PegTurned();
    // The two turns cancel, so the string is still at 9, an open F. The capo adds two frets, and
    // the tip names the sounding note, 11, which is G.
    EXPECT_EQ(gui.tip, "You have tuned string 6 to G");

    windows->model.PegSpinUp(4);  // G down to F#, with the capo on 2: G#, named Ab
    controls->PegTurned();
    EXPECT_EQ(gui.tip, "You have tuned string 3 to Ab");
}

TEST_F(TunerTest, APegTurnToAnOpenChordSaysSoBeforeThePegAdvice) {
    controls->OpenTuner();
    windows->Pick(5);              // D A D G A D
    windows->Pick(kCustomTuning);  // the same notes, pegs free
    // The peg moves string 4 from 23 to 22. The chord is recognised from all six open strings, so
    // this one semitone is enough to complete it.
    windows->model.PegSpinUp(4);   // G down to F#: D A D F# A D, open D major
    controls->PegTurned();
    EXPECT_EQ(gui.tip, "You have tuned string 3 to F#");
    EXPECT_EQ(tutorial.shown, Text(273) + Text(38));
    EXPECT_EQ(ctx.Get<ChordObject>().Root(), 6) << "named on D";
}

TEST_F(TunerTest, RepeatRateSteps) {
    struct Case {
        int start;
        std::vector<bool> slower;  // true: spin down (slower), false: spin up (faster)
        std::vector<int> intervals;
    };
    // A step is 800 ms, held between 400 and 4800. Going slower, 4400 + 800 would be 5200 and
    // stops at 4800; going faster, 800 - 800 would be 0 and stops at 400.
    const Case cases[] = {
        {1200, {true, true, true, true, true}, {2000, 2800, 3600, 4400, 4800}},
        {1200, {false}, {400}},
        {1200, {false, false}, {400, 400}},
        {4800, {false, false, false, false, false, false}, {4000, 3200, 2400, 1600, 800, 400}},
        {4800, {true}, {4800}},
    };
    for (const Case& c : cases) {
        // Opening again must bring the interval back to 1200, whatever the previous case left. The
        // loop below then reaches 4800 in five slower steps, the last one cut short by the limit.
        controls->OpenTuner();
        EXPECT_EQ(controls->RepeatInterval(), 1200);
        EXPECT_EQ(windows->flood, 75);
        while (controls->RepeatInterval() < c.start) controls->Spin2SpinDown();
        int lastFlood = windows->flood;
        for (size_t k = 0; k < c.slower.size(); ++k) {
            c.slower[k] ? controls->Spin2SpinDown() : controls->Spin2SpinUp();
            EXPECT_EQ(controls->RepeatInterval(), c.intervals[k]) << "from " << c.start;
            const int interval = c.intervals[k];
            // The bar shows the rate as 100 - interval / 48: 1200 ms gives 75, 4800 gives 0, and
            // 400 gives 91.67, rounded to 92.
            EXPECT_EQ(windows->flood, int(std::lround(100 - interval / 48.0)));
            // The bar rises as the interval shrinks.
            if (!c.slower[k]) {
                // Equality is allowed because a faster step at the 400 ms limit changes neither
                // the interval nor the bar.
                EXPECT_GE(windows->flood, lastFlood);
            }
            lastFlood = windows->flood;
            EXPECT_EQ(windows->timer2, 1) << "the next phase starts at once";
        }
        controls->Finish();
    }
}

TEST_F(TunerTest, TheHighStringRepeatsOnAndOffAndCapoMovesSilenceTheNoteThatSounds) {
    controls->OpenTuner();
    // Opening released and pressed the high E button: its note sounded, the repeat begins.
    EXPECT_TRUE(windows->buttonDown[5]);
    EXPECT_EQ(windows->notes, (std::vector<std::string>{"on 32"}));
    // The press has already sounded the note, so the first tick, due after 1 ms, begins the rest
    // and not another note.
    EXPECT_EQ(windows->timer2, 1);
    EXPECT_EQ(windows->strumStops, 1);

    controls->Timer2Tick();  // rest
    EXPECT_EQ(windows->timer2, 300);
    EXPECT_FALSE(windows->MarkerShown(6));
    EXPECT_FALSE(windows->highlight[5]);
    EXPECT_EQ(windows->notes.back(), "off 32");
    controls->Timer2Tick();  // sounds for the repeat interval
    EXPECT_EQ(windows->timer2, 1200);
    EXPECT_TRUE(windows->MarkerShown(6));
    EXPECT_TRUE(windows->highlight[5]);
    EXPECT_EQ(windows->notes.back(), "on 32");

    // The capo moves twice while the note sounds: the note that goes off is the one that went on.
    controls->Spin1SpinUp();
    controls->Timer1Tick();
    controls->Spin1SpinUp();
    controls->Timer1Tick();
    windows->notes.clear();
    controls->Timer2Tick();
    controls->Timer2Tick();
    // The sounding note went on as 32, before the capo moved. Switching off the current 34 instead
    // would leave 32 sounding.
    EXPECT_EQ(windows->notes, (std::vector<std::string>{"off 32", "on 34"}));

    // Another string: the sounding note stops, the old button comes up, the new one repeats.
    windows->notes.clear();
    windows->Click(0, true);
    EXPECT_EQ(windows->notes, (std::vector<std::string>{"on 10", "off 34"}));
    EXPECT_FALSE(windows->buttonDown[5]);
    // The string number counts from 1, so button 0 is string 1. The old button came up without a
    // second note-off in the log.
    EXPECT_EQ(controls->SoundingString(), 1);
    controls->Timer2Tick();
    EXPECT_EQ(windows->notes.back(), "off 10");
    controls->Timer2Tick();
    EXPECT_EQ(windows->notes.back(), "on 10");

    // Releasing it stops the repeat with the note off and the marker shown.
    windows->notes.clear();
    windows->Click(0, false);
    EXPECT_EQ(windows->notes, (std::vector<std::string>{"off 10"}));
    EXPECT_EQ(windows->timer2, 0);
    EXPECT_TRUE(windows->MarkerShown(1));
    EXPECT_FALSE(controls->NoteOn());

    // Finishing leaves nothing sounding.
    windows->Click(3, true);
    windows->notes.clear();
    controls->Finish();
    // Button 3 is string 4, open at 23, and the capo is still on fret 2, so the note to silence is
    // 25.
    EXPECT_EQ(windows->notes, (std::vector<std::string>{"off 25"}));
    EXPECT_EQ(windows->timer2, 0);
}

TEST_F(TunerTest, FinishingKeepsThePresetOnlyWhenTheStringsAreBackAtItsNotes) {
    struct Case {
        const char* name;
        std::vector<int> downs;  // pegs spun down (string numbers), after Custom was chosen
        std::vector<int> ups;
        int expectedList;
        Strings expectedStrings;
    };
    // Spinning down raises a string and spinning up lowers it: string 6 goes from 30 to 31, string
    // 1 from 6 to 5. In the second row it goes 30, 31, 30, and finishing puts the list back from
    // Custom to 5.
    const Case cases[] = {
        {"untouched 'D' modal", {}, {}, 5, {6, 13, 18, 23, 25, 30}},
        {"string 6 up and back", {6}, {6}, 5, {6, 13, 18, 23, 25, 30}},
        {"string 6 up", {6}, {}, kCustomTuning, {6, 13, 18, 23, 25, 31}},
        {"string 1 down", {}, {1}, kCustomTuning, {5, 13, 18, 23, 25, 30}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        controls->OpenTuner();
        windows->Pick(5);
        // The pegs are free only under Custom, which keeps the notes of 'D' modal. The untouched
        // case skips this step and so finishes with the preset still selected.
        if (!c.downs.empty() || !c.ups.empty()) windows->Pick(kCustomTuning);
        for (int s : c.downs) {
            windows->model.PegSpinDown(s);
            controls->PegTurned();
        }
        for (int s : c.ups) {
            windows->model.PegSpinUp(s);
            controls->PegTurned();
        }
        controls->Finish();
        EXPECT_EQ(windows->listIndex, c.expectedList);
        EXPECT_EQ(windows->Open(), c.expectedStrings);
        EXPECT_EQ(windows->model.OpenString(7), c.expectedList);
        EXPECT_EQ(windows->saved[7], c.expectedList);
        EXPECT_FALSE(windows->pegs);
        EXPECT_EQ(windows->tab, -1) << "the task did not change";
        EXPECT_TRUE(gui.setup);
        EXPECT_TRUE(gui.fileChoice);
        // Puts the strings and the list back to Standard with the tuner closed, so each case
        // starts from the same tuning.
        windows->Pick(kStandardTuning);
    }
}

TEST_F(TunerTest, RetuningToStandardForTheStandardChordsTaskKeepsTheChord) {
    auto& chords = ctx.Get<ChordObject>();
    windows->Pick(5);  // 'D' modal with the tuner closed, as a chord file does
    chords.SetRoot(4);
    chords.Subscript = 3;
    controls->SelectStandardTuning();
    EXPECT_EQ(windows->Open(), kStandard);
    EXPECT_EQ(windows->title, "TONEVANE - Untitled sequence - Standard tuning - E A D G B E");
    EXPECT_EQ(chords.Root(), 4) << "not the root of the open strings' chord";
    EXPECT_EQ(chords.Subscript, 3);

    // Already on Standard: nothing is redrawn.
    windows->title.clear();
    // The title was emptied just before, so any redraw would fill it again and show up in the next
    // check.
    controls->SelectStandardTuning();
    EXPECT_EQ(windows->title, "");
}

TEST_F(TunerTest, AGuitarLayoutPlacesTheCapoBarWithoutDisturbingTheTask) {
    ctx.Get<ExpertClass>().Init("022 216 023", kHelpStandard);
    ctx.Get<SequenceClass>().Start = 2;
    windows->model.SetCapoFretPosition(3);
    // Hidden by hand while the capo is on fret 3, so the bar can be visible below only if
    // PositionCapo shows it. With fret 0 the same call has to hide it again.
    windows->model.SetCapoBarVisible(false);
    controls->PositionCapo();
    EXPECT_TRUE(windows->model.CapoBarVisible());
    EXPECT_FALSE(ctx.Has<GuitarTuning>());
    EXPECT_EQ(ctx.Get<ExpertClass>().HelpContext(), kHelpStandard);
    EXPECT_EQ(ctx.Get<SequenceClass>().Start, 2);
    windows->model.SetCapoFretPosition(0);
    controls->PositionCapo();
    EXPECT_FALSE(windows->model.CapoBarVisible());
}

TEST_F(TunerTest, InTheSequencerTheFretboardComesUpAndTheSequencerWaitsWhileTuning) {
    ctx.Dispatcher().CurrentTaskNumber = kTaskSequencer;
    ctx.Get<SequenceClass>().Active = kTrue;
    controls->OpenTuner();
    EXPECT_FALSE(windows->sequencerEnabled);
    EXPECT_FALSE(windows->fretboardMinimised);
    EXPECT_FALSE(windows->sequencerFront);
    controls->Finish();
    EXPECT_TRUE(windows->sequencerEnabled);
    EXPECT_TRUE(windows->fretboardMinimised);
    EXPECT_TRUE(windows->sequencerFront);

    // Outside the sequencer only the fretboard's place among the windows changes.
    ctx.Get<SequenceClass>().Active = 0;
    ctx.Dispatcher().CurrentTaskNumber = kTaskDesigner;
    // Set to false by hand: if finishing enabled the sequencer window outside its own task, the
    // last check would see true.
    windows->sequencerEnabled = false;
    controls->OpenTuner();
    EXPECT_FALSE(windows->fretboardFront);
    controls->Finish();
    EXPECT_TRUE(windows->fretboardFront);
    EXPECT_FALSE(windows->sequencerEnabled) << "untouched";
}

TEST_F(TunerTest, FinishingRestoresTheCellRecordRootAndChordType) {
    auto& chords = ctx.Get<ChordObject>();
    ctx.Get<SequenceClass>().SetPointer(0);
    chords.SetRoot(4);
    chords.Subscript = 7;
    controls->OpenTuner();
    // The root and chord type were set before the tuner opened. This pick replaces the working
    // chord, so the values checked below can match only if finishing puts the earlier ones back.
    windows->Pick(5);  // the open strings change the working chord
    controls->Finish();
    EXPECT_EQ(chords.Selection, 0);
    EXPECT_EQ(chords.Root(), 4);
    EXPECT_EQ(chords.Subscript, 7);
}

}  // namespace
}  // namespace tonevane
