#include "sound/FluidSynthOutput.h"

#include <fluidsynth.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <condition_variable>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <thread>

#include "sound/MidiBackends.h"
#include "sound/SynthClockMap.h"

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

// Each audio driver renders one period per wake-up. FluidSynth's default of 64 frames wakes 689
// times a second and, on PulseAudio, cannot keep up: that driver's buffer is one period long, so
// every late wake-up is a gap in the sound. PulseAudio gets 768 frames (17.4 ms): measured
// through a sound server on a busy machine, 512 frames and below fell behind, 768 and 1024 kept
// pace, and 768 keeps a strum's first note, which the player hands over 25 ms ahead, within
// 40 ms of the click (1024 adds 6 ms to every sound). ALSA was not measured (no sound card on
// the measuring machine); it keeps the 1024-frame buffer of FluidSynth's default, in four
// periods of 256 frames: a quarter of the wake-ups, with room for three late ones.
struct DriverTiming {
    const char* name;
    int periodFrames;
    int periods;        // 0: the driver sizes its buffer from the period alone
    int bufferPeriods;  // periods the device holds, which paced blocks run ahead of the first
};
constexpr DriverTiming kDeviceDrivers[] = {{"pulseaudio", 768, 0, 1}, {"alsa", 256, 4, 4}};

}  // namespace

struct FluidSynthOutput::Impl {
    fluid_settings_t* settings = nullptr;
    fluid_synth_t* synth = nullptr;
    fluid_sequencer_t* sequencer = nullptr;
    fluid_seq_id_t synthDest = -1;
    fluid_seq_id_t ourSource = -1;
    double sampleRate = 44100;

    // The sample clock: frames rendered since the sequencer was bound, which is the clock the
    // sequencer's ticks (1 ms each) count. Written by whoever renders.
    std::atomic<std::int64_t> frames{0};
    std::mutex clockMutex;
    SynthClockMap clock;

    // The audio device and its suspension. stateMutex guards driver and the times below;
    // the render thread never takes it, so deleting the driver under it cannot deadlock.
    std::mutex stateMutex;
    std::condition_variable stateChanged;
    fluid_audio_driver_t* driver = nullptr;
    const DriverTiming* timing = nullptr;        // null: offline, never suspended
    MidiTime busyUntil;                          // the last note handed over, or its due time
    std::atomic<MidiClock::rep> lastVoiceAt{0};  // a voice was sounding (set while rendering)
    bool quit = false;
    std::thread watcher;
    std::condition_variable rendered;
    std::atomic<bool> awaitingBlock{false};

    double SynthMsec() const { return frames.load() * 1000.0 / sampleRate; }

    ~Impl() {
        {
            std::lock_guard<std::mutex> lock(stateMutex);
            quit = true;
        }
        stateChanged.notify_all();
        if (watcher.joinable()) watcher.join();
        // The driver renders from its own thread: stop it before the synth goes.
        if (driver) delete_fluid_audio_driver(driver);
        if (sequencer) delete_fluid_sequencer(sequencer);
        if (synth) delete_fluid_synth(synth);
        if (settings) delete_fluid_settings(settings);
    }

    // Renders one period on the driver's thread, noting where it starts on both clocks.
    static int Render(void* data, int len, int nfx, float* fx[], int nout, float* out[]) {
        auto* impl = static_cast<Impl*>(data);
        const MidiTime now = MidiClock::now();
        {
            std::lock_guard<std::mutex> lock(impl->clockMutex);
            impl->clock.Observe(now, impl->SynthMsec());
        }
        if (impl->awaitingBlock.exchange(false)) {
            std::lock_guard<std::mutex> lock(impl->clockMutex);
            impl->rendered.notify_all();
        }
        int result = FLUID_OK;
        if (nfx == 0 && nout >= 2) {
            // The drivers give no effect buffers: reverb and chorus go into the dry ones.
            float* mix[4] = {out[0], out[1], out[0], out[1]};
            result = fluid_synth_process(impl->synth, len, 4, mix, 2, out);
        } else {
            result = fluid_synth_process(impl->synth, len, nfx, fx, nout, out);
        }
        impl->frames += len;
        if (fluid_synth_get_active_voice_count(impl->synth) > 0) {
            impl->lastVoiceAt = now.time_since_epoch().count();
        }
        return result;
    }

    // Takes up the audio device (stateMutex held). False when it cannot be had.
    bool StartDriver() {
        fluid_settings_setstr(settings, "audio.driver", timing->name);
        fluid_settings_setint(settings, "audio.period-size", timing->periodFrames);
        if (timing->periods > 0) fluid_settings_setint(settings, "audio.periods", timing->periods);
        {
            std::lock_guard<std::mutex> lock(clockMutex);
            clock.Restart();
        }
        awaitingBlock = true;
        driver = new_fluid_audio_driver2(settings, Render, this);
        return driver != nullptr;
    }

    // Waits for the first block after a start, which anchors the clock match; it follows the
    // start at once, as the device is empty (clockMutex held by `lock`).
    void AwaitFirstBlock(std::unique_lock<std::mutex>& lock) {
        if (clock.Anchored()) return;
        rendered.wait_for(lock, std::chrono::milliseconds(100), [&] { return clock.Anchored(); });
        if (!clock.Anchored()) clock.Observe(MidiClock::now(), SynthMsec());
    }

    // Places `due` on the sample clock.
    double Place(MidiTime due) {
        std::unique_lock<std::mutex> lock(clockMutex);
        AwaitFirstBlock(lock);
        return clock.SynthMsecAt(due, MidiClock::now());
    }

    // Resumes a suspended device ahead of a sound (stateMutex held). The sound waits for the
    // first block: measured through PulseAudio, a note given to the synthesiser before a new
    // stream's first block was rendered went unheard, one given after it never did.
    void Wake(MidiTime busy) {
        busyUntil = std::max(busyUntil, busy);
        if (!driver && timing) {
            if (StartDriver()) {
                std::unique_lock<std::mutex> lock(clockMutex);
                AwaitFirstBlock(lock);
            }
            stateChanged.notify_all();
        }
    }

    // Lets the device go after silence: no voice sounding and nothing handed over for a while.
    void WatchForSilence() {
        const auto quiet = std::chrono::duration_cast<MidiClock::duration>(
            std::chrono::duration<double, std::milli>(kSuspendAfterSilenceMsec));
        std::unique_lock<std::mutex> lock(stateMutex);
        while (!quit) {
            if (!driver) {
                stateChanged.wait(lock);
                continue;
            }
            const MidiTime voice{MidiClock::duration(lastVoiceAt.load())};
            const MidiTime until = std::max(busyUntil, voice) + quiet;
            if (MidiClock::now() < until) {
                stateChanged.wait_until(lock, until);
                continue;
            }
            delete_fluid_audio_driver(driver);
            driver = nullptr;
        }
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

std::string FluidSynthOutput::Start(const std::string& soundFont, Audio audio) {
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
    fluid_settings_getnum(impl->settings, "synth.sample-rate", &impl->sampleRate);
    impl->synth = new_fluid_synth(impl->settings);
    if (!impl->synth) return "The built-in synthesiser could not be started.";
    if (fluid_synth_sfload(impl->synth, soundFont.c_str(), 1) == FLUID_FAILED) {
        const std::string why = TakeFluidError();
        return "The SoundFont " + soundFont + " could not be loaded" +
               (why.empty() ? std::string(".") : ": " + why);
    }
    // Bound before anything is rendered, the sequencer's clock counts the same samples as
    // Impl::frames.
    impl->sequencer = new_fluid_sequencer2(0);
    if (!impl->sequencer) return "The built-in synthesiser's sequencer could not be started.";
    impl->synthDest = fluid_sequencer_register_fluidsynth(impl->sequencer, impl->synth);
    impl->ourSource =
        fluid_sequencer_register_client(impl->sequencer, "tonevane", nullptr, nullptr);
    if (audio == Audio::None) {
        impl->clock.Observe(MidiClock::now(), 0);
        m_impl = std::move(impl);
        return "";
    }
    // PipeWire desktops serve the PulseAudio protocol too; plain ALSA is the fallback.
    SilenceAlsaErrors();
    std::unique_lock<std::mutex> lock(impl->stateMutex);
    for (const DriverTiming& timing : kDeviceDrivers) {
        impl->timing = &timing;
        const double blockMsec = timing.periodFrames * 1000.0 / impl->sampleRate;
        impl->clock = SynthClockMap(blockMsec * timing.bufferPeriods);
        if (impl->StartDriver()) break;
        impl->timing = nullptr;
    }
    if (!impl->driver) {
        TakeFluidError();
        return "No sound server or audio device is available: the built-in synthesiser "
               "could start neither PulseAudio (or PipeWire) nor ALSA audio. Start the "
               "desktop's sound server, or choose the external MIDI device.";
    }
    impl->busyUntil = MidiClock::now();
    Impl* const raw = impl.get();
    impl->watcher = std::thread([raw] { raw->WatchForSilence(); });
    lock.unlock();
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
    std::unique_lock<std::mutex> lock(m_impl->stateMutex);
    switch (status & 0xF0) {
        case 0x90:
            // Only a sounding note needs the device; velocity 0 is a note-off to FluidSynth as
            // to any synthesiser.
            if (data2 > 0) m_impl->Wake(MidiClock::now());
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
    const MidiTime now = MidiClock::now();
    if (due <= now) {
        Send(message);
        return;
    }
    const int status = MessageStatus(message);
    const int channel = status & 0x0F;
    const int data1 = MessageData1(message);
    const int data2 = MessageData2(message);
    const bool sounding = (status & 0xF0) == 0x90 && data2 > 0;
    std::unique_lock<std::mutex> lock(m_impl->stateMutex);
    if (!m_impl->driver && m_impl->timing && !sounding) {
        // Suspended and silent: nothing to wait for, the synthesiser takes it now.
        lock.unlock();
        Send(message);
        return;
    }
    if (sounding) m_impl->Wake(due);
    fluid_event_t* event = new_fluid_event();
    if (!event) {
        lock.unlock();
        Send(message);
        return;
    }
    fluid_event_set_source(event, m_impl->ourSource);
    fluid_event_set_dest(event, m_impl->synthDest);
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
        const double placed = m_impl->Place(due);
        const double rendered = std::floor(m_impl->SynthMsec());
        const auto tick = static_cast<unsigned int>(std::max(rendered, std::round(placed)));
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
    m_impl->frames += frames;
}

double FluidSynthOutput::SampleRate() const { return m_impl ? m_impl->sampleRate : 44100; }

bool FluidSynthOutput::AudioRunning() const {
    if (!m_impl) return false;
    std::lock_guard<std::mutex> lock(m_impl->stateMutex);
    return m_impl->driver != nullptr;
}

}  // namespace tonevane
