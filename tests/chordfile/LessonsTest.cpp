// The shipped lessons are exactly what their sources make, and a source with a wrong chord, strum
// or tuning makes nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "LessonMaker.h"
#include "support/TestHome.h"

namespace tonevane::lessons {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps line ends as they are, so the comparison is byte for byte. A file that cannot
// be opened reads as an empty string, so a lesson that was never shipped fails the comparison
// instead of stopping the test.
std::string Slurp(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

TEST(Lessons, EachShippedLessonIsWhatItsSourceMakes) {
    test::TestHome home;
    int made = 0;
    for (const auto& entry : fs::directory_iterator(TONEVANE_LESSON_SOURCES)) {
        if (entry.path().extension() != ".lesson") continue;
        // Pairs the files by name: x.lesson among the sources belongs to x.tvn among the shipped
        // lessons.
        const fs::path shipped =
            fs::path(TONEVANE_SHIPPED_LESSONS) / entry.path().filename().replace_extension(".tvn");
        EXPECT_EQ(MakeLessonFile(ReadLessonSource(Slurp(entry.path()))), Slurp(shipped))
            << shipped << " is stale: build the target lessons";
        ++made;
    }
    // Without this, a wrong or empty source folder would pass, as the loop would compare nothing.
    EXPECT_GE(made, 10);
}

TEST(Lessons, ASourceWithAWrongValueMakesNothing) {
    test::TestHome home;
    const std::string head = "name: X\ntuning: Standard\ncapo: 0\ntempo: 16\n";
    const std::string strum = "strum: 4/4 Down strums\n";
    struct Case {
        std::string source;
        const char* error;
    };
    const Case cases[] = {
        {head + "chord: C C Major x 3 2 0 1 1\n" + strum + "cells: C\n",
         "chord C: string 6 plays F, not a note of the chord"},
        {head + "chord: C C Major x x x 0 x x\n" + strum + "cells: C\n",
         "chord C: the root does not sound"},
        {head + "chord: C C Major x 3 2 0 1 0\nstrum: 4/4 Nothing\ncells: C\n",
         "line 6: no preset strum \"4/4 Nothing\""},
        {head + "chord: C C minorish x 3 2 0 1 0\n", "line 5: no chord type minorish"},
        {head + "chord: C C Major x 3 2 0 1 0\n" + strum + "cells: C D\n", "line 7: no chord D"},
        {"name: X\ntuning: Custom\n", "line 2: no preset tuning Custom"},
        {"name: X\ncapo: 12\n", "line 2: capo 0..11"},
        {"name: X\ncapo: 11\nchord: C C Major x 3 2 0 1 4\n", "line 3: fret 4 is off the neck"},
        {head + "chord: C C Major x 3 2 0 1 0\n", "a lesson has a name and cells"},
    };
    for (const Case& c : cases) {
        try {
            MakeLessonFile(ReadLessonSource(c.source));
            // Reached only when nothing was thrown, so a source that is accepted by mistake fails
            // here.
            ADD_FAILURE() << "made " << c.source;
        } catch (const LessonError& error) {
            EXPECT_STREQ(error.what(), c.error) << c.source;
        }
    }
}

}  // namespace
}  // namespace tonevane::lessons
