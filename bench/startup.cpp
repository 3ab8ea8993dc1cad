// Start-up time: from the process's first line to the main window handed to the user (ready
// flag up, events processed), for a first and for later starts in the same process.
// Run by hand, e.g.: xvfb-run -a -s "-screen 0 1024x768x24" build/bin/startup [runs]
#include <QApplication>
#include <QStyleFactory>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "app/Program.h"
#include "base/ScriptedDialogs.h"

namespace {
using Clock = std::chrono::steady_clock;
const Clock::time_point kProcessStart = Clock::now();

double Msec(Clock::time_point a, Clock::time_point b) {
    return std::chrono::duration<double, std::milli>(b - a).count();
}
}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setOrganizationName("tonevane");
    QApplication::setApplicationName("tonevane");
    QApplication::setStyle(QStyleFactory::create("Fusion"));
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    // The demonstration question is answered No by a script; the MIDI device is opened as in
    // the program (set TONEVANE_MIDI_LOG to keep the sound system out of the figure).
    tonevane::ScriptedDialogs dialogs;
    tonevane::ScopedDialogService service(dialogs);
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        for (int k = 0; k < 4; ++k) dialogs.AnswerMsgBox(tonevane::kAnswerNo);
        const auto start = i == 0 ? kProcessStart : Clock::now();
        tonevane::Program::Options options;
        options.askDemo = true;
        options.installDialogs = false;
        tonevane::Program program(options);
        program.Start();
        QCoreApplication::processEvents();
        const auto ready = Clock::now();
        times.push_back(Msec(start, ready));
        std::printf("run %d: %s to ready %.1f ms\n", i + 1,
                    i == 0 ? "process start" : "new program", times.back());
    }
    std::vector<double> later(times.begin() + 1, times.end());
    std::sort(later.begin(), later.end());
    const double median = later.empty() ? times[0] : later[later.size() / 2];
    std::printf("startup_first_ms=%.1f startup_median_later_ms=%.1f\n", times[0], median);
    return 0;
}
