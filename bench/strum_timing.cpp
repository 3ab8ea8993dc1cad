// Strum timing: plays a down-up eighths strum through the real player and the Qt event loop
// into the recording output, once idle and once while a window repaints without pause, and
// prints how the notes' due times and hand-over times compare with the timing model and what
// the playing costs in processor time. The same figures follow for a player that waits with a
// calibrated counted loop, relative to the previous note, as the baseline.
//
// Run by hand: build/bin/strum_timing [seconds per run, default 20]
#include <QApplication>
#include <QPainter>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include <filesystem>
#include <fstream>

#include "sound/FluidSynthOutput.h"
#include "sound/MCI.h"
#include "sound/MIDIFiler.h"
#include "sound/MidiBackends.h"
#include "sound/ui/QtEventPump.h"
#include "sound/RecordingOutput.h"

using namespace tonevane;

namespace {

struct Element {
    int strings;
    double delay;  // ms: a pick's own wait, or negative: the fixed interval
    double volume;
};

constexpr int kTempoScroll = 32;  // tempo factor 0.5: a bar of 1537 ms
constexpr int kAttack = 64;

// One bar of down-up eighths: eight strums, down on the beats (accented on 1 and 3), up between.
std::vector<Element> DownUpEighths() {
    const double tempo = kTempoScroll / 64.0;
    const double scale = kAttack / 128.0 / tempo;
    std::vector<Element> bar;
    double used = 0;
    for (int k = 0; k < 8; ++k) {
        const bool down = k % 2 == 0;
        const double volume = k == 0 || k == 4 ? 1.0 : (down ? 0.8 : 0.6);
        for (int p = 0; p < 6; ++p) {
            const int string = down ? p + 1 : 6 - p;
            const double raw = p == 0 ? (k == 0 ? 0 : 96 - 5 * 8) : 8;
            bar.push_back({string, raw * scale, volume});
            used += raw * scale;
        }
    }
    bar.push_back({1, -std::fabs(768 / tempo - used) - 1, 0});
    return bar;
}

// Cell 0 strumming E major with the strum above, as the player sees the program's model.
class BenchModel : public PlayerModel {
  public:
    std::vector<Element> strum = DownUpEighths();
    int SelectionStart() override { return 0; }
    int SelectionFinish() override { return 0; }
    int CurrentCell() override { return 0; }
    void SetCurrentCell(int) override {}
    int CellChordNumber(int) override { return 0; }
    int CellStrumChoice(int) override { return 0; }
    int CellLimit(int) override { return static_cast<int>(strum.size()) - 1; }
    bool SequencerActive() override { return false; }
    void SetCurrentPointer(int) override {}
    double PickDelay(int e) override { return strum.at(e).delay; }
    int PickString(int e) override { return strum.at(e).strings; }
    double PickVolume(int e) override { return strum.at(e).volume; }
    void ResetPicks() override {}
    int StringMute(int) override { return 0; }
    int StringNote(int s) override {
        static const int notes[7] = {0, 8, 15, 20, 24, 27, 32};
        return notes[s];
    }
};

// The model's time of every note from the start of the schedule, as many as asked for.
std::vector<double> ModelTimes(const std::vector<Element>& strum, size_t count) {
    std::vector<double> times;
    double t = 0;
    while (times.size() < count) {
        for (const auto& e : strum) {
            if (e.delay < 0) {
                t += -e.delay;
            } else {
                t += e.delay;
                times.push_back(t);
                if (times.size() == count) break;
            }
        }
    }
    return times;
}

double CpuSeconds() {
    timespec ts;
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return ts.tv_sec + ts.tv_nsec / 1e9;
}

double Msec(MidiClock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

struct Stats {
    double median = 0, p99 = 0, max = 0;
};

Stats StatsOf(std::vector<double> v) {
    Stats s;
    if (v.empty()) return s;
    std::sort(v.begin(), v.end());
    s.median = v[v.size() / 2];
    s.p99 = v[static_cast<size_t>(std::ceil(0.99 * v.size())) - 1];
    s.max = v.back();
    return s;
}

// A window that repaints as fast as it can: a few thousand shapes a frame.
class BusyWindow : public QWidget {
  public:
    int frames = 0;
    bool running = false;

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        for (int i = 0; i < 3000; ++i) {
            p.setPen(QColor::fromHsv((i * 7 + frames) % 360, 200, 200));
            p.drawEllipse(QPointF((i * 37 + frames) % width(), (i * 53) % height()), 9, 5);
        }
        ++frames;
        if (running) update();
    }
};

struct RunResult {
    int notes = 0;
    double seconds = 0;
    Stats dueError;  // |due time - model time|
    Stats handOver;  // how late the note left the player against due - look-ahead
    Stats onset;     // |when it sounds - model time|; it sounds at max(due, hand-over)
    double cpuPct = 0;
    double repaintsPerSecond = 0;
};

RunResult PlayScheduled(double seconds, BusyWindow* load) {
    QtEventPump pump;
    BenchModel model;
    MemorySoundSettings settings;
    auto output = std::make_unique<RecordingOutput>();
    RecordingOutput* recording = output.get();
    MCI mci(std::move(output));
    mci.SetEventPump(&pump);
    mci.SetModel(&model);
    MIDIFiler(mci, settings).MidiOutOpenPort();

    if (load) {
        load->frames = 0;
        load->running = true;
        load->update();
    }
    QTimer::singleShot(static_cast<int>(seconds * 1000), [&] { mci.StartStopStrum(); });
    const double cpu0 = CpuSeconds();
    const MidiTime click = MidiClock::now();
    mci.StartStopStrum();  // returns when the timer above stops it
    const MidiTime end = MidiClock::now();
    const double cpu1 = CpuSeconds();
    if (load) load->running = false;

    std::vector<const RecordedMessage*> notes;
    for (const auto& m : recording->Messages()) {
        if (m.timed && !m.removed && MessageStatus(m.message) == kMidiStatusNoteOn) {
            notes.push_back(&m);
        }
    }
    const auto model_ms = ModelTimes(model.strum, notes.size());
    // The schedule starts about one look-ahead after the click; anchored at the first note,
    // every later difference is drift.
    const MidiTime base =
        notes.empty() ? click
                      : notes[0]->due - std::chrono::duration_cast<MidiClock::duration>(
                                            std::chrono::duration<double, std::milli>(model_ms[0]));
    std::vector<double> due, hand, onset;
    for (size_t i = 0; i < notes.size(); ++i) {
        const double modelMs = model_ms[i];
        const double dueMs = Msec(notes[i]->due - base);
        const double sentMs = Msec(notes[i]->sentAt - base);
        due.push_back(std::fabs(dueMs - modelMs));
        hand.push_back(std::max(0.0, sentMs - (dueMs - kLookAheadMsec)));
        onset.push_back(std::fabs(std::max(dueMs, sentMs) - modelMs));
    }
    RunResult r;
    r.notes = static_cast<int>(notes.size());
    r.seconds = Msec(end - click) / 1000;
    r.dueError = StatsOf(due);
    r.handOver = StatsOf(hand);
    r.onset = StatsOf(onset);
    r.cpuPct = 100 * (cpu1 - cpu0) / r.seconds;
    if (load) r.repaintsPerSecond = load->frames / r.seconds;
    return r;
}

// ------------------------------------------------------------------ the counted-loop baseline

volatile long g_sink = 0;

void CountedLoop(long n) {
    for (long i = 0; i < n; ++i) g_sink = g_sink + 1;
}

// Empty-loop iterations per millisecond, measured as the start-up calibration does: double the
// count until one run takes more than a second.
long Calibrate() {
    long n = 200000;
    double elapsed = 0;
    do {
        n *= 2;
        const auto t0 = MidiClock::now();
        CountedLoop(n);
        elapsed = Msec(MidiClock::now() - t0) / 1000;
    } while (elapsed <= 1.0);
    return std::lround(n / elapsed / 1000);
}

void CountedDelay(double msec, long calibration) {
    const double chunks = msec / 25 + 1;
    const long perChunk = std::lrint(msec * calibration / chunks);
    for (int c = 1; c <= chunks; ++c) {
        CountedLoop(perChunk);
        QCoreApplication::processEvents();
    }
}

RunResult PlayCounted(double seconds, BusyWindow* load, long calibration) {
    BenchModel model;
    bool stop = false;
    if (load) {
        load->frames = 0;
        load->running = true;
        load->update();
    }
    QTimer::singleShot(static_cast<int>(seconds * 1000), [&] { stop = true; });
    const double cpu0 = CpuSeconds();
    const MidiTime start = MidiClock::now();
    std::vector<double> sent;
    while (!stop) {
        for (const auto& e : model.strum) {
            if (stop) break;
            QCoreApplication::processEvents();
            CountedDelay(std::fabs(e.delay), calibration);
            if (e.delay >= 0) sent.push_back(Msec(MidiClock::now() - start));
        }
    }
    const double wall = Msec(MidiClock::now() - start) / 1000;
    const double cpu1 = CpuSeconds();
    if (load) load->running = false;
    const auto model_ms = ModelTimes(model.strum, sent.size());
    std::vector<double> onset;
    const double anchor = sent.empty() ? 0 : sent[0] - model_ms[0];
    for (size_t i = 0; i < sent.size(); ++i) {
        onset.push_back(std::fabs(sent[i] - anchor - model_ms[i]));
    }
    RunResult r;
    r.notes = static_cast<int>(sent.size());
    r.seconds = wall;
    r.dueError = StatsOf(onset);  // it sends at once: its due time is when it sends
    r.onset = r.dueError;
    r.cpuPct = 100 * (cpu1 - cpu0) / wall;
    if (load) r.repaintsPerSecond = load->frames / wall;
    return r;
}

// ------------------------------------------------------------------ the built-in synthesiser

// Woodblock picks an eighth apart at 120 beats a minute: short sounds whose onsets stand out.
class WoodblockModel : public BenchModel {
  public:
    WoodblockModel() {
        strum.clear();
        for (int p = 0; p < 8; ++p) strum.push_back({1, p == 0 ? 0.0 : 250.0, 1.0});
        strum.push_back({1, -(2000.0 - 7 * 250.0) - 1, 0});
    }
};

// Hands the messages to a synthesiser that is already rendering; "opening" it is a no-op.
class Prepared : public MidiOutput {
  public:
    explicit Prepared(FluidSynthOutput& synth) : m_synth(synth) {}
    std::string Open(int) override { return ""; }
    void Send(MidiShortMessage m) override { m_synth.Send(m); }
    void SendAt(MidiShortMessage m, MidiTime due) override {
        if (MessageStatus(m) == kMidiStatusNoteOn && MessageData2(m) > 0) pending.push_back(due);
        m_synth.SendAt(m, due);
    }
    void RemovePending() override {
        const MidiTime now = MidiClock::now();
        std::erase_if(pending, [&](MidiTime due) { return due > now; });
        m_synth.RemovePending();
    }
    std::vector<MidiTime> pending;  // note-ons handed over and not taken back
    void Close() override {}
    std::optional<std::string> ProductName(int id) override { return m_synth.ProductName(id); }

  private:
    FluidSynthOutput& m_synth;
};

// The sample indexes where a sound starts after a quiet spell, from a 16-bit stereo WAV file.
std::vector<double> OnsetsInWav(const std::string& path, double& rate) {
    std::ifstream in(path, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), {});
    std::vector<double> onsets;
    rate = 44100;
    size_t pos = 12;
    const auto u32 = [&](size_t at) {
        return static_cast<uint32_t>(static_cast<unsigned char>(bytes[at])) |
               static_cast<uint32_t>(static_cast<unsigned char>(bytes[at + 1])) << 8 |
               static_cast<uint32_t>(static_cast<unsigned char>(bytes[at + 2])) << 16 |
               static_cast<uint32_t>(static_cast<unsigned char>(bytes[at + 3])) << 24;
    };
    while (pos + 8 <= bytes.size()) {
        const std::string id(bytes.data() + pos, 4);
        const uint32_t size = u32(pos + 4);
        if (id == "fmt ") rate = u32(pos + 12);
        if (id == "data") {
            const size_t frames = std::min<size_t>(size, bytes.size() - pos - 8) / 4;
            const auto* samples = reinterpret_cast<const int16_t*>(bytes.data() + pos + 8);
            int peak = 1;
            for (size_t i = 0; i < frames * 2; ++i) peak = std::max(peak, std::abs(samples[i]));
            const int loud = peak / 10;
            const int quiet = peak / 50;
            // Armed after 10 ms below the quiet level; the onset is the first sample above it.
            size_t quietFrames = 0;
            bool armed = false;
            long firstAbove = -1;
            for (size_t f = 0; f < frames; ++f) {
                const int level = std::max(std::abs(samples[2 * f]), std::abs(samples[2 * f + 1]));
                if (level < quiet) {
                    if (++quietFrames > rate / 100) {
                        armed = true;
                        firstAbove = -1;
                    }
                    continue;
                }
                quietFrames = 0;
                if (armed && firstAbove < 0) firstAbove = static_cast<long>(f);
                if (armed && level >= loud) {
                    onsets.push_back(static_cast<double>(firstAbove));
                    armed = false;
                }
            }
            break;
        }
        pos += 8 + size + (size & 1);
    }
    return onsets;
}

void PlayIntoFluidSynth(double seconds, BusyWindow* load) {
    const std::string soundFont = FindSoundFont("");
    if (soundFont.empty()) {
        std::printf("built-in synthesiser: skipped, no SoundFont\n");
        return;
    }
    const std::string wav =
        (std::filesystem::temp_directory_path() / "tonevane_strum_timing.wav").string();
    std::vector<double> modelMs;
    double rate = 0;
    std::vector<double> onsets;
    int notes = 0;
    {
        FluidSynthOutput synth;
        const std::string error = synth.OpenToFile(soundFont, wav);
        if (!error.empty()) {
            std::printf("built-in synthesiser: skipped, %s\n", error.c_str());
            return;
        }
        QtEventPump pump;
        WoodblockModel model;
        MemorySoundSettings settings;
        auto prepared = std::make_unique<Prepared>(synth);
        Prepared* handedOver = prepared.get();
        MCI mci(std::move(prepared));
        mci.SetEventPump(&pump);
        mci.SetModel(&model);
        MIDIFiler(mci, settings).MidiOutOpenPort();
        mci.InstrumentType = 115;  // woodblock
        mci.MidiVolume = 100;
        mci.InitialiseSound();
        mci.Delay(300);  // the instrument's samples are loaded
        if (load) {
            load->running = true;
            load->update();
        }
        QTimer::singleShot(static_cast<int>(seconds * 1000), [&] { mci.StartStopStrum(); });
        mci.StartStopStrum();
        if (load) load->running = false;
        mci.Delay(500);  // the last sound dies away into the file
        notes = static_cast<int>(handedOver->pending.size());
        modelMs = ModelTimes(model.strum, 4096);
    }
    onsets = OnsetsInWav(wav, rate);
    if (!std::getenv("TONEVANE_KEEP_WAV")) std::filesystem::remove(wav);
    std::vector<double> error;
    for (size_t k = 0; k < onsets.size() && k < modelMs.size(); ++k) {
        const double heardMs = (onsets[k] - onsets[0]) * 1000 / rate;
        error.push_back(std::fabs(heardMs - (modelMs[k] - modelMs[0])));
    }
    const Stats s = StatsOf(error);
    std::printf(
        "built-in synthesiser into a file in real time%s: %zu onsets heard of %d notes played, "
        "%s\n",
        load ? ", repainting" : "", onsets.size(), notes,
        std::filesystem::path(soundFont).filename().c_str());
    std::printf(
        "    onset in the audio vs model (from the first)  median %.3f  p99 %.3f  max %.3f ms\n",
        s.median, s.p99, s.max);
}

void Print(const char* name, const RunResult& r, bool scheduled) {
    std::printf("%-28s %4d notes in %5.1f s", name, r.notes, r.seconds);
    if (r.repaintsPerSecond > 0) std::printf(", %.0f repaints/s", r.repaintsPerSecond);
    std::printf("\n");
    std::printf("    due time vs model (from the first note)  max %9.4f ms  p99 %9.4f ms\n",
                r.dueError.max, r.dueError.p99);
    if (scheduled) {
        std::printf(
            "    hand-over lateness                       median %.3f  p99 %.3f  max %.3f ms "
            "(look-ahead %.0f)\n",
            r.handOver.median, r.handOver.p99, r.handOver.max, kLookAheadMsec);
    }
    std::printf("    onset error                              median %.3f  p99 %.3f  max %.3f ms\n",
                r.onset.median, r.onset.p99, r.onset.max);
    std::printf("    cpu                                      %.2f %% of one core\n", r.cpuPct);
}

}  // namespace

int main(int argc, char** argv) {
    if (!std::getenv("DISPLAY") && !std::getenv("QT_QPA_PLATFORM")) {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    }
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    QApplication app(argc, argv);
    const double seconds = argc > 1 ? std::atof(argv[1]) : 20.0;

    BusyWindow window;
    window.resize(1000, 700);
    window.show();
    QCoreApplication::processEvents();

    std::printf(
        "a note sounds at its due time when handed over in time (the outputs keep time),\n"
        "else when it arrives; the counted loop sends each note when its wait ends\n");
    // The load alone, for reference.
    window.frames = 0;
    window.running = true;
    window.update();
    const double cpu0 = CpuSeconds();
    const auto t0 = MidiClock::now();
    QTimer::singleShot(2000, [&] { window.running = false; });
    while (window.running) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    const double loadWall = Msec(MidiClock::now() - t0) / 1000;
    std::printf("repaint load alone: %.0f repaints/s, %.1f %% of one core\n",
                window.frames / loadWall, 100 * (CpuSeconds() - cpu0) / loadWall);

    const RunResult idle = PlayScheduled(seconds, nullptr);
    Print("scheduled, idle", idle, true);
    const RunResult busy = PlayScheduled(seconds, &window);
    Print("scheduled, repainting", busy, true);

    PlayIntoFluidSynth(std::min(seconds, 10.0), nullptr);
    PlayIntoFluidSynth(std::min(seconds, 10.0), &window);

    const long calibration = Calibrate();
    std::printf("counted loop: %ld iterations per ms\n", calibration);
    const RunResult baseIdle = PlayCounted(seconds, nullptr, calibration);
    Print("counted loop, idle", baseIdle, false);
    const RunResult baseBusy = PlayCounted(seconds, &window, calibration);
    Print("counted loop, repainting", baseBusy, false);

    std::printf("onset_p99_ms=%.3f cpu_pct=%.2f baseline_onset_p99_ms=%.3f baseline_cpu_pct=%.2f\n",
                idle.onset.p99, idle.cpuPct, baseIdle.onset.p99, baseIdle.cpuPct);
    return 0;
}
