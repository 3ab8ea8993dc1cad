// Strum timing where it is heard: starts a private PulseAudio server with a null sink, plays a
// woodblock strum through the program's own device path (MIDIFiler, the device output, the
// built-in synthesiser and its PulseAudio driver), records the sink with parecord, finds the
// onsets in the recording and compares them with the timing model, anchored at the first onset.
// It plays idle and under a repaint load, measures what the program and the sound server cost
// idle and while strumming, how long a click takes to be heard, and the same recording for a
// player that waits with the start-up's calibrated counted loop, as the baseline.
//
// Run by hand: build/bin/strum_timing [seconds per strum run, default 20]
#include <QApplication>
#include <QPainter>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include "sound/FluidSynthOutput.h"
#include "sound/MCI.h"
#include "sound/MIDIFiler.h"
#include "sound/MidiBackends.h"
#include "sound/ui/QtEventPump.h"

extern char** environ;

using namespace tonevane;

namespace {

constexpr int kRate = 44100;
constexpr int kWoodblock = 115;
constexpr int kPickNote = 20;  // MIDI key 52
constexpr double kPickMsec = 250;

double Msec(MidiClock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

MidiClock::duration FromMsec(double msec) {
    return std::chrono::duration_cast<MidiClock::duration>(
        std::chrono::duration<double, std::milli>(msec));
}

// ------------------------------------------------------------------ processes

pid_t Spawn(const std::vector<std::string>& args, int stdoutFd, int stderrFd) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (stdoutFd >= 0) posix_spawn_file_actions_adddup2(&actions, stdoutFd, 1);
    if (stderrFd >= 0) posix_spawn_file_actions_adddup2(&actions, stderrFd, 2);
    std::vector<char*> argv;
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = -1;
    if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

void StopProcess(pid_t& pid) {
    if (pid <= 0) return;
    kill(pid, SIGTERM);
    int status = 0;
    waitpid(pid, &status, 0);
    pid = -1;
}

// User plus system time of a process, in seconds.
double ProcessCpuSeconds(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(in)), {});
    const auto close = text.rfind(')');
    if (close == std::string::npos) return 0;
    std::istringstream fields(text.substr(close + 2));
    std::string field;
    double utime = 0, stime = 0;
    for (int i = 3; fields >> field; ++i) {
        if (i == 14) utime = std::atof(field.c_str());
        if (i == 15) {
            stime = std::atof(field.c_str());
            break;
        }
    }
    return (utime + stime) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

double OwnCpuSeconds() {
    timespec ts;
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return ts.tv_sec + ts.tv_nsec / 1e9;
}

// A PulseAudio server of our own, with one null sink "bench", reached through PULSE_SERVER.
class PrivateSoundServer {
  public:
    ~PrivateSoundServer() {
        StopProcess(m_pid);
        std::error_code ec;
        if (!m_dir.empty()) std::filesystem::remove_all(m_dir, ec);
    }

    std::string Start() {
        char pattern[] = "/tmp/tonevane-bench-XXXXXX";
        if (!mkdtemp(pattern)) return std::string("no temporary folder: ") + std::strerror(errno);
        m_dir = pattern;
        const std::string socket = m_dir + "/native";
        // The server keeps its state and cookie in the private folder, not the user's.
        setenv("HOME", m_dir.c_str(), 1);
        setenv("XDG_RUNTIME_DIR", m_dir.c_str(), 1);
        setenv("XDG_CONFIG_HOME", m_dir.c_str(), 1);
        const int log = open((m_dir + "/server.log").c_str(), O_WRONLY | O_CREAT, 0600);
        m_pid =
            Spawn({"pulseaudio", "-n", "--daemonize=no", "--exit-idle-time=-1", "--use-pid-file=no",
                   "--log-target=stderr", "-L", "module-null-sink sink_name=bench rate=44100", "-L",
                   "module-native-protocol-unix auth-anonymous=1 socket=" + socket},
                  log, log);
        if (log >= 0) close(log);
        if (m_pid <= 0) return "pulseaudio could not be run (install the package pulseaudio)";
        for (int i = 0; i < 100; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            int status = 0;
            if (waitpid(m_pid, &status, WNOHANG) == m_pid) {
                m_pid = -1;
                return "pulseaudio stopped at once (see its messages in " + m_dir + "/server.log)";
            }
            if (Connectable(socket)) {
                setenv("PULSE_SERVER", ("unix:" + socket).c_str(), 1);
                return "";
            }
        }
        return "pulseaudio did not open its socket within 5 s";
    }

    pid_t Pid() const { return m_pid; }

  private:
    static bool Connectable(const std::string& path) {
        const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
        if (fd < 0) return false;
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
        const bool ok = connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
        close(fd);
        return ok;
    }

    std::string m_dir;
    pid_t m_pid = -1;
};

// Streams sink "bench" from parecord and notes when each piece arrived, so a sample's index
// tells the moment the sink played it.
class SinkRecorder {
  public:
    ~SinkRecorder() { Stop(); }

    bool Start() {
        int fds[2];
        if (pipe(fds) != 0) return false;
        // 10 ms pieces: the null sink then plays in steps no coarser than a sound card's.
        m_pid =
            Spawn({"parecord", "--raw", "--format=s16le", "--channels=1",
                   "--rate=" + std::to_string(kRate), "--latency-msec=10", "-d", "bench.monitor"},
                  fds[1], -1);
        close(fds[1]);
        if (m_pid <= 0) {
            close(fds[0]);
            return false;
        }
        m_fd = fds[0];
        m_reader = std::thread([this] { Read(); });
        return true;
    }

    void Stop() {
        StopProcess(m_pid);
        if (m_reader.joinable()) m_reader.join();
        if (m_fd >= 0) close(m_fd);
        m_fd = -1;
    }

    // The samples and the clock time of sample 0.
    std::vector<std::int16_t> Samples() {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_samples;
    }
    // Data arrives at the earliest as the sink plays it: the earliest arrival of any piece,
    // less the length of what came before it, dates the whole recording.
    MidiTime TimeOfFirstSample() {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_origin;
    }
    MidiTime TimeOf(double sample) { return TimeOfFirstSample() + FromMsec(sample * 1000 / kRate); }
    double SampleAt(MidiTime t) { return Msec(t - TimeOfFirstSample()) * kRate / 1000; }

  private:
    void Read() {
        std::vector<char> buffer(8192);
        std::vector<char> carry;
        bool first = true;
        while (true) {
            const ssize_t n = read(m_fd, buffer.data(), buffer.size());
            if (n <= 0) break;
            const MidiTime arrived = MidiClock::now();
            carry.insert(carry.end(), buffer.begin(), buffer.begin() + n);
            std::lock_guard<std::mutex> lock(m_mutex);
            const size_t whole = carry.size() / 2;
            const auto* data = reinterpret_cast<const std::int16_t*>(carry.data());
            m_samples.insert(m_samples.end(), data, data + whole);
            carry.erase(carry.begin(), carry.begin() + static_cast<long>(whole * 2));
            const MidiTime origin = arrived - FromMsec(m_samples.size() * 1000.0 / kRate);
            if (first || origin < m_origin) m_origin = origin;
            first = false;
        }
    }

    pid_t m_pid = -1;
    int m_fd = -1;
    std::thread m_reader;
    std::mutex m_mutex;
    std::vector<std::int16_t> m_samples;
    MidiTime m_origin;
};

// ------------------------------------------------------------------ onsets

// Sample indexes where a sound starts: a millisecond whose peak is loud and at least four times
// the loudest of the 20 ms before it; the onset is the first sample of it that stands out.
std::vector<double> Onsets(const std::vector<std::int16_t>& samples) {
    constexpr int kBlock = kRate / 1000;
    const size_t blocks = samples.size() / kBlock;
    std::vector<int> peak(blocks, 0);
    int loudest = 1;
    for (size_t b = 0; b < blocks; ++b) {
        for (int i = 0; i < kBlock; ++i) {
            peak[b] = std::max(peak[b], std::abs(static_cast<int>(samples[b * kBlock + i])));
        }
        loudest = std::max(loudest, peak[b]);
    }
    std::vector<double> onsets;
    long last = -1000;
    for (size_t b = 20; b < blocks; ++b) {
        if (peak[b] < loudest / 8 || static_cast<long>(b) - last < 60) continue;
        int before = 0;
        for (size_t k = b - 20; k < b - 1; ++k) before = std::max(before, peak[k]);
        if (peak[b] < 4 * before) continue;
        const int threshold = std::max(loudest / 50, 2 * before);
        size_t start = (b - 1) * kBlock;
        while (start < (b + 1) * kBlock && std::abs(samples[start]) < threshold) ++start;
        onsets.push_back(static_cast<double>(start));
        last = static_cast<long>(b);
    }
    return onsets;
}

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

// ------------------------------------------------------------------ the strum

struct Element {
    double delay;  // ms: a pick's own wait, or negative: the fixed interval
};

// Eight woodblock picks 250 ms apart, and the bar closed at 2000 ms plus the riff's 1 ms.
std::vector<Element> WoodblockBar() {
    std::vector<Element> bar;
    for (int p = 0; p < 8; ++p) bar.push_back({p == 0 ? 0.0 : kPickMsec});
    bar.push_back({-(2000.0 - 7 * kPickMsec) - 1});
    return bar;
}

class WoodblockModel : public PlayerModel {
  public:
    std::vector<Element> strum = WoodblockBar();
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
    int PickString(int) override { return 1; }
    double PickVolume(int) override { return 1.0; }
    void ResetPicks() override {}
    int StringMute(int) override { return 0; }
    int StringNote(int) override { return kPickNote; }
};

// The model's time of every note from the first, as many as asked for.
std::vector<double> ModelTimes(const std::vector<Element>& strum, size_t count) {
    std::vector<double> times;
    double t = 0;
    while (times.size() < count) {
        for (const auto& e : strum) {
            t += std::fabs(e.delay);
            if (e.delay >= 0) times.push_back(t);
            if (times.size() == count) break;
        }
    }
    const double first = times.empty() ? 0 : times[0];
    for (double& x : times) x -= first;
    return times;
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

// ------------------------------------------------------------------ the counted-loop baseline

volatile long g_counter = 0;

void EmptyLoop(long n) {
    for (long i = 1; i <= n; ++i) g_counter = i;
}

// The clock the start-up calibration reads: seconds since midnight, in single precision.
float SecondsSinceMidnight() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t t = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    const double fraction =
        std::chrono::duration<double>(now - std::chrono::system_clock::from_time_t(t)).count();
    return static_cast<float>(local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec + fraction);
}

// Empty-loop iterations per millisecond, measured as at start-up: double the count until one
// run takes more than a second on that clock.
long CalibrateDelay() {
    long n = 200000;
    float start = 0, end = 0;
    do {
        start = SecondsSinceMidnight();
        n *= 2;
        EmptyLoop(n);
        end = SecondsSinceMidnight();
    } while (!(end - start > 1.0f));
    return std::lrint(n / static_cast<double>(end - start) / 1000);
}

// The player's wait as counted: chunks of about 25 ms with the events let run between them.
void CountedDelay(double msec, long calibration) {
    const double chunks = msec / 25 + 1;
    const long perChunk = std::lrint(msec * calibration / chunks);
    for (int c = 1; c <= chunks; ++c) {
        EmptyLoop(perChunk);
        QCoreApplication::processEvents();
    }
}

// ------------------------------------------------------------------ runs

// Processor time of the program and of the sound server since a mark, as % of one core.
struct CpuShare {
    double program = 0, server = 0;
    double Total() const { return program + server; }
};

struct Run {
    std::string name;
    MidiTime click, end;
    int notes = 0;
    double cpuPct = 0;
    CpuShare cpu;
};

struct Heard {
    Stats onset, interval;
    double drift = 0;
    int matched = 0, onsets = 0;
    double clickToSound = -1;
};

// Onsets recorded between the click and the end of a run, against the model from the first.
Heard Analyse(const Run& run, SinkRecorder& recorder, const std::vector<double>& onsets,
              const std::vector<Element>& strum) {
    Heard h;
    const double from = recorder.SampleAt(run.click);
    const double to = recorder.SampleAt(run.end + FromMsec(100));
    std::vector<double> heard;  // ms from the first onset of the run
    for (double o : onsets) {
        if (o >= from && o < to) heard.push_back(o * 1000 / kRate);
    }
    h.onsets = static_cast<int>(heard.size());
    if (heard.empty()) return h;
    h.clickToSound = heard[0] - from * 1000 / kRate;
    const double first = heard[0];
    for (double& x : heard) x -= first;
    const auto model = ModelTimes(strum, static_cast<size_t>(std::max(run.notes, 1)));
    std::vector<double> error, interval;
    double previousHeard = 0, previousModel = 0;
    bool havePrevious = false;
    size_t next = 0;
    for (double m : model) {
        // The onset nearest the model time, anchored at the first onset.
        const double want = heard[0] + m;
        while (next + 1 < heard.size() &&
               std::fabs(heard[next + 1] - want) <= std::fabs(heard[next] - want)) {
            ++next;
        }
        const double e = heard[next] - want;
        if (std::fabs(e) > kPickMsec / 2) {
            havePrevious = false;
            continue;
        }
        ++h.matched;
        error.push_back(std::fabs(e));
        if (havePrevious)
            interval.push_back(std::fabs((heard[next] - previousHeard) - (m - previousModel)));
        previousHeard = heard[next];
        previousModel = m;
        havePrevious = true;
        h.drift = e;
    }
    h.onset = StatsOf(error);
    h.interval = StatsOf(interval);
    return h;
}

void Print(const Run& run, const Heard& h) {
    std::printf("%-26s %4d notes played, %4d onsets heard, %4d matched the model\n",
                run.name.c_str(), run.notes, h.onsets, h.matched);
    std::printf("    onset vs model (anchored at the first)  median %.2f  p99 %.2f  max %.2f ms\n",
                h.onset.median, h.onset.p99, h.onset.max);
    std::printf("    interval error                          median %.2f  p99 %.2f  max %.2f ms\n",
                h.interval.median, h.interval.p99, h.interval.max);
    std::printf("    drift at the last note %+.2f ms; first sound %.1f ms after the click\n",
                h.drift, h.clickToSound);
    if (run.cpuPct > 0)
        std::printf("    cpu  %.2f %% of one core: program %.2f, sound server %.2f\n", run.cpuPct,
                    run.cpu.program, run.cpu.server);
}

class Bench {
  public:
    Bench(PrivateSoundServer& server, MCI& mci, WoodblockModel& model, BusyWindow& window)
        : m_server(server), m_mci(mci), m_model(model), m_window(window) {}

    class Meter {
      public:
        explicit Meter(pid_t server)
            : m_server(server),
              m_own(OwnCpuSeconds()),
              m_other(ProcessCpuSeconds(server)),
              m_start(MidiClock::now()) {}
        CpuShare Read() const {
            const double wall = Msec(MidiClock::now() - m_start) / 1000;
            return {100 * (OwnCpuSeconds() - m_own) / wall,
                    100 * (ProcessCpuSeconds(m_server) - m_other) / wall};
        }

      private:
        pid_t m_server;
        double m_own, m_other;
        MidiTime m_start;
    };

    // Waits with the event loop running (the program's idle state).
    void Idle(double msec) { m_mci.Delay(msec); }
    void IdleUntilSuspended() { Idle(FluidSynthOutput::kSuspendAfterSilenceMsec + 2500); }

    // What the program and the server cost over `msec` of idling.
    CpuShare IdleCpu(double msec) {
        const Meter meter(m_server.Pid());
        Idle(msec);
        return meter.Read();
    }

    Run Strum(const std::string& name, double seconds, bool load) {
        Run run;
        run.name = name;
        if (load) {
            m_window.running = true;
            m_window.update();
        }
        int notes = 0;
        QTimer::singleShot(static_cast<int>(seconds * 1000), [&] { m_mci.StartStopStrum(); });
        const Meter meter(m_server.Pid());
        run.click = MidiClock::now();
        m_mci.StartStopStrum();  // returns when the timer stops it
        run.end = MidiClock::now();
        run.cpu = meter.Read();
        run.cpuPct = run.cpu.Total();
        m_window.running = false;
        // Whole passes of picks plus the picks of the last pass that were due before the stop.
        const double elapsed = Msec(run.end - run.click) - kLookAheadMsec;
        const auto model = ModelTimes(m_model.strum, 100000);
        while (notes < static_cast<int>(model.size()) && model[notes] <= elapsed) ++notes;
        run.notes = notes;
        return run;
    }

    Run Counted(const std::string& name, double seconds, long calibration) {
        Run run;
        run.name = name;
        bool stop = false;
        QTimer::singleShot(static_cast<int>(seconds * 1000), [&] { stop = true; });
        const Meter meter(m_server.Pid());
        run.click = MidiClock::now();
        MidiOutput& out = m_mci.Output();
        while (!stop) {
            for (const auto& e : m_model.strum) {
                if (stop) break;
                QCoreApplication::processEvents();
                CountedDelay(std::fabs(e.delay), calibration);
                if (e.delay >= 0) {
                    out.Send(NoteOnMessage(kPickNote, m_mci.MidiVolume));
                    ++run.notes;
                }
            }
        }
        run.end = MidiClock::now();
        run.cpu = meter.Read();
        run.cpuPct = run.cpu.Total();
        return run;
    }

    MidiTime ClickNote() {
        const MidiTime click = MidiClock::now();
        m_mci.PlayNote(kPickNote, true);
        Idle(400);
        m_mci.PlayNote(kPickNote, false);
        return click;
    }

  private:
    PrivateSoundServer& m_server;
    MCI& m_mci;
    WoodblockModel& m_model;
    BusyWindow& m_window;
};

// Sink inputs the server has, that is, whether the synthesiser holds the device.
int SinkInputs() {
    FILE* p = popen("pactl list short sink-inputs 2>/dev/null", "r");
    if (!p) return -1;
    int lines = 0;
    char line[512];
    while (std::fgets(line, sizeof line, p)) ++lines;
    pclose(p);
    return lines;
}

}  // namespace

int main(int argc, char** argv) {
    if (!std::getenv("DISPLAY") && !std::getenv("QT_QPA_PLATFORM")) {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    }
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    const double seconds = argc > 1 ? std::max(4.0, std::atof(argv[1])) : 20.0;

    PrivateSoundServer server;
    if (const std::string why = server.Start(); !why.empty()) {
        std::printf("strum_timing: skipped, no private PulseAudio server could start: %s\n",
                    why.c_str());
        return 0;
    }
    QApplication app(argc, argv);
    BusyWindow window;
    window.resize(1000, 700);
    window.show();
    QCoreApplication::processEvents();

    // The program's own device path: settings say device -1, the built-in synthesiser.
    MemorySoundSettings settings;
    QtEventPump pump;
    WoodblockModel model;
    MCI mci(CreateMidiDeviceOutput(&settings));
    mci.SetEventPump(&pump);
    mci.SetModel(&model);
    MIDIFiler(mci, settings).MidiOutOpenPort();
    if (!mci.MIDIError.empty()) {
        std::printf("strum_timing: skipped, the built-in synthesiser did not open: %s\n",
                    mci.MIDIError.c_str());
        return 0;
    }
    mci.InstrumentType = kWoodblock;
    mci.MidiVolume = 100;
    mci.InitialiseSound();
    Bench bench(server, mci, model, window);

    // The samples of the woodblock are loaded by a first note, as a user's first click would.
    bench.ClickNote();
    bench.IdleUntilSuspended();
    std::printf("after %.0f ms of silence the synthesiser holds %d audio streams\n",
                FluidSynthOutput::kSuspendAfterSilenceMsec + 2500, SinkInputs());
    const CpuShare idle10 = bench.IdleCpu(10000);
    const double idleCpu = idle10.Total();
    std::printf("idle: %.2f %% of one core: program %.2f, sound server %.2f\n", idleCpu,
                idle10.program, idle10.server);

    SinkRecorder recorder;
    if (!recorder.Start()) {
        std::printf("strum_timing: skipped, parecord could not run (install pulseaudio-utils)\n");
        return 0;
    }
    bench.Idle(1000);

    // Clicks on a string: three after the device was let go, three while it is held.
    std::vector<MidiTime> clicks;
    for (int k = 0; k < 3; ++k) {
        bench.IdleUntilSuspended();
        clicks.push_back(bench.ClickNote());
        bench.Idle(200);
        clicks.push_back(bench.ClickNote());
    }
    bench.IdleUntilSuspended();
    const Run idle = bench.Strum("strumming, idle", seconds, false);
    bench.IdleUntilSuspended();
    const Run loaded = bench.Strum("strumming, repainting", seconds, true);
    bench.Idle(500);
    const long calibration = CalibrateDelay();
    std::printf("counted loop: %ld iterations per ms\n", calibration);
    const Run counted = bench.Counted("counted loop, idle", seconds, calibration);
    bench.Idle(500);
    recorder.Stop();

    // What strumming costs, without the recorder keeping the sink busy.
    bench.IdleUntilSuspended();
    const Run cpuRun = bench.Strum("strumming, cpu", std::min(seconds, 10.0), false);

    const auto samples = recorder.Samples();
    const auto onsets = Onsets(samples);
    std::printf("recorded %.1f s, %zu onsets\n", samples.size() / double(kRate), onsets.size());

    double clickToSound = 0;
    std::printf("click to sound (string clicks, then each strum's first note):");
    for (MidiTime click : clicks) {
        const double at = recorder.SampleAt(click);
        const auto it = std::lower_bound(onsets.begin(), onsets.end(), at);
        const double msec = it == onsets.end() ? 1e9 : (*it - at) * 1000 / kRate;
        clickToSound = std::max(clickToSound, msec);
        std::printf(" %.1f", msec);
    }
    const Heard heardIdle = Analyse(idle, recorder, onsets, model.strum);
    const Heard heardLoaded = Analyse(loaded, recorder, onsets, model.strum);
    const Heard heardCounted = Analyse(counted, recorder, onsets, model.strum);
    for (const Heard* h : {&heardIdle, &heardLoaded}) {
        clickToSound = std::max(clickToSound, h->clickToSound);
        std::printf(" %.1f", h->clickToSound);
    }
    std::printf(" ms\n");
    Print(idle, heardIdle);
    Print(loaded, heardLoaded);
    Print(counted, heardCounted);
    std::printf(
        "strumming without the recorder: %.2f %% of one core: program %.2f, sound server %.2f\n",
        cpuRun.cpuPct, cpuRun.cpu.program, cpuRun.cpu.server);

    std::printf(
        "audio_onset_p99_ms=%.2f audio_onset_p99_load_ms=%.2f interval_p99_ms=%.2f "
        "idle_cpu_pct=%.2f strum_cpu_pct=%.2f click_to_sound_ms=%.1f "
        "baseline_audio_onset_p99_ms=%.2f\n",
        heardIdle.onset.p99, heardLoaded.onset.p99,
        std::max(heardIdle.interval.p99, heardLoaded.interval.p99), idleCpu, cpuRun.cpuPct,
        clickToSound, heardCounted.onset.p99);
    return 0;
}
