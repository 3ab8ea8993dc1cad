// tonevane-data types, name and check: the chord types and chord naming from the command line.
#include <cstdio>
#include <string>
#include <vector>

#include "Commands.h"
#include "app/ProgramFolder.h"
#include "music/ChordFiler.h"
#include "music/ChordObject.h"
#include "music/ChordObjectListener.h"
#include "music/NoteNumber.h"
#include "music/TuningPresets.h"

namespace tonevane::data_command {

namespace {

constexpr const char* kChordTypeFile = "\\Chords.INI";

// What the found-chords list of the Unknown chords task would show.
class FoundChordLines : public ChordObjectListener {
  public:
    std::vector<std::string> lines;
    void ClearFoundChords() override { lines.clear(); }
    void AddFoundChord(const std::string& line) override { lines.push_back(line); }
    int CurrentTask() const override { return 3; }
};

bool ParseWhole(const std::string& text, int low, int high, int& value) {
    if (text.empty() || text.size() > 3) return false;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
    }
    value = std::stoi(text);
    return value >= low && value <= high;
}

// One line: what is wrong, then how the command is used.
int NameUsage(const char* why) {
    std::fprintf(stderr,
                 "tonevane-data name: %s; usage: tonevane-data name F1 F2 F3 F4 F5 F6 "
                 "[--preset P] [--capo C] (frets 0..14 from the low E string, x muted, - none)\n",
                 why);
    return 2;
}

}  // namespace

int RunTypes(const Args& args) {
    if (!args.empty()) {
        std::fprintf(stderr, "usage: tonevane-data types\n");
        return 2;
    }
    ChordFiler filer;
    filer.ReadChordTypeFile(ProgramFile(kChordTypeFile));
    for (int t = 0; t < static_cast<int>(filer.Types().size()); ++t) {
        std::printf("%d\t%s\t%s\t%d\t%d\n", t, filer.ShortName(t).c_str(),
                    filer.LongName(t).c_str(), filer.ChordClassInteger(1, t),
                    filer.ChordClassInteger(2, t));
    }
    return 0;
}

int RunName(const Args& args) {
    std::vector<std::string> frets;
    int preset = kStandardTuning;
    int capo = 0;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--preset" || arg == "--capo") {
            if (i + 1 >= args.size()) return NameUsage((arg + " needs a value").c_str());
            const std::string& value = args[++i];
            if (arg == "--capo") {
                if (!ParseWhole(value, 0, 11, capo)) {
                    return NameUsage("the capo fret must be 0..11");
                }
            } else if (!ParseWhole(value, 0, kTuningPresetCount - 1, preset)) {
                preset = FindTuningPreset(value);
                if (preset < 0) {
                    return NameUsage(("no tuning preset named \"" + value + "\"").c_str());
                }
            }
        } else {
            frets.push_back(arg);
        }
    }
    if (frets.size() != kStringCount) return NameUsage("six frets are needed");

    OpenStringTable openString = StandardOpenStrings();
    OpenStringTable saved = openString;
    FillPresetTuning(preset, openString, saved);

    ChordFiler filer;
    filer.ReadChordTypeFile(ProgramFile(kChordTypeFile));
    ChordObject chords(filer);
    FoundChordLines list;
    chords.SetListener(&list);

    for (int s = 1; s <= kStringCount; ++s) {
        const std::string& f = frets[static_cast<std::size_t>(s - 1)];
        int fret = capo;
        std::int16_t state = kStringPlayed;
        if (f == "x" || f == "X") {
            state = kStringMuted;
        } else if (f == "-") {
            state = kStringNoNote;
        } else if (!ParseWhole(f, 0, kHighestFret, fret)) {
            return NameUsage(("\"" + f + "\" is not a fret 0..14, x or -").c_str());
        } else if (fret < capo) {
            return NameUsage(("fret " + f + " lies below the capo").c_str());
        }
        // As the fretboard writes a string: open note plus fret, the degree in the shown chord.
        const auto note = static_cast<std::int16_t>(openString[s] + fret);
        chords.SetNote(s, note);
        chords.SetFret(s, static_cast<std::int16_t>(fret));
        chords.SetMute(s, state);
        chords.SetInterval(s, chords.NoteInterval(RelativeNoteNumber(note)));
        chords.SetFinger(s, 0);
    }

    std::string message;
    std::int16_t success = kFalse;
    chords.FindChord(message, success);
    for (const std::string& line : list.lines) std::printf("%s\n", line.c_str());
    std::printf("%s\n", message.c_str());
    return 0;
}

int RunCheck(const Args& args) {
    if (!args.empty()) {
        std::fprintf(stderr, "usage: tonevane-data check\n");
        return 2;
    }
    const std::string path = ProgramFile(kChordTypeFile);
    const std::vector<std::string> faults = CheckChordTypeFile(path);
    for (const std::string& fault : faults) std::printf("%s\n", fault.c_str());
    if (faults.empty()) {
        ChordFiler filer;
        filer.ReadChordTypeFile(path);
        std::printf("Chords.INI: %d chord types, no fault\n", filer.NumberChordTypes);
    }
    return faults.empty() ? 0 : 1;
}

}  // namespace tonevane::data_command
