// The bytes the program sends, the device states and the device setting.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "SoundTestSupport.h"
#include "sound/LoggingOutput.h"
#include "sound/MCI.h"
#include "sound/MIDIFiler.h"
#include "sound/RecordingOutput.h"
#include "support/TestHome.h"

namespace tonevane {
namespace {

// The tests drive MCI and MIDIFiler against a recording output and read back the bytes. MCI takes
// ownership of that output, so the plain pointer is fetched before the move and is good while mci
// keeps the output. The settings live in memory, and the listener and reporter note down what
// would otherwise reach the menus and message boxes.
struct DeviceTest : ::testing::Test {
    DeviceTest() {
        test::UseBuiltProgramFolder();
        auto output = std::make_unique<RecordingOutput>();
        recording = output.get();
        mci.SetOutput(std::move(output));
        mci.SetListener(&listener);
        mci.SetErrorReporter(&reporter);
    }
    // Each call builds a new filer, so whatever carries over from one call to the next is held in
    // mci and settings.
    MIDIFiler Filer() { return MIDIFiler(mci, settings); }
    std::vector<std::string> Sent() const { return recording->Bytes(); }

    MCI mci;
    RecordingOutput* recording = nullptr;
    MemorySoundSettings settings;
    test::RecordingListener listener;
    test::RecordingReporter reporter;
};

TEST_F(DeviceTest, MessagesCarryTheBytesAndPackedValuesOfChannelThirteen) {
    Filer().MidiOutOpenPort();
    struct Case {
        const char* name;
        std::function<void(MCI&)> send;
        const char* bytes;
        MidiShortMessage packed;
    };
    // The packed value holds the status in the low byte, then the two data bytes. 8348 is 156 (9C)
    // plus 32 * 256, so the constant already adds 32 to the note: note 16 becomes key 48 (30), and
    // 80 * 65536 puts 50 in the third byte. In the same way 204 is CC with 25 (19) above it, and
    // 31676 is 188 (BC) plus 123 * 256 (7B).
    const std::vector<Case> cases = {
        {"note 16 on", [](MCI& m) { m.PlayNote(16, true); }, "9C 30 50",
         16 * 256 + 80 * 65536 + 8348},
        {"note 16 off", [](MCI& m) { m.PlayNote(16, false); }, "9C 30 00", 16 * 256 + 8348},
        {"note 8 on", [](MCI& m) { m.PlayNote(8, true); }, "9C 28 50", 8 * 256 + 80 * 65536 + 8348},
        {"instrument 25", [](MCI& m) { m.InitialiseSound(); }, "CC 19", 25 * 256 + 204},
        {"all notes off", [](MCI& m) { m.SilenceChord(); }, "BC 7B 00", 31676},
    };
    for (const auto& c : cases) {
        // Clearing first lets each case count just its own message.
        recording->Clear();
        c.send(mci);
        // This has to be an assertion that stops the test, because the next lines index the first
        // message.
        ASSERT_EQ(recording->Messages().size(), 1u) << c.name;
        EXPECT_EQ(FormatMessage(recording->Messages()[0].message), c.bytes) << c.name;
        EXPECT_EQ(recording->Messages()[0].message, c.packed) << c.name;
        EXPECT_FALSE(recording->Messages()[0].timed) << c.name;
    }
}

TEST_F(DeviceTest, VelocityFollowsMidiVolumeAndStaysAValidDataByte) {
    Filer().MidiOutOpenPort();
    mci.MidiVolume = 40;
    mci.PlayNote(16, true);
    mci.MidiVolume = 200;  // out of range: never a status byte
    mci.PlayNote(16, true);
    mci.PlayNote(120, true);  // key 152 is held at 127
    // Volume 40 is 28 in hex. Volume 200 is held at 127, which is 7F, and it still applies to the
    // third note. A data byte above 127 would have its top bit set and be read as a status byte.
    EXPECT_EQ(Sent(), (std::vector<std::string>{"9C 30 28", "9C 30 7F", "9C 7F 7F"}));
}

TEST_F(DeviceTest, NothingIsSentWhileClosedOrAfterSoundOff) {
    // Before any open the device is closed.
    EXPECT_EQ(mci.State(), MidiState::Closed);
    // With the device closed these calls are dropped quietly: no bytes go out and nothing is kept
    // for a later open.
    mci.PlayNote(16, true);
    mci.InitialiseSound();
    mci.SilenceChord();
    EXPECT_TRUE(Sent().empty());

    // Closing before any open still works and leaves "Closed".
    Filer().CloseMIDI();
    EXPECT_EQ(mci.MIDIError, "Closed");

    Filer().EnableSound(true);
    EXPECT_EQ(mci.State(), MidiState::Open);
    // Turning the sound on opens the device and sends the instrument straight away, 25 being 19 in
    // hex.
    EXPECT_EQ(Sent(), (std::vector<std::string>{"CC 19"}));

    Filer().EnableSound(false);
    mci.PlayNote(16, true);
    mci.InitialiseSound();
    mci.SilenceChord();
    // The list still holds just the message from the opening, so the three calls after the sound
    // went off added nothing.
    EXPECT_EQ(Sent(), (std::vector<std::string>{"CC 19"}));
    EXPECT_EQ(mci.MIDIError, "Closed");
    // The menu caption offers the opposite of the present state: it reads "off" once the sound is
    // on. The earlier CloseMIDI left no entry here.
    EXPECT_EQ(listener.calls, (std::vector<std::string>{
                                  "sound menu S&ound off", "strum controls enabled style 2",
                                  "sound menu S&ound on", "strum controls disabled style 3"}));
}

TEST_F(DeviceTest, DeviceSettingDefaultsToBuiltInAndStoresTheChoiceAtOnce) {
    EXPECT_EQ(Filer().DeviceID(), -1);
    Filer().MidiOutOpenPort();
    EXPECT_EQ(recording->OpenDevice(), -1);
    // Opening with the default must not write it to the settings.
    EXPECT_FALSE(settings.Has("MIDI", "Device"));

    Filer().SetDeviceID(0);
    EXPECT_EQ(settings.Get("MIDI", "Device", ""), "0");
    // A filer made afterwards finds the choice in the settings, where it is kept as text.
    MIDIFiler later = Filer();
    EXPECT_EQ(later.DeviceID(), 0);
    later.MidiOutOpenPort();
    EXPECT_EQ(recording->OpenDevice(), 0);
    // Each open closes what was open first.
    EXPECT_EQ(recording->CloseCount(), 2);

    Filer().SetDeviceID(-1);
    EXPECT_EQ(settings.Get("MIDI", "Device", ""), "-1");
}

TEST_F(DeviceTest, FailedOpenShowsBothBoxesAndLeavesEverySendSilent) {
    // The failure is tied to device -1, so device 0 can still open further down.
    recording->FailOpen(-1, "No SoundFont was found.");
    Filer().MidiOutOpenPort();
    EXPECT_EQ(mci.State(), MidiState::Failed);
    EXPECT_EQ(mci.MIDIError, "No SoundFont was found.");
    EXPECT_EQ(reporter.boxes,
              (std::vector<std::string>{
                  "48 \"MIDI SYSTEM ERROR\" \"No SoundFont was found.\" help=100",
                  "48 \"MIDI SYSTEM ERROR\" \"PRESS F1 KEY FOR HELP NOW!\" help=100"}));
    // A failed device drops messages just as a closed one does.
    mci.InitialiseSound();
    mci.PlayNote(16, true);
    mci.SilenceChord();
    EXPECT_TRUE(Sent().empty());

    // Choosing a device that opens brings the sound back.
    MIDIFiler filer = Filer();
    filer.SetDeviceID(0);
    filer.MidiOutOpenPort();
    mci.InitialiseSound();
    EXPECT_EQ(Sent(), (std::vector<std::string>{"CC 19"}));
    // Still the two boxes of the failed open: the successful one adds none.
    EXPECT_EQ(reporter.boxes.size(), 2u);
}

TEST_F(DeviceTest, AssignDevicesKeepsTheDesignCaptionOfADeviceThatCannotBeQueried) {
    // The length is given because a plain literal would stop at the zero byte. The 26 covers 20
    // characters of name, the zero, "junk" and the literal's own terminator. The caption must end
    // at the first zero.
    recording->SetProductName(-1, std::string("Built-in synthesiser\0junk", 26));
    std::string option1 = "MIDI device 1";
    std::string option2 = "MIDI device 2";
    // Both strings are changed in place. The recorder was given no name for the second option's
    // device, so that caption stays as it was passed in.
    Filer().AssignDevices(option1, option2);
    EXPECT_EQ(option1, "Built-in synthesiser");
    EXPECT_EQ(option2, "MIDI device 2");
}

TEST(LoggingOutputTest, LogsEveryMessageWithItsDueTimeEvenWithoutADevice) {
    test::TempDir dir;
    const auto path = (dir.path() / "midi.log").string();
    auto inner = std::make_unique<RecordingOutput>();
    inner->FailOpen(-1, "No sound server");
    RecordingOutput* recording = inner.get();
    {
        // The inner block destroys the log before the file is read back. The device goes with it,
        // so the recording pointer must not be used after the block.
        LoggingOutput log(std::move(inner), path);
        // The open reports success although the device failed, so the caller goes on sending and
        // the log stays complete.
        EXPECT_EQ(log.Open(-1), "");
        log.Send(ProgramChangeMessage(25));
        // The note is logged when it is queued, so its line is there even though the queue is
        // emptied next.
        log.SendAt(NoteOnMessage(8, 80), MidiClock::now() + std::chrono::milliseconds(500));
        log.RemovePending();
        log.Close();
        // The log owns the device: asked while it lives, nothing reached the one that failed.
        EXPECT_TRUE(recording->Messages().empty());
    }
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    const std::string log = text.str();
    EXPECT_NE(log.find("open device -1 failed: No sound server"), std::string::npos) << log;
    EXPECT_NE(log.find("ms CC 19\n"), std::string::npos) << log;
    // The note is logged at its due time, about 500 ms on.
    const auto note = log.find("ms 9C 28 50");
    ASSERT_NE(note, std::string::npos) << log;
    // Searching backwards from the note finds the time of its own line. Adding 2 steps over "t=",
    // and stol stops at the first character that is not part of the number.
    const auto lineStart = log.rfind("t=", note);
    const long due = std::stol(log.substr(lineStart + 2));
    EXPECT_GE(due, 499);
    EXPECT_LE(due, 700);
    EXPECT_NE(log.find("pending messages removed"), std::string::npos);
}

}  // namespace
}  // namespace tonevane
