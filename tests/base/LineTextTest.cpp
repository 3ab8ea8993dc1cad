// Files of one value a line: the number forms written, every form read back, the line of a
// refused value, and texts that keep to their line.
#include <gtest/gtest.h>

#include <clocale>
#include <locale>
#include <string>

#include "base/LineText.h"

namespace tonevane {
namespace {

TEST(LineText, NumbersAreWrittenWithTheirBlanks) {
    struct Case {
        double value;
        bool single;
        const char* text;
    };
    // A number that is not negative gets a blank where the minus would stand, and every number
    // ends in a blank. Singles drop the zero before the point and keep seven significant digits,
    // so 10 / 3 gives 3.333333 and 12345678 is rounded to 1.234568E+07.
    const Case cases[] = {
        {0, false, " 0 "},
        {5, false, " 5 "},
        {-2, false, "-2 "},
        {16383, false, " 16383 "},
        {0.5, true, " .5 "},
        {-0.5, true, "-.5 "},
        {1, true, " 1 "},
        {10.0 / 3, true, " 3.333333 "},
        {768, true, " 768 "},
        {-769, true, "-769 "},
        {0.0000015, true, " 1.5E-06 "},
        {12345678, true, " 1.234568E+07 "},
        {-0.0, true, " 0 "},
    };
    for (const Case& c : cases) {
        const std::string text =
            c.single ? FormatSingle(c.value) : FormatInteger(static_cast<long long>(c.value));
        EXPECT_EQ(text, c.text) << c.value;
    }
}

// A comma as decimal point in the program's locale must not reach the file.
struct CommaPoint : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
};

TEST(LineText, NumbersDoNotFollowTheLocale) {
    // The locale object takes ownership of the facet. A locale combined this way has no name, so
    // installing it leaves the C library's locale alone; that one is set separately below.
    const std::locale previous = std::locale::global(std::locale(std::locale(), new CommaPoint));
    // Returns null where this locale is not installed; the test then covers the C++ locale only.
    const char* german = std::setlocale(LC_ALL, "de_DE.UTF-8");
    LineWriter out;
    out.Single(0.5);
    out.Single(-12.25);
    LineReader in(out.Data());
    const double a = in.Single(-1, 1, "a");
    const double b = in.Single(-100, 100, "b");
    // Put back before the checks, but after reading, so that writing and reading both ran under
    // the comma.
    std::locale::global(previous);
    if (german) std::setlocale(LC_ALL, "C");
    EXPECT_EQ(out.Data(), " .5 \r\n-12.25 \r\n");
    EXPECT_DOUBLE_EQ(a, 0.5);
    EXPECT_DOUBLE_EQ(b, -12.25);
}

TEST(LineText, EveryDecimalFormIsRead) {
    struct Case {
        const char* line;
        double value;
    };
    const Case cases[] = {
        {" .5 ", 0.5},   {"0.5", 0.5},  {"+.25", 0.25},    {"-.5", -0.5}, {"\t3\t", 3},
        {"1E-06", 1e-6}, {"1e+2", 100}, {" 2.5E+01 ", 25}, {"7.", 7},
    };
    for (const Case& c : cases) {
        LineReader in(std::string(c.line) + "\r\n");
        EXPECT_DOUBLE_EQ(in.Single(-1000, 1000, "value"), c.value) << c.line;
    }
}

TEST(LineText, ARefusedValueNamesItsLineAndWhy) {
    struct Case {
        const char* file;
        int line;
        const char* reason;
    };
    // Lines count from 1, and a missing value is reported at the line where it should have stood.
    // Twenty nines do not fit in 64 bits, so they are refused as not a whole number rather than as
    // out of range.
    const Case cases[] = {
        {" 1 \r\nabc\r\n", 2, "the second should be a whole number, not \"abc\""},
        {" 1 \r\n 2.5 \r\n", 2, "the second should be a whole number, not \"2.5\""},
        {" 1 \r\n 17 \r\n", 2, "the second 17 is not within 0..16"},
        {" 1 \r\n", 2, "the file ends before the second"},
        {"", 1, "the file ends before the first"},
        {" 99999999999999999999 \r\n", 1,
         "the first should be a whole number, not \"99999999999999999999\""},
        {" 1 \r\n  \r\n", 2, "the second should be a whole number, not \"\""},
    };
    for (const Case& c : cases) {
        LineReader in(c.file);
        try {
            in.Integer(0, 16, "first");
            in.Integer(0, 16, "second");
            // Reached only if both values were accepted.
            ADD_FAILURE() << "accepted " << c.file;
        } catch (const LineError& error) {
            EXPECT_EQ(error.Line(), c.line) << c.file;
            EXPECT_EQ(error.Reason(), c.reason) << c.file;
        }
    }
    // Several of these, such as nan, inf and 0x10, would pass the C library's strtod, so the
    // reader has to be stricter than that. 1e999 is well formed but too large for a double.
    for (const char* bad : {"nan", "inf", "1e999", "--1", "0x10", ".", ""}) {
        LineReader in(std::string(bad) + "\n");
        EXPECT_THROW(in.Single(-1e9, 1e9, "value"), LineError) << bad;
    }
}

TEST(LineText, LinesEndInCrLfOrLfAndAByteOrderMarkIsSkipped) {
    LineWriter out;
    out.Text("Blues in A, \"slow\"");
    out.Integer(3);
    out.Text("");
    ASSERT_EQ(out.Data(), "Blues in A, \"slow\"\r\n 3 \r\n\r\n");
    ASSERT_EQ(out.Lines(), 3);
    // The same three lines as written, after a byte order mark, with bare LF, and with mixed
    // endings and no blanks round the number.
    for (const std::string file : {out.Data(), std::string("\xEF\xBB\xBF") + out.Data(),
                                   std::string("Blues in A, \"slow\"\n 3 \n\n"),
                                   std::string("Blues in A, \"slow\"\r\n3\n\r\n")}) {
        LineReader in(file);
        EXPECT_EQ(in.Text("name"), "Blues in A, \"slow\"");
        EXPECT_EQ(in.Integer(0, 9, "count"), 3);
        EXPECT_EQ(in.Text("notes"), "");
    }
}

TEST(LineText, TextsKeepToOneLineAndBytesThatAreNotUtf8ReadAsWindows1252) {
    LineWriter out;
    // A break left inside a text would push each later value down a line, so each one becomes a
    // blank.
    out.Text("one\rtwo\nthree");
    EXPECT_EQ(out.Data(), "one two three\r\n");
    // In the first line E9 is followed by a blank, which is not valid UTF-8, so its bytes are read
    // as Windows-1252, where 93 and 94 are curly quotes. The second line is valid and stays as it
    // is, so one bad line does not change how the others are read.
    LineReader in("Caf\xE9 \x93X\x94\r\nCaf\xC3\xA9\r\n");
    EXPECT_EQ(in.Text("a"), "Caf\xC3\xA9 \xE2\x80\x9CX\xE2\x80\x9D");
    EXPECT_EQ(in.Text("b"), "Caf\xC3\xA9");
    // Widths count characters, so an accent at the cut is kept whole.
    EXPECT_EQ(FixedWidthText("Caf\xC3\xA9", 6), "Caf\xC3\xA9  ");
    // Four characters are kept, which makes five bytes; a cut after four bytes would split the
    // accent.
    EXPECT_EQ(FixedWidthText("abc\xC3\xA9xyz", 4), "abc\xC3\xA9");
}

}  // namespace
}  // namespace tonevane
