/*
 * Turns the arguments into one CommandLine value in a single pass from left to right; nothing is
 * printed or opened here. A help or version request, or the first mistake, ends the pass at once,
 * so later arguments are not looked at. If the pass reaches the end, the result holds at most one
 * file name, whose ending was checked but whose existence was not.
 */
#include "app/CommandLine.h"

#include "base/AsciiText.h"

#ifndef TONEVANE_VERSION
#define TONEVANE_VERSION "unknown"
#endif

namespace tonevane {
namespace {

constexpr std::size_t kMaxShownLength = 80;

// The size test is strict, so a bare ".tvn" is refused: a name needs at least one character before
// the extension. It also keeps the subtraction from wrapping below zero on shorter arguments.
bool IsChordFileName(const std::string& arg) {
    const std::string extension = ".tvn";
    return arg.size() > extension.size() &&
           Lower(arg.substr(arg.size() - extension.size())) == extension;
}

// An argument echoed back in an error: it comes from outside, so control characters (which a
// terminal would act on) are shown as "?" and a long one is cut short.
std::string Shown(const std::string& arg) {
    std::string shown;
    for (char c : arg.substr(0, kMaxShownLength)) {
        // Where char is signed, the bytes of an accented UTF-8 letter are negative and would pass
        // the test for less than 0x20. As unsigned values they stay above 0x7f and are shown
        // unchanged.
        const auto byte = static_cast<unsigned char>(c);
        shown += byte < 0x20 || byte == 0x7f ? '?' : c;
    }
    if (arg.size() > kMaxShownLength) shown += "...";
    return "\"" + shown + "\"";
}

CommandLine Exit(int code, const std::string& output) {
    CommandLine line;
    line.exit = true;
    line.exitCode = code;
    line.output = output;
    return line;
}

CommandLine UsageError(const std::string& problem) {
    return Exit(kUsageErrorExitCode, "tonevane: " + problem + "\n" + UsageText());
}

}  // namespace

std::string UsageText() {
    return "Usage: tonevane [FILE.tvn]\n"
           "Tonevane, a guitar-chord workbench and tutor.\n"
           "\n"
           "  FILE.tvn    open this chord file once Tonevane has started\n"
           "  --help      show this text and end\n"
           "  --version   show the version and end\n";
}

CommandLine ParseCommandLine(const std::vector<std::string>& args) {
    CommandLine line;
    bool optionsEnded = false;
    for (const std::string& arg : args) {
        if (!optionsEnded && arg == "--") {
            optionsEnded = true;
            continue;
        }
        // A lone "-" is not taken for an option; it falls through to the file name test and is
        // refused there.
        if (!optionsEnded && arg.size() > 1 && arg[0] == '-') {
            if (arg == "--help" || arg == "-h") return Exit(0, UsageText());
            if (arg == "--version")
                return Exit(0, std::string("tonevane ") + TONEVANE_VERSION + "\n");
            return UsageError("unknown option " + Shown(arg));
        }
        if (!IsChordFileName(arg)) {
            return UsageError(Shown(arg) + " is not a chord file: its name must end in .tvn");
        }
        if (!line.file.empty()) return UsageError("only one chord file can be opened at a time");
        line.file = arg;
    }
    return line;
}

}  // namespace tonevane
