#include "sound/FluidSynthOutput.h"

#include <fluidsynth.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <mutex>

#include "sound/MidiBackends.h"

namespace tonevane {

namespace {

constexpr int kSynthChannels = 16;

// FluidSynth writes its own complaints to stderr; keep the last one for our error text instead.
std::mutex g_logMutex;
std::string g_lastFluidError;

void QuietFluidLog(int level, const char* message, void*) {
    if (level > FLUID_WARN || !message) return;
    std::lock_guard<std::mutex> lock(g_logMutex);
    g_lastFluidError = message;
}

void QuietenFluidLogging() {
    static std::once_flag once;
    std::call_once(once, [] {
        for (int level : {FLUID_PANIC, FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG}) {
            fluid_set_log_function(level, QuietFluidLog, nullptr);
        }
    });
}

std::string TakeFluidError() {
    std::lock_guard<std::mutex> lock(g_logMutex);
    std::string text;
    text.swap(g_lastFluidError);
    return text;
}

}  // namespace

struct FluidSynthOutput::Impl {
    fluid_settings_t* settings = nullptr;
    fluid_synth_t* synth = nullptr;
    fluid_audio_driver_t* driver = nullptr;
    fluid_sequencer_t* sequencer = nullptr;
    fluid_seq_id_t synthDest = -1;
    fluid_seq_id_t ourSource = -1;
    std::string audioDriverName;
    // The sequencer's tick (ms of rendered audio) against our clock: the tick only moves when
    // a block of audio is rendered, so due times are mapped through an anchor instead.
    MidiTime anchorTime;
    double anchorTick = 0;

    ~Impl() {
        // The driver renders from its own thread: stop it before the synth goes.
        if (driver) delete_fluid_audio_driver(driver);
        if (sequencer) delete_fluid_sequencer(sequencer);
        if (synth) delete_fluid_synth(synth);
        if (settings) delete_fluid_settings(settings);
    }
};

FluidSynthOutput::FluidSynthOutput(std::function<std::string()> soundFontSetting)
    : m_soundFontSetting(std::move(soundFontSetting)) {
    QuietenFluidLogging();
}

FluidSynthOutput::~FluidSynthOutput() { Close(); }

std::string FluidSynthOutput::Open(int deviceId) {
    Close();
    if (deviceId != kBuiltInSynthDevice) {
        return "The built-in synthesiser is device -1, not " + std::to_string(deviceId) + ".";
    }
    const std::string setting = m_soundFontSetting ? m_soundFontSetting() : std::string();
    const std::string soundFont = FindSoundFont(setting);
    if (soundFont.empty()) {
        std::string text =
            "No SoundFont was found for the built-in synthesiser. Install the package "
            "fluid-soundfont-gm, or name a General MIDI SoundFont in the setting "
            "MIDI/SoundFont";
        if (!setting.empty()) text += " (it names " + setting + ", which does not exist)";
        return text + ".";
    }
    // Said once for each setting, not at every open of the device.
    const std::string notice = SoundFontFallbackNotice(setting, soundFont);
    if (!notice.empty() && setting != m_noticedSetting) {
        m_noticedSetting = setting;
        std::fprintf(stderr, "tonevane: %s\n", notice.c_str());
    }
    return Start(soundFont, Audio::Device);
}

std::string FluidSynthOutput::OpenOffline(const std::string& soundFontPath) {
    Close();
    return Start(soundFontPath, Audio::None);
}

std::string FluidSynthOutput::OpenToFile(const std::string& soundFontPath,
                                         const std::string& wavPath) {
    Close();
    return Start(soundFontPath, Audio::File, wavPath);
}

std::string FluidSynthOutput::Start(const std::string& soundFont, Audio audio,
                                    const std::string& wavPath) {
    TakeFluidError();
    auto impl = std::make_unique<Impl>();
    impl->settings = new_fluid_settings();
    if (!impl->settings) return "The built-in synthesiser could not be set up (out of memory).";
    fluid_settings_setint(impl->settings, "synth.midi-channels", kSynthChannels);
    fluid_settings_setnum(impl->settings, "synth.gain", 0.5);
    // FluidR3 holds 140 MB of samples; loading only the instruments in use takes a fraction.
    if (std::filesystem::path(soundFont).filename() == "FluidR3_GM.sf2") {
        fluid_settings_setint(impl->settings, "synth.dynamic-sample-loading", 1);
    }
    if (audio == Audio::File) {
        fluid_settings_setint(impl->settings, "synth.reverb.active", 0);
        fluid_settings_setint(impl->settings, "synth.chorus.active", 0);
        fluid_settings_setstr(impl->settings, "audio.driver", "file");
        fluid_settings_setstr(impl->settings, "audio.file.name", wavPath.c_str());
        fluid_settings_setstr(impl->settings, "audio.file.type", "wav");
        fluid_settings_setstr(impl->settings, "audio.file.format", "s16");
    }
    impl->synth = new_fluid_synth(impl->settings);
    if (!impl->synth) return "The built-in synthesiser could not be started.";
    if (fluid_synth_sfload(impl->synth, soundFont.c_str(), 1) == FLUID_FAILED) {
        const std::string why = TakeFluidError();
        return "The SoundFont " + soundFont + " could not be loaded" +
               (why.empty() ? std::string(".") : ": " + why);
    }
    // The sequencer's clock advances with the audio the synth renders; it is bound to the synth
    // before the driver's thread starts rendering.
    impl->sequencer = new_fluid_sequencer2(0);
    if (!impl->sequencer) return "The built-in synthesiser's sequencer could not be started.";
    impl->synthDest = fluid_sequencer_register_fluidsynth(impl->sequencer, impl->synth);
    impl->ourSource =
        fluid_sequencer_register_client(impl->sequencer, "tonevane", nullptr, nullptr);
    impl->anchorTime = MidiClock::now();
    impl->anchorTick = fluid_sequencer_get_tick(impl->sequencer);
    if (audio == Audio::File) {
        // One block of 441 frames is 10 ms at 44.1 kHz: the file driver paces itself in
        // whole ms, so a block of another length would run off the real clock.
        fluid_settings_setint(impl->settings, "audio.period-size", 441);
        impl->driver = new_fluid_audio_driver(impl->settings, impl->synth);
        if (!impl->driver) return "FluidSynth's file driver could not write " + wavPath + ".";
    } else if (audio == Audio::Device) {
        // PipeWire desktops serve the PulseAudio protocol too; plain ALSA is the fallback.
        SilenceAlsaErrors();
        for (const char* name : {"pulseaudio", "alsa"}) {
            fluid_settings_setstr(impl->settings, "audio.driver", name);
            impl->driver = new_fluid_audio_driver(impl->settings, impl->synth);
            if (impl->driver) {
                impl->audioDriverName = name;
                break;
            }
        }
        if (!impl->driver) {
            TakeFluidError();
            return "No sound server or audio device is available: the built-in synthesiser "
                   "could start neither PulseAudio (or PipeWire) nor ALSA audio. Start the "
                   "desktop's sound server, or choose the external MIDI device.";
        }
    }
    m_impl = std::move(impl);
    return "";
}

void FluidSynthOutput::Send(MidiShortMessage message) {
    if (!m_impl) return;
    fluid_synth_t* synth = m_impl->synth;
    const int status = MessageStatus(message);
    const int channel = status & 0x0F;
    const int data1 = MessageData1(message);
    const int data2 = MessageData2(message);
    switch (status & 0xF0) {
        case 0x90:
            // Velocity 0 is a note-off to FluidSynth as to any synthesiser.
            fluid_synth_noteon(synth, channel, data1, data2);
            break;
        case 0x80:
            fluid_synth_noteoff(synth, channel, data1);
            break;
        case 0xB0:
            fluid_synth_cc(synth, channel, data1, data2);
            break;
        case 0xC0:
            fluid_synth_program_change(synth, channel, data1);
            break;
        default:
            break;
    }
}

void FluidSynthOutput::SendAt(MidiShortMessage message, MidiTime due) {
    if (!m_impl) return;
    const auto ahead = std::chrono::round<std::chrono::milliseconds>(due - MidiClock::now());
    if (ahead.count() <= 0) {
        Send(message);
        return;
    }
    fluid_event_t* event = new_fluid_event();
    if (!event) {
        Send(message);
        return;
    }
    fluid_event_set_source(event, m_impl->ourSource);
    fluid_event_set_dest(event, m_impl->synthDest);
    const int status = MessageStatus(message);
    const int channel = status & 0x0F;
    const int data1 = MessageData1(message);
    const int data2 = MessageData2(message);
    bool known = true;
    switch (status & 0xF0) {
        case 0x90:
            fluid_event_noteon(event, channel, static_cast<short>(data1),
                               static_cast<short>(data2));
            break;
        case 0xB0:
            if (data1 == kMidiControllerAllNotesOff) {
                fluid_event_all_notes_off(event, channel);
            } else {
                fluid_event_control_change(event, channel, static_cast<short>(data1), data2);
            }
            break;
        case 0xC0:
            fluid_event_program_change(event, channel, data1);
            break;
        default:
            known = false;
            break;
    }
    if (known) {
        const MidiTime now = MidiClock::now();
        const auto sinceAnchor = [&] {
            return std::chrono::duration<double, std::milli>(now - m_impl->anchorTime).count();
        };
        const double actual = fluid_sequencer_get_tick(m_impl->sequencer);
        // The rendered tick runs up to a block or two off our clock (the driver renders ahead,
        // or catches up after a stall); re-anchoring on every such step would shake the
        // rhythm. Only a real departure (clock drift, a long stall) moves the anchor.
        const double offset = actual - (m_impl->anchorTick + sinceAnchor());
        if (offset > 20 || offset < -50) {
            m_impl->anchorTick = actual;
            m_impl->anchorTime = now;
        }
        const double dueTick = m_impl->anchorTick + sinceAnchor() +
                               std::chrono::duration<double, std::milli>(due - now).count();
        const unsigned int tick = static_cast<unsigned int>(std::max(actual, std::round(dueTick)));
        fluid_sequencer_send_at(m_impl->sequencer, event, tick, 1);
    }
    delete_fluid_event(event);
}

void FluidSynthOutput::RemovePending() {
    if (!m_impl) return;
    fluid_sequencer_remove_events(m_impl->sequencer, m_impl->ourSource, -1, -1);
}

void FluidSynthOutput::Close() { m_impl.reset(); }

std::optional<std::string> FluidSynthOutput::ProductName(int deviceId) {
    if (deviceId != kBuiltInSynthDevice) return std::nullopt;
    return std::string("Built-in synthesiser");
}

void FluidSynthOutput::RenderFloat(int frames, float* left, float* right) {
    if (!m_impl) {
        std::fill(left, left + frames, 0.0f);
        std::fill(right, right + frames, 0.0f);
        return;
    }
    fluid_synth_write_float(m_impl->synth, frames, left, 0, 1, right, 0, 1);
}

double FluidSynthOutput::SampleRate() const {
    double rate = 44100;
    if (m_impl) fluid_settings_getnum(m_impl->settings, "synth.sample-rate", &rate);
    return rate;
}

}  // namespace tonevane
