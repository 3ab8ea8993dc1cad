// The strum player's schedule, on a virtual clock into the recording output.
#include <gtest/gtest.h>

#include <cmath>

#include "SoundTestSupport.h"
#include "sound/MCI.h"
#include "sound/MIDIFiler.h"
#include "sound/RecordingOutput.h"

namespace tonevane {
namespace {

using test::Element;
using test::Riff;

struct Note {
    double msec;  // due time since the start of the schedule (one look-ahead after the click)
    int key;
    int velocity;
};

// The model, listener and pump are declared before mci, so they outlive it: mci is destroyed
// first, and with it the output whose clock lambda reads the pump.
struct PlayerTest : ::testing::Test {
    PlayerTest() {
        test::UseBuiltProgramFolder();
        auto output = std::make_unique<RecordingOutput>([this] { return pump.Now(); });
        // The raw pointer is taken before the move, since output is null afterwards. It stays good
        // only while mci keeps this output.
        recording = output.get();
        mci.SetOutput(std::move(output));
        mci.SetEventPump(&pump);
        mci.SetModel(&model);
        mci.SetListener(&listener);
        MIDIFiler(mci, settings).MidiOutOpenPort();
    }

    // Turns a clock time into schedule time by taking off the look-ahead: with 25 ms of it, a note
    // due 125 ms after the pump's origin reads as 100. The origin is the pump's, not the click's,
    // so a second run in one test must add the time already elapsed.
    double Since(MidiTime t) const {
        return std::chrono::duration<double, std::milli>(t - pump.Origin()).count() -
               kLookAheadMsec;
    }
    // Note-ons that were not removed, with velocity above 0.
    std::vector<Note> Notes() const {
        std::vector<Note> notes;
        for (const auto& m : recording->Messages()) {
            if (m.removed || MessageStatus(m.message) != kMidiStatusNoteOn) continue;
            notes.push_back({Since(m.due), MessageData1(m.message), MessageData2(m.message)});
        }
        return notes;
    }
    // The message bytes in order, timed ones with their due time: "1234.5 9C 28 50".
    std::vector<std::string> Timeline() const {
        std::vector<std::string> lines;
        for (const auto& m : recording->Messages()) {
            if (m.removed) continue;
            char when[32];
            std::snprintf(when, sizeof when, "%.1f ", Since(m.due));
            lines.push_back(when + FormatMessage(m.message));
        }
        return lines;
    }
    // The time is absolute on the pump's clock, and the press has to be queued before Strum(),
    // which returns only once playing has ended. The press is the same toggle that starts playing.
    void StopAt(double msec) {
        pump.At(msec, [this] { mci.StartStopStrum(); });
    }
    void Strum() { mci.StartStopStrum(); }

    test::TableModel model;
    test::RecordingListener listener;
    VirtualEventPump pump;
    RecordingOutput* recording = nullptr;
    MemorySoundSettings settings;
    MCI mci;
};

const std::vector<int> kDownStrum{1, 2, 3, 4, 5, 6};
const std::vector<double> kTenEach(6, 10.0);
const std::vector<double> kLoud(6, 1.0);

// Each bar keeps its own closing interval, so a pass is 14 elements and the limit of cell 0
// becomes 13.
std::vector<Element> TwoBars(int attack, double tempo) {
    auto strum = Riff(kDownStrum, kTenEach, kLoud, 768, attack, tempo);
    auto second = Riff(kDownStrum, kTenEach, kLoud, 768, attack, tempo);
    strum.insert(strum.end(), second.begin(), second.end());
    return strum;
}

TEST_F(PlayerTest, NotesFallOnTheTimingModelForTempoAndAttack) {
    struct Case {
        int tempoScroll;
        int attack;
    };
    for (const Case c : {Case{20, 64}, Case{20, 128}, Case{64, 64}, Case{2, 128}}) {
        SCOPED_TRACE("tempo " + std::to_string(c.tempoScroll) + " attack " +
                     std::to_string(c.attack));
        recording->Clear();
        const double tempo = c.tempoScroll / 64.0;
        model.StrumCellZero(TwoBars(c.attack, tempo));
        // At tempo scroll 20 the tempo is 0.3125, so a bar is 768 / 0.3125 + 1 = 2458.6 ms and a
        // pick at attack 64 is 10 * 64 / 128 / 0.3125 = 16 ms.
        const double period = 768 / tempo + 1;  // a bar, whatever the attack
        const double pick = 10.0 * c.attack / 128 / tempo;
        // One ms before the seventh bar would begin. Its first note would be handed over one pick
        // delay into that bar, so exactly six bars are recorded.
        StopAt(pump.ElapsedMsec() + 3 * 2 * period - 1);
        const double base = pump.ElapsedMsec();
        Strum();

        const auto notes = Notes();
        ASSERT_EQ(notes.size(), 6u * 6u);  // three passes of two bars
        for (size_t n = 0; n < notes.size(); ++n) {
            const double riff = n / 6;
            // A pick's delay comes before its note, so the first note of a bar falls one pick
            // after the bar line. Note 13 is in riff 13 / 6 = 2, by whole-number division, and has
            // waited two picks there.
            const double expected = base + riff * period + (n % 6 + 1) * pick;
            EXPECT_NEAR(notes[n].msec, expected, 1e-6) << "note " << n;
            // The chord table's open notes 8, 13, 18, 23, 27 and 32 sound as MIDI keys 32 higher.
            const std::vector<int> openKeys{40, 45, 50, 55, 59, 64};
            EXPECT_EQ(notes[n].key, openKeys[n % 6]);
        }
    }
}

TEST_F(PlayerTest, AttackDoublesPickDelaysWhileTheBarStaysAt2458Msec) {
    std::vector<std::vector<Note>> runs;
    for (int attack : {64, 128}) {
        recording->Clear();
        model.StrumCellZero(Riff(kDownStrum, kTenEach, kLoud, 768, attack, 20 / 64.0));
        // 300 ms into the second riff is enough for both attacks: at attack 128 its last pick
        // comes after 6 * 32 = 192 ms, and the third riff is still far off.
        StopAt(pump.ElapsedMsec() + 2458.6 + 300);
        Strum();
        runs.push_back(Notes());
    }
    ASSERT_EQ(runs[0].size(), 12u);
    ASSERT_EQ(runs[1].size(), 12u);
    // Note 6 is the first note of the second riff, so this difference is one whole riff. It is
    // equal for both attacks because the closing interval shrinks by what the picks take: 96 ms at
    // attack 64, 192 ms at attack 128.
    EXPECT_NEAR(runs[0][6].msec - runs[0][0].msec, 2458.6, 1e-6);
    EXPECT_NEAR(runs[1][6].msec - runs[1][0].msec, 2458.6, 1e-6);
    EXPECT_NEAR(runs[0][1].msec - runs[0][0].msec, 16.0, 1e-6);
    EXPECT_NEAR(runs[1][1].msec - runs[1][0].msec, 32.0, 1e-6);
}

TEST_F(PlayerTest, VelocityIsMidiVolumeTimesPickVolumeRoundedHalfToEven) {
    struct Case {
        int midiVolume;
        double volume;
        int velocity;
    };
    // The halves show the rounding: 75 x 0.5 = 37.5 goes up to 38, while 85 x 0.5 = 42.5 goes down
    // to 42. Volume 0 still gives one note-on, with velocity 0, so Notes() has to keep it.
    const std::vector<Case> cases = {{80, 0.5, 40}, {80, 1, 80}, {75, 0.5, 38},
                                     {85, 0.5, 42}, {80, 0, 0},  {100, 1, 100}};
    for (const auto& c : cases) {
        recording->Clear();
        mci.MidiVolume = c.midiVolume;
        model.StrumCellZero(Riff({3}, {10}, {c.volume}, 768, 128, 1));
        StopAt(pump.ElapsedMsec() + 100);
        Strum();
        const auto notes = Notes();
        ASSERT_EQ(notes.size(), 1u);
        EXPECT_EQ(notes[0].velocity, c.velocity) << c.midiVolume << " x " << c.volume;
    }
}

TEST_F(PlayerTest, SkippedPicksCostNoTimeWhereTheyStandAndLengthenTheInterval) {
    model.chords[0].mute[1] = -2;  // low E muted
    model.chords[0].mute[2] = -1;  // A: no note chosen
    // Four strings are left, sounding at 10, 20, 30 and 40 ms. The 20 ms of the two skipped picks
    // are added to the closing wait, 709 + 20 = 729 ms, which brings the next riff to 769.
    model.StrumCellZero(Riff(kDownStrum, kTenEach, kLoud, 768, 128, 1));
    StopAt(769 * 2 - 1);
    Strum();
    const auto notes = Notes();
    ASSERT_EQ(notes.size(), 8u);
    // D sounds after its own delay only; the riff keeps its 769 ms.
    EXPECT_NEAR(notes[0].msec, 10, 1e-6);
    EXPECT_EQ(notes[0].key, 50);
    EXPECT_NEAR(notes[3].msec, 40, 1e-6);
    EXPECT_NEAR(notes[4].msec, 769 + 10, 1e-6);
}

TEST_F(PlayerTest, AStrumOfSilentStringsOnlyWaitsAtItsIntervals) {
    for (int s = 1; s <= 6; ++s) model.chords[0].mute[s] = -1;
    model.StrumCellZero(Riff(kDownStrum, kTenEach, kLoud, 768, 128, 1));
    StopAt(5000);
    Strum();
    EXPECT_TRUE(Notes().empty());
    // One wait per riff of 769 ms: the loop sleeps, it does not spin.
    EXPECT_LE(pump.WaitCount(), 5000 / 769 + 2);
    EXPECT_GE(pump.ElapsedMsec(), 5000);
}

TEST_F(PlayerTest, AnEmptyCellOutsideTheSequencerRepeatsSilentlyWithoutSpinning) {
    // A pick read from the empty store has delay 0, so the strum itself never moves the schedule
    // on. The bound below allows about one wait per 25 ms, 42 in all.
    model.picks = {};  // cell 0 with Limit 0 and nothing in the store
    StopAt(1000);
    Strum();
    EXPECT_TRUE(Notes().empty());
    EXPECT_LE(pump.WaitCount(), 1000 / 25 + 2);
    EXPECT_EQ(recording->Bytes().back(), "BC 7B 00");
}

TEST_F(PlayerTest, QuickPicksKeepTheirLinesLitUntilAPickWithAWholeDelay) {
    // The delays of 0.6 and 0.3 ms leave the earlier lines lit. The 5 ms pick first clears all
    // three, then lights its own line, which stays on through the 500 ms interval until the stop
    // at 300.
    model.StrumCellZero({{1, 10, 1}, {2, 0.6, 1}, {3, 0.3, 1}, {4, 5, 1}, {1, -500, 0}});
    StopAt(300);
    Strum();
    const std::vector<std::string> expected = {
        "captions Stop Strum/Stop Strum FF0000",
        "line 1 on",
        "line 2 on",
        "line 3 on",
        "line 1 off",
        "line 2 off",
        "line 3 off",
        "line 4 on",
        "captions Strum/&Strum 00FF00",
        "line 4 off",
    };
    EXPECT_EQ(listener.calls, expected);
}

TEST_F(PlayerTest, DemoCounterPlaysExactlyTheAskedPasses) {
    // A flag of -n gives n - 1 passes: -4 plays three and -3 plays two. No stop is queued, so a
    // counter that failed to run out would leave Strum() looping.
    for (const auto& [flag, passes] : {std::pair{-4, 3}, std::pair{-3, 2}}) {
        recording->Clear();
        model.StrumCellZero(Riff(kDownStrum, kTenEach, kLoud, 768, 128, 1));
        mci.DemoFlag = flag;
        const double before = pump.ElapsedMsec();
        Strum();  // returns by itself
        EXPECT_EQ(Notes().size(), 6u * passes) << flag;
        EXPECT_NEAR(pump.ElapsedMsec() - before, passes * 769, 1e-6);
        EXPECT_EQ(mci.DemoFlag, 0);
        EXPECT_FALSE(mci.Running());
        // The tour's second call puts the captions back.
        EXPECT_TRUE(mci.MIDIToggle);
        // The run ended without a press, so the toggle still stands at playing. This press only
        // flips it back and does not start another run.
        Strum();
        EXPECT_FALSE(mci.MIDIToggle);
        EXPECT_EQ(listener.calls.back(), "captions Strum/&Strum 00FF00");
    }
}

TEST_F(PlayerTest, NotesRingOnAcrossCellsWithTheSameChordAndStopBeforeAChangedChord) {
    // Cells 1..3 play chords 1, 1, 2 with the same one-bar strum; chord 2 is frets 2 on A and D.
    model.StrumCellZero(Riff({2, 3}, {0, 10}, {1, 1}, 100, 128, 1));
    // Each cell plays elements 0 to 2, two picks and the closing interval, which take 10 + 91 =
    // 101 ms. That is the spacing of the cells in the timeline below.
    model.cells = {{}, {1, 0, 2}, {1, 0, 2}, {2, 0, 2}};
    model.chords[1] = test::Chord{};
    model.chords[2] = test::Chord{};
    // Two above the open 13 and 18. With 32 added, the keys change from 2D and 32 to 2F and 34.
    model.chords[2].note[2] = 15;
    model.chords[2].note[3] = 20;
    model.start = 1;
    model.finish = 3;
    model.active = true;
    StopAt(450);  // inside the second pass's cell 2
    Strum();
    const std::vector<std::string> expected = {
        "0.0 9C 2D 50",   "10.0 9C 32 50",   // cell 1, chord 1
        "101.0 9C 2D 50", "111.0 9C 32 50",  // cell 2, same chord: no silence
        "202.0 BC 7B 00",                    // cell 3, a changed chord
        "202.0 9C 2F 50", "212.0 9C 34 50",  //
        "303.0 BC 7B 00",                    // back to cell 1
        "303.0 9C 2D 50", "313.0 9C 32 50",  //
        "404.0 9C 2D 50", "414.0 9C 32 50",  // cell 2 again
    };
    auto timeline = Timeline();
    // The extra message is the silence sent by the stop. The check also keeps the range copied
    // below inside the timeline.
    ASSERT_GE(timeline.size(), expected.size() + 1);
    EXPECT_EQ(std::vector<std::string>(timeline.begin(), timeline.begin() + expected.size()),
              expected);
    // Only the bytes are compared, because the stop's silence is sent untimed.
    EXPECT_EQ(timeline.back().substr(timeline.back().find(' ') + 1), "BC 7B 00");
    // One for cell 1 at the start and one for each of the four moves after it, to cells 2, 3, 1
    // and 2.
    EXPECT_EQ(listener.Count("position marker"), 1 + 4);
    EXPECT_EQ(listener.calls.front(), "captions Stop Strum/Stop Strum FF0000");
    EXPECT_EQ(listener.Count("marker shown"), 1);
    EXPECT_EQ(listener.calls.back(), "marker hidden");
}

TEST_F(PlayerTest, StopIsHeardAtOnce) {
    model.StrumCellZero(Riff(kDownStrum, {0, 300, 300, 300, 300, 300}, kLoud, 3000, 128, 1));
    StopAt(700);
    Strum();
    // Picks due at 0, 300 and 600 were played; 900 was cut short inside its wait.
    ASSERT_EQ(Notes().size(), 3u);
    EXPECT_NEAR(Notes().back().msec, 600, 1e-6);
    // The fourth note would be handed over at 900 on the clock, so ending at exactly 700 shows
    // that the press cut the wait short.
    EXPECT_NEAR(pump.ElapsedMsec(), 700, 1e-6);
    EXPECT_EQ(recording->RemoveCount(), 1);
    const auto& last = recording->Messages().back();
    EXPECT_EQ(FormatMessage(last.message), "BC 7B 00");
    EXPECT_FALSE(last.timed);
    EXPECT_FALSE(mci.Running());
    EXPECT_FALSE(mci.MIDIToggle);
    EXPECT_EQ(model.resetCount, 1);
    for (int s = 1; s <= 6; ++s) EXPECT_FALSE(listener.lit[s]) << s;
}

TEST_F(PlayerTest, PendingNotesHandedOverEarlyAreRemovedOnStop) {
    // Note 2 is due at 100 ms of the schedule (125 ms on the clock) and handed over 25 ms
    // earlier; a stop in between takes it back from the output.
    model.StrumCellZero(Riff({1, 2}, {0, 100}, {1, 1}, 1000, 128, 1));
    StopAt(110);
    Strum();
    ASSERT_EQ(Notes().size(), 1u);
    int removed = 0;
    for (const auto& m : recording->Messages()) {
        if (m.removed) {
            ++removed;
            EXPECT_EQ(FormatMessage(m.message), "9C 2D 50");
        }
    }
    EXPECT_EQ(removed, 1);
}

TEST_F(PlayerTest, AStopAndAStartInOneHandlerKeepTheLoopPlaying) {
    model.StrumCellZero(Riff(kDownStrum, kTenEach, kLoud, 768, 128, 1));
    pump.At(1000, [this] {
        mci.StartStopStrum();
        mci.StartStopStrum();
    });
    StopAt(2000);
    Strum();
    // Three riffs at 0, 769 and 1538 ms show that the first schedule ran on. Starting afresh at
    // 1000 would have fitted in four riffs, 24 notes.
    EXPECT_EQ(Notes().size(), 18u);
    int silences = 0;
    for (const auto& line : recording->Bytes()) silences += line == "BC 7B 00";
    // The one silence belongs to the final stop; the pair of presses sends none.
    EXPECT_EQ(silences, 1);
}

TEST_F(PlayerTest, AHandlerHoldingTheLoopRestartsTheScheduleInsteadOfBunchingNotes) {
    model.StrumCellZero(Riff(kDownStrum, {0, 100, 100, 100, 100, 100}, kLoud, 768, 128, 1));
    // The hold lasts from 150 to 1150 ms, past the due times of the notes that follow. Sent on the
    // old schedule they would come out late and all together.
    pump.At(150, [this] { pump.Hold(1000); });
    StopAt(3000);
    Strum();
    for (const auto& m : recording->Messages()) {
        if (m.timed) {
            EXPECT_GE(m.due, m.sentAt) << FormatMessage(m.message);
        }
    }
    const auto notes = Notes();
    for (size_t n = 1; n < notes.size(); ++n) {
        // The margin below 100 allows for due times rounded to clock ticks.
        EXPECT_GE(notes[n].msec - notes[n - 1].msec, 99.999) << n;
    }
}

TEST_F(PlayerTest, EmptySequencerCellEndsPlayingWithItsMessage) {
    model.StrumCellZero(Riff({1}, {0}, {1}, 100, 128, 1));
    // Cell 2 has limit 0, which ends the run when the sequencer is active; outside it the same
    // cell just repeats in silence. No stop is queued, and unlike the demo's end this one also
    // resets the toggle.
    model.cells = {{}, {1, 0, 1}, {0, 0, 0}};
    model.chords[1] = test::Chord{};
    model.start = 1;
    model.finish = 2;
    model.active = true;
    Strum();
    EXPECT_FALSE(mci.MIDIToggle);
    EXPECT_FALSE(mci.Running());
    EXPECT_EQ(Notes().size(), 1u);
    EXPECT_EQ(listener.Count("box DRAG A CHORD TO THE BLANK CELL, OR DELETE THE CELL"), 1);
    EXPECT_EQ(listener.Count("captions Strum/&Strum"), 1);
}

TEST_F(PlayerTest, PracticeColoursTheSoundingPickMarkers) {
    mci.StrumPracticeActive = true;
    model.StrumCellZero({{1, 0, 1}, {2, 10, 1}, {1, -100, 0}});
    // A pass takes 110 ms, so the second pass has handed over its first pick by 115. That is why
    // marker 0 turns black once more, and the stop leaves it so.
    StopAt(115);
    Strum();
    std::vector<std::string> markers;
    for (const auto& c : listener.calls) {
        if (c.rfind("marker", 0) == 0) markers.push_back(c);
    }
    EXPECT_EQ(markers, (std::vector<std::string>{"marker 0 black", "marker 0 red", "marker 1 black",
                                                 "marker 1 red", "marker 0 black"}));
}

TEST_F(PlayerTest, DelayWaitsOnTheClockWhileEventsRun) {
    bool ran = false;
    pump.At(400, [&] { ran = true; });
    mci.Delay(1000);
    EXPECT_TRUE(ran);
    EXPECT_NEAR(pump.ElapsedMsec(), 1000, 1e-6);
    // One wait runs up to the event at 400 and one from there to the end.
    EXPECT_LE(pump.WaitCount(), 2);
}

TEST_F(PlayerTest, WithSoundOffTheLoopRunsAndLightsLinesButSendsNothing) {
    MIDIFiler(mci, settings).CloseMIDI();
    model.StrumCellZero(Riff({1}, {0}, {1}, 100, 128, 1));
    StopAt(250);
    Strum();
    // Not even the closing all-notes-off reaches the output.
    EXPECT_TRUE(recording->Messages().empty());
    EXPECT_GE(listener.Count("line 1 on"), 2);
}

}  // namespace
}  // namespace tonevane

namespace tonevane {
namespace {

// Throws on each pick that lights a line, to show that the player carries on past a failing
// display.
struct ThrowingListener : test::RecordingListener {
    void ShowStringLine(int, bool) override { throw std::out_of_range("no such line"); }
};

// Counts the delay reads and throws once they pass failAfter. The large default keeps the fault
// off until a test arms it.
struct FaultyModel : test::TableModel {
    int reads = 0;
    int failAfter = 1000000;
    double PickDelay(int element) override {
        if (++reads > failAfter) throw std::out_of_range("stale cell");
        return TableModel::PickDelay(element);
    }
};

TEST(PlayerFaultTest, AFailingDisplayUpdateLeavesPlayingGoingAndAModelFaultEndsIt) {
    test::UseBuiltProgramFolder();
    VirtualEventPump pump;
    auto output = std::make_unique<RecordingOutput>([&] { return pump.Now(); });
    RecordingOutput* recording = output.get();
    MCI mci(std::move(output));
    MemorySoundSettings settings;
    MIDIFiler(mci, settings).MidiOutOpenPort();
    FaultyModel model;
    model.StrumCellZero(Riff({1, 2}, {0, 10}, {1, 1}, 100, 128, 1));
    ThrowingListener listener;
    mci.SetEventPump(&pump);
    mci.SetModel(&model);
    mci.SetListener(&listener);

    pump.At(250, [&] { mci.StartStopStrum(); });
    mci.StartStopStrum();
    EXPECT_EQ(recording->Bytes().size(), 3u * 2 + 1);  // three passes, then all-notes-off

    // Four more reads succeed and the fifth throws, in the middle of playing.
    model.failAfter = model.reads + 4;
    recording->Clear();
    mci.StartStopStrum();  // returns: the fault ended playing
    EXPECT_FALSE(mci.Running());
    EXPECT_EQ(recording->Bytes().back(), "BC 7B 00");
    // Captions still say "Stop Strum"; the next press stops, the one after plays again.
    mci.StartStopStrum();
    model.failAfter = 1000000;
    // The clock has moved on through the earlier runs, so the stop is set relative to now.
    pump.At(pump.ElapsedMsec() + 150, [&] { mci.StartStopStrum(); });
    recording->Clear();
    mci.StartStopStrum();
    EXPECT_GE(recording->Bytes().size(), 3u);
}

}  // namespace
}  // namespace tonevane
