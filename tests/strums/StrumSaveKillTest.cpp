// A save killed at any moment leaves every strum record whole: the old one or the new one.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <thread>

#include "strums/StrumFile.h"
#include "support/TestHome.h"

namespace tonevane {
namespace {

namespace fs = std::filesystem;

// A record that differs from the others in every riff count, so a mix of two shows.
StrumRecord Variant(int seed) {
    StrumRecord record;
    record.Title = "Saved " + std::to_string(seed);
    record.Attack = 1 + seed % 128;
    const int riffs = 1 + seed % 4;
    for (int k = 0; k < riffs; ++k) {
        StrumRiff riff;
        const int picks = 1 + (seed * 7 + k * 13) % static_cast<int>(kMostPicksInARiff);
        for (int i = 0; i < picks; ++i) {
            riff.Strings.push_back(1 + (seed + i) % 6);
            riff.Delays.push_back((seed + i) % 1000);
            riff.Volumes.push_back(((seed + i) % 11) * 0.1);  // as the reader adds a tenth
        }
        riff.Interval = 768 + seed;
        record.Riffs.push_back(riff);
    }
    record.Strings = record.CountElements();
    return record;
}

TEST(StrumSaveKill, EveryRecordIsTheOldOrTheNewOneAndNoTemporaryStays) {
    test::TempDir dir;
    const std::string file = (dir.path() / "CUSTOM.INI").string();
    constexpr int kRecords = 40;
    std::vector<StrumRecord> held;
    for (int n = 0; n < kRecords; ++n) {
        held.push_back(Variant(n));
        ASSERT_TRUE(WriteStrumRecord(file, n, held.back()));
        ASSERT_EQ(ReadStrumRecord(file, n), held.back());
    }
    std::mt19937 random(20261219);
    int killedMidway = 0;
    for (int save = 0; save < 300; ++save) {
        const int number = static_cast<int>(random() % kRecords);
        const StrumRecord next = Variant(1000 + save);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            WriteStrumRecord(file, number, next);
            ::_exit(0);
        }
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 3000));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        if (WIFSIGNALED(status)) ++killedMidway;
        const StrumRecord now = ReadStrumRecord(file, number);
        if (now == next) {
            held[number] = next;
        } else {
            ASSERT_EQ(now, held[number])
                << "save " << save << " left record " << number << " mixed";
        }
    }
    for (int n = 0; n < kRecords; ++n) EXPECT_EQ(ReadStrumRecord(file, n), held[n]) << n;
    EXPECT_GT(killedMidway, 0) << "no save was interrupted: the test proves nothing";

    // The next save after the killed ones clears what they left.
    std::this_thread::sleep_for(std::chrono::milliseconds(2100));
    ASSERT_TRUE(WriteStrumRecord(file, 0, held[0]));
    for (const auto& entry : fs::directory_iterator(dir.path())) {
        EXPECT_EQ(entry.path().filename(), "CUSTOM.INI");
    }
}

}  // namespace
}  // namespace tonevane
