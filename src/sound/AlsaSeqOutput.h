#pragma once
// External MIDI through the ALSA sequencer: the first port that accepts output, skipping the
// system client, our own client and "Midi Through". Timed messages go on an ALSA queue.
#include <memory>
#include <string>

#include "sound/MidiOutput.h"

namespace tonevane {

class AlsaSeqOutput : public MidiOutput {
  public:
    AlsaSeqOutput();
    ~AlsaSeqOutput() override;

    // Only device 0 is this output; other ids fail.
    std::string Open(int deviceId) override;
    void Send(MidiShortMessage message) override;
    void SendAt(MidiShortMessage message, MidiTime due) override;
    void RemovePending() override;
    void Close() override;
    std::optional<std::string> ProductName(int deviceId) override;

  private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

}  // namespace tonevane
