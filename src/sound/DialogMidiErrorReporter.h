#pragma once
// Shows the MIDI error boxes through the program's dialog service.
#include "sound/SoundListener.h"

namespace tonevane {

class DialogMidiErrorReporter : public MidiErrorReporter {
  public:
    void ShowMessage(const std::string& text, int flags, const std::string& title,
                     int helpContext) override;
};

}  // namespace tonevane
