/*
 * Checks the numbered texts of the program against the shipped Strings.txt. Some tests ask for
 * chosen numbers, one walks through the file line by line and compares each text with what the
 * table returns, and the last uses a folder without the file.
 */
#include "base/StringTable.h"

#include <gtest/gtest.h>

#include <fstream>

#include "base/ProgramFolder.h"
#include "support/TestHome.h"

namespace tonevane {
namespace {

TEST(StringTableTest, TextsComeByteForByteWithTheirBlanks) {
    test::TestHome home;
    // Blanks at the ends are part of a text, as in "LEFT HANDED ", so a reader that trims would
    // fail.
    struct Case {
        int n;
        const char* text;
    } cases[] = {
        {16, "LEFT HANDED "},
        {22,
         "To adjust your REAL guitar or COMPUTER guitar tuning, click the 'Setup' menu and "
         "select 'Tuning...'   "},
        {25, " by clicking the chord pictures to the right.  "},
        {53, " on string "},
        {40,
         "To hear the COMPUTER guitar notes, click the coloured buttons over the strings. "
         "To silence a note, click the flashing button. "},
        {143, "Click to show this standard chord on the fretboard"},
        {200, "OK"},
    };
    for (const auto& c : cases) EXPECT_EQ(Text(c.n), c.text) << c.n;
    EXPECT_EQ(Text(372), "TYPE YOUR SEQUENCE NAME");
    EXPECT_EQ(Text(374), "UNTITLED SEQUENCE");
}

TEST(StringTableTest, NumbersOutsideTheTableDoNotExist) {
    test::TestHome home;
    // These numbers lie just outside the two blocks or in the gap between them; each gives an
    // empty text, not an error.
    for (int n : {0, 15, 144, 150, 199, 379, -1}) {
        EXPECT_FALSE(HasText(n)) << n;
        EXPECT_EQ(Text(n), "") << n;
    }
    int count = 0;
    // The blocks span 128 and 179 numbers, 307 together; less the two absent ones that makes 305.
    for (int n = 16; n <= 143; ++n) count += HasText(n);
    for (int n = 200; n <= 378; ++n) count += HasText(n);
    EXPECT_EQ(count, 305);  // 331 and 332 are not in the table
    EXPECT_TRUE(HasText(16));
    EXPECT_TRUE(HasText(143));
    EXPECT_TRUE(HasText(200));
}

TEST(StringTableTest, EveryLineOfTheShippedFileIsANumberedText) {
    test::TestHome home;
    std::ifstream in(ProgramFile("\\Strings.txt"), std::ios::binary);
    ASSERT_TRUE(in);
    std::string line;
    int lines = 0;
    while (std::getline(in, line)) {
        ++lines;
        // Three digits, a blank and two quotes are the least a line can hold; the substr calls
        // below rely on it.
        ASSERT_GE(line.size(), 6u) << line;
        EXPECT_EQ(line.substr(3, 2), " \"") << line;
        EXPECT_EQ(line.back(), '"') << line;
        int n = std::stoi(line.substr(0, 3));
        EXPECT_EQ(Text(n), line.substr(5, line.size() - 6)) << line;
    }
    EXPECT_EQ(lines, 301 + 4 + 7);  // and the texts of the sequencer, 375..378, and printing, 390..396
}

TEST(StringTableTest, AFolderWithoutTheFileGivesEmptyTexts) {
    test::TempDir dir;
    // The folder changes while the process runs, so texts loaded by an earlier test must not be
    // returned here.
    setenv("TONEVANE_HOME", dir.path().c_str(), 1);
    EXPECT_EQ(Text(16), "");
    EXPECT_FALSE(HasText(16));
    unsetenv("TONEVANE_HOME");
}

}  // namespace
}  // namespace tonevane
