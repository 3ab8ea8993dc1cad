/*
 * Applies each choice in the dialog to MCI at once, so it can be heard, and keeps what Cancel
 * needs to go back. Load must run first to fill the outline that ProgramAt searches, then Paint,
 * which records the volume. InstrumentListIndex changes only in OK and so still names the old
 * instrument until then.
 */
#include "sound/MidiDialogController.h"

#include "base/CommandCodes.h"

namespace tonevane {

namespace {
constexpr int kTestNotes[] = {16, 32, 35};  // keys 48, 64, 67: C, E, G
constexpr int kOutlineNote = 16;
}  // namespace

MidiDialogController::MidiDialogController(MCI& mci, SoundSettings& settings, MidiDialogHost& host)
    : m_mci(mci), m_settings(settings), m_host(host), m_filer(mci, settings) {}

void MidiDialogController::Load(const std::string& patchFile) {
    // StartStopStrum is a toggle, so calling it with strumming off would start it.
    if (m_mci.MIDIToggle) m_mci.StartStopStrum();
    m_host.SetFretboardEnabled(false);
    m_items = ReadInstrumentOutline(patchFile);
    m_filer.AssignDevices(m_option1, m_option2);
}

void MidiDialogController::Paint() {
    m_selected = m_mci.InstrumentListIndex;
    m_volume = m_mci.MidiVolume;
    m_recordedVolume = m_mci.MidiVolume;
    m_option1Selected = m_filer.DeviceID() == kBuiltInSynthDevice;
}

void MidiDialogController::ChooseDevice(int id) {
    m_option1Selected = id == kBuiltInSynthDevice;
    // Stored before the open, which reads the id from the filer; the instrument is sent last
    // because the newly opened device has not been told it.
    m_filer.SetDeviceID(id);
    m_filer.MidiOutOpenPort();
    m_mci.InitialiseSound();
}

void MidiDialogController::Option1Click() { ChooseDevice(kBuiltInSynthDevice); }

void MidiDialogController::Option2Click() { ChooseDevice(kFirstMidiPortDevice); }

void MidiDialogController::HScroll1Change(int value) {
    m_volume = value;
    m_mci.MidiVolume = value;
}

int MidiDialogController::ProgramAt(int position) const {
    for (const auto& item : m_items) {
        if (item.position == position) return item.program;
    }
    // Position 0, or one not in the outline, gives programme 0.
    return 0;
}

void MidiDialogController::Outline1Click(int position) {
    m_selected = position;
    m_mci.InstrumentType = ProgramAt(position);
    m_mci.InitialiseSound();
    m_mci.PlayNote(kOutlineNote, true);
}

void MidiDialogController::Outline1MouseUp() { m_mci.PlayNote(kOutlineNote, false); }

void MidiDialogController::TestPressed() {
    for (int note : kTestNotes) m_mci.PlayNote(note, true);
}

void MidiDialogController::TestReleased() {
    for (int note : kTestNotes) m_mci.PlayNote(note, false);
}

void MidiDialogController::OK() {
    m_filer.SetDeviceID(m_option1Selected ? kBuiltInSynthDevice : kFirstMidiPortDevice);
    m_mci.InstrumentListIndex = m_selected;
    m_mci.Pump().ProcessEvents();
}

void MidiDialogController::Cancel() {
    // The device is not put back: clicking an option has already stored and opened it, so the
    // option is only matched to the stored id.
    m_option1Selected = m_filer.DeviceID() == kBuiltInSynthDevice;
    m_mci.MidiVolume = m_recordedVolume;
    m_volume = m_recordedVolume;
    // Derived from the index that OK alone updates, which undoes any outline clicks since.
    m_mci.InstrumentType = ProgramAt(m_mci.InstrumentListIndex);
    m_selected = m_mci.InstrumentListIndex;
    m_mci.InitialiseSound();
    m_mci.Pump().ProcessEvents();
}

void MidiDialogController::Unload() {
    if (m_host.CurrentTask() != kTaskStandard) m_host.SetFretboardEnabled(true);
}

}  // namespace tonevane
