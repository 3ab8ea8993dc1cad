// What each command line asks of the program: start, open a chord file once started, or print
// a text and end.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/CommandLine.h"

namespace tonevane {
namespace {

struct Case {
    std::vector<std::string> args;
    std::string file;        // expected file to open; empty for none
    bool exit;               // expected to end instead of starting
    int exitCode;            // when it ends
    std::string outputPart;  // a piece of the text printed, when it ends
};

TEST(CommandLineTest, EachCommandLineStartsOpensOrEndsWithItsText) {
    const std::vector<Case> cases = {
        {{}, "", false, 0, ""},
        // What the desktop entry's %f passes: the path of the file double-clicked.
        {{"/home/me/My Songs/blues.tvn"}, "/home/me/My Songs/blues.tvn", false, 0, ""},
        {{"BLUES.TVN"}, "BLUES.TVN", false, 0, ""},
        {{"--", "-odd.tvn"}, "-odd.tvn", false, 0, ""},
        {{"--help"}, "", true, 0, "Usage: tonevane [FILE.tvn]"},
        {{"-h"}, "", true, 0, "Usage: tonevane [FILE.tvn]"},
        {{"song.tvn", "--help"}, "", true, 0, "Usage: tonevane [FILE.tvn]"},
        {{"--version"}, "", true, 0, "tonevane "},
        {{"--bogus"}, "", true, kUsageErrorExitCode, "tonevane: unknown option \"--bogus\""},
        // Qt's own options are not taken: environment variables such as QT_QPA_PLATFORM are.
        {{"-platform", "offscreen"}, "", true, kUsageErrorExitCode, "unknown option \"-platform\""},
        {{"notes.txt"}, "", true, kUsageErrorExitCode, "\"notes.txt\" is not a chord file"},
        {{".tvn"}, "", true, kUsageErrorExitCode, "is not a chord file"},
        {{""}, "", true, kUsageErrorExitCode, "\"\" is not a chord file"},
        {{"-"}, "", true, kUsageErrorExitCode, "\"-\" is not a chord file"},
        {{"a.tvn", "b.tvn"}, "", true, kUsageErrorExitCode, "only one chord file"},
        {{"--", "--"}, "", true, kUsageErrorExitCode, "\"--\" is not a chord file"},
    };
    for (const Case& c : cases) {
        std::string shown;
        for (const std::string& a : c.args) shown += "[" + a + "]";
        SCOPED_TRACE(shown);
        const CommandLine line = ParseCommandLine(c.args);
        EXPECT_EQ(line.file, c.file);
        EXPECT_EQ(line.exit, c.exit);
        if (!c.exit) continue;
        EXPECT_EQ(line.exitCode, c.exitCode);
        EXPECT_NE(line.output.find(c.outputPart), std::string::npos) << line.output;
        // A usage error says what was wrong and then how to use the program.
        if (c.exitCode == kUsageErrorExitCode) {
            EXPECT_NE(line.output.find(UsageText()), std::string::npos) << line.output;
        }
    }
}

TEST(CommandLineTest, TheVersionIsTheProgramsOwn) {
    EXPECT_EQ(ParseCommandLine({"--version"}).output, "tonevane " TONEVANE_TEST_VERSION "\n");
}

TEST(CommandLineTest, ArgumentsEchoedInAnErrorCannotSteerTheTerminal) {
    const CommandLine line = ParseCommandLine({"\x1b]0;owned\x07\x1b[2J.txt"});
    ASSERT_TRUE(line.exit);
    EXPECT_EQ(line.output.find('\x1b'), std::string::npos) << line.output;
    EXPECT_EQ(line.output.find('\x07'), std::string::npos) << line.output;
    EXPECT_NE(line.output.find("\"?]0;owned??[2J.txt\" is not a chord file"), std::string::npos)
        << line.output;

    const CommandLine longOne = ParseCommandLine({"--" + std::string(5000, 'x')});
    EXPECT_LT(longOne.output.size(), 200 + UsageText().size()) << longOne.output;
}

}  // namespace
}  // namespace tonevane
