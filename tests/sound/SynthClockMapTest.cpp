// The match between the program's clock and the synthesiser's sample clock, fed with the block
// observations a driver makes, on a clock of the test's own.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "sound/SynthClockMap.h"

namespace tonevane {
namespace {

constexpr double kBlock = 17.4;  // ms of audio per rendered block, one block of buffer
const MidiTime kOrigin = MidiTime{} + std::chrono::hours(1);

MidiTime At(double msec) {
    return kOrigin + std::chrono::duration_cast<MidiClock::duration>(
                         std::chrono::duration<double, std::milli>(msec));
}

// A device opened at `start` with the sample clock at `sampleStart`: block 0 renders at once,
// block 1 straight after it into the empty buffer, and every later block n when the device has
// room, at start + (n - 1) blocks, plus whatever lateness says for it.
struct Device {
    SynthClockMap map{kBlock};
    double start = 1000;
    double sampleStart = 0;
    std::function<double(int)> lateness = [](int) { return 0.0; };
    int next = 0;

    double RenderTime(int n) const {
        if (n == 0) return start;
        if (n == 1) return start + 0.2;
        return start + (n - 1) * kBlock + lateness(n);
    }
    void RunUntil(double t) {
        for (; RenderTime(next) <= t; ++next)
            map.Observe(At(RenderTime(next)), sampleStart + next * kBlock);
    }
    // Where a note due at `due` goes when the player hands it over, 25 ms ahead.
    double Place(double due) {
        RunUntil(due - 25);
        return map.SynthMsecAt(At(due), At(due - 25));
    }
    // Where, on the sample clock, a due time sits when the device keeps its pace: a paced block
    // renders one buffer ahead of the sound.
    double Paced(double due) const { return due - start + sampleStart + kBlock; }
};

TEST(SynthClockMapTest, TheFirstNoteSitsWithThePacedOnesAndLateBlocksMoveNothing) {
    struct Case {
        const char* name;
        std::function<double(int)> lateness;
    };
    const std::vector<Case> cases = {
        {"every block on time", [](int) { return 0.0; }},
        {"every third block 6 ms late", [](int n) { return n % 3 == 0 ? 6.0 : 0.0; }},
        {"a run of ten blocks 15 ms late", [](int n) { return n >= 40 && n < 50 ? 15.0 : 0.0; }},
        {"the first paced block 12 ms late", [](int n) { return n == 2 ? 12.0 : 0.0; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Device device;
        device.lateness = c.lateness;
        // Placed before any paced block has come.
        EXPECT_NEAR(device.Place(1040), device.Paced(1040), 0.01);
        for (double due = 1290; due < 6000; due += 250) {
            EXPECT_NEAR(device.Place(due), device.Paced(due), 0.01) << "due " << due;
        }
    }
}

TEST(SynthClockMapTest, LostSoundIsFollowedAtTheSlewWithoutMovingPlacedNotes) {
    Device device;
    // From block 100 on every block comes 60 ms later: the device lost 60 ms of sound.
    device.lateness = [](int n) { return n >= 100 ? 60.0 : 0.0; };
    double previous = device.Place(1040);
    double largestStep = 0;
    for (double due = 1290; due < 30000; due += 250) {
        const double placed = device.Place(due);
        largestStep = std::max(largestStep, std::abs(placed - previous - 250));
        previous = placed;
        if (due < 2700) EXPECT_NEAR(placed, device.Paced(due), 0.01) << "due " << due;
    }
    // Notes 250 ms apart keep their spacing to the slew (1 ms at 4 ms a second) ...
    EXPECT_GT(largestStep, 0.5);
    EXPECT_LE(largestStep, SynthClockMap::kSlewMsecPerSec * 0.25 + 1e-6);
    // ... and in the end sit where the sound now is, 60 ms earlier on the sample clock.
    EXPECT_NEAR(previous, device.Paced(29790) - 60, 0.01);

    // While the map still moves, a note asked for again later is not placed earlier.
    Device moving;
    moving.lateness = device.lateness;
    moving.RunUntil(5000);
    const double first = moving.map.SynthMsecAt(At(5100), At(5000));
    moving.RunUntil(5600);
    EXPECT_GE(moving.map.SynthMsecAt(At(5100), At(5600)), first);
    EXPECT_LT(moving.map.SynthMsecAt(At(5700), At(5600)), first + 600);
}

TEST(SynthClockMapTest, AfterARestartTheNextBlockAnchorsTheMatchAfresh) {
    Device device;
    device.Place(1040);
    device.RunUntil(3000);
    EXPECT_NEAR(device.Place(3100), device.Paced(3100), 0.01);
    // The audio is suspended; ten seconds later it resumes where the sample clock stopped.
    device.map.Restart();
    EXPECT_FALSE(device.map.Anchored());
    Device resumed;
    resumed.map = device.map;
    resumed.start = 13000;
    resumed.sampleStart = device.next * kBlock;
    EXPECT_NEAR(resumed.Place(13025), resumed.Paced(13025), 0.01);
    EXPECT_TRUE(resumed.map.Anchored());
    for (double due = 13275; due < 16000; due += 250) {
        EXPECT_NEAR(resumed.Place(due), resumed.Paced(due), 0.01) << "due " << due;
    }
}

}  // namespace
}  // namespace tonevane
