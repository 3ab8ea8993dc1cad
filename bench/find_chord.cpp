// Time of one FindChord on six strings, as the Unknown chords task runs it after each click.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "base/ProgramFolder.h"
#include "music/ChordFiler.h"
#include "music/ChordObject.h"
#include "music/ChordObjectListener.h"
#include "music/NoteNumber.h"

using namespace tonevane;

namespace {

// The found list of the Unknown chords task, kept as the window would keep it.
class FoundList : public ChordObjectListener {
  public:
    std::vector<std::string> lines;
    void ClearFoundChords() override { lines.clear(); }
    void AddFoundChord(const std::string& line) override { lines.push_back(line); }
    int CurrentTask() const override { return 3; }
};

struct Shape {
    const char* name;
    int frets[6];  // -1 muted
};

double NanosecondsPerCall(ChordObject& chords, const Shape& shape, int calls) {
    const int open[] = {8, 13, 18, 23, 27, 32};
    for (int s = 1; s <= 6; ++s) {
        const int f = shape.frets[s - 1];
        chords.SetMute(s, f < 0 ? kStringMuted : kStringPlayed);
        chords.SetNote(s, static_cast<std::int16_t>(open[s - 1] + std::max(f, 0)));
    }
    std::string message;
    std::int16_t success = kFalse;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < calls; ++i)
        chords.FindChord(message, success, ChordObject::Naming::AlsoWithoutFifth);
    const auto stop = std::chrono::steady_clock::now();
    return std::chrono::duration<double, std::nano>(stop - start).count() / calls;
}

}  // namespace

int main() {
    ChordFiler filer;
    filer.ReadChordTypeFile(ProgramFile("\\Chords.INI"));
    if (filer.NumberChordTypes == 0) {
        std::fprintf(stderr, "find_chord: no chord types in %s\n",
                     ProgramFile("\\Chords.INI").c_str());
        return 1;
    }
    ChordObject chords(filer);
    FoundList list;
    chords.SetListener(&list);

    const Shape shapes[] = {
        {"open E major (one chord)", {0, 2, 2, 1, 0, 0}},
        {"open strings (three chords)", {0, 0, 0, 0, 0, 0}},
        {"C major, low string muted", {-1, 3, 2, 0, 1, 0}},
        {"no chord (0 1 2 3 4 5)", {0, 1, 2, 3, 4, 5}},
        {"open C7, no fifth", {-1, 3, 2, 3, 1, 0}},
    };
    constexpr int kCalls = 100000;
    constexpr int kRuns = 7;
    std::printf("FindChord over %d chord types, median of %d runs of %d calls\n",
                filer.NumberChordTypes, kRuns, kCalls);
    double worst = 0;
    for (const Shape& shape : shapes) {
        NanosecondsPerCall(chords, shape, 1000);  // warm up (the string table loads once)
        std::vector<double> runs;
        for (int r = 0; r < kRuns; ++r) runs.push_back(NanosecondsPerCall(chords, shape, kCalls));
        std::sort(runs.begin(), runs.end());
        const double median = runs[kRuns / 2];
        worst = std::max(worst, median);
        std::printf("  %-30s %8.0f ns per FindChord\n", shape.name, median);
    }
    std::printf("find_chord_worst_us=%.3f\n", worst / 1000.0);
    return 0;
}
