// Start-up time as a user meets it: from the moment a fresh process is started until the program
// accepts input, that is until the start-up question is up (or, without it, the first task is
// shown and the events are processed), over fresh processes each time.
//
// Run by hand, e.g.: xvfb-run -a -s "-screen 0 1366x768x24" build/bin/startup [runs]
// Without a display the program starts on the offscreen platform.
#include <QApplication>
#include <QStyleFactory>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "base/Dialogs.h"
#include "app/Program.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
constexpr const char* kChildFlag = "--startup-child";
constexpr int kQuestionHelpContext = 90;

long long NowNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch())
        .count();
}

// Stands in for the user at the dialogs: notes when the start-up question comes up and answers
// it No; the MIDI error boxes of a machine without sound are answered OK.
class ReadyProbe : public tonevane::Dialogs {
  public:
    long long readyNs = 0;

    int MsgBox(const std::string&, int, const std::string&, int helpContext) override {
        if (helpContext == kQuestionHelpContext && readyNs == 0) {
            // The box would be shown and painted before it takes a click.
            QCoreApplication::processEvents();
            readyNs = NowNs();
            return tonevane::kAnswerNo;
        }
        return tonevane::kAnswerOk;
    }
    std::optional<std::string> InputBox(const std::string&, const std::string&,
                                        const std::string&) override {
        return std::nullopt;
    }
    std::optional<std::string> OpenFile(const tonevane::FileDialogRequest&) override {
        return std::nullopt;
    }
    std::optional<std::string> SaveFile(const tonevane::FileDialogRequest&) override {
        return std::nullopt;
    }
    std::optional<long> ChooseColour(long, const std::string&) override { return std::nullopt; }
    bool PrintSetup(const std::string&) override { return false; }
};

// One start of the program in this (fresh) process; prints when it accepted input.
int RunChild(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setOrganizationName("tonevane");
    QApplication::setApplicationName("tonevane");
    QApplication::setStyle(QStyleFactory::create("Fusion"));
    ReadyProbe probe;
    tonevane::ScopedDialogService service(probe);
    tonevane::Program::Options options;
    options.askDemo = true;
    options.installDialogs = false;
    tonevane::Program program(options);
    program.Start();
    const bool asked = probe.readyNs != 0;
    if (!asked) {
        QCoreApplication::processEvents();
        probe.readyNs = NowNs();
    }
    std::printf("ready_ns=%lld %s\n", probe.readyNs, asked ? "question" : "first task");
    std::fflush(stdout);
    // The figure is taken; the teardown of the program is no part of it.
    std::_Exit(0);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::strcmp(argv[1], kChildFlag) == 0) return RunChild(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;
    if (!std::getenv("DISPLAY") && !std::getenv("QT_QPA_PLATFORM")) {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    }
    std::printf("platform: %s\n",
                std::getenv("QT_QPA_PLATFORM") ? std::getenv("QT_QPA_PLATFORM") : "the display's");
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        int fds[2];
        if (pipe(fds) != 0) return 1;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
        posix_spawn_file_actions_addclose(&actions, fds[0]);
        std::string flag = kChildFlag;
        char* childArgv[] = {argv[0], flag.data(), nullptr};
        pid_t pid = -1;
        const long long startNs = NowNs();
        const int spawned =
            posix_spawn(&pid, "/proc/self/exe", &actions, nullptr, childArgv, environ);
        posix_spawn_file_actions_destroy(&actions);
        close(fds[1]);
        if (spawned != 0) {
            std::fprintf(stderr, "startup: could not start a process: %s\n",
                         std::strerror(spawned));
            return 1;
        }
        std::string out;
        char buffer[256];
        ssize_t n = 0;
        while ((n = read(fds[0], buffer, sizeof buffer)) > 0)
            out.append(buffer, static_cast<size_t>(n));
        close(fds[0]);
        int status = 0;
        waitpid(pid, &status, 0);
        const auto at = out.find("ready_ns=");
        if (at == std::string::npos) {
            std::fprintf(stderr, "startup: run %d reported nothing (exit status %d)\n", i + 1,
                         status);
            return 1;
        }
        const long long readyNs = std::atoll(out.c_str() + at + 9);
        times.push_back((readyNs - startNs) / 1e6);
        const auto end = out.find('\n', at);
        std::printf("run %d: %.1f ms to %s\n", i + 1, times.back(),
                    out.substr(out.find(' ', at) + 1, end - out.find(' ', at) - 1).c_str());
    }
    std::vector<double> sorted = times;
    std::sort(sorted.begin(), sorted.end());
    std::printf("startup_first_ms=%.1f startup_median_ms=%.1f startup_max_ms=%.1f\n", times[0],
                sorted[sorted.size() / 2], sorted.back());
    return 0;
}
