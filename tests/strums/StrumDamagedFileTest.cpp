#include <gtest/gtest.h>

#include "app/PrivateProfile.h"
#include "strums/StrumFile.h"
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
    for (const StrumRiff& riff : record.Riffs) EXPECT_LE(riff.Picks(), 127);
    EXPECT_EQ(record.Strings, record.CountElements());
}

}  // namespace
}  // namespace tonevane
