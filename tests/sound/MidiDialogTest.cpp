// The MIDI dialog's behaviour: instruments from PATCH.INI, volume and instrument with Cancel and
// OK, the test chord, the device options.
#include <gtest/gtest.h>

#include <fstream>

#include "SoundTestSupport.h"
#include "base/ProgramFolder.h"
#include "sound/MCI.h"
#include "sound/MidiDialogController.h"
#include "sound/RecordingOutput.h"
#include "support/TestHome.h"

namespace tonevane {
namespace {

// Records how the dialog switches the fretboard and supplies the current task, which a test may
// change before the dialog closes.
struct Host : MidiDialogHost {
    std::vector<std::string> calls;
    int task = 3;
    void SetFretboardEnabled(bool enabled) override {
        calls.push_back(enabled ? "fretboard enabled" : "fretboard disabled");
    }
    int CurrentTask() const override { return task; }
};

// The dialog's controller runs here without a window, over a recording output and settings held in
// memory. The port is opened before any dialog exists. Each dialog shares the same mci, settings
// and host, so a test can close one and check what the next one finds.
struct MidiDialogTest : ::testing::Test {
    MidiDialogTest() {
        test::UseBuiltProgramFolder();
        auto output = std::make_unique<RecordingOutput>();
        recording = output.get();
        recording->SetProductName(-1, "Built-in synthesiser");
        mci.SetOutput(std::move(output));
        MIDIFiler(mci, settings).MidiOutOpenPort();
    }
    // A dialog opened and painted, as the window does it.
    std::unique_ptr<MidiDialogController> Open() {
        auto dialog = std::make_unique<MidiDialogController>(mci, settings, host);
        dialog->Load(ProgramFile("\\PATCH.INI"));
        dialog->Paint();
        // Anything sent while opening is dropped, so the tests see just the bytes their own
        // actions cause.
        recording->Clear();
        return dialog;
    }

    MCI mci;
    RecordingOutput* recording = nullptr;
    MemorySoundSettings settings;
    Host host;
};

TEST_F(MidiDialogTest, GuitarsAndBassesHeadTheOutlineAndTheRestHangUnderSynthBass2) {
    auto dialog = Open();
    const auto& items = dialog->Items();
    // The outline runs through programmes 24 to 39, then 1 to 23, then 40 to 127: 16 + 23 + 88 =
    // 127 items. Positions count from 1, so index 1 is position 2.
    ASSERT_EQ(items.size(), 127u);
    EXPECT_EQ(items[0].program, 24);
    EXPECT_EQ(items[0].text, "Acoustic Guitar (nylon)");
    // Start-up's InstrumentListIndex 2 is programme 25, the start-up InstrumentType.
    EXPECT_EQ(items[1].position, 2);
    EXPECT_EQ(items[1].program, 25);
    EXPECT_EQ(items[15].program, 39);
    EXPECT_EQ(items[15].indent, 1);
    EXPECT_EQ(items[16].program, 1);
    EXPECT_EQ(items[16].indent, 2);
    EXPECT_EQ(items[38].program, 23);
    EXPECT_EQ(items[39].program, 40);
    EXPECT_EQ(items.back().program, 127);
    EXPECT_EQ(items.back().text, "Gunshot");
    // Programme 0 has no item in the outline, which is why there are 127 and not 128.
    for (const auto& item : items) EXPECT_NE(item.program, 0);
}

TEST_F(MidiDialogTest, AMissingPatchFileGivesItemsWithoutTextThatStillWork) {
    test::TempDir dir;
    MidiDialogController dialog(mci, settings, host);
    dialog.Load((dir.path() / "PATCH.INI").string());
    ASSERT_EQ(dialog.Items().size(), 127u);
    EXPECT_EQ(dialog.Items()[5].text, "");
    recording->Clear();
    // Position 6 is programme 24 + 5 = 29, or 1D in hex. Programmes come from the position, not
    // from the file, so a click works without the names.
    dialog.Outline1Click(6);  // programme 29
    EXPECT_EQ(recording->Bytes(), (std::vector<std::string>{"CC 1D", "9C 30 50"}));
}

TEST_F(MidiDialogTest, OpeningStopsStrummingAndDisablesTheFretboardUntilItCloses) {
    mci.MIDIToggle = true;  // as if strumming
    auto dialog = Open();
    EXPECT_FALSE(mci.MIDIToggle);
    // OK and Cancel settle the values, and Unload follows as the closing step. The fretboard is
    // handed back by the end of the two.
    dialog->OK();
    dialog->Unload();
    EXPECT_EQ(host.calls, (std::vector<std::string>{"fretboard disabled", "fretboard enabled"}));

    host.calls.clear();
    host.task = 1;  // the Standard chords task keeps its fretboard disabled
    auto again = Open();
    again->Cancel();
    again->Unload();
    // With task 1 the closing step leaves the fretboard as it is, so the "enabled" call is absent.
    EXPECT_EQ(host.calls, (std::vector<std::string>{"fretboard disabled"}));
}

TEST_F(MidiDialogTest, TestButtonHoldsCEAndGWhilePressed) {
    auto dialog = Open();
    dialog->TestPressed();
    // Hex 30, 40 and 43 are keys 48, 64 and 67: a C, then the E and G of the octave above.
    // Releasing sends the same keys with velocity 0.
    EXPECT_EQ(recording->Bytes(), (std::vector<std::string>{"9C 30 50", "9C 40 50", "9C 43 50"}));
    recording->Clear();
    dialog->TestReleased();
    EXPECT_EQ(recording->Bytes(), (std::vector<std::string>{"9C 30 00", "9C 40 00", "9C 43 00"}));
}

TEST_F(MidiDialogTest, CancelBringsBackThePaintedVolumeAndTheRecordedInstrument) {
    auto dialog = Open();
    EXPECT_EQ(dialog->Volume(), 80);
    // The slider writes straight to mci, so the next note already uses volume 40, which is 28 in
    // the bytes below.
    dialog->HScroll1Change(40);
    EXPECT_EQ(mci.MidiVolume, 40);
    dialog->Outline1Click(7);  // programme 30 sounds at once
    EXPECT_EQ(mci.InstrumentType, 30);
    EXPECT_EQ(recording->Bytes(), (std::vector<std::string>{"CC 1E", "9C 30 28"}));
    dialog->Outline1MouseUp();
    // Clearing here leaves just what Cancel sends.
    recording->Clear();
    dialog->Cancel();
    EXPECT_EQ(mci.MidiVolume, 80);
    EXPECT_EQ(mci.InstrumentType, 25);
    EXPECT_EQ(mci.InstrumentListIndex, 2);
    // Restoring the variables is not enough, because the device has already switched to programme
    // 30. Cancel therefore sends programme 25 again.
    EXPECT_EQ(recording->Bytes(), (std::vector<std::string>{"CC 19"}));
}

TEST_F(MidiDialogTest, OkRecordsTheInstrumentsPositionForALaterCancel) {
    auto dialog = Open();
    dialog->Outline1Click(7);
    dialog->OK();
    // OK stores the position, not the programme. Position 7 stands for programme 24 + 6 = 30.
    EXPECT_EQ(mci.InstrumentListIndex, 7);

    auto again = Open();
    EXPECT_EQ(again->SelectedPosition(), 7);
    // Position 1 is programme 24 and takes effect at once, so the Cancel below has something to
    // undo. It works back from the recorded position 7 to programme 30, 1E in hex.
    again->Outline1Click(1);
    recording->Clear();
    again->Cancel();
    EXPECT_EQ(mci.InstrumentType, 30);
    EXPECT_EQ(recording->Bytes(), (std::vector<std::string>{"CC 1E"}));
}

TEST_F(MidiDialogTest, ADeviceChoiceTakesEffectAtOnceAndSurvivesCancel) {
    auto dialog = Open();
    EXPECT_TRUE(dialog->Option1Selected());
    EXPECT_EQ(dialog->Option1Caption(), "Built-in synthesiser");
    // The fixture names device -1 only, so the second option keeps its design caption.
    EXPECT_EQ(dialog->Option2Caption(), "MIDI device 2");
    dialog->Option2Click();
    EXPECT_EQ(settings.Get("MIDI", "Device", ""), "0");
    EXPECT_EQ(recording->OpenDevice(), 0);
    // The newly opened device knows nothing of the instrument, so the choice sends it again.
    EXPECT_EQ(recording->Bytes(), (std::vector<std::string>{"CC 19"}));
    // Cancel undoes volume and instrument but not the device, so the stored "0" remains.
    dialog->Cancel();
    EXPECT_FALSE(dialog->Option1Selected());
    EXPECT_EQ(settings.Get("MIDI", "Device", ""), "0");
}

TEST_F(MidiDialogTest, ADeviceThatFailsShowsTheErrorBoxesAndTheDialogStays) {
    test::RecordingReporter reporter;
    mci.SetErrorReporter(&reporter);
    // Set before the click because the option opens its device at once. Device -1 is unaffected,
    // so the dialog still opens normally.
    recording->FailOpen(0, "No MIDI output port was found.");
    auto dialog = Open();
    dialog->Option2Click();
    EXPECT_EQ(reporter.boxes.size(), 2u);
    EXPECT_EQ(mci.State(), MidiState::Failed);
    dialog->TestPressed();
    EXPECT_TRUE(recording->Bytes().empty());
    // Going back to a device that works clears the failed state without closing the dialog.
    dialog->Option1Click();
    EXPECT_EQ(mci.State(), MidiState::Open);
}

}  // namespace
}  // namespace tonevane

namespace tonevane {
namespace {

TEST(PatchFileTest, TheShippedFileIsSoundAndBrokenOnesAreReported) {
    test::UseBuiltProgramFolder();
    EXPECT_EQ(CheckPatchFile(ProgramFile("\\PATCH.INI")), std::vector<std::string>{});

    test::TempDir dir;
    const std::string path = (dir.path() / "PATCH.INI").string();
    EXPECT_EQ(CheckPatchFile(path), std::vector<std::string>{path + ": missing"});
    // The temporary stream closes at the end of the statement, so its lines are in the file before
    // the loop appends to it.
    std::ofstream(path) << "[General MIDI]\n0=Piano\nx=Odd\n";
    for (int p = 1; p <= 127; ++p) {
        // Programme 30 is left out here and added after the loop with an empty name, so the key
        // exists but its text is missing.
        if (p != 30) std::ofstream(path, std::ios::app) << p << "=Name " << p << "\n";
    }
    std::ofstream(path, std::ios::app) << "30=\n";
    // Complaints about keys come first, in file order, and then the programme without a name. Key
    // 0 is refused because numbers start at 1.
    EXPECT_EQ(CheckPatchFile(path),
              (std::vector<std::string>{path + ": key \"0\" is no programme 1..127",
                                        path + ": key \"x\" is no programme 1..127",
                                        path + ": programme 30 has no name"}));
}

}  // namespace
}  // namespace tonevane
