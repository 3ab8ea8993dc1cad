// The MIDI export of a lesson, read back by an independent reader (Debian's python3-mido), holds
// the notes of one pass of the program's own MIDI log of that lesson, at the same times.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "chordfile/ChordFile.h"
#include "music/ChordFiler.h"
#include "sequencer/SequenceClass.h"
#include "sound/EventPump.h"
#include "sound/LoggingOutput.h"
#include "sound/MCI.h"
#include "sound/ModelPlayerSource.h"
#include "sound/SequenceExport.h"
#include "strums/PickSequenceClass.h"
#include "strums/StrumOutline.h"
#include "support/TestHome.h"

namespace tonevane {
namespace {

namespace fs = std::filesystem;

std::string Slurp(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

struct Note {
    int key;
    double msec;
};

// A lesson opened as the program opens it.
struct Session {
    explicit Session(const fs::path& file) : chords(filer) {
        StrumListClass::FillStrumTypeList(outline);
        const ChordFileData data = ReadChordFile(Slurp(file), outline.ListCount());
        sequence.SetRecordSelector([this](std::int16_t n) { chords.Selection = n; });
        RestoreChordFile(data, chords, sequence, picks, outline);
    }
    ChordFiler filer;
    ChordObject chords;
    SequenceClass sequence;
    PickSequenceClass picks;
    StrumOutline outline;
};

// The notes of the program's MIDI log while the sequencer plays the whole sequence for
// `msec`, the times from the first note.
std::vector<Note> LoggedNotes(Session& s, double msec, const fs::path& log) {
    s.sequence.Active = kTrue;
    s.sequence.Start = 1;
    s.sequence.Finish = s.sequence.Last;
    VirtualEventPump pump;
    MCI mci(std::make_unique<LoggingOutput>(nullptr, log.string()));
    mci.SetEventPump(&pump);
    mci.MIDIError.clear();
    ModelPlayerSource model([&] { return &s.sequence; }, [&] { return &s.picks; },
                            [&] { return &s.chords; });
    mci.SetModel(&model);
    pump.At(msec, [&] { mci.StartStopStrum(); });
    mci.StartStopStrum();
    std::vector<Note> notes;
    std::istringstream lines(Slurp(log));
    for (std::string line; std::getline(lines, line);) {
        long t = 0;
        unsigned status = 0, key = 0, velocity = 0;
        if (std::sscanf(line.c_str(), "t=%ldms %x %x %x", &t, &status, &key, &velocity) == 4 &&
            status == 0x9C && velocity > 0) {
            notes.push_back({static_cast<int>(key), static_cast<double>(t)});
        }
    }
    for (std::size_t i = notes.size(); i-- > 0;) notes[i].msec -= notes[0].msec;
    return notes;
}

std::vector<std::string> ReadBack(const fs::path& midi) {
    const std::string command =
        std::string(TONEVANE_SYSTEM_PYTHON) + " " + TONEVANE_READ_MIDI_NOTES + " " + midi.string();
    std::vector<std::string> lines;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return lines;
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, pipe)) lines.emplace_back(buffer);
    EXPECT_EQ(::pclose(pipe), 0) << command;
    return lines;
}

TEST(MidiExport, ALessonReadBackHasTheNotesAndTimesOfOnePassOfTheProgramsLog) {
    test::TestHome home;
    test::TempDir dir;
    struct Case {
        const char* lesson;
        int bars, riffs, tempo;  // what one pass holds, counted from the lesson's strums
    };
    // Each riff lasts its interval / (tempo / 64) and one unit more; a bar is 768 units.
    const Case cases[] = {
        {"05-twelve-bar-blues-in-e.tvn", 24, 24 * 4, 22},
        {"09-travis-picking.tvn", 16 + 5 * 2, 16 * 8 + 5 * 16, 14},
    };
    for (const Case& c : cases) {
        const char* lesson = c.lesson;
        Session exported(home.file("lessons") / lesson);
        const SequencePass pass =
            PlaySequenceOnce(exported.chords, exported.sequence, exported.picks, 25, 80);
        EXPECT_NEAR(pass.EndMsec, c.bars * 768.0 * 64 / c.tempo + c.riffs, 1.0) << lesson;
        const fs::path midi = dir.path() / (std::string(lesson) + ".mid");
        std::ofstream(midi, std::ios::binary)
            << SequenceMidiFile(exported.chords, exported.sequence, exported.picks, 25, 80);

        std::vector<Note> file;
        int offs = 0;
        for (const std::string& line : ReadBack(midi)) {
            char kind[16];
            int key = 0;
            double msec = 0;
            ASSERT_EQ(std::sscanf(line.c_str(), "%15s %d %lf", kind, &key, &msec), 3) << line;
            if (std::string(kind) == "on") file.push_back({key, msec});
            if (std::string(kind) == "off") ++offs;
            if (std::string(kind) == "program") EXPECT_EQ(key, 25);
        }
        ASSERT_GT(file.size(), 50u) << lesson;
        EXPECT_EQ(offs, static_cast<int>(file.size())) << "every note ends";
        for (std::size_t i = file.size(); i-- > 0;) file[i].msec -= file[0].msec;

        // The program plays on past one pass; the log's first pass is what lies before the
        // export's end.
        Session played(home.file("lessons") / lesson);
        std::vector<Note> logged =
            LoggedNotes(played, pass.EndMsec * 1.5, dir.path() / (std::string(lesson) + ".log"));
        ASSERT_GT(logged.size(), file.size()) << lesson;
        logged.resize(file.size());
        for (std::size_t i = 0; i < file.size(); ++i) {
            EXPECT_EQ(file[i].key, logged[i].key) << lesson << " note " << i;
            EXPECT_NEAR(file[i].msec, logged[i].msec, 1.0) << lesson << " note " << i;
        }
        // And the export left the lesson's own objects as they were.
        EXPECT_EQ(exported.sequence.Start, 0);
        EXPECT_EQ(exported.sequence.Pointer(), 0);
    }
}

}  // namespace
}  // namespace tonevane
