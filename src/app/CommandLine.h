#pragma once
// What the command line asks of the program: start as usual, open one chord file once started
// (the desktop entry passes the file a user double-clicked), or print a text and end.
#include <string>
#include <vector>

namespace tonevane {

struct CommandLine {
    // A chord file to open after start-up, exactly as given; empty when none was given.
    std::string file;
    // True when the program prints `output` and ends with `exitCode` instead of starting.
    bool exit = false;
    int exitCode = 0;  // 0 for --help and --version, kUsageErrorExitCode otherwise
    // For standard output when exitCode is 0, for standard error otherwise; ends in a line feed.
    std::string output;
};

// The exit status of a command line Tonevane does not understand (the shells' "misuse").
inline constexpr int kUsageErrorExitCode = 2;

// args are the arguments after the program's name. Accepted: nothing; one chord file (its name
// ends in ".tvn" in any letter case), also after "--" when its name starts with "-"; "--help"
// or "-h"; "--version". Anything else is a usage error whose text says what was wrong.
CommandLine ParseCommandLine(const std::vector<std::string>& args);

// The text --help prints.
std::string UsageText();

}  // namespace tonevane
