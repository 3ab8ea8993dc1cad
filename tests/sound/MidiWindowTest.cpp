// The MIDI dialog on screen (offscreen platform) and the Qt event pump.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>
#include <QTreeWidget>

#include "SoundTestSupport.h"
#include "sound/ui/MIDI.h"
#include "sound/ui/QtEventPump.h"
#include "sound/RecordingOutput.h"

namespace tonevane {
namespace {

// Keeps the tips the dialog asks for. The other host calls fall back on the base class.
struct Host : MidiDialogHost {
    std::vector<std::pair<int, int>> tips;
    void ShowTip(int tip, int tutorial) override { tips.emplace_back(tip, tutorial); }
};

// These tests work the real window over a recording output, with the Qt pump attached to mci. The
// constructor names both devices and opens the port before the dialog is built, then clears the
// recording so that each test starts from no bytes. The dialog sits in a QPointer, which turns
// null if the window is deleted while a test runs.
struct MidiWindowTest : ::testing::Test {
    MidiWindowTest() {
        test::UseBuiltProgramFolder();
        auto output = std::make_unique<RecordingOutput>();
        recording = output.get();
        recording->SetProductName(-1, "Built-in synthesiser");
        recording->SetProductName(0, "Synth input port");
        mci.SetOutput(std::move(output));
        mci.SetEventPump(&pump);
        MIDIFiler(mci, settings).MidiOutOpenPort();
        dialog = new MIDI(mci, settings, host);
        dialog->Open();
        recording->Clear();
    }
    ~MidiWindowTest() override {
        // The pointer is null if the dialog has gone already. Pending deferred deletions are then
        // carried out here, while mci, settings and host still exist, since members are destroyed
        // after this body.
        if (dialog) delete dialog.data();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    QtEventPump pump;
    MCI mci;
    RecordingOutput* recording = nullptr;
    MemorySoundSettings settings;
    Host host;
    QPointer<MIDI> dialog;
};

TEST_F(MidiWindowTest, OpensWithDeviceNamesTheInstrumentAndTheVolume) {
    EXPECT_EQ(dialog->windowTitle(), "Midi Control");
    EXPECT_EQ(dialog->Option1()->text(), "Built-in synthesiser");
    EXPECT_EQ(dialog->Option2()->text(), "Synth input port");
    EXPECT_TRUE(dialog->Option1()->isChecked());
    EXPECT_EQ(dialog->HScroll1()->value(), 80);
    QTreeWidget* outline = dialog->Outline1();
    // Programmes 24 to 39 make the 16 top rows. The other 127 - 16 = 111 hang under the last of
    // them.
    ASSERT_EQ(outline->topLevelItemCount(), 16);
    EXPECT_EQ(outline->topLevelItem(15)->text(0), "Synth Bass 2");
    EXPECT_EQ(outline->topLevelItem(15)->childCount(), 111);
    ASSERT_NE(outline->currentItem(), nullptr);
    // The start-up position 2 selects programme 25.
    EXPECT_EQ(outline->currentItem()->text(0), "Acoustic Guitar (steel)");
    EXPECT_EQ(dialog->SSCommand1()->text(), "Test the sound");
}

TEST_F(MidiWindowTest, TestButtonSoundsWhileHeld) {
    // Emitting the signals directly runs the connected handlers without simulating a mouse.
    emit dialog->SSCommand1()->pressed();
    EXPECT_EQ(recording->Bytes(), (std::vector<std::string>{"9C 30 50", "9C 40 50", "9C 43 50"}));
    emit dialog->SSCommand1()->released();
    // The recording was not cleared in between, so it holds three notes on and three off.
    EXPECT_EQ(recording->Bytes().size(), 6u);
    EXPECT_EQ(recording->Bytes().back(), "9C 43 00");
}

TEST_F(MidiWindowTest, ARepaintKeepsTheUsersVolumeAndCancelRestoresIt) {
    dialog->HScroll1()->setValue(40);
    EXPECT_EQ(mci.MidiVolume, 40);
    // Hiding and showing must not take 40 as the volume to go back to, or the Cancel below would
    // not bring back 80.
    dialog->hide();
    dialog->show();
    EXPECT_EQ(dialog->HScroll1()->value(), 40);
    bool unloaded = false;
    // Connected before the click, because the dialog may close and be deleted as a result of it.
    QObject::connect(dialog.data(), &MIDI::Unloaded, [&] { unloaded = true; });
    dialog->SSCommand2()->click();
    EXPECT_TRUE(unloaded);
    EXPECT_EQ(mci.MidiVolume, 80);
    // Either outcome counts as closed: the window is deleted or merely hidden.
    EXPECT_TRUE(dialog.isNull() || !dialog->isVisible());
}

TEST_F(MidiWindowTest, ClickingAnInstrumentSoundsItAndOkRecordsItsPosition) {
    // Position 4 is programme 24 + 3 = 27, which is 1B in the bytes below.
    QTreeWidgetItem* clean = dialog->ItemAt(4);  // programme 27
    ASSERT_NE(clean, nullptr);
    emit dialog->Outline1()->itemPressed(clean, 0);
    EXPECT_EQ(recording->Bytes(), (std::vector<std::string>{"CC 1B", "9C 30 50"}));
    // OK records position 4, and the instrument chosen by the press stays in force.
    dialog->SSCommand3()->click();
    EXPECT_EQ(mci.InstrumentListIndex, 4);
    EXPECT_EQ(mci.InstrumentType, 27);
}

TEST(QtEventPumpTest, WaitsUntilTheDeadlineWhileEventsRunAndEndsWhenDone) {
    QtEventPump pump;
    bool fired = false;
    QTimer::singleShot(10, [&] { fired = true; });
    const MidiTime start = pump.Now();
    // With an empty condition the wait ends at the deadline. The 10 ms timer can fire just because
    // events are handled during the wait.
    pump.WaitUntil(start + std::chrono::milliseconds(60), {});
    EXPECT_TRUE(fired);
    EXPECT_GE(pump.Now() - start, std::chrono::milliseconds(60));

    bool stop = false;
    QTimer::singleShot(5, [&] { stop = true; });
    const MidiTime again = pump.Now();
    // The condition turns true after about 5 ms. Returning in under 2 seconds shows that the wait
    // ended on it and not at the deadline of 5 seconds.
    pump.WaitUntil(again + std::chrono::seconds(5), [&] { return stop; });
    EXPECT_LT(pump.Now() - again, std::chrono::seconds(2));
}

}  // namespace
}  // namespace tonevane
