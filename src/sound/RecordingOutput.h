#pragma once
// A MIDI output that keeps every message it is given, with its due time, for tests and the
// timing benchmark.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "sound/MidiOutput.h"

namespace tonevane {

struct RecordedMessage {
    MidiShortMessage message = 0;
    MidiTime due;          // when it is to sound (the hand-over time for Send)
    MidiTime sentAt;       // when the output was given it
    bool timed = false;    // handed over with SendAt
    bool removed = false;  // dropped by RemovePending before it was due
};

class RecordingOutput : public MidiOutput {
  public:
    // `now` gives the output its clock (tests pass a virtual one); default MidiClock::now.
    explicit RecordingOutput(std::function<MidiTime()> now = {});

    std::string Open(int deviceId) override;
    void Send(MidiShortMessage message) override;
    void SendAt(MidiShortMessage message, MidiTime due) override;
    void RemovePending() override;
    void Close() override;
    std::optional<std::string> ProductName(int deviceId) override;

    // Test set-up: an open of `deviceId` fails with `error`; a device's product name.
    void FailOpen(int deviceId, const std::string& error);
    void SetProductName(int deviceId, const std::string& name);

    const std::vector<RecordedMessage>& Messages() const { return m_messages; }
    // Messages that were not removed, as lines "t=12ms 9C 30 50" with t the due time in whole
    // ms since `origin` (default: the first message's due time).
    std::vector<std::string> Dump(std::optional<MidiTime> origin = std::nullopt) const;
    // Just the bytes of the messages not removed, "9C 30 50" each.
    std::vector<std::string> Bytes() const;
    void Clear() { m_messages.clear(); }

    bool IsOpen() const { return m_open; }
    int OpenDevice() const { return m_device; }
    int CloseCount() const { return m_closeCount; }
    int RemoveCount() const { return m_removeCount; }

  private:
    std::function<MidiTime()> m_now;
    std::vector<RecordedMessage> m_messages;
    std::map<int, std::string> m_failures;
    std::map<int, std::string> m_names;
    bool m_open = false;
    int m_device = 0;
    int m_closeCount = 0;
    int m_removeCount = 0;
};

}  // namespace tonevane
