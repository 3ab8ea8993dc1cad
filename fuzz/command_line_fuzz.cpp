// The command line: the input is the arguments after the program's name, separated by NUL bytes
// (as they arrive in argv). Whatever they are, the program either starts, starts and opens one
// chord file that was among them, or prints a text and ends.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "base/AsciiText.h"
#include "app/CommandLine.h"

namespace {

// Ends the process with abort, which a fuzzer records as a failing input. Unlike assert, it still
// works when NDEBUG is defined.
void Check(bool ok, const char* what) {
    if (ok) return;
    std::fprintf(stderr, "command line fuzz: %s\n", what);
    std::abort();
}

// compare cuts its range to the length of text, so a text shorter than start is simply unequal.
bool StartsWith(const std::string& text, const std::string& start) {
    return text.compare(0, start.size(), start) == 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> args;
    // No bytes means no arguments at all, not one empty argument.
    if (size > 0) {
        args.emplace_back();
        for (std::size_t i = 0; i < size; ++i) {
            if (data[i] == 0) {
                // A NUL separates and does not end: "a", NUL, "b" gives two arguments, and a
                // single NUL gives two empty ones.
                args.emplace_back();
            } else {
                args.back() += static_cast<char>(data[i]);
            }
        }
    }
    const tonevane::CommandLine line = tonevane::ParseCommandLine(args);
    if (line.exit) {
        Check(line.file.empty(), "a file to open on the way out");
        Check(!line.output.empty() && line.output.back() == '\n', "output not ending in a line");
        if (line.exitCode == 0) {
            Check(line.output == tonevane::UsageText() || StartsWith(line.output, "tonevane "),
                  "exit code 0 with neither the usage nor the version");
        } else {
            Check(line.exitCode == tonevane::kUsageErrorExitCode, "an unknown exit code");
            Check(StartsWith(line.output, "tonevane: "), "a usage error that names no program");
            Check(line.output.find(tonevane::UsageText()) != std::string::npos,
                  "a usage error without the usage");
            for (char c : line.output) {
                const auto byte = static_cast<unsigned char>(c);
                // The unsigned copy matters: bytes from 0x80 up, as in UTF-8 names, must pass, but
                // as a signed char they would be negative and fail the test against 0x20.
                Check(byte == '\n' || (byte >= 0x20 && byte != 0x7f),
                      "a control character from the arguments echoed to the terminal");
            }
        }
    } else {
        Check(line.output.empty(), "output while starting");
        if (!line.file.empty()) {
            bool given = false;
            for (const std::string& arg : args) given = given || arg == line.file;
            Check(given, "a file to open that was not on the command line");
            // The length is tested first because size() - 4 would wrap round for a shorter name.
            // It also demands something before the ending: "a.TVN" passes, ".tvn" alone does not.
            Check(line.file.size() > 4 &&
                      tonevane::Lower(line.file.substr(line.file.size() - 4)) == ".tvn",
                  "a file to open that is not a chord file");
        }
    }
    return 0;
}
