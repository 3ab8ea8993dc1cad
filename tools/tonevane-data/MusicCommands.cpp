// tonevane-data types, name and check: the chord types and chord naming from the command line,
// and one check over every data file of the program folder.
#include <cstdio>
#include <string>
#include <vector>

#include "Commands.h"
#include "base/ProgramFolder.h"
#include "base/StringTable.h"
#include "chordfile/ChordFile.h"
#include "chordfile/ChordFileCheck.h"
#include "guitar/GuitarCheck.h"
#include "music/ChordBookRules.h"
#include "music/ChordFiler.h"
#include "music/ChordObject.h"
#include "music/ChordObjectListener.h"
#include "music/NoteNumber.h"
#include "music/TuningPresets.h"
#include "sound/InstrumentOutline.h"
#include "strums/StrumFile.h"
#include "strums/StrumFileCheck.h"
#include "strums/StrumOutline.h"

namespace tonevane::data_command {

namespace {

constexpr const char* kChordTypeFile = "\\Chords.INI";

// What the found-chords list of the Unknown chords task would show.
class FoundChordLines : public ChordObjectListener {
  public:
    std::vector<std::string> lines;
    // Lines from before a clear are dropped, so RunName prints only what was added since the last
    // one.
    void ClearFoundChords() override { lines.clear(); }
    void AddFoundChord(const std::string& line) override { lines.push_back(line); }
    int CurrentTask() const override { return 3; }
};

// At most three digits are taken, so std::stoi cannot overflow. value is written before the range
// is tested: "12" against 0..11 returns false but leaves 12 behind, so a caller must not use value
// after a failure.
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
    // The index printed first is the one the shapes command takes as TYPE.
    for (int t = 0; t < static_cast<int>(filer.Types().size()); ++t) {
        std::printf("%d\t%s\t%s\t%d\t%d\n", t, filer.ShortName(t).c_str(),
                    filer.LongName(t).c_str(), filer.ChordClassInteger(1, t),
                    filer.ChordClassInteger(2, t));
    }
    return 0;
}

// Collects options and frets in one pass, so options may stand before, between or after the frets,
// and a repeated option takes its last value. The six strings are then written into a ChordObject,
// FindChord names them, and the listener's lines are printed ahead of the message.
int RunName(const Args& args) {
    std::vector<std::string> frets;
    int preset = kStandardTuning;
    int capo = 0;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--preset" || arg == "--capo") {
            // Without this test the ++i below would read past the last argument. The step also
            // keeps the option's value from being taken for a fret.
            if (i + 1 >= args.size()) return NameUsage((arg + " needs a value").c_str());
            const std::string& value = args[++i];
            if (arg == "--capo") {
                if (!ParseWhole(value, 0, 11, capo)) {
                    return NameUsage("the capo fret must be 0..11");
                }
            } else if (!ParseWhole(value, 0, kTuningPresetCount - 1, preset)) {
                // A value that is no number in range is looked up as a preset name. The result
                // also replaces an out-of-range number that ParseWhole may have left in preset.
                preset = FindTuningPreset(value);
                if (preset < 0) {
                    return NameUsage(("no tuning preset named \"" + value + "\"").c_str());
                }
            }
        } else {
            // An unknown option lands here too and is refused later, by the count of six or as a
            // bad fret.
            frets.push_back(arg);
        }
    }
    if (frets.size() != kStringCount) return NameUsage("six frets are needed");

    OpenStringTable openString = StandardOpenStrings();
    OpenStringTable saved = openString;
    // The open strings must be set for the preset before the loop below adds frets to them.
    FillPresetTuning(preset, openString, saved);

    ChordFiler filer;
    filer.ReadChordTypeFile(ProgramFile(kChordTypeFile));
    ChordObject chords(filer);
    FoundChordLines list;
    chords.SetListener(&list);

    for (int s = 1; s <= kStringCount; ++s) {
        const std::string& f = frets[static_cast<std::size_t>(s - 1)];
        // A muted or absent string keeps the capo fret, so its note is still a defined one. Frets
        // given as numbers count from the nut, not from the capo: with --capo 2, fret 5 is the
        // open note plus 5, fret 2 is the string at the capo, and fret 1 is refused.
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
    // The exit code does not depend on success: once the arguments are accepted the command
    // returns 0, and the message tells the outcome.
    chords.FindChord(message, success, ChordObject::Naming::AlsoWithoutFifth);
    for (const std::string& line : list.lines) std::printf("%s\n", line.c_str());
    std::printf("%s\n", message.c_str());
    return 0;
}

// Runs every check even after one has found faults, so a single run lists them all. Only the total
// decides the exit code.
int RunCheck(const Args& args) {
    if (!args.empty()) {
        std::fprintf(stderr, "usage: tonevane-data check\n");
        return 2;
    }
    int faultCount = 0;
    // Each file's faults, one a line, or one line saying the file is sound.
    auto report = [&faultCount](const std::vector<std::string>& faults, const std::string& sound) {
        for (const std::string& fault : faults) std::printf("%s\n", fault.c_str());
        if (faults.empty()) std::printf("%s\n", sound.c_str());
        faultCount += static_cast<int>(faults.size());
    };

    const std::string path = ProgramFile(kChordTypeFile);
    {
        ChordFiler filer;
        filer.ReadChordTypeFile(path);
        // The sound text is built before report is called, even if faults then keep it from being
        // printed, so the types must be read first to give the count.
        report(CheckChordTypeFile(path),
               "Chords.INI: " + std::to_string(filer.NumberChordTypes) + " chord types, no fault");
    }
    // report counts every line it gets and makes no exception for "note: " lines as RunBookCheck
    // does. The last argument is false here and true there.
    report(ChordBookFindingLines(path, ProgramFile("\\chords.dat"), false),
           "chords.dat: every shape of every chord type and root keeps the rules");
    report(CheckGuitarFiles("\\ovat"), "ovat: guitar geometry and pictures, no fault");
    for (const char* name : {"\\STRUM.INI", "\\CUSTOM.INI"}) {
        const std::string file = ProgramFile(name);
        // name + 1 skips the leading backslash, so the line starts with STRUM.INI or CUSTOM.INI.
        report(CheckStrumFile(file), std::string(name + 1) + ": " +
                                         std::to_string(ReadStrumCount(file)) +
                                         " strums, no fault");
    }
    report(CheckPatchFile(ProgramFile("\\PATCH.INI")), "PATCH.INI: 127 programmes named");
    report(CheckStringTable(ProgramFile("Strings.txt")), "Strings.txt: every text, no fault");
    {
        StrumOutline outline;
        // The list must be filled first, because the lessons are checked against its counts.
        StrumListClass::FillStrumTypeList(outline);
        int lessonFaults = 0;
        if (outline.PresetStrumCount == 0) {
            // Every lesson plays preset strums: without them there is nothing to check against.
            std::printf("lessons: not checked, STRUM.INI lists no strums\n");
            // Counts as one fault, so a check that had to skip the lessons does not end with 0.
            lessonFaults = 1;
        } else {
            // The printed lines are not counted here as report would do; the number comes back
            // through lessonFaults.
            for (const std::string& line :
                 CheckChordFileFolder(ProgramFile(kLessonsFolder), outline.ListCount(),
                                      outline.PresetStrumCount, lessonFaults)) {
                std::printf("%s\n", line.c_str());
            }
        }
        faultCount += lessonFaults;
    }
    return faultCount == 0 ? 0 : 1;
}

}  // namespace tonevane::data_command
