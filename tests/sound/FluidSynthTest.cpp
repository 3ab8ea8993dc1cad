// The built-in synthesiser really sounds: rendered offline, without an audio device.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <vector>

#include "sound/FluidSynthOutput.h"
#include "sound/MidiBackends.h"

namespace tonevane {
namespace {

// The fixture's tests skip themselves when this file is not installed, so a machine without it
// reports skips and not failures.
constexpr const char* kTestSoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";

// Renders the given number of milliseconds and returns the root mean square over both channels,
// hence the 2 in the divisor. At 44100 frames a second, 50 ms would be 2205 frames. Rendering also
// moves the synthesiser on, so tests call this and drop the result just to let time pass. The span
// must give at least one frame, or the division is 0 by 0.
double Rms(FluidSynthOutput& synth, double msec) {
    const int frames = static_cast<int>(synth.SampleRate() * msec / 1000);
    std::vector<float> left(frames), right(frames);
    synth.RenderFloat(frames, left.data(), right.data());
    double sum = 0;
    for (int i = 0; i < frames; ++i) sum += left[i] * left[i] + right[i] * right[i];
    return std::sqrt(sum / (2.0 * frames));
}

struct FluidSynthTest : ::testing::Test {
    void SetUp() override {
        // A skip or a failed assertion in SetUp keeps the test body from running, so the tests can
        // count on an open synthesiser.
        if (!std::filesystem::exists(kTestSoundFont)) GTEST_SKIP() << "no " << kTestSoundFont;
        ASSERT_EQ(synth.OpenOffline(kTestSoundFont), "");
        synth.Send(ProgramChangeMessage(25));
    }
    FluidSynthOutput synth;
};

TEST_F(FluidSynthTest, ANoteOnMakesSoundAndAllNotesOffSilencesIt) {
    // Silence before the first note shows that the level measured later comes from the note.
    EXPECT_LT(Rms(synth, 50), 1e-6);
    synth.Send(NoteOnMessage(16, 80));  // key 48 on channel 13
    EXPECT_GT(Rms(synth, 200), 1e-3);
    synth.Send(AllNotesOffMessage());
    Rms(synth, 1500);  // the release tail and the reverb die away
    EXPECT_LT(Rms(synth, 100), 1e-4);
}

TEST_F(FluidSynthTest, AVelocityOfZeroSilencesTheNote) {
    synth.Send(NoteOnMessage(16, 80));
    EXPECT_GT(Rms(synth, 100), 1e-3);
    // In MIDI a note-on with velocity 0 acts as a note-off, so the note goes through its release
    // and then dies away.
    synth.Send(NoteOnMessage(16, 0));
    Rms(synth, 1500);
    EXPECT_LT(Rms(synth, 100), 1e-4);
}

TEST_F(FluidSynthTest, TimedNotesSoundWhenDueAndRemovedOnesNever) {
    synth.SendAt(NoteOnMessage(16, 80), MidiClock::now() + std::chrono::milliseconds(300));
    EXPECT_LT(Rms(synth, 150), 1e-6);  // the sequencer's clock runs with what is rendered
    // The first call rendered 0 to 150 ms, so this one covers 150 to 450 ms and holds about 150 ms
    // of the note due at 300.
    EXPECT_GT(Rms(synth, 300), 1e-3);

    synth.Send(AllNotesOffMessage());
    Rms(synth, 1500);
    synth.SendAt(NoteOnMessage(20, 80), MidiClock::now() + std::chrono::milliseconds(300));
    // Removing comes before any rendering. The 600 ms that follow run well past the due time of
    // 300 ms, so a note left in the queue would be heard.
    synth.RemovePending();
    EXPECT_LT(Rms(synth, 600), 1e-4);
}

TEST(SoundFontTest, ASettingThatNamesNoFileFallsBackToTheKnownSoundFonts) {
    // The result depends on the machine and may be empty, so the test compares against it instead
    // of a fixed path.
    const std::string firstKnown = FindSoundFont("");
    EXPECT_EQ(FindSoundFont("/nonexistent/none.sf2"), firstKnown);
    if (std::filesystem::exists(kTestSoundFont)) {
        EXPECT_EQ(FindSoundFont(kTestSoundFont), kTestSoundFont);
    }
}

TEST(SoundFontTest, AnIgnoredSettingIsNamedOnceWithTheSoundFontUsedInstead) {
    const std::string used = FindSoundFont("");
    if (used.empty()) GTEST_SKIP() << "no SoundFont installed";
    const std::string expected = "tonevane: The setting MIDI/SoundFont names /nonexistent/none.sf2, "
                                 "which is not a file; the built-in synthesiser uses " +
                                 used + " instead.\n";
    FluidSynthOutput synth([] { return std::string("/nonexistent/none.sf2"); });
    testing::internal::CaptureStderr();
    synth.Open(kBuiltInSynthDevice);
    // The second open meets the same bad setting and must not repeat the notice.
    synth.Open(kBuiltInSynthDevice);
    synth.Close();
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find(expected), std::string::npos) << said;
    // The first and last match share a position just when the text occurs once.
    EXPECT_EQ(said.find(expected), said.rfind(expected)) << "said more than once: " << said;
    // No notice is due when the setting is empty or when it names the SoundFont in use.
    EXPECT_EQ(SoundFontFallbackNotice("", used), "");
    EXPECT_EQ(SoundFontFallbackNotice(used, used), "");
}

TEST(DeviceOutputTest, UnknownDevicesFailWithATextAndTheBuiltInOneHasAName) {
    auto output = CreateMidiDeviceOutput(nullptr);
    EXPECT_EQ(output->Open(7), "MIDI device 7 does not exist.");
    // With value_or a missing name fails the comparison instead of throwing.
    EXPECT_EQ(output->ProductName(-1).value_or(""), "Built-in synthesiser");
    EXPECT_FALSE(output->ProductName(3).has_value());
}

}  // namespace
}  // namespace tonevane
