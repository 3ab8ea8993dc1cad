/*
 * Exercises the reading and writing of INI-style profile files against real files in a temporary
 * folder. The tests lay down raw text, call the profile functions on its path, then compare the
 * returned values or the bytes left on disk. Reads cover matching, trimming, defaults and caching;
 * writes cover which lines may change, which input is refused and what a failed write leaves
 * behind. Whole files are compared after writes, since a value that reads back well says nothing
 * about the lines around it. The last test covers TrimAtNull, which needs no file.
 */
#include "base/PrivateProfile.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "base/TrimAtNull.h"
#include "support/TestHome.h"

namespace tonevane {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps CR and LF as they are on disk, so line ends can be compared. A file that
// cannot be opened gives an empty string, not a failure.
std::string ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Replaces the whole content of the file and leaves line ends untranslated. An open or write error
// is not reported here; it shows up only in the checks that follow.
void WriteFile(const fs::path& p, const std::string& text) {
    std::ofstream out(p, std::ios::binary);
    out << text;
}

// GoogleTest builds a new fixture object for each test, so the tests do not share dir and may all
// use the same default name.
class ProfileTest : public ::testing::Test {
  protected:
    test::TempDir dir;
    // Builds the path only and creates nothing, so it also serves for files that must be missing.
    std::string File(const std::string& name = "t.ini") { return (dir.path() / name).string(); }
};

TEST_F(ProfileTest, NamesMatchRegardlessOfCaseAndBlanks) {
    WriteFile(File(), "[Strums]\n1=first\n  Tempo  =  96  \n[ Other Section ]\nKey=v\n");
    // Blanks around a name are ignored both in the file and in the request: "[ Other Section ]"
    // answers to "other section". The blank inside the name still counts. The last two rows show
    // that a missing key and a missing section both give the default.
    struct Case {
        const char* section;
        const char* key;
        const char* expected;
    } cases[] = {
        {"Strums", " 1", "first"}, {"strums", "1", "first"},      {"  STRUMS ", "1 ", "first"},
        {"Strums", "tempo", "96"}, {"other section", "KEY", "v"}, {" Other Section", "key", "v"},
        {"Strums", "2", "none"},   {"Missing", "1", "none"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GetPrivateProfileString(c.section, c.key, "none", File()), c.expected)
            << "[" << c.section << "] '" << c.key << "'";
    }
}

TEST_F(ProfileTest, ValuesComeBackTrimmedAndCutTo254Characters) {
    // 300 characters must come back as 254, while "exact" sits right on the limit and must lose
    // nothing.
    const std::string longValue(300, 'x');
    WriteFile(File(), "[S]\nlong=" + longValue + "\nexact=" + std::string(254, 'y') +
                          "\nblanks=\t  a b  \t\nempty=\n");
    EXPECT_EQ(GetPrivateProfileString("S", "long", "", File()), std::string(254, 'x'));
    EXPECT_EQ(GetPrivateProfileString("S", "exact", "", File()), std::string(254, 'y'));
    EXPECT_EQ(GetPrivateProfileString("S", "blanks", "", File()), "a b");
    // A key that is present with nothing after the equals sign gives an empty text; the default is
    // for missing keys only.
    EXPECT_EQ(GetPrivateProfileString("S", "empty", "default", File()), "");
}

TEST_F(ProfileTest, CutCountsCharactersNotBytes) {
    // 300 e-acute characters, two bytes each in UTF-8.
    std::string value;
    // The expected result is 254 characters or 508 bytes. A cut counted in bytes would keep only
    // 127 of these characters.
    for (int i = 0; i < 300; ++i) value += "\xC3\xA9";
    WriteFile(File(), "[S]\nk=" + value + "\n");
    EXPECT_EQ(GetPrivateProfileString("S", "k", "", File()), value.substr(0, 254 * 2));
}

TEST_F(ProfileTest, MissingOrUnreadableFileReadsAsDefault) {
    // The default comes back as given, blank included; trimming applies to text from the file.
    EXPECT_EQ(GetPrivateProfileString("S", "k", " ", File("nothing.ini")), " ");
    EXPECT_EQ(GetPrivateProfileInt("S", "k", 7, File("nothing.ini")), 7);
    EXPECT_TRUE(GetPrivateProfileKeys("S", File("nothing.ini")).empty());
    // A folder where a file is expected.
    fs::create_directory(dir.path() / "folder.ini");
    EXPECT_EQ(GetPrivateProfileString("S", "k", "d", File("folder.ini")), "d");
    // Root reads a file whatever its mode bits say, so the locked file would give "v" and fail the
    // check.
    if (::geteuid() != 0) {
        WriteFile(File("locked.ini"), "[S]\nk=v\n");
        ::chmod(File("locked.ini").c_str(), 0);
        EXPECT_EQ(GetPrivateProfileString("S", "k", "d", File("locked.ini")), "d");
    }
}

TEST_F(ProfileTest, NumbersAreTheLeadingNumberOfTheText) {
    // Blanks before the number are skipped, but a sign must touch its digits, so " - 4" gives 0.
    // Reading stops at the first character that does not fit: "3.75" gives 3. Leading zeros do not
    // mean octal, and a number too large for long stops at LONG_MAX.
    struct Case {
        const char* text;
        long expected;
    } cases[] = {{"12", 12},
                 {" 12", 12},
                 {"12abc", 12},
                 {"-5", -5},
                 {"+7", 7},
                 {"x", 0},
                 {"", 0},
                 {"3.75", 3},
                 {" - 4", 0},
                 {"0042", 42},
                 {"99999999999999999999999", LONG_MAX}};
    for (const auto& c : cases) EXPECT_EQ(LeadingNumber(c.text), c.expected) << c.text;

    // A key that is present but holds no number gives 0. The default of -1 appears only when the
    // key itself is missing, so callers can tell the two apart.
    WriteFile(File(), "[N]\na= 14S\nb=abc\nc=\n");
    EXPECT_EQ(GetPrivateProfileInt("N", "a", -1, File()), 14);
    EXPECT_EQ(GetPrivateProfileInt("N", "b", -1, File()), 0);
    EXPECT_EQ(GetPrivateProfileInt("N", "c", -1, File()), 0);
    EXPECT_EQ(GetPrivateProfileInt("N", "missing", -1, File()), -1);
}

TEST_F(ProfileTest, DuplicatesAndCommentsFirstOneWins) {
    // "[s]" continues "[S]", so j is found there, but its k loses to the earlier one. Lines that
    // start with a semicolon or a hash are skipped, and the key list names k once.
    WriteFile(File(), "; a comment\n[S]\nk=first\n# k=hash\nk=second\n[s]\nk=third\nj=later\n");
    EXPECT_EQ(GetPrivateProfileString("S", "k", "", File()), "first");
    EXPECT_EQ(GetPrivateProfileString("S", "j", "", File()), "later");
    EXPECT_EQ(GetPrivateProfileKeys("S", File()), (std::vector<std::string>{"k", "j"}));
}

TEST_F(ProfileTest, KeysComeInFileOrder) {
    // The expected order 3, 1, 2 is neither numeric nor alphabetic, so sorted keys would fail
    // here.
    WriteFile(File(), "[Riff]\n 3 = c\n1=a\n2=b\n\n[Next]\nx=1\n");
    EXPECT_EQ(GetPrivateProfileKeys(" riff ", File()), (std::vector<std::string>{"3", "1", "2"}));
}

TEST_F(ProfileTest, WritingCreatesFileSectionAndKey) {
    const std::string f = File("new.ini");
    // The blank before the value goes into the file as given and is trimmed only on reading. The
    // key " 1" further down is trimmed before it is stored, and a new section is set off by an
    // empty line.
    ASSERT_TRUE(WritePrivateProfileString("Custom", "Number", " 3", f));
    EXPECT_EQ(GetPrivateProfileString("Custom", "Number", "", f), "3");
    ASSERT_TRUE(WritePrivateProfileString("Custom", "Init", " 1", f));
    ASSERT_TRUE(WritePrivateProfileString("Strum 1", " 1", " 5", f));
    EXPECT_EQ(GetPrivateProfileInt("strum 1", "1", 0, f), 5);
    EXPECT_EQ(ReadFile(f), "[Custom]\nNumber= 3\nInit= 1\n\n[Strum 1]\n1= 5\n");
}

TEST_F(ProfileTest, WritingKeepsEveryOtherLineAndTheLineEnds) {
    const std::string original =
        "; shipped by hand\r\n[A]\r\nkeep=1\r\nUnknown Key = odd value \r\n\r\n[B]\r\nx=old\r\n"
        "; trailing comment\r\n";
    WriteFile(File(), original);
    // "b" and "X" match "[B]" and "x", and the spelling already in the file stays; only the value
    // changes.
    ASSERT_TRUE(WritePrivateProfileString("b", "X", "new", File()));
    // The new key goes after the last filled line of its section, before the empty line that parts
    // it from "[B]", and takes the CRLF ends of the file.
    ASSERT_TRUE(WritePrivateProfileString("A", "added", "2", File()));
    EXPECT_EQ(ReadFile(File()),
              "; shipped by hand\r\n[A]\r\nkeep=1\r\nUnknown Key = odd value \r\nadded=2\r\n\r\n"
              "[B]\r\nx=new\r\n; trailing comment\r\n");
    EXPECT_EQ(GetPrivateProfileString("B", "x", "", File()), "new");
    EXPECT_EQ(GetPrivateProfileString("A", "unknown key", "", File()), "odd value");
}

TEST_F(ProfileTest, RefusedWriteLeavesTheFileAlone) {
    WriteFile(File(), "[S]\nk=v\n");
    // Each of these would read back as something else: a line break starts a new line, "a=b" would
    // be key a with value "b=v", a bracket ends the section name early, and a blank key has no
    // name.
    EXPECT_FALSE(WritePrivateProfileString("S", "k", "two\nlines", File()));
    EXPECT_FALSE(WritePrivateProfileString("S", "a=b", "v", File()));
    EXPECT_FALSE(WritePrivateProfileString("S]", "k", "v", File()));
    EXPECT_FALSE(WritePrivateProfileString("S", " ", "v", File()));
    EXPECT_EQ(ReadFile(File()), "[S]\nk=v\n");
    // A folder that does not exist: nothing to write into, and no crash.
    EXPECT_FALSE(WritePrivateProfileString("S", "k", "v", File("no/such/folder.ini")));
}

TEST_F(ProfileTest, FailedAtomicWriteKeepsTheOldFile) {
    if (::geteuid() == 0) GTEST_SKIP() << "root may write into a read-only folder";
    // The folder loses its write permission while the file keeps its own, so writing in place
    // would still succeed. The refusal shows that the write needs to create a file beside the old
    // one. The mode is put back at the end because entries of a read-only folder cannot be
    // deleted.
    fs::create_directory(dir.path() / "ro");
    const std::string f = (dir.path() / "ro" / "c.ini").string();
    WriteFile(f, "[S]\nk=old\n");
    ::chmod((dir.path() / "ro").c_str(), 0555);
    EXPECT_FALSE(WritePrivateProfileString("S", "k", "new", f));
    EXPECT_EQ(ReadFile(f), "[S]\nk=old\n");
    ::chmod((dir.path() / "ro").c_str(), 0755);
}

TEST_F(ProfileTest, AtomicWriteLeavesNoTemporaryFileAndKeepsPermissions) {
    WriteFile(File(), "[S]\nk=1\n");
    ::chmod(File().c_str(), 0640);
    ASSERT_TRUE(WritePrivateProfileString("S", "k", "2", File()));
    // Counts what is left in the folder; a forgotten temporary would make it two.
    int files = 0;
    for (const auto& e : fs::directory_iterator(dir.path())) {
        (void)e;
        ++files;
    }
    EXPECT_EQ(files, 1);
    // Mode 0640 must survive although the content was replaced: read and write for the owner, read
    // for the group, nothing for others.
    EXPECT_EQ(fs::status(File()).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST_F(ProfileTest, CacheSeesChangesMadeBehindItsBack) {
    // This first read gives the cache something to hold; without it the later reads would prove
    // nothing about stale content.
    WriteFile(File(), "[S]\nk=one\n");
    EXPECT_EQ(GetPrivateProfileString("S", "k", "", File()), "one");
    // Same size, written again at once: the file identity or time still changes.
    WriteFile(File("other.ini"), "[S]\nk=two\n");
    // The rename puts a different file under the same name. Both texts have the same length, so a
    // check of the size alone would miss it.
    fs::rename(File("other.ini"), File());
    EXPECT_EQ(GetPrivateProfileString("S", "k", "", File()), "two");
    WriteFile(File(), "[S]\nk=three, longer\n");
    EXPECT_EQ(GetPrivateProfileString("S", "k", "", File()), "three, longer");
    // Once the file is gone the default must come back, not the last content read.
    fs::remove(File());
    EXPECT_EQ(GetPrivateProfileString("S", "k", "gone", File()), "gone");
}

TEST_F(ProfileTest, EightBitTextFallsBackToWindows1252) {
    // "Caf\xE9" and a Windows-1252 euro sign are not UTF-8.
    WriteFile(File(), "[S]\nk=Caf\xE9 \x80\nu=Caf\xC3\xA9\n");
    // Byte E9 becomes the two UTF-8 bytes C3 A9, and 80 becomes E2 82 AC. Key u in the same file
    // is valid UTF-8 and must stay as it is, so one bad line must not cause the whole file to be
    // converted.
    EXPECT_EQ(GetPrivateProfileString("S", "k", "", File()), "Caf\xC3\xA9 \xE2\x82\xAC");
    EXPECT_EQ(GetPrivateProfileString("S", "u", "", File()), "Caf\xC3\xA9");
}

TEST_F(ProfileTest, WrittenFileReadsBackWhatWasWritten) {
    const std::string f = File("custom.ini");
    // Each value is unique, for example 207 for strum 2 and pick 7, so a value stored under the
    // wrong section or key is noticed. The 60 writes each build on the file the previous one left.
    for (int strum = 1; strum <= 3; ++strum) {
        for (int pick = 1; pick <= 20; ++pick) {
            ASSERT_TRUE(WritePrivateProfileString("Strum" + std::to_string(strum),
                                                  std::to_string(pick),
                                                  " " + std::to_string(strum * 100 + pick), f));
        }
    }
    for (int strum = 1; strum <= 3; ++strum) {
        for (int pick = 1; pick <= 20; ++pick) {
            EXPECT_EQ(GetPrivateProfileInt("Strum" + std::to_string(strum),
                                           " " + std::to_string(pick), 0, f),
                      strum * 100 + pick);
        }
    }
}

TEST_F(ProfileTest, SectionWriteReplacesEveryKeyOfTheSectionInPlace) {
    // The section stands twice (the second block adds to the first when read); both go, the
    // new keys take the first block's place and every other line is left as it was.
    WriteFile(File(), "[Init]\r\nNumber= 2\r\n\r\n[1]\r\nTitle=old\r\nD9=768\r\n\r\n"
                      "[2]\r\nTitle=two\r\n[1]\r\nStale=x\r\n");
    ASSERT_TRUE(WritePrivateProfileSection("1", {{"Title", "new"}, {"Riffs", " 1"}}, File()));
    EXPECT_EQ(ReadFile(File()), "[Init]\r\nNumber= 2\r\n\r\n[1]\r\nTitle=new\r\nRiffs= 1\r\n"
                                "\r\n[2]\r\nTitle=two\r\n");
    // D9 from the first block and Stale from the second are both gone, so neither block still adds
    // keys.
    EXPECT_EQ(GetPrivateProfileKeys("1", File()), (std::vector<std::string>{"Title", "Riffs"}));

    // A section that is not there yet is added, and the others keep their values.
    ASSERT_TRUE(WritePrivateProfileSection("16383", {{"Strings", " 1"}}, File()));
    EXPECT_EQ(GetPrivateProfileString("16383", "Strings", "", File()), "1");
    EXPECT_EQ(GetPrivateProfileString("2", "Title", "", File()), "two");
}

TEST_F(ProfileTest, RefusedSectionWriteLeavesTheFileAlone) {
    const std::string before = "[1]\nTitle=old\n";
    WriteFile(File(), before);
    // Each entry would break the line structure: a value with a line break, a key with an equals
    // sign, an empty key, and a key that looks like a section header.
    const std::vector<ProfileEntries> refused = {
        {{"Title", "two\nlines"}}, {{"Key=", "v"}}, {{"", "v"}}, {{"[Init]", "v"}}};
    for (const ProfileEntries& entries : refused) {
        EXPECT_FALSE(WritePrivateProfileSection("1", entries, File())) << entries[0].first;
        EXPECT_EQ(ReadFile(File()), before);
    }
    EXPECT_FALSE(WritePrivateProfileSection("a]b", {{"k", "v"}}, File()));
    // A folder where the file should be: nothing is written, whoever runs the test.
    fs::create_directory(File("folder.ini"));
    EXPECT_FALSE(WritePrivateProfileSection("1", {{"k", "v"}}, File("folder.ini")));
    EXPECT_TRUE(fs::is_directory(File("folder.ini")));
}

TEST_F(ProfileTest, WriterSeesTheSectionsBehindAByteOrderMark) {
    WriteFile(File(), "\xEF\xBB\xBF[S]\r\nk=old\r\n");
    // The mark stands before "[S]" on the first line. If it were taken as part of that line, the
    // section would not be found and a second "[S]" would be added.
    ASSERT_TRUE(WritePrivateProfileString("S", "k", "new", File()));
    EXPECT_EQ(GetPrivateProfileString("S", "k", "", File()), "new");
    EXPECT_EQ(ReadFile(File()), "\xEF\xBB\xBF[S]\r\nk=new\r\n");
    ASSERT_TRUE(WritePrivateProfileSection("S", {{"a", "1"}}, File()));
    EXPECT_EQ(ReadFile(File()), "\xEF\xBB\xBF[S]\r\na=1\r\n");
}

TEST_F(ProfileTest, SectionWriteReplacesTheWholeSectionInPlace) {
    // Every row writes the same two entries to section S. Comments inside the old section go with
    // its keys, while the empty line before the next section stays.
    struct Case {
        const char* name;
        const char* before;
        const char* after;
    } cases[] = {
        {"old keys and comments of the section go, other sections stay",
         "[A]\nx=1\n\n[S]\nold=1\n; note\nk=2\n\n[B]\ny=2\n",
         "[A]\nx=1\n\n[S]\nk=new\nz=3\n\n[B]\ny=2\n"},
        {"a repeated section is folded into the first place", "[S]\nold=1\n[B]\ny=2\n[s]\nk=9\n",
         "[S]\nk=new\nz=3\n[B]\ny=2\n"},
        {"a new section goes at the end after a blank line", "[A]\nx=1\n",
         "[A]\nx=1\n\n[S]\nk=new\nz=3\n"},
        {"a new file", "", "[S]\nk=new\nz=3\n"},
    };
    for (const Case& c : cases) {
        // An empty before text stands for no file at all, so the file of the previous row has to
        // be removed.
        if (*c.before) {
            WriteFile(File(), c.before);
        } else {
            fs::remove(File());
        }
        ASSERT_TRUE(WritePrivateProfileSection("S", {{"k", "new"}, {"z", "3"}}, File())) << c.name;
        EXPECT_EQ(ReadFile(File()), c.after) << c.name;
        EXPECT_EQ(GetPrivateProfileKeys("S", File()), (std::vector<std::string>{"k", "z"}))
            << c.name;
    }
    // One bad entry refuses the whole section and leaves the file as it was.
    WriteFile(File(), "[S]\nk=1\n");
    // The first entry is good and the second is not. The value must still be 1 afterwards, so
    // entries are not written one by one.
    EXPECT_FALSE(WritePrivateProfileSection("S", {{"k", "2"}, {"a=b", "3"}}, File()));
    EXPECT_FALSE(WritePrivateProfileSection("S]", {{"k", "2"}}, File()));
    EXPECT_EQ(ReadFile(File()), "[S]\nk=1\n");
}

TEST_F(ProfileTest, StaleTemporariesOfTheFileAreRemovedOnTheNextWrite) {
    WriteFile(File("c.ini"), "[S]\nk=1\n");
    // A temporary is recognised by a dot, the file's name, a dot and six more characters.
    // "backup1" has seven, and ".d.ini.AbC123" belongs to another file, so neither may be deleted.
    const fs::path stale = dir.path() / ".c.ini.AbC123";
    const fs::path fresh = dir.path() / ".c.ini.XyZ789";
    const fs::path held = dir.path() / ".c.ini.HeLd42";
    const fs::path otherFile = dir.path() / ".d.ini.AbC123";
    const fs::path notOurs = dir.path() / ".c.ini.backup1";
    for (const auto& p : {stale, fresh, held, otherFile, notOurs}) WriteFile(p, "junk");
    // Five minutes back counts as old enough to remove; fresh is left with the current time.
    const auto old = fs::file_time_type::clock::now() - std::chrono::minutes(5);
    for (const auto& p : {stale, held, otherFile, notOurs}) fs::last_write_time(p, old);
    // A writer at work holds its temporary locked.
    const int writer = ::open(held.c_str(), O_RDONLY);
    // An flock lock belongs to the open file, not to the process, so the cleanup meets it even
    // though both run in this process. It has to be held until the write has returned.
    ASSERT_EQ(::flock(writer, LOCK_EX), 0);
    ASSERT_TRUE(WritePrivateProfileString("S", "k", "2", File("c.ini")));
    ::close(writer);
    EXPECT_FALSE(fs::exists(stale));
    EXPECT_TRUE(fs::exists(fresh)) << "made a moment ago, it may not be locked yet";
    EXPECT_TRUE(fs::exists(held));
    EXPECT_TRUE(fs::exists(otherFile));
    EXPECT_TRUE(fs::exists(notOurs));
}

TEST_F(ProfileTest, WriteThatRunsOutOfSpaceKeepsTheOldFileAndLeavesNoTemporary) {
    WriteFile(File(), "[S]\nk=old\n");
    // A file-size limit stands in for a full disk: the write fails part way.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The size limit applies to the whole process, so it is set in a child. Ignoring SIGXFSZ turns
    // the oversized write into an error instead of ending the child. Leaving through _exit skips
    // destructors, so the child does not run the one of dir, which the parent still uses.
    if (child == 0) {
        ::signal(SIGXFSZ, SIG_IGN);
        // The limit is in bytes: the 200-character value cannot fit into 64, while the old file is
        // well below it.
        rlimit limit{64, 64};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        const bool written =
            WritePrivateProfileSection("S", {{"k", std::string(200, 'n')}}, File());
        ::_exit(written ? 1 : 0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // The child exits with 0 when the write reported failure, which is the wanted result.
    // WIFEXITED also rules out a child ended by a signal.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the failed write said success";
    EXPECT_EQ(ReadFile(File()), "[S]\nk=old\n");
    int files = 0;
    for (const auto& e : fs::directory_iterator(dir.path())) {
        EXPECT_EQ(e.path().filename(), "t.ini");
        ++files;
    }
    EXPECT_EQ(files, 1);
}

TEST_F(ProfileTest, NonRegularFilesAreNeitherReadNorReplaced) {
    const std::string fifo = File("fifo.ini");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // Each would wait for a writer on the other end of the FIFO if it opened it.
    EXPECT_EQ(GetPrivateProfileString("S", "k", "none", fifo), "none");
    EXPECT_FALSE(WritePrivateProfileString("S", "k", "v", fifo));
    // Renaming a finished temporary over the path would have turned it into a regular file.
    EXPECT_TRUE(fs::is_fifo(fifo));
}

TEST(TrimAtNullTest, CutsAtTheFirstNulAndTrims) {
    // The length is given because the constructor for plain C strings would stop at the NUL and
    // the junk would never reach the function.
    EXPECT_EQ(TrimAtNull(std::string("  abc \0 junk", 12)), "abc");
    EXPECT_EQ(TrimAtNull(std::string("\0abc", 4)), "");
    EXPECT_EQ(TrimAtNull("   "), "");
    EXPECT_EQ(TrimAtNull(" a b "), "a b");
    EXPECT_EQ(TrimAtNull(std::string(254, ' ') + "x"), "x");
}

}  // namespace
}  // namespace tonevane
