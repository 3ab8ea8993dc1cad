// The chord file through the manager the program uses: a busy session survives save, open and
// save byte for byte; every cut and every bad value of a good file is refused with its line and
// changes nothing; a save that cannot be written keeps the old file.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "base/ScriptedDialogs.h"
#include "chordfile/ChordFile.h"
#include "chordfile/FakeChordFilePort.h"
#include "support/TestHome.h"

namespace tonevane {
namespace {

namespace fs = std::filesystem;
using test::ChordState;
using test::FakeChordFilePort;

// Initialised before main runs the tests, so the program folder is ready for all of them. Only the
// call matters; the value is not used.
[[maybe_unused]] const bool kHome = test::OneProgramFolderForTheRun();

// Reads the exact bytes. A missing file gives an empty string, which is why the fixture is checked
// for being non-empty or for its line count.
std::string Slurp(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void Spit(const fs::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary);
    out << bytes;
}

// Works on text whose lines, the last included, end in CRLF. The ends are dropped, and an empty
// text gives no lines.
std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find("\r\n", start);
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

// Puts the CRLF back after each of the first count lines, so a count below the size gives a file
// cut at a line end. A larger count is limited to the lines there are.
std::string JoinLines(const std::vector<std::string>& lines, std::size_t count) {
    std::string text;
    for (std::size_t i = 0; i < count && i < lines.size(); ++i) text += lines[i] + "\r\n";
    return text;
}

// Saves the port's session to path through Save As with the name and notes it has.
bool SaveAs(FakeChordFilePort& port, const fs::path& path, ScriptedDialogs& dialogs) {
    // The answers are queued before the saver runs and have to match the order of its questions:
    // name, notes, then path.
    dialogs.AnswerInput(port.sequence.SongName)
        .AnswerInput(port.sequence.Comments)
        .AnswerSaveFile(path.string());
    SequenceSaverClass saver(port);
    return saver.SaveAs();
}

// A small session of its own, different from the file's, that a refused open must keep.
void FillOtherSession(FakeChordFilePort& port) {
    // Chords, cells, names, picks, tempo and title all get values here, so a refused open that
    // cleared or replaced one of them would show in the snapshot.
    port.chords.Record(2).Root = 5;
    port.chords.Record(2).SetName("mine");
    port.chords.LastChord = 2;
    port.chords.SetCount(1);
    port.sequence.Last = 2;
    port.sequence.SetPointer(2);
    port.sequence.Cells()[1] = {2, 0, 6};
    port.sequence.Cells()[2] = {2, 0, 6};
    port.sequence.Filename = "/old/path.tvn";
    port.sequence.SongName = "Mine";
    port.picks.Restore({{1, 10, 1}, {2, 10, 1}, {1, -749, 0}}, {{1, 0, true}}, 1);
    port.tempo = 60;
    port.title = "before";
}

TEST(ChordFile, SaveOpenSaveGivesTheSameBytesAndTheSameSession) {
    test::TempDir dir;
    ScriptedDialogs dialogs;
    ScopedDialogService scoped(dialogs);
    FakeChordFilePort original;
    test::FillBusySession(original);
    ASSERT_TRUE(SaveAs(original, dir.path() / "a.tvn", dialogs));
    const std::string first = Slurp(dir.path() / "a.tvn");
    // Header 10, chords 2 + 16 x 32, sequence 1 + 41 x 3, strums 2 + 19 x 3 + 1 + 3 x 4.
    EXPECT_EQ(SplitLines(first).size(), 10u + 514 + 124 + 72);
    // The name is padded with blanks to 30 characters. With CRLF and the first 11 characters of
    // the notes that makes the 43 compared.
    EXPECT_EQ(first.substr(0, 43), "Busy session                  \r\nStrum it, \"");

    // Starts from a new port, so whatever it holds after opening can only have come from the file.
    FakeChordFilePort reopened;
    dialogs.AnswerOpenFile((dir.path() / "a.tvn").string()).AnswerMsgBox(kAnswerOk);
    {
        SequenceSaverClass saver(reopened);
        ASSERT_TRUE(saver.Retrieve());
    }
    ASSERT_TRUE(SaveAs(reopened, dir.path() / "b.tvn", dialogs));
    // Equal bytes alone are not enough: something lost in the first save would be missing from
    // both files. The snapshots below are compared for that reason.
    EXPECT_EQ(Slurp(dir.path() / "b.tvn"), first);

    ChordState want = original.Snapshot();
    ChordState got = reopened.Snapshot();
    EXPECT_EQ(got.Chords, want.Chords);
    EXPECT_EQ(got.Last, 40);
    EXPECT_EQ(got.Cells, want.Cells);
    EXPECT_EQ(got.SongName, want.SongName);
    EXPECT_EQ(got.Comments, want.Comments);
    EXPECT_EQ(got.Entries, want.Entries);
    EXPECT_EQ(got.ItemData, want.ItemData);
    EXPECT_EQ(got.Tempo, 48);
    EXPECT_DOUBLE_EQ(got.TempoFactor, 0.75);
    EXPECT_EQ(got.Capo, 2);
    EXPECT_EQ(got.Tuning, want.Tuning);
    ASSERT_EQ(got.Picks.size(), want.Picks.size());
    for (std::size_t i = 0; i < got.Picks.size(); ++i) {
        EXPECT_EQ(got.Picks[i].Strings, want.Picks[i].Strings);
        // The delay passes through its decimal text in the file, so a small rounding difference is
        // allowed.
        EXPECT_NEAR(got.Picks[i].Delay, want.Picks[i].Delay, 1e-4);
        EXPECT_EQ(got.Picks[i].Volume, want.Picks[i].Volume);
    }
    // The path follows the latest save, not the file that was opened.
    EXPECT_EQ(got.Filename, (dir.path() / "b.tvn").string());
    // Opening ends in the sequencer with each stored chord drawn as it became current, after
    // the file's capo is on the guitar.
    ASSERT_GE(reopened.calls.size(), 21u);
    EXPECT_EQ(reopened.calls[0], "delete all (opening)");
    EXPECT_EQ(reopened.calls[1], "tuning 2 capo 2");
    EXPECT_EQ(reopened.calls[2], "show chord 1");
    EXPECT_EQ(reopened.calls[17], "show chord 16");
    EXPECT_EQ(reopened.calls[18], "tempo 48");
    EXPECT_EQ(reopened.calls[19], "sequencer");
    EXPECT_EQ(reopened.calls[20], "notes Strum it, \"slowly\", then faster.");
    EXPECT_FALSE(reopened.opening);
}

TEST(ChordFile, TheCommittedFixtureIsReadAndWrittenAgainUnchanged) {
    const std::string fixture = Slurp(test::Fixture("chordfile/busy.tvn"));
    ASSERT_FALSE(fixture.empty());
    FakeChordFilePort port;
    // The number of strums in the list is passed in so that the reader can refuse a list position
    // beyond it.
    const ChordFileData data = ReadChordFile(fixture, port.outline.ListCount());
    // Goes through the live objects and back, so a value that reading accepts but restoring drops
    // would change the bytes.
    RestoreChordFile(data, port.chords, port.sequence, port.picks, port.outline);
    ChordFileHeader header{data.SongName, data.Comments, data.Capo, data.Tuning, data.Strums.Tempo};
    EXPECT_EQ(WriteChordFile(header, port.chords, port.sequence, port.picks, port.outline),
              fixture);
    // The same file with LF line ends and a byte-order mark reads the same.
    std::string lf;
    // Every CR is dropped, which leaves LF line ends only.
    for (char c : fixture) {
        if (c != '\r') lf += c;
    }
    EXPECT_EQ(ReadChordFile("\xEF\xBB\xBF" + lf, port.outline.ListCount()), data);
}

// Opens bytes over a port holding its own session; returns the error box's text, if any.
std::string RefusedOpen(const std::string& bytes, FakeChordFilePort& port, const fs::path& dir) {
    Spit(dir / "bad.tvn", bytes);
    ScriptedDialogs dialogs;
    ScopedDialogService scoped(dialogs);
    dialogs
        .AnswerMsgBox(kAnswerNo)  // the offer to save the chords first
        .AnswerOpenFile((dir / "bad.tvn").string())
        .AnswerMsgBox(kAnswerOk);
    {
        SequenceSaverClass saver(port);
        EXPECT_FALSE(saver.Retrieve());
    }
    // All three answers must have been used. One left over would mean that a box, such as the
    // error box, never appeared.
    EXPECT_EQ(dialogs.Pending(), 0u);
    const auto& calls = dialogs.Calls();
    // The error box is the last dialog shown, so its text is the last call recorded.
    return calls.empty() ? "" : calls.back();
}

TEST(ChordFile, EveryCutOfAGoodFileIsRefusedAndChangesNothing) {
    test::TempDir dir;
    const std::string fixture = Slurp(test::Fixture("chordfile/busy.tvn"));
    const std::vector<std::string> lines = SplitLines(fixture);
    ASSERT_EQ(lines.size(), 720u);
    // Runs from an empty file up to one that lacks only its last line. With keep lines left, the
    // first missing one is keep + 1, and the message must name it.
    for (std::size_t keep = 0; keep < lines.size(); ++keep) {
        FakeChordFilePort port;
        FillOtherSession(port);
        // Called before the snapshot, so that the title it sets is part of the state to be kept.
        port.UpdateTitle();
        const ChordState before = port.Snapshot();
        const std::string box = RefusedOpen(JoinLines(lines, keep), port, dir.path());
        EXPECT_NE(box.find("line " + std::to_string(keep + 1) + ": the file ends before"),
                  std::string::npos)
            << keep << ": " << box;
        EXPECT_TRUE(port.Snapshot() == before) << "cut after line " << keep;
        // A successful open starts by recording "delete all (opening)". An empty list shows that
        // the file was refused before anything of the session was touched.
        EXPECT_TRUE(port.calls.empty()) << keep;
    }
}

TEST(ChordFile, BadValuesAreRefusedWithTheirLineAndChangeNothing) {
    test::TempDir dir;
    const std::vector<std::string> good = SplitLines(Slurp(test::Fixture("chordfile/busy.tvn")));
    // Lines of the fixture (1-based): 11 H, 12 count, 13.. slot 1 (root, name, 30 string values),
    // 525 Last, 526.. the cells, 649 P, 650 tempo, 651.. the picks, 708 U, 709.. the entries.
    struct Case {
        // Counted from 1 as in the error message, hence the minus 1 when it is used as an index.
        int line;
        const char* value;
        const char* reason;
    };
    // A cell takes three lines, so cell 1 starts at 529, and its length of 30 added to first pick
    // 7 gives the 37 in the message. A strum entry takes four, so strum 2 starts at 713 and strum
    // 3 at 717. Root 13 breaks the range for any slot, while 0 passes that check and is refused
    // for chord 1 by a narrower one.
    const Case cases[] = {
        {3, " 12 ", "the capo fret 12 is not within 0..11"},
        {4, " 0 ", "the open note of string 1 0 is not within 1..60"},
        {10, " 9 ", "the tuning 9 is not within 0..8"},
        {11, " 17 ", "the highest chord slot 17 is not within 0..16"},
        {11, "abc", "the highest chord slot should be a whole number, not \"abc\""},
        {13, " 13 ", "the root of chord 1 13 is not within 0..12"},
        {13, " 0 ", "the root of chord 1 0 is not within 1..12"},
        {19, " 5 ", "the state of chord 1, string 1 5 is not within -2..0"},
        {16, " 15 ", "the fret of chord 1, string 1 15 is not within 0..14"},
        {525, "-1 ", "the number of cells -1 is not within 0..999"},
        {525, " 40000 ", "the number of cells 40000 is not within 0..999"},
        {529, " 17 ", "the chord of cell 1 17 is not within 0..16"},
        {531, " 30 ", "cell 1 plays picks 7..37, beyond the last pick 18"},
        {650, " 0 ", "the tempo 0 is not within 2..64"},
        {650, " 65 ", "the tempo 65 is not within 2..64"},
        {651, " 7 ", "the string of pick 0 7 is not within 0..6"},
        {652, "nan", "the delay of pick 0 should be a number, not \"nan\""},
        {653, " 1.5 ", "the volume of pick 0 1.5 is not within 0..1"},
        {708, " 20 ", "the number of strums 20 is not within 0..19"},
        {713, " 12 ",
         "the list position of strum 2 12 names no strum of the strum list (12 strums)"},
        {714, " 19 ", "the first pick of strum 2 19 is not within 1..18"},
        {718, " 3 ", "the first pick of strum 3 3 is not within 8..18"},
    };
    for (const Case& c : cases) {
        // Each case starts from a fresh copy, so exactly one line is bad and the line number in
        // the message can only refer to it.
        std::vector<std::string> lines = good;
        lines[static_cast<std::size_t>(c.line - 1)] = c.value;
        FakeChordFilePort port;
        FillOtherSession(port);
        port.UpdateTitle();
        const ChordState before = port.Snapshot();
        const std::string box = RefusedOpen(JoinLines(lines, lines.size()), port, dir.path());
        const std::string want = "line " + std::to_string(c.line) + ": " + c.reason;
        EXPECT_NE(box.find(want), std::string::npos) << want << "\n  got: " << box;
        EXPECT_TRUE(port.Snapshot() == before) << want;
    }
}

TEST(ChordFile, ACellNamingAnEmptySlotComesBackEmptyAndTheCountIsTheNamedSlots) {
    std::vector<std::string> lines = SplitLines(Slurp(test::Fixture("chordfile/busy.tvn")));
    lines[11] = " 3 ";                // the count says 3 of 16
    lines[13 + 32 * 4] = "        ";  // slot 5's name made blank
    const ChordFileData data = ReadChordFile(JoinLines(lines, lines.size()), 12);
    EXPECT_EQ(data.Chords.ChordCount, 15);
    // Cells 5, 21 and 37 played slot 5.
    for (int c : {5, 21, 37}) EXPECT_EQ(data.Sequence.Cells[c], SequenceCell{}) << c;
    // The next slot keeps its number; the slots after an empty one do not move up.
    EXPECT_EQ(data.Sequence.Cells[6].ChordNumber, 6);
}

}  // namespace
}  // namespace tonevane
