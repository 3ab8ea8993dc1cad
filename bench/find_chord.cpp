// Time of one FindChord on six strings, as the Unknown chords task runs it after each click, over
// many random fingerings: each string muted or stopped at a fret within a hand's reach.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "base/CommandCodes.h"
#include "base/ProgramFolder.h"
#include "music/ChordFiler.h"
#include "music/ChordObject.h"
#include "music/ChordObjectListener.h"
#include "music/ChordShape.h"
#include "music/NoteNumber.h"

using namespace tonevane;

namespace {

// The found list of the Unknown chords task, kept as the window would keep it.
class FoundList : public ChordObjectListener {
  public:
    std::vector<std::string> lines;
    void ClearFoundChords() override { lines.clear(); }
    void AddFoundChord(const std::string& line) override { lines.push_back(line); }
    int CurrentTask() const override { return kTaskUnknown; }
};

// Fingerings a hand could hold: a position from the open strings to fret 12, frets within four
// of it, each string muted one time in six. Seeded, so every run times the same set.
std::vector<ChordShape> RandomFingerings(int count) {
    std::mt19937 random(20261219);
    std::uniform_int_distribution<int> position(0, 12), stretch(0, 4), mute(0, 5);
    std::vector<ChordShape> fingerings(count);
    for (ChordShape& f : fingerings) {
        const int base = position(random);
        for (int s = 1; s <= 6; ++s) {
            const int at = base + stretch(random);
            const bool muted = mute(random) == 0;
            f.mute[s] = muted ? kStringMuted : kStringPlayed;
            f.fret[s] = muted ? 0 : (base == 0 && stretch(random) < 2 ? 0 : at);
        }
    }
    return fingerings;
}

void Set(ChordObject& chords, const ChordShape& f) {
    for (int s = 1; s <= 6; ++s) {
        chords.SetMute(s, static_cast<std::int16_t>(f.mute[s]));
        chords.SetNote(s, static_cast<std::int16_t>(kStandardOpenStrings[s] + f.fret[s]));
    }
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

    constexpr int kFingerings = 20000;
    constexpr int kRepeats = 5;  // the best of five for each fingering, against a busy machine
    const auto fingerings = RandomFingerings(kFingerings);
    std::string message;
    std::int16_t success = kFalse;
    for (int i = 0; i < 1000; ++i) {  // warm up (the string table loads once)
        Set(chords, fingerings[i]);
        chords.FindChord(message, success, ChordObject::Naming::AlsoWithoutFifth);
    }
    std::vector<double> us;
    int named = 0;
    for (const ChordShape& f : fingerings) {
        Set(chords, f);
        double best = 1e18;
        for (int r = 0; r < kRepeats; ++r) {
            const auto start = std::chrono::steady_clock::now();
            chords.FindChord(message, success, ChordObject::Naming::AlsoWithoutFifth);
            const auto stop = std::chrono::steady_clock::now();
            best = std::min(best, std::chrono::duration<double, std::micro>(stop - start).count());
        }
        us.push_back(best);
        if (!list.lines.empty()) ++named;
    }
    std::sort(us.begin(), us.end());
    const double median = us[us.size() / 2];
    const double p99 = us[static_cast<size_t>(0.99 * (us.size() - 1))];
    std::printf(
        "FindChord as Unknown chords names (exact and without the fifth) over %d chord types, %d random fingerings (%d named at least one chord)\n",
        filer.NumberChordTypes, kFingerings, named);
    std::printf("  median %.3f us  p99 %.3f us  worst %.3f us per FindChord\n", median, p99,
                us.back());
    std::printf("find_chord_median_us=%.3f find_chord_p99_us=%.3f find_chord_worst_us=%.3f\n",
                median, p99, us.back());
    return 0;
}
