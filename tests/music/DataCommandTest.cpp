// tonevane-data types, name and check, run as a user runs them.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>

#include <algorithm>
#include <functional>
#include <vector>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "music/MusicTestSupport.h"
#include "support/TestHome.h"

namespace tonevane {
namespace {

namespace fs = std::filesystem;

// The -1 default matches no status the tests expect, so a run that never set it, or that did not
// exit normally, fails the comparison instead of passing for success.
struct Result {
    int status = -1;
    std::string out, err;
};

// Wraps text in single quotes, inside which the shell expands nothing. A quote in the text closes
// the string, adds an escaped quote and opens the string again, so Dropped 'D' becomes 'Dropped
// '\''D'\'''.
std::string Quote(const std::string& text) {
    std::string quoted = "'";
    for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

// Binary mode keeps the CR LF pairs as they are on disk, which the lesson edit below counts on. A
// file that cannot be opened gives an empty string, not an error.
std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// Runs tonevane-data with args; home, when given, is its program folder.
Result RunDataCommand(const std::vector<std::string>& args, const std::string& home = "") {
    test::TempDir scratch;
    std::string command;
    // The assignment stands before the command name, so the shell sets the variable for this one
    // run and the test process keeps its own environment. With no home, nothing is set and the
    // command finds its folder by itself.
    if (!home.empty()) command += "TONEVANE_HOME=" + Quote(home) + " ";
    command += Quote(TONEVANE_DATA_COMMAND);
    for (const std::string& a : args) command += " " + Quote(a);
    const fs::path out = scratch.path() / "out";
    const fs::path err = scratch.path() / "err";
    // The two streams go to separate files so that a test can require one to be empty while it
    // checks the other.
    command += " >" + Quote(out.string()) + " 2>" + Quote(err.string());
    const int raw = std::system(command.c_str());
    Result r;
    // std::system returns a wait status, not the exit code, so it must be decoded before it can be
    // compared with 0, 1 or 2.
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    r.out = ReadAll(out);
    r.err = ReadAll(err);
    return r;
}

// Counts newline characters, so an unfinished last line is not counted: "a\nb" gives 1. A test
// asking for one line therefore also asks that the line be ended.
int Lines(const std::string& text) {
    int n = 0;
    for (char c : text) n += c == '\n';
    return n;
}

const std::string kFoundOne =
    "YOU HAVE FOUND THE CHORD LISTED IN THE YELLOW BOX. To view a chord's notes, click the "
    "list....\n";
const std::string kFoundMany =
    "YOU HAVE FOUND THE CHORDS LISTED IN THE YELLOW BOX. To view a chord's notes, click the "
    "list....\n";

TEST(DataCommand, NameShowsTheFoundListAndTheMessage) {
    struct Case {
        std::vector<std::string> args;
        std::string out;
    };
    // Frets run from the lowest string to the highest, and names come in the order of the
    // command's list: the root farthest above the bass is first, so with A in the bass C6 precedes
    // A m7. Frets count from the nut even with a capo. In the last row the three strings at fret 4
    // sound F sharp, B and D sharp, which is B Major without the outer strings.
    const Case cases[] = {
        {{"x", "3", "2", "0", "1", "0"}, "C Major\n" + kFoundOne},
        {{"0", "2", "2", "1", "0", "0"}, "E Major\n" + kFoundOne},
        {{"x", "0", "2", "0", "2", "0"}, "A7\n" + kFoundOne},
        {{"x", "0", "2", "0", "1", "0"}, "C6\nA m7\n" + kFoundMany},
        // Voicings without the fifth, as the Unknown chords list shows them.
        {{"x", "3", "2", "3", "1", "0"}, "C7 (no 5th)\n" + kFoundOne},
        {{"0", "7", "6", "7", "8", "0"}, "E7#9 (no 5th)\n" + kFoundOne},
        {{"0", "0", "0", "0", "0", "0"}, "A9sus4\nG6/9\nE m11\n" + kFoundMany},
        {{"x", "x", "x", "x", "x", "x"}, "A chord has not been found yet.  \n"},
        {{"-", "-", "-", "-", "-", "-"}, "A chord has not been found yet.  \n"},
        {{"0", "1", "2", "3", "4", "5"}, "A chord has not been found yet.  \n"},
        // Dropped D: the open low string is D.
        {{"0", "0", "0", "2", "3", "2", "--preset", "Dropped 'D'"}, "D Major\n" + kFoundOne},
        {{"0", "0", "0", "2", "3", "2", "--preset", "4"}, "D Major\n" + kFoundOne},
        // Capo 2: an A shape at the capo sounds B.
        {{"x", "2", "4", "4", "4", "2", "--capo", "2"}, "B Major\n" + kFoundOne},
        {{"x", "-", "4", "4", "4", "-", "--capo", "2"}, "B Major\n" + kFoundOne},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = {"name"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const Result r = RunDataCommand(args);
        // The joined arguments label each expectation, since the loop would otherwise not show
        // which row failed.
        std::string what;
        for (const auto& a : c.args) what += a + " ";
        EXPECT_EQ(r.status, 0) << what << r.err;
        EXPECT_EQ(r.out, c.out) << what;
        EXPECT_EQ(r.err, "") << what;
    }
}

TEST(DataCommand, BadArgumentsGetOneUsageLineAndStatusTwo) {
    // Each row breaks one rule: too few or too many frets, a fret that is too high, not a number
    // or negative, an option without its value, an unknown tuning, a capo out of range, and fret 1
    // behind a capo at 2. The last two give arguments to commands that take none.
    const std::vector<std::vector<std::string>> cases = {
        {"name"},
        {"name", "x", "3", "2", "0", "1"},
        {"name", "x", "3", "2", "0", "1", "0", "0"},
        {"name", "x", "3", "2", "0", "1", "15"},
        {"name", "x", "3", "2", "0", "1", "y"},
        {"name", "x", "3", "2", "0", "1", "-1"},
        {"name", "x", "3", "2", "0", "1", "0", "--preset"},
        {"name", "x", "3", "2", "0", "1", "0", "--preset", "Lute"},
        {"name", "x", "3", "2", "0", "1", "0", "--capo", "12"},
        {"name", "x", "1", "2", "3", "4", "5", "--capo", "2"},
        {"types", "extra"},
        {"check", "extra"},
    };
    for (const auto& args : cases) {
        const Result r = RunDataCommand(args);
        std::string what;
        for (const auto& a : args) what += a + " ";
        // Status 2 keeps a wrong call apart from status 1, which check returns for faults in the
        // data.
        EXPECT_EQ(r.status, 2) << what;
        EXPECT_EQ(Lines(r.err), 1) << what << r.err;
        EXPECT_NE(r.err.find("usage: tonevane-data"), std::string::npos) << what << r.err;
        // Nothing may reach standard output here, or a caller reading it could take the usage text
        // for a result.
        EXPECT_EQ(r.out, "") << what;
    }
}

TEST(DataCommand, TypesListsEveryChordTypeWithTabs) {
    const Result r = RunDataCommand({"types"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(Lines(r.out), 41);
    // rfind with position 0 tests for a prefix. The columns are the type's index, short name, long
    // name, note mask and chord-book record. Bit k of the mask stands for k semitones above the
    // root: 145 is 1 + 16 + 128, so 0, 4 and 7, the major triad; 1169 adds 1024, the tenth
    // semitone.
    EXPECT_EQ(r.out.rfind("0\tMajor\tMajor\t145\t1\n1\t7\t7th\t1169\t2\n", 0), 0u);
    // Indices start at 0, so the last of the 41 types is 40. The leading newline makes the match
    // begin at the start of a line.
    EXPECT_NE(r.out.find("\n40\tdim7\tDim7\t585\t41\n"), std::string::npos);
}

// What check prints when every data file of the program folder is sound.
const std::string kAllSound =
    "Chords.INI: 41 chord types, no fault\n"
    "chords.dat: every shape of every chord type and root keeps the rules\n"
    "ovat: guitar geometry and pictures, no fault\n"
    "STRUM.INI: 21 strums, no fault\n"
    "CUSTOM.INI: 0 strums, no fault\n"
    "PATCH.INI: 127 programmes named\n"
    "Strings.txt: every text, no fault\n"
    "lessons/01-first-open-chords.tvn: 4 chords, 20 cells, 2 strums, no fault\n"
    "lessons/02-three-chords-with-a-capo.tvn: 3 chords, 16 cells, 1 strum, no fault\n"
    "lessons/03-the-four-chord-song.tvn: 6 chords, 20 cells, 1 strum, no fault\n"
    "lessons/04-waltz-time.tvn: 4 chords, 24 cells, 2 strums, no fault\n"
    "lessons/05-twelve-bar-blues-in-e.tvn: 3 chords, 24 cells, 2 strums, no fault\n"
    "lessons/06-twelve-bar-blues-in-a.tvn: 3 chords, 24 cells, 2 strums, no fault\n"
    "lessons/07-power-chords-and-rock-strums.tvn: 5 chords, 18 cells, 2 strums, no fault\n"
    "lessons/08-minor-keys.tvn: 6 chords, 17 cells, 1 strum, no fault\n"
    "lessons/09-travis-picking.tvn: 5 chords, 21 cells, 2 strums, no fault\n"
    "lessons/10-barre-chords-along-the-neck.tvn: 8 chords, 21 cells, 1 strum, no fault\n"
    "lessons/11-open-g-tuning.tvn: 4 chords, 16 cells, 1 strum, no fault\n"
    "lessons/12-jazz-two-five-one.tvn: 7 chords, 24 cells, 1 strum, no fault\n";

// The lines of text, one string each.
std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    // getline drops the newline and yields no empty string after a final one, so "a\nb\n" gives
    // two lines. Code that joins lines again has to add the newline back.
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The window-free build has no guitar pictures (a Qt tool draws them), so there check reports
// the guitar missing; the other files' lines are what both builds compare.
#ifdef TONEVANE_NO_GUITAR_PICTURES
constexpr bool kGuitarShipped = false;
#else
constexpr bool kGuitarShipped = true;
#endif

// Matches anywhere in the line, so it catches both the sound line, which starts with ovat, and
// fault lines that name a picture such as ovatM.bmp.
bool IsGuitarLine(const std::string& line) { return line.find("ovat") != std::string::npos; }

std::string WithoutGuitarLines(const std::string& text) {
    std::string kept;
    for (const std::string& line : SplitLines(text)) {
        if (!IsGuitarLine(line)) kept += line + "\n";
    }
    return kept;
}

// check's output and status over the program folder at home ("" = the build's own), with the
// guitar's lines left out where the build ships no guitar, after making sure they are faults.
Result CheckOtherThanMissingGuitar(const std::string& home = "") {
    Result r = RunDataCommand({"check"}, home);
    if (!kGuitarShipped) {
        // The guitar's lines are gathered first to prove that check does report it: there must be
        // at least one, and none may claim to be sound. Only then may they be dropped.
        const std::string guitar = [&] {
            std::string lines;
            for (const std::string& line : SplitLines(r.out))
                if (IsGuitarLine(line)) lines += line + "\n";
            return lines;
        }();
        EXPECT_NE(guitar, "") << r.out;
        EXPECT_EQ(guitar.find("no fault"), std::string::npos) << guitar;
        EXPECT_EQ(r.status, 1);
        // The status the check would give without the guitar: 1 when any other fault is left.
        const std::vector<std::string> sound = SplitLines(kAllSound);
        // The real status is 1 whenever the guitar is missing and says nothing about the other
        // files, so it is worked out again. A line that is not word for word in kAllSound counts
        // as a fault: with only guitar faults the count stays 0 and the status becomes 0.
        int otherFaults = 0;
        for (const std::string& line : SplitLines(r.out)) {
            if (IsGuitarLine(line)) continue;
            otherFaults += std::find(sound.begin(), sound.end(), line) == sound.end();
        }
        r.out = WithoutGuitarLines(r.out);
        r.status = otherFaults ? 1 : 0;
    }
    return r;
}

TEST(DataCommand, CheckReportsTheFaultsOfTheBookTheGuitarAndTheSoundFiles) {
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> breakIt;
        std::string soundLine;  // the line that the fault replaces
        std::string faultMentions;
        // Needed where one missing file spoils others: without STRUM.INI the lessons' sound lines
        // go too, so that row gives their common start, "lessons/".
        std::string alsoGone = {};  // the start of other lines the fault replaces
    };
    // Returns a function that removes the file once the case has its own folder. The name is
    // captured as a pointer, which stays valid because the rows pass string literals.
    auto remove = [](const char* name) {
        return [name](const fs::path& home) { fs::remove(home / name); };
    };
    auto truncate = [](const char* name, std::uintmax_t size) {
        return [name, size](const fs::path& home) { fs::resize_file(home / name, size); };
    };
    const Case cases[] = {
        {"chord book cut after its first record", truncate("chords.dat", 174),
         "chords.dat: every shape of every chord type and root keeps the rules", "chords.dat"},
        {"guitar overlay picture missing", remove("ovatM.bmp"),
         "ovat: guitar geometry and pictures, no fault", "ovatM.bmp"},
        {"preset strum file missing", remove("STRUM.INI"), "STRUM.INI: 21 strums, no fault",
         "STRUM", "lessons/"},
        {"instrument names missing", remove("PATCH.INI"), "PATCH.INI: 127 programmes named",
         "PATCH.INI"},
        {"string table missing", remove("Strings.txt"), "Strings.txt: every text, no fault",
         "Strings.txt: the file is missing"},
        {"string table cut short", truncate("Strings.txt", 4000),
         "Strings.txt: every text, no fault", "Strings.txt: text"},
        {"lesson cut short", truncate("lessons/04-waltz-time.tvn", 900),
         "lessons/04-waltz-time.tvn: 4 chords, 24 cells, 2 strums, no fault",
         "lessons/04-waltz-time.tvn: line "},
        {"lesson chord off its tuning",
         [](const fs::path& home) {
             const fs::path file = home / "lessons/01-first-open-chords.tvn";
             std::string text = ReadAll(file);
             // Chord 1, string 1: its note, line 15, from the open low E (8) to F.
             std::size_t at = 0;
             for (int line = 1; line < 15; ++line) at = text.find("\r\n", at) + 2;
             // Only the text before the line end is replaced, so the lines after it keep their
             // places and the fault found is the note alone.
             text.replace(at, text.find("\r\n", at) - at, " 9 ");
             // The temporary stream is flushed and closed at the end of this statement, before
             // check reads the file.
             std::ofstream(file, std::ios::binary) << text;
         },
         "lessons/01-first-open-chords.tvn: 4 chords, 20 cells, 2 strums, no fault",
         "lessons/01-first-open-chords.tvn: chord 1 (Minor   ), string 1: note 9 at fret 0"},
    };
    const std::vector<std::string> allSound =
        SplitLines(kGuitarShipped ? kAllSound : WithoutGuitarLines(kAllSound));
    for (const Case& c : cases) {
        // Without guitar pictures the sound line this case replaces is never printed, so there is
        // nothing to compare.
        if (!kGuitarShipped && IsGuitarLine(c.soundLine)) continue;
        // A fresh folder for each case keeps one case's damage out of the next, which matters
        // because all other files must still be reported sound.
        test::TestHome home;
        c.breakIt(home.path());
        const Result r = CheckOtherThanMissingGuitar(home.path().string());
        EXPECT_EQ(r.status, 1) << c.what << "\n" << r.out;
        const std::vector<std::string> lines = SplitLines(r.out);
        // Every other file is still reported sound; the broken one is named in its faults.
        for (const std::string& sound : allSound) {
            const bool present = std::find(lines.begin(), lines.end(), sound) != lines.end();
            // The test for an empty alsoGone is needed because every string starts with the empty
            // string; without it each sound line would be expected to vanish.
            const bool gone =
                sound == c.soundLine || (!c.alsoGone.empty() && sound.rfind(c.alsoGone, 0) == 0);
            EXPECT_EQ(present, !gone) << c.what << ": " << sound << "\n" << r.out;
        }
        int faults = 0;
        for (const std::string& line : lines) {
            if (std::find(allSound.begin(), allSound.end(), line) != allSound.end()) continue;
            ++faults;
            // Every line that is not a known sound line must mention the broken file, so a fault
            // blamed on an unrelated file fails. For the missing strums this covers the lessons'
            // lines too.
            EXPECT_NE(line.find(c.faultMentions), std::string::npos) << c.what << ": " << line;
        }
        // Without this, a check that silently dropped the broken file's line would pass the loops
        // above.
        EXPECT_GE(faults, 1) << c.what << "\n" << r.out;
    }
}

// Hostile data files: each is reported as a fault of the data (status 1) or read past (a type
// that cannot be read has no shapes to check), never a signal, a sanitizer report or a run that
// does not end.
TEST(DataCommand, HostileDataFilesAreReportedAsFaults) {
    // Returns false when the line is not in the file, and the caller asserts on it, so a change to
    // the shipped data cannot leave a case running on an unspoiled file.
    auto replaceLine = [](const fs::path& file, const std::string& line, const std::string& with) {
        std::string text = ReadAll(file);
        const auto at = text.find(line);
        if (at == std::string::npos) return false;
        text.replace(at, line.size(), with);
        std::ofstream(file, std::ios::binary) << text;
        return true;
    };
    struct Case {
        const char* what;
        std::function<bool(const test::TestHome&)> spoil;
        std::vector<std::string> command;
        std::string reported;
        int status = 1;
    };
    const Case cases[] = {
        {"a record number beyond any integer",
         [&](const test::TestHome& h) {
             return replaceLine(h.file("Chords.INI"), "3=sus4,Sus4,161,4\n",
                                "3=sus4,Sus4,161,99999999999\n");
         },
         {"book-check"},
         "",
         0},
        {"a record number beyond any integer, checked",
         [&](const test::TestHome& h) {
             return replaceLine(h.file("Chords.INI"), "3=sus4,Sus4,161,4\n",
                                "3=sus4,Sus4,161,99999999999\n");
         },
         {"check"},
         "the chord-book record 99999999999"},
        {"a count no file holds",
         [&](const test::TestHome& h) {
             // The missing keys are reported as one range starting at 41, the first after the
             // shipped keys 0 to 40. One line for each would run to more than thirty thousand.
             return replaceLine(h.file("Chords.INI"), "Total=41\n", "Total=99999999999\n");
         },
         {"check"},
         "Chords.INI: [Chord Types] keys 41..32766: missing\n"},
        {"a count no file holds, the book",
         [&](const test::TestHome& h) {
             return replaceLine(h.file("Chords.INI"), "Total=41\n", "Total=99999999999\n");
         },
         {"book-check"},
         "",
         0},
        {"a FIFO for the texts",
         [](const test::TestHome& h) {
             // mkfifo fails if the path exists, so the file is removed first. Opening a FIFO to
             // read normally waits for a writer, and none comes here: a command that simply opened
             // it would hang, and this test with it.
             fs::remove(h.file("Strings.txt"));
             return ::mkfifo(h.file("Strings.txt").c_str(), 0600) == 0;
         },
         {"check"},
         "Strings.txt: not a regular file"},
        {"a FIFO for the strums",
         [](const test::TestHome& h) {
             fs::remove(h.file("CUSTOM.INI"));
             return ::mkfifo(h.file("CUSTOM.INI").c_str(), 0600) == 0;
         },
         {"strum-check"},
         "the file cannot be read"},
        {"a FIFO for the chord book",
         [](const test::TestHome& h) {
             fs::remove(h.file("chords.dat"));
             return ::mkfifo(h.file("chords.dat").c_str(), 0600) == 0;
         },
         {"book-check"},
         "chords.dat",
         1},
    };
    for (const Case& c : cases) {
        test::TestHome home;
        ASSERT_TRUE(c.spoil(home)) << c.what;
        std::vector<std::string> args = c.command;
        const Result r = RunDataCommand(args, home.path().string());
        EXPECT_EQ(r.status, c.status) << c.what << "\n" << r.out << r.err;
        // A sanitizer can print its report and let the program go on to a normal exit, so the
        // status alone would not show it.
        EXPECT_EQ(r.err.find("runtime error"), std::string::npos) << c.what << r.err;
        // Both streams are searched together, since the cases use different commands and only the
        // wording matters here, not where it is printed.
        EXPECT_NE((r.out + r.err).find(c.reported), std::string::npos) << c.what << "\n"
                                                                       << r.out << r.err;
        EXPECT_LT(Lines(r.out), 100) << c.what << ": a fault is told once, not line by line";
    }
}

TEST(DataCommand, CheckPassesOnTheShippedDataAndFailsOnABrokenCopy) {
    // With no home given, this checks the command's own program folder, not a copy.
    const Result good = CheckOtherThanMissingGuitar();
    EXPECT_EQ(good.status, 0) << good.out;
    EXPECT_EQ(good.out, kGuitarShipped ? kAllSound : WithoutGuitarLines(kAllSound));

    test::TestHome home;
    std::string text = ReadAll(home.file("Chords.INI"));
    const std::string line = "7=sus2,Sus2,133,8";
    const auto at = text.find(line);
    ASSERT_NE(at, std::string::npos);
    // Dropping the last field leaves three where four are needed. The searched text holds no line
    // end, so the line itself stays in place.
    text.replace(at, line.size(), "7=sus2,Sus2,133");
    std::ofstream(home.file("Chords.INI"), std::ios::binary) << text;

    const Result bad = CheckOtherThanMissingGuitar(home.path().string());
    EXPECT_EQ(bad.status, 1);
    // The line count must not change: one fault takes the place of the one sound line for
    // Chords.INI, and the broken type causes no further reports.
    EXPECT_EQ(Lines(bad.out), Lines(kGuitarShipped ? kAllSound : WithoutGuitarLines(kAllSound)))
        << bad.out;
    EXPECT_EQ(bad.out.rfind("Chords.INI: [Chord Types] key 7: \"sus2,Sus2,133\" has fewer than "
                            "four comma-separated fields\n",
                            0),
              0u)
        << bad.out;

    // The reader skips past the broken line: the other types still name their chords.
    const Result named =
        RunDataCommand({"name", "x", "3", "2", "0", "1", "0"}, home.path().string());
    EXPECT_EQ(named.status, 0);
    EXPECT_EQ(named.out, "C Major\n" + kFoundOne);
}

}  // namespace
}  // namespace tonevane
