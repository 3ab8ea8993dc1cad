#pragma once
// The built-in synthesiser: FluidSynth in the process. Timed messages go through FluidSynth's
// sequencer, whose clock advances with the audio it renders.
#include <functional>
#include <memory>
#include <string>

#include "sound/MidiOutput.h"

namespace tonevane {

class FluidSynthOutput : public MidiOutput {
  public:
    // `soundFontSetting` gives the "MIDI"/"SoundFont" setting (may be empty).
    explicit FluidSynthOutput(std::function<std::string()> soundFontSetting = {});
    ~FluidSynthOutput() override;

    // Only device -1 is this output; other ids fail.
    std::string Open(int deviceId) override;
    void Send(MidiShortMessage message) override;
    void SendAt(MidiShortMessage message, MidiTime due) override;
    void RemovePending() override;
    void Close() override;
    std::optional<std::string> ProductName(int deviceId) override;

    // For tests: a synthesiser without an audio driver, rendered by RenderFloat, whose
    // sequencer clock advances with what is rendered.
    std::string OpenOffline(const std::string& soundFontPath);
    // For the timing benchmark: renders in real time into a WAV file through FluidSynth's file
    // driver, without reverb or chorus, so the onsets can be found in the file.
    std::string OpenToFile(const std::string& soundFontPath, const std::string& wavPath);
    // Renders `frames` stereo frames at the synthesiser's rate.
    void RenderFloat(int frames, float* left, float* right);
    double SampleRate() const;

  private:
    struct Impl;
    enum class Audio { Device, None, File };
    std::string Start(const std::string& soundFont, Audio audio, const std::string& wavPath = {});
    std::unique_ptr<Impl> m_impl;
    std::function<std::string()> m_soundFontSetting;
    std::string m_noticedSetting;  // the ignored setting the user was last told of
};

}  // namespace tonevane
