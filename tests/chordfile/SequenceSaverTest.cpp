// The manager's dialogs: the name offered, the path kept only after success, the save offer that
// stops an open or a close when the save did not happen, lessons without a save path, and saves
// that cannot be written.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "base/ScriptedDialogs.h"
#include "chordfile/FakeChordFilePort.h"
#include "support/TestHome.h"

namespace tonevane {
namespace {

namespace fs = std::filesystem;
using test::FakeChordFilePort;

// Reads in binary, so that the tests can check the \r\n line ends of a saved file.
std::string Slurp(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Gives each test its own temporary folder, scripted answers and a port holding the busy session.
// The 16 stored chords matter: with a count above zero an open or a close first offers to save, so
// a script has to begin with the answer to that offer unless the test sets the count to 0.
class SequenceSaver : public ::testing::Test {
  protected:
    SequenceSaver() : m_scoped(dialogs) { test::FillBusySession(port); }
    fs::path File(const std::string& name) const { return dir.path() / name; }
    // Counts the direct entries of the folder, subfolders included, without going into them.
    int FilesIn(const fs::path& folder) const {
        int n = 0;
        for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder)) ++n;
        return n;
    }

    test::TestHome home;
    test::TempDir dir;
    ScriptedDialogs dialogs;
    FakeChordFilePort port;

  private:
    // Built from dialogs and declared after it, so it is also destroyed first and never outlives
    // the answers it refers to.
    ScopedDialogService m_scoped;
};

TEST_F(SequenceSaver, ASaveToTheKnownPathOffersTheCurrentNameAndAsksNoPath) {
    // With a path already known the save asks for name and notes only, so no file answer is
    // scripted.
    port.sequence.Filename = File("song.tvn").string();
    dialogs.AnswerInput("BLUES").AnswerInput("twelve bars");
    {
        SequenceSaverClass saver(port);
        ASSERT_TRUE(saver.Save());
    }
    // The five letters are padded with 25 spaces to the fixed 30 characters.
    EXPECT_EQ(port.sequence.SongName, "BLUES" + std::string(25, ' '));
    EXPECT_EQ(port.title.substr(0, 17), "TONEVANE - BLUES ");
    dialogs.ClearCalls();
    dialogs.AnswerInput("BLUES").AnswerInput("twelve bars");
    {
        SequenceSaverClass saver(port);
        ASSERT_TRUE(saver.Save());
    }
    // The default offered is BLUES without the padding it is stored with, so saving again does not
    // hand the spaces back to the user.
    EXPECT_EQ(dialogs.CallsText(),
              "InputBox \"\" \"TYPE YOUR SEQUENCE NAME\" default=\"BLUES\" -> \"BLUES\"\n"
              "InputBox \"\" \"TYPE ANY NOTES ABOUT THIS SEQUENCE\" default=\"twelve bars\" -> "
              "\"twelve bars\"");
    // A name longer than 30 characters is cut, by characters.
    dialogs.AnswerInput(std::string(29, 'x') + "\xC3\xA9zz").AnswerInput("");
    SequenceSaverClass saver(port);
    ASSERT_TRUE(saver.Save());
    // The typed name has 32 characters. The 30 kept take 31 bytes because the accented letter
    // needs two, and with \r\n the first line of the file is 33 bytes long. A cut by bytes would
    // have split that letter.
    EXPECT_EQ(port.sequence.SongName, std::string(29, 'x') + "\xC3\xA9");
    EXPECT_EQ(Slurp(File("song.tvn")).substr(0, 33), std::string(29, 'x') + "\xC3\xA9\r\n");
}

TEST_F(SequenceSaver, AnUntitledSequenceIsOfferedTheUntitledSuggestionAndSaveAsAlwaysAsks) {
    port.sequence.SongName = "Untitled sequence";
    port.sequence.Filename = File("old.tvn").string();
    dialogs.AnswerInput("UNTITLED SEQUENCE")
        .AnswerInput("")
        .AnswerSaveFile(File("new.tvn").string());
    SequenceSaverClass saver(port);
    ASSERT_TRUE(saver.SaveAs());
    const auto& calls = dialogs.Calls();
    // Name, notes and file dialog: the third one appears although Filename was set, which is what
    // separates SaveAs from Save.
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_NE(calls[0].find("default=\"UNTITLED SEQUENCE\""), std::string::npos);
    EXPECT_NE(calls[2].find("SaveFile \"Save chords\""), std::string::npos) << calls[2];
    EXPECT_EQ(port.sequence.Filename, File("new.tvn").string());
    // The old path was never written to, so the chords went to the new file alone.
    EXPECT_FALSE(fs::exists(File("old.tvn")));
}

TEST_F(SequenceSaver, ACancelledSaveChangesNeitherNameNotesNorPath) {
    struct Case {
        const char* what;
        std::function<void(ScriptedDialogs&)> script;
    };
    // The session starts with an empty Filename, so a save that gets past name and notes must ask
    // for a path; the third case cancels there. A name of spaces counts as a cancel.
    const Case cases[] = {
        {"name cancelled", [](ScriptedDialogs& d) { d.CancelInput(); }},
        {"name blank", [](ScriptedDialogs& d) { d.AnswerInput("   "); }},
        {"file cancelled",
         [](ScriptedDialogs& d) {
             d.AnswerInput("NEW").AnswerInput("new notes").CancelFile("SaveFile");
         }},
    };
    for (const Case& c : cases) {
        const test::ChordState before = port.Snapshot();
        c.script(dialogs);
        {
            SequenceSaverClass saver(port);
            EXPECT_FALSE(saver.Save()) << c.what;
        }
        // No answer is left over, so the dialogs got as far as the script expected; a leftover
        // would also be given to the next case.
        EXPECT_EQ(dialogs.Pending(), 0u) << c.what;
        EXPECT_EQ(port.sequence.SongName, before.SongName) << c.what;
        EXPECT_EQ(port.sequence.Comments, before.Comments) << c.what;
        EXPECT_EQ(port.sequence.Filename, "") << c.what;
        EXPECT_EQ(FilesIn(dir.path()), 0) << c.what;
    }
}

TEST_F(SequenceSaver, ASaveThatCannotBeWrittenKeepsTheOldFileAndLeavesNoTemporaryFile) {
    // Failures root cannot get past: the target's folder is a regular file, the target a folder.
    std::ofstream(File("plain")) << "not a folder";
    // A folder stands where the file should go, so the write fails whatever rights the user
    // running the tests has.
    fs::create_directory(File("folder.tvn"));
    fs::create_directory(File("keep"));
    std::ofstream(File("keep/song.tvn"), std::ios::binary) << "old good file\r\n";
    struct Case {
        fs::path target;
        const char* error;
    };
    const Case cases[] = {
        {File("plain") / "song.tvn", "Path not found"},
        {File("folder.tvn"), "Bad file name"},
    };
    for (const Case& c : cases) {
        port.sequence.Filename = c.target.string();
        const test::ChordState before = port.Snapshot();
        // Both targets are known paths, so no file dialog comes between the notes and the error
        // box, whose OK is the third answer.
        dialogs.AnswerInput("NEW NAME").AnswerInput("new notes").AnswerMsgBox(kAnswerOk);
        {
            SequenceSaverClass saver(port);
            EXPECT_FALSE(saver.Save());
        }
        ASSERT_EQ(dialogs.Calls().size(), 3u);
        EXPECT_NE(dialogs.Calls()[2].find(c.error), std::string::npos) << dialogs.Calls()[2];
        EXPECT_EQ(port.Snapshot().SongName, before.SongName);
        EXPECT_EQ(port.sequence.Filename, c.target.string());
        // The next case counts its calls from zero again.
        dialogs.ClearCalls();
    }
    EXPECT_TRUE(fs::is_empty(File("folder.tvn")));
    // The three entries are plain, folder.tvn and keep; a temporary file left behind in the folder
    // would make it four.
    EXPECT_EQ(FilesIn(dir.path()), 3);
    EXPECT_EQ(Slurp(File("plain")), "not a folder");
    EXPECT_EQ(Slurp(File("keep/song.tvn")), "old good file\r\n");
}

TEST_F(SequenceSaver, AFailedOpenSetsNoPathSoTheNextSaveAsksWhere) {
    // The file stops after the name line, so reading it has to fail.
    std::ofstream(File("broken.tvn")) << "only a name\r\n";
    // No declines the offer to save the 16 chords, then the broken file is chosen and its error
    // box is confirmed.
    dialogs.AnswerMsgBox(kAnswerNo)
        .AnswerOpenFile(File("broken.tvn").string())
        .AnswerMsgBox(kAnswerOk);
    {
        SequenceSaverClass saver(port);
        EXPECT_FALSE(saver.Retrieve());
    }
    EXPECT_EQ(port.sequence.Filename, "");
    dialogs.ClearCalls();
    dialogs.AnswerInput("SONG").AnswerInput("").AnswerSaveFile(File("song.tvn").string());
    SequenceSaverClass saver(port);
    ASSERT_TRUE(saver.Save());
    // Third call, after name and notes: the save asks where to write. Had the failed open kept its
    // path, this save would have overwritten the broken file without asking.
    EXPECT_NE(dialogs.Calls()[2].find("SaveFile"), std::string::npos);
    EXPECT_EQ(Slurp(File("broken.tvn")), "only a name\r\n");
}

TEST_F(SequenceSaver, TheOfferTakenButTheSaveNotDoneStopsTheOpen) {
    const test::ChordState before = port.Snapshot();
    // Yes to the offer, then Cancel at the name prompt: no file dialog, nothing opened.
    dialogs.AnswerMsgBox(kAnswerYes).CancelInput();
    SequenceSaverClass saver(port);
    EXPECT_FALSE(saver.Retrieve());
    EXPECT_EQ(dialogs.Pending(), 0u);
    EXPECT_NE(dialogs.Calls()[0].find("MsgBox 52 \"SAVE CHORDS WARNING\" "
                                      "\"DO YOU WANT TO SAVE THE CURRENT CHORDS?\""),
              std::string::npos)
        << dialogs.Calls()[0];
    // Compares the full state and not just the path, and the empty call list shows that the port
    // was asked for no logged window change either.
    EXPECT_TRUE(port.Snapshot() == before);
    EXPECT_TRUE(port.calls.empty());
}

TEST_F(SequenceSaver, ClosingAsksAgainWhenTheOfferedSaveDidNotHappen) {
    struct Case {
        const char* what;
        std::function<void(ScriptedDialogs&)> script;
        // The expected return value: true means that the program may close.
        bool close;
        bool saved;
    };
    const fs::path target = File("closing.tvn");
    const Case cases[] = {
        {"no to the offer", [](ScriptedDialogs& d) { d.AnswerMsgBox(kAnswerNo); }, true, false},
        {"saved",
         [&](ScriptedDialogs& d) {
             d.AnswerMsgBox(kAnswerYes)
                 .AnswerInput("A")
                 .AnswerInput("")
                 .AnswerSaveFile(target.string());
         },
         true, true},
        {"cancelled, then stay",
         [](ScriptedDialogs& d) {
             // After the cancelled save a second box asks about closing; No keeps the program open
             // and Yes, in the next case, closes it without a file.
             d.AnswerMsgBox(kAnswerYes).CancelInput().AnswerMsgBox(kAnswerNo);
         },
         false, false},
        {"cancelled, then close anyway",
         [](ScriptedDialogs& d) {
             d.AnswerMsgBox(kAnswerYes).CancelInput().AnswerMsgBox(kAnswerYes);
         },
         true, false},
    };
    for (const Case& c : cases) {
        // The saved case leaves a file and a path behind. The file would spoil the next check of
        // whether one was written, and with a path known the save would skip the file dialog.
        fs::remove(target);
        port.sequence.Filename.clear();
        c.script(dialogs);
        SequenceSaverClass saver(port);
        EXPECT_EQ(saver.OfferSaveBeforeClosing(), c.close) << c.what;
        EXPECT_EQ(fs::exists(target), c.saved) << c.what;
        EXPECT_EQ(dialogs.Pending(), 0u) << c.what;
    }
    // With nothing stored there is nothing to offer.
    port.chords.SetCount(0);
    dialogs.ClearCalls();
    SequenceSaverClass saver(port);
    EXPECT_TRUE(saver.OfferSaveBeforeClosing());
    EXPECT_TRUE(dialogs.Calls().empty());
}

TEST_F(SequenceSaver, ALessonOpensFromTheLessonsFolderWithoutASavePath) {
    // No stored chords, so no save offer: the first dialog is the file dialog.
    port.chords.SetCount(0);
    // A path from earlier work, which opening the lesson must clear; otherwise the next save would
    // write the lesson over that file.
    port.sequence.Filename = File("mine.tvn").string();
    fs::copy_file(test::Fixture("chordfile/busy.tvn"), File("lesson.tvn"));
    port.lessons = dir.path().string();
    // With the sequencer as the current task, the grid has to be emptied before anything else is
    // changed, as the check on the first call shows.
    port.sequencerCurrent = true;
    dialogs.AnswerOpenFile(File("lesson.tvn").string()).AnswerMsgBox(kAnswerOk);
    {
        SequenceSaverClass saver(port);
        ASSERT_TRUE(saver.Retrieve(true));
    }
    EXPECT_NE(dialogs.Calls()[0].find("dir=\"" + dir.path().string() + "\""), std::string::npos)
        << dialogs.Calls()[0];
    // The notes stored in the lesson are shown in a box once it is open, which is why the script
    // ends with an OK.
    EXPECT_NE(dialogs.Calls()[1].find("MsgBox 64 \"\" \"Strum it"), std::string::npos)
        << dialogs.Calls()[1];
    EXPECT_EQ(port.sequence.Filename, "");
    EXPECT_EQ(port.calls.front(), "empty grid");
    dialogs.ClearCalls();
    dialogs.CancelInput();
    {
        SequenceSaverClass saver(port);
        EXPECT_FALSE(saver.Save());
    }
    // The name came from the lesson file and is offered without its padding.
    EXPECT_NE(dialogs.Calls()[0].find("default=\"Busy session\""), std::string::npos);
    // Opened from the lessons folder through File > Open, by a path with "..", it is still a
    // lesson: no save path.
    port.chords.SetCount(0);
    // Goes up from the folder and back into it, so it names the same file with different text.
    // Comparing the folder names as plain strings would not recognise the lesson.
    const fs::path roundabout = dir.path() / ".." / dir.path().filename() / "lesson.tvn";
    dialogs.AnswerOpenFile(roundabout.string()).AnswerMsgBox(kAnswerOk);
    SequenceSaverClass saver(port);
    ASSERT_TRUE(saver.Retrieve());
    EXPECT_EQ(port.sequence.Filename, "");
}

}  // namespace
}  // namespace tonevane
