#pragma once
// Writes every message sent, with its due time in ms, to a log file, and passes it on to the
// output underneath. A device that fails to open is noted in the log and the log stays open, so
// a machine without sound can still be checked by what it would have played.
#include <cstdio>
#include <memory>
#include <string>

#include "sound/MidiOutput.h"

namespace tonevane {

class LoggingOutput : public MidiOutput {
  public:
    LoggingOutput(std::unique_ptr<MidiOutput> inner, const std::string& logPath);
    ~LoggingOutput() override;

    std::string Open(int deviceId) override;
    void Send(MidiShortMessage message) override;
    void SendAt(MidiShortMessage message, MidiTime due) override;
    void RemovePending() override;
    void Close() override;
    std::optional<std::string> ProductName(int deviceId) override;

    bool LogOpen() const { return m_file != nullptr; }

  private:
    void Line(const std::string& text);
    long Msec(MidiTime t) const;

    std::unique_ptr<MidiOutput> m_inner;
    std::FILE* m_file = nullptr;
    MidiTime m_origin;
    bool m_innerOpen = false;
};

// Wraps `output` in a LoggingOutput when TONEVANE_MIDI_LOG names a file; else returns it as is.
std::unique_ptr<MidiOutput> WithMidiLogFromEnvironment(std::unique_ptr<MidiOutput> output);

}  // namespace tonevane
