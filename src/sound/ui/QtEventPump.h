#pragma once
// The player's event pump in the window program: lets the Qt event loop run while it waits for a
// moment on the clock, woken by a precise timer, so waiting costs no processor time.
#include "sound/EventPump.h"

namespace tonevane {

class QtEventPump : public EventPump {
  public:
    MidiTime Now() override;
    void ProcessEvents() override;
    void WaitUntil(MidiTime deadline, const std::function<bool()>& done) override;
};

}  // namespace tonevane
