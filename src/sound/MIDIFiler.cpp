/*
 * Ties the stored device id to the open device and keeps MCI's MIDIError in step with it: empty
 * after a successful open, "Closed" after CloseMIDI, otherwise the error text.
 */
#include "sound/MIDIFiler.h"

#include "base/PrivateProfile.h"
#include "base/StringTable.h"
#include "base/TrimAtNull.h"

namespace tonevane {

namespace {
constexpr const char* kSection = "MIDI";
constexpr const char* kKey = "Device";
}  // namespace

MIDIFiler::MIDIFiler(MCI& mci, SoundSettings& settings) : m_mci(mci), m_settings(settings) {
    m_deviceId = static_cast<int>(LeadingNumber(m_settings.Get(kSection, kKey, "-1")));
}

void MIDIFiler::SetDeviceID(int id) {
    // Does not touch the open device; the new id takes effect at the next MidiOutOpenPort.
    m_deviceId = id;
    m_settings.Set(kSection, kKey, std::to_string(id));
}

void MIDIFiler::CloseMIDI() {
    m_mci.CloseOutput();
    m_mci.MIDIError = kMidiClosed;
}

void MIDIFiler::MidiOutOpenPort() {
    // Closes first, so the previous device is let go even when the new one fails to open.
    CloseMIDI();
    const std::string error = m_mci.OpenOutput(m_deviceId);
    if (error.empty()) {
        m_mci.MIDIError.clear();
        return;
    }
    m_mci.MIDIError = error;
    m_mci.MIDIErrorMessage();
}

void MIDIFiler::EnableSound(bool choice) {
    SoundListener& listener = m_mci.Listener();
    if (choice) {
        MidiOutOpenPort();
        // Must follow the open, as the instrument is sent only while MIDIError is empty; after a
        // failed open it does nothing.
        m_mci.InitialiseSound();
        listener.SetSoundMenuCaption(Text(121));
    } else {
        listener.SetSoundMenuCaption(Text(122));
        CloseMIDI();
    }
    listener.EnableStrumControls(choice, choice ? 2 : 3);
}

void MIDIFiler::AssignDevices(std::string& option1Caption, std::string& option2Caption) {
    if (auto name = m_mci.Output().ProductName(kBuiltInSynthDevice)) {
        option1Caption = TrimAtNull(*name);
    }
    if (auto name = m_mci.Output().ProductName(kFirstMidiPortDevice)) {
        option2Caption = TrimAtNull(*name);
    }
}

}  // namespace tonevane
