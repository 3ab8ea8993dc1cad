// The player over the program's own objects: a strum read from a strum file into the pick
// store, attached to cell 0 of the chord sequence, strummed on the chord store's current record.
#include <gtest/gtest.h>

#include <cmath>

#include "SoundTestSupport.h"
#include "music/ChordFiler.h"
#include "music/ChordObject.h"
#include "sequencer/SequenceClass.h"
#include "sound/MCI.h"
#include "sound/MIDIFiler.h"
#include "sound/ModelPlayerSource.h"
#include "sound/RecordingOutput.h"
#include "strums/PickSequenceClass.h"
#include "strums/SequenceStrumPlacement.h"
#include "strums/StrumOutline.h"
#include "strums/StrummerClass.h"
#include "support/TestHome.h"

namespace tonevane {
namespace {

TEST(ModelPlayerTest, AStrumFromItsFilePlaysOnTheCurrentChordAtTheStartUpTempo) {
    test::UseBuiltProgramFolder();
    ChordFiler filer;
    ChordObject chords(filer);
    SequenceClass sequence([&](std::int16_t n) { chords.Selection = n; });
    chords.SetCurrentCell(&sequence);
    const int notes[7] = {0, 8, 15, 20, 23, 27, 32};  // E B E G B E: E minor
    for (int s = 1; s <= 6; ++s) {
        chords.Record(0).Note[s] = notes[s];
        chords.Record(0).Mute[s] = 0;
    }
    chords.Record(0).Mute[5] = -2;  // the B string muted

    // Two riffs of 384 units at attack 64: picks (1, 3, 6) then (6, 5).
    PickSequenceClass picks;
    StrumOutline outline;
    const std::string file = test::Fixture("sound/two_riffs.INI").string();
    StrumListClass::FillStrumTypeList(outline, file, file + ".missing");
    ASSERT_EQ(outline.ListCount(), 1);
    StrummerClass strummer;
    strummer.DecideFile(0, outline);
    strummer.Filename = file;
    strummer.StrumAttack = 64;
    SequenceStrumPlacement placement([&] { return &sequence; }, nullptr);
    strummer.ReadCurrentStrum(picks, placement, outline);
    picks.SetTempo(20 / 64.0);

    ModelPlayerSource source([&] { return &sequence; }, [&] { return &picks; },
                             [&] { return &chords; });
    VirtualEventPump pump;
    auto output = std::make_unique<RecordingOutput>([&] { return pump.Now(); });
    RecordingOutput* recording = output.get();
    MCI mci(std::move(output));
    mci.SetEventPump(&pump);
    mci.SetModel(&source);
    MemorySoundSettings settings;
    MIDIFiler(mci, settings).MidiOutOpenPort();

    // A riff lasts 384 / 0.3125 + 1 = 1229.8 ms; a pick delay of 20 units is 32 ms.
    pump.At(2 * 2459.6 - 1, [&] { mci.StartStopStrum(); });
    mci.StartStopStrum();
    const auto origin = pump.Origin() + std::chrono::milliseconds(25);
    const std::vector<std::string> pass = {"9C 28 50", "9C 34 28", "9C 40 50", "9C 40 40"};
    std::vector<std::string> expected;
    for (double start : {0.0, 2459.6}) {
        const double times[] = {0, 32, 64, 1229.8};
        for (int n = 0; n < 4; ++n) {
            expected.push_back("t=" + std::to_string(std::lround(start + times[n])) + "ms " +
                               pass[n]);
        }
    }
    expected.push_back("t=" + std::to_string(std::lround(2 * 2459.6 - 1 - 25)) + "ms BC 7B 00");
    EXPECT_EQ(recording->Dump(origin), expected);
    EXPECT_EQ(picks.CurrentPointer, 0);
}

}  // namespace
}  // namespace tonevane
