#pragma once
// The MIDI output facility behind MCI: one device open at a time, messages sent now or handed
// over ahead of time with the moment they are due.
#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "sound/MidiMessage.h"

namespace tonevane {

using MidiClock = std::chrono::steady_clock;
using MidiTime = MidiClock::time_point;

// Device ids: -1 the built-in synthesiser, 0 the first external MIDI output port.
constexpr int kBuiltInSynthDevice = -1;
constexpr int kFirstMidiPortDevice = 0;

class MidiOutput {
  public:
    virtual ~MidiOutput() = default;
    // Opens device `deviceId`, closing whatever was open. Returns "" when it opened, else a text
    // for the user that names what is missing (no sound server, no SoundFont, no MIDI port).
    virtual std::string Open(int deviceId) = 0;
    virtual void Send(MidiShortMessage message) = 0;
    // Plays `message` at `due` (on MidiClock). Outputs that cannot schedule play it at once.
    virtual void SendAt(MidiShortMessage message, MidiTime due) = 0;
    // Drops every message handed over with SendAt that has not yet played.
    virtual void RemovePending() = 0;
    virtual void Close() = 0;
    // The product name of a device, or nothing when the device cannot be queried.
    virtual std::optional<std::string> ProductName(int deviceId) = 0;
};

// An output with no device behind it: every open fails with `reason`.
class NullMidiOutput : public MidiOutput {
  public:
    explicit NullMidiOutput(std::string reason = "No MIDI output is available.");
    std::string Open(int deviceId) override;
    void Send(MidiShortMessage) override {}
    void SendAt(MidiShortMessage, MidiTime) override {}
    void RemovePending() override {}
    void Close() override {}
    std::optional<std::string> ProductName(int) override { return std::nullopt; }

  private:
    std::string m_reason;
};

}  // namespace tonevane
