/*
 * Checks how names with Windows-style separators are resolved to files in the program folder, and
 * how missing data files are reported. The fixture fills a temporary folder and points
 * TONEVANE_HOME at it, so the functions under test must read that variable before each test's
 * calls can work. The files are found by their real spelling on disk, whatever case the caller
 * used.
 */
#include "base/ProgramFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "support/TestHome.h"

namespace tonevane {
namespace {

namespace fs = std::filesystem;

class ProgramFolderTest : public ::testing::Test {
  protected:
    // Mixed-case names are created on purpose, so that lookups in another case have something to
    // find. The variable must be set before a test body runs.
    void SetUp() override {
        fs::create_directories(dir.path() / "Help");
        std::ofstream(dir.path() / "Chords.INI") << "[x]\n";
        std::ofstream(dir.path() / "Help" / "Index.html") << "<p>";
        setenv("TONEVANE_HOME", dir.path().c_str(), 1);
    }
    // The environment belongs to the whole process; left set, it would send later tests to a
    // deleted folder.
    void TearDown() override { unsetenv("TONEVANE_HOME"); }
    test::TempDir dir;
};

TEST_F(ProgramFolderTest, NamesResolveInTheProgramFolderRegardlessOfCase) {
    const std::string home = dir.path().string();
    EXPECT_EQ(ProgramFolder(), home);
    // A leading slash or backslash is dropped and inner backslashes become slashes. In the last
    // row the folder exists as "Help", yet the result keeps "help" as asked, because the complete
    // path was not found.
    struct Case {
        const char* name;
        std::string expected;
    } cases[] = {
        {"\\Chords.INI", home + "/Chords.INI"},
        {"/Chords.INI", home + "/Chords.INI"},
        {"Chords.INI", home + "/Chords.INI"},
        {"\\chords.ini", home + "/Chords.INI"},
        {"\\help\\index.HTML", home + "/Help/Index.html"},
        // Missing: the exact name, so a writer creates it there.
        {"\\CUSTOM.INI", home + "/CUSTOM.INI"},
        {"\\help\\missing.html", home + "/help/missing.html"},
    };
    for (const auto& c : cases) EXPECT_EQ(ProgramFile(c.name), c.expected) << c.name;
}

TEST_F(ProgramFolderTest, AWritableFolderKeepsUserFilesBesideTheShippedOnes) {
    EXPECT_EQ(WritableProgramFile("\\CUSTOM.INI"), dir.path().string() + "/CUSTOM.INI");
    // The existing file is returned in its own spelling, so a write goes to it and does not create
    // a second one.
    EXPECT_EQ(WritableProgramFile("\\chords.ini"), dir.path().string() + "/Chords.INI");
}

TEST_F(ProgramFolderTest, TheMessageNamesTheMissingDataFilesAndTheFolder) {
    struct Case {
        std::vector<std::string> present;
        std::vector<std::string> missing;
    } cases[] = {
        {{"Strings.txt", "Chords.INI", "chords.dat"}, {}},
        {{"Strings.txt", "chords.dat"}, {"Chords.INI"}},
        {{}, {"Strings.txt", "Chords.INI", "chords.dat"}},
    };
    for (const auto& c : cases) {
        // Files from SetUp or the previous row would otherwise count as present.
        for (const char* name : {"Strings.txt", "Chords.INI", "chords.dat"})
            std::filesystem::remove(dir.path() / name);
        for (const auto& name : c.present) std::ofstream(dir.path() / name) << "x";
        // The order is compared too: missing names come in the order Strings.txt, Chords.INI,
        // chords.dat.
        EXPECT_EQ(MissingProgramFiles(), c.missing);
        const std::string message = MissingProgramFilesMessage();
        EXPECT_EQ(message.empty(), c.missing.empty()) << message;
        for (const auto& name : c.missing) EXPECT_NE(message.find(name), std::string::npos);
        if (!c.missing.empty()) {
            EXPECT_NE(message.find(dir.path().string()), std::string::npos);
        }
    }
}

}  // namespace
}  // namespace tonevane
