/*
 * Routes MIDI calls to one of two backends by device id and finds the SoundFont file for the
 * synthesiser. Open picks the backend and keeps it in m_current, and the sends go there until
 * Close or a failed Open clears it. CreateMidiDeviceOutput puts the optional log around the whole
 * router, so the log covers whichever device is in use.
 */
#include "sound/MidiBackends.h"

#include <alsa/asoundlib.h>

#include <filesystem>
#include <mutex>

#include "sound/AlsaSeqOutput.h"
#include "sound/FluidSynthOutput.h"
#include "sound/LoggingOutput.h"

namespace tonevane {

namespace {

void QuietAlsa(const char*, int, const char*, int, const char*, ...) {}

// Maps the device id to its backend: -1 the built-in synthesiser, 0 the first ALSA port.
class DeviceOutput : public MidiOutput {
  public:
    explicit DeviceOutput(SoundSettings* settings) : m_settings(settings) {}

    std::string Open(int deviceId) override {
        // Lets go of the old backend before m_current is overwritten; afterwards nothing would
        // close it.
        Close();
        m_current = Backend(deviceId);
        if (!m_current) return "MIDI device " + std::to_string(deviceId) + " does not exist.";
        std::string error = m_current->Open(deviceId);
        // A backend that failed to open is forgotten, so later sends are dropped here.
        if (!error.empty()) m_current = nullptr;
        return error;
    }
    void Send(MidiShortMessage message) override {
        if (m_current) m_current->Send(message);
    }
    void SendAt(MidiShortMessage message, MidiTime due) override {
        if (m_current) m_current->SendAt(message, due);
    }
    void RemovePending() override {
        if (m_current) m_current->RemovePending();
    }
    void Close() override {
        if (m_current) m_current->Close();
        m_current = nullptr;
    }
    std::optional<std::string> ProductName(int deviceId) override {
        // Leaves m_current alone, so a name can be asked for while another device is playing. The
        // query may create the backend, but does not open it here.
        MidiOutput* backend = Backend(deviceId);
        return backend ? backend->ProductName(deviceId) : std::nullopt;
    }

  private:
    // The one place a device id names its backend, made on first use; null for other ids.
    MidiOutput* Backend(int deviceId) {
        if (deviceId == kBuiltInSynthDevice) return &Fluid();
        if (deviceId == kFirstMidiPortDevice) return &Alsa();
        return nullptr;
    }
    FluidSynthOutput& Fluid() {
        if (!m_fluid) {
            // Hands over a way to read the setting rather than its present value. Capturing `this`
            // holds because the synthesiser is owned by this object.
            m_fluid = std::make_unique<FluidSynthOutput>([this] {
                return m_settings ? m_settings->Get("MIDI", "SoundFont", "") : std::string();
            });
        }
        return *m_fluid;
    }
    AlsaSeqOutput& Alsa() {
        if (!m_alsa) m_alsa = std::make_unique<AlsaSeqOutput>();
        return *m_alsa;
    }

    SoundSettings* m_settings;
    std::unique_ptr<FluidSynthOutput> m_fluid;
    std::unique_ptr<AlsaSeqOutput> m_alsa;
    // Not owned: points into m_fluid or m_alsa, or is null when no device is open.
    MidiOutput* m_current = nullptr;
};

}  // namespace

void SilenceAlsaErrors() {
    static std::once_flag once;
    // The handler is global to alsa-lib, so it is installed once however many outputs are created.
    std::call_once(once, [] { snd_lib_error_set_handler(QuietAlsa); });
}

const std::vector<std::string>& KnownSoundFonts() {
    static const std::vector<std::string> paths = {
        "/usr/share/sounds/sf2/FluidR3_GM.sf2",
        "/usr/share/sounds/sf2/TimGM6mb.sf2",
        "/usr/share/sounds/sf2/default-GM.sf2",
        "/usr/share/sounds/sf3/default-GM.sf3",
    };
    return paths;
}

std::string FindSoundFont(const std::string& setting) {
    std::error_code ec;
    // The error_code form returns false for a path that cannot be examined instead of throwing, so
    // the search goes on to the known fonts.
    if (!setting.empty() && std::filesystem::is_regular_file(setting, ec)) return setting;
    for (const auto& path : KnownSoundFonts()) {
        if (std::filesystem::is_regular_file(path, ec)) return path;
    }
    return "";
}

std::string SoundFontFallbackNotice(const std::string& setting, const std::string& used) {
    if (setting.empty() || used == setting) return "";
    return "The setting MIDI/SoundFont names " + setting +
           ", which is not a file; the built-in synthesiser uses " + used + " instead.";
}

std::unique_ptr<MidiOutput> CreateMidiDeviceOutput(SoundSettings* settings) {
    SilenceAlsaErrors();
    return WithMidiLogFromEnvironment(std::make_unique<DeviceOutput>(settings));
}

}  // namespace tonevane
