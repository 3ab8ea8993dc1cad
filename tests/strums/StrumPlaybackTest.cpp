// The shipped strums read by the strum reader and played by the real player on a virtual clock:
// the beats must land where the music puts them, at every attack.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>

#include "sound/EventPump.h"
#include "sound/MCI.h"
#include "sound/MIDIFiler.h"
#include "sound/MidiMessage.h"
#include "sound/RecordingOutput.h"
#include "strums/PickSequenceClass.h"
#include "strums/StrumEditorModel.h"
#include "strums/StrumOutline.h"
#include "strums/StrummerClass.h"
#include "support/TestHome.h"

namespace tonevane {
namespace {

// Cell 0 with the strum just read, over the real pick store; the open strings all sound.
class FreeCellModel : public PlayerModel {
  public:
    FreeCellModel(PickSequenceClass& picks, FreeCellPlacement& cell)
        : m_picks(picks), m_cell(cell) {}
    int SelectionStart() override { return 0; }
    int SelectionFinish() override { return 0; }
    int CurrentCell() override { return 0; }
    void SetCurrentCell(int) override {}
    int CellChordNumber(int) override { return 0; }
    int CellStrumChoice(int) override { return m_cell.CellStrumChoice; }
    int CellLimit(int) override { return m_cell.CellLimit; }
    bool SequencerActive() override { return false; }
    void SetCurrentPointer(int firstPick) override { m_picks.CurrentPointer = firstPick; }
    double PickDelay(int e) override { return m_picks.Delay(e); }
    int PickString(int e) override { return m_picks.Strings(e); }
    double PickVolume(int e) override { return m_picks.Volume(e); }
    void ResetPicks() override { m_picks.Reset(); }
    int StringMute(int) override { return 0; }
    int StringNote(int s) override { return kOpen[s]; }

    static constexpr int kOpen[7] = {0, 8, 13, 18, 23, 27, 32};

  private:
    PickSequenceClass& m_picks;
    FreeCellPlacement& m_cell;
};

struct Onset {
    double msec;
    int key;
    int velocity;
};

class ShippedStrums : public ::testing::Test {
  protected:
    ShippedStrums() {
        auto output = std::make_unique<RecordingOutput>([this] { return pump.Now(); });
        recording = output.get();
        mci.SetOutput(std::move(output));
        mci.SetEventPump(&pump);
        mci.SetModel(&model);
        MIDIFiler(mci, settings).MidiOutOpenPort();
        StrumListClass::FillStrumTypeList(outline);
    }

    int Position(const std::string& title) const {
        for (int p = 0; p < outline.ListCount(); ++p)
            if (outline.List(p) == title) return p;
        ADD_FAILURE() << "no strum " << title;
        return 0;
    }

    // Reads the strum as start-up does (at tempo factor 1, then slowed to tempo 20) and plays
    // it for msec; returns its note-ons, times from the start.
    std::vector<Onset> Play(const std::string& title, int attack, double msec) {
        strummer.DecideFile(Position(title), outline);
        strummer.StrumAttack = attack;
        strummer.ReadCurrentStrum(picks, cell, outline);
        picks.SetTempo(20 / 64.0);
        recording->Clear();
        const double base = pump.ElapsedMsec();
        pump.At(base + msec, [this] { mci.StartStopStrum(); });
        mci.StartStopStrum();
        std::vector<Onset> onsets;
        for (const auto& m : recording->Messages()) {
            if (m.removed || MessageStatus(m.message) != kMidiStatusNoteOn) continue;
            const double due =
                std::chrono::duration<double, std::milli>(m.due - pump.Origin()).count() -
                kLookAheadMsec - base;
            onsets.push_back({due, MessageData1(m.message), MessageData2(m.message)});
        }
        return onsets;
    }

    test::TestHome home;
    StrumOutline outline;
    PickSequenceClass picks;
    StrummerClass strummer;
    FreeCellPlacement cell;
    FreeCellModel model{picks, cell};
    VirtualEventPump pump;
    RecordingOutput* recording = nullptr;
    MemorySoundSettings settings;
    MCI mci;
};

TEST_F(ShippedStrums, DownStrumsFallOnTheBeatWithTheFirstAccentedAtAnyAttack) {
    const double beat = 192 / (20 / 64.0) + 1;  // a quarter of a bar at tempo 20
    for (int attack : {16, 64, 128}) {
        SCOPED_TRACE("attack " + std::to_string(attack));
        const auto notes = Play("4/4 Down strums", attack, 4 * beat - 1);
        ASSERT_EQ(notes.size(), 24u);
        const double spread = 12.0 * attack / 128 / (20 / 64.0);
        for (int b = 0; b < 4; ++b) {
            EXPECT_NEAR(notes[6 * b].msec, b * beat, 1e-6) << "beat " << b + 1;
            EXPECT_EQ(notes[6 * b].key, 40) << "down strums start on the low E";
            EXPECT_NEAR(notes[6 * b + 5].msec - notes[6 * b].msec, 5 * spread, 1e-6);
        }
        EXPECT_EQ(notes[0].velocity, 80);
        EXPECT_LT(notes[6].velocity, notes[0].velocity);
    }
}

// The player names the elements it sounds; the practising editor draws dots for picks only.
class BlackMarks : public SoundListener {
  public:
    std::vector<int> elements;
    void SetPickMarkerBlack(int element, bool black) override {
        if (black) elements.push_back(element);
    }
};

TEST_F(ShippedStrums, PractiseMarksBlackenThePickDotsInPlayOrder) {
    BlackMarks marks;
    mci.SetListener(&marks);
    mci.StrumPracticeActive = true;
    const double bar = 768 / (20 / 64.0) + 4;  // four riffs, each a millisecond over
    Play("4/4 Down strums", 64, bar - 1);
    StrumEditorModel editor;
    editor.TakeStrum(picks, strummer, false);
    ASSERT_EQ(editor.Picks().size(), 24u);
    std::vector<int> dots, expected;
    for (int element : marks.elements) dots.push_back(editor.DotOfElement(element));
    for (int dot = 0; dot < 24; ++dot) expected.push_back(dot);
    EXPECT_EQ(dots, expected);
    // And each dot stands where its pick sounds: the beats at 0, 192, 384 and 576 units.
    for (int beat = 0; beat < 4; ++beat) {
        EXPECT_NEAR(editor.Picks()[static_cast<std::size_t>(6 * beat)].Position, 192 * beat, 1e-9);
        EXPECT_NEAR(editor.Picks()[static_cast<std::size_t>(6 * beat + 5)].Position,
                    192 * beat + 5 * 12 * 64 / 128.0, 1e-9);
    }
    mci.SetListener(nullptr);
}

TEST_F(ShippedStrums, ReggaeLeavesTheBeatSilentAndStrikesTheOffBeat) {
    const double eighth = 96 / (20 / 64.0) + 1;
    const auto notes = Play("Reggae off-beat", 16, 8 * eighth - 1);
    ASSERT_EQ(notes.size(), 12u);
    for (int chop = 0; chop < 4; ++chop) {
        EXPECT_NEAR(notes[3 * chop].msec, (2 * chop + 1) * eighth, 1e-6) << "chop " << chop + 1;
        EXPECT_EQ(notes[3 * chop].key, 55) << "up strokes from the G string";
    }
}

TEST_F(ShippedStrums, TravisPickingAlternatesTheBassOnTheBeats) {
    const double eighth = 96 / (20 / 64.0) + 1;
    const auto notes = Play("Travis picking", 64, 8 * eighth - 1);
    ASSERT_EQ(notes.size(), 9u);  // a pinch and seven single notes
    std::vector<int> bass;
    for (const auto& n : notes) {
        const double beat = n.msec / (2 * eighth);
        if (std::abs(beat - std::round(beat)) < 1e-6) bass.push_back(n.key);
    }
    // Beats 1..4: low E (with the pinch's top E), D, low E, D.
    EXPECT_EQ(bass, (std::vector<int>{40, 64, 50, 40, 50}));
}

}  // namespace
}  // namespace tonevane
