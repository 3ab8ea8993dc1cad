#pragma once
// What the sound half asks of the windows, the dialog service and the settings. The main window
// implements these; tests record the calls. Every member has a do-nothing default.
#include <cstdint>
#include <map>
#include <string>

#include "base/ColourRef.h"

namespace tonevane {

// Captions and colour of the strum controls (StrummerButton, the strum panel's SSCommand3, the
// Play menu's StrumM), as StartStopStrum sets them.
struct StrumCaptions {
    std::string buttonText;  // text 124 "Strum" or text 123 "Stop Strum"
    std::string menuText;    // text 302 "&Strum" or text 123 "Stop Strum"
    long colour = 0;         // Rgb(): green idle, red strumming
    bool strumming = false;
};

class SoundListener {
  public:
    virtual ~SoundListener() = default;
    // The strum panel's line of string 1..6 (Line1(string - 1)).
    virtual void ShowStringLine(int string, bool visible) {}
    virtual void SetStrumCaptions(const StrumCaptions& captions) {}
    // The main window's pointer back to the arrow (StartStopStrum's first step).
    virtual void SetArrowPointer() {}
    // Sound on/off: the Play menu's SoundMenu caption (text 121 or 122).
    virtual void SetSoundMenuCaption(const std::string& caption) {}
    // Sound on/off: StrummerButton, SSCommand3 and StrumM enabled; buttons' style 2 on, 3 off.
    virtual void EnableStrumControls(bool enabled, int style) {}
    // Strum editor practice: pick marker `element` black (sounding) or red (rest).
    virtual void SetPickMarkerBlack(int element, bool black) {}
    // Sequencer: PositionStrumPicture, and showing or hiding its strum marker picture.
    virtual void PositionStrumPicture() {}
    virtual void ShowStrumMarker(bool visible) {}
    // A plain message box (OK, no title), for the empty sequencer cell.
    virtual void ShowPlainMessage(const std::string& text) {}
};

// Message boxes of the sound half (the MIDI error boxes): flags as the dialog service has them
// (48 OK with exclamation), help context for F1.
class MidiErrorReporter {
  public:
    virtual ~MidiErrorReporter() = default;
    virtual void ShowMessage(const std::string& text, int flags, const std::string& title,
                             int helpContext) = 0;
};

// Per-user settings ("tonevane" application): the MIDI device and the SoundFont.
class SoundSettings {
  public:
    virtual ~SoundSettings() = default;
    virtual std::string Get(const std::string& section, const std::string& key,
                            const std::string& defaultValue) = 0;
    virtual void Set(const std::string& section, const std::string& key,
                     const std::string& value) = 0;
};

// Settings held in memory, for tests and programs without a settings store.
class MemorySoundSettings : public SoundSettings {
  public:
    std::string Get(const std::string& section, const std::string& key,
                    const std::string& defaultValue) override;
    void Set(const std::string& section, const std::string& key, const std::string& value) override;
    bool Has(const std::string& section, const std::string& key) const;

  private:
    std::map<std::string, std::string> m_values;
};

}  // namespace tonevane
