/*
 * Checks that Trim strips just the blanks it is given, from the ends and not the middle, and that
 * Lower changes ASCII capitals alone.
 */
#include "base/AsciiText.h"

#include <gtest/gtest.h>

namespace tonevane {
namespace {

TEST(AsciiTextTest, TrimTakesOnlyTheGivenBlanksFromBothEnds) {
    struct Case {
        const char* text;
        const char* blanks;
        const char* trimmed;
    } cases[] = {
        {"  a b \t", " \t", "a b"}, {" \t ", " \t", ""},       {"", " \t", ""},
        {"\ta\t", " ", "\ta\t"},    {"a\r\n", " \t", "a\r\n"}, {" a\r\n", " \t\r\n", "a"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Trim(c.text, c.blanks), c.trimmed) << '"' << c.text << '"';
    EXPECT_EQ(Trim(" x\t"), "x");
}

TEST(AsciiTextTest, LowerTurnsOnlyAsciiCapitals) {
    EXPECT_EQ(Lower("Chords.INI"), "chords.ini");
    // These two bytes are one accented capital in UTF-8; changing either would alter or break the
    // character.
    EXPECT_EQ(Lower("\xC3\x89tude"), "\xC3\x89tude");
    EXPECT_EQ(Lower("[Totals] 12"), "[totals] 12");
}

}  // namespace
}  // namespace tonevane
