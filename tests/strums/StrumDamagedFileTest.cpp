#include <gtest/gtest.h>

#include <fstream>

#include "base/PrivateProfile.h"
#include "strums/StrumFile.h"
#include "strums/StrumFileCheck.h"
#include "strums/StrumOutline.h"
#include "support/TestHome.h"

namespace tonevane {
namespace {

// A strum file whose counts are far beyond what it holds: the strum count, the riff count,
// a riff's pick count and the "Strings" total.
const std::string kAbsurd = test::Fixture("strums/ABSURD_COUNTS.INI").string();

TEST(StrumDamagedFile, TheOutlineListsOnlyTheStrumSectionsThatExist) {
    StrumOutline outline;
    StrumListClass::FillStrumTypeList(outline, kAbsurd, "/nonexistent/CUSTOM.INI");
    ASSERT_EQ(outline.ListCount(), 1);
    EXPECT_EQ(outline.PresetStrumCount, 1);
    EXPECT_EQ(outline.List(0), "Damaged strum");
}

TEST(StrumDamagedFile, CountsBeyondTheKeysAndFieldsReadAsWhatTheFileCanHold) {
    const StrumRecord record = ReadStrumRecord(kAbsurd, 0);
    const auto keys = GetPrivateProfileKeys("0", kAbsurd).size();
    EXPECT_LE(record.Riffs.size(), keys);
    ASSERT_FALSE(record.Riffs.empty());
    // The written picks still read as they stand.
    EXPECT_EQ(record.Riffs[0].Strings[5], 6);
    EXPECT_DOUBLE_EQ(record.Riffs[0].Delays[0], 10);
    for (const StrumRiff& riff : record.Riffs) EXPECT_LE(riff.Picks(), kMostPicksInARiff);
    EXPECT_EQ(record.Strings, record.CountElements());
}

// The data check reports a count a file cannot hold once, instead of looping over it.
TEST(StrumDamagedFile, TheCheckReportsAbsurdCountsOnceEach) {
    test::TempDir dir;
    const std::string onePick = "S0=1,\nD0=10 ,\nV0=1 ,\nD1=768\n";
    struct Case {
        std::string text;
        std::string expected;
    } cases[] = {
        {"[Init]\nNumber= 100000\n[0]\nTitle=One\nIndent= 1\nAttack= 64\nStrings= 2\n"
         "Riffs= 1\nRiffStrings1= 1\n" +
             onePick,
         "[1]: missing: the file holds 1 of the 100000 strums"},
        {"[Init]\nNumber= 1\n[0]\nTitle=One\nIndent= 1\nAttack= 64\nStrings= 2\n"
         "Riffs= 2000000000\nRiffStrings1= 1\n" +
             onePick,
         "[0] Riffs: 2000000000 riffs but the strum has only 10 keys"},
        {"[Init]\nNumber= 1\n[0]\nTitle=One\nIndent= 1\nAttack= 64\nStrings= 2\n"
         "Riffs= 1\nRiffStrings1= 100000000\n" +
             onePick,
         "[0] RiffStrings1: 100000000 picks are more than a value can hold (63)"},
    };
    int n = 0;
    for (const auto& c : cases) {
        const std::string file = (dir.path() / ("S" + std::to_string(n++) + ".INI")).string();
        std::ofstream(file) << c.text;
        const auto problems = CheckStrumFile(file);
        ASSERT_EQ(problems.size(), 1u) << c.text << (problems.empty() ? "" : problems[0]);
        EXPECT_NE(problems[0].find(c.expected), std::string::npos) << problems[0];
    }
}

}  // namespace
}  // namespace tonevane
