#pragma once
// Chooses the MIDI output device, remembers the choice in the settings ("MIDI"/"Device"),
// opens and closes it, and switches sound on and off. Made where needed; it keeps only the id.
#include <string>

#include "sound/MCI.h"
#include "sound/SoundListener.h"

namespace tonevane {

class MIDIFiler {
  public:
    // Reads the device id from the settings (default -1).
    MIDIFiler(MCI& mci, SoundSettings& settings);

    int DeviceID() const { return m_deviceId; }
    // Stores the id and writes it to the setting at once ("-1" or "0").
    void SetDeviceID(int id);

    // Closes the device, then opens DeviceID; a failed open shows the MIDI error boxes.
    void MidiOutOpenPort();
    void CloseMIDI();
    // Sound on (open, instrument, "S&ound off") or off ("S&ound on", close), with the strum
    // controls enabled or disabled.
    void EnableSound(bool choice);
    // Replaces the captions with the product names of device -1 and device 0; a device that
    // cannot be queried leaves its caption as it was.
    void AssignDevices(std::string& option1Caption, std::string& option2Caption);

  private:
    MCI& m_mci;
    SoundSettings& m_settings;
    int m_deviceId = -1;
};

}  // namespace tonevane
