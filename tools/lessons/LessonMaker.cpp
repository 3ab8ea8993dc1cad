/*
 * Turns the text of a lesson into a chord file in two steps. ReadLessonSource parses "key: value"
 * lines into a Lesson, checks them and throws LessonError at the first mistake; MakeLessonFile
 * then builds chord records, a sequence and strum picks from that Lesson and hands them to
 * WriteChordFile. The steps share no state: each loads its own chord types and preset strums. A
 * Lesson refers to both by their position in those lists, so the two steps must load the same
 * files.
 */
#include "LessonMaker.h"

#include <sstream>

#include "base/AsciiText.h"
#include "base/ProgramFolder.h"
#include "chordfile/ChordFile.h"
#include "music/ChordFiler.h"
#include "music/ChordObject.h"
#include "music/NoteNumber.h"
#include "music/TuningPresets.h"
#include "sequencer/SequenceClass.h"
#include "strums/PickSequenceClass.h"
#include "strums/StrumOutline.h"
#include "strums/StrummerClass.h"

namespace tonevane::lessons {

namespace {

struct Folder {
    Folder() {
        filer.ReadChordTypeFile(ProgramFile("\\Chords.INI"));
        // Presets only: a lesson must play the same on every machine.
        StrumListClass::FillStrumTypeList(outline, ProgramFile("STRUM.INI"), "");
    }
    // Members are constructed before the constructor's body runs, so it can fill these two
    // although they are declared after it.
    ChordFiler filer;
    StrumOutline outline;
};

// Counts semitones from A = 1 to G# = 12 and returns 0 for an unknown name. Both tables use the
// same index, so other spellings meet: "B#" stands at index 3 like "C", and both give 4. Case
// matters.
int PitchClass(const std::string& name) {
    static const char* const kSharps[] = {"A",  "A#", "B", "C",  "C#", "D",
                                          "D#", "E",  "F", "F#", "G",  "G#"};
    static const char* const kFlats[] = {"A",  "Bb", "Cb", "B#", "Db", "D",
                                         "Eb", "Fb", "E#", "Gb", "G",  "Ab"};
    for (int i = 0; i < 12; ++i) {
        if (name == kSharps[i] || name == kFlats[i]) return i + 1;
    }
    return 0;
}

// Splits at any run of white space; a blank text gives an empty list.
std::vector<std::string> Words(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

}  // namespace

Lesson ReadLessonSource(const std::string& text) {
    Folder folder;
    Lesson lesson;
    std::istringstream in(text);
    std::string line;
    int number = 0;
    // Index of the latest strum line, which the cells lines after it use; -1 until there is one.
    int strum = -1;
    // Does not return. The code after each call relies on that, for example when it cuts the line
    // at the colon.
    auto fail = [&](const std::string& why) {
        throw LessonError("line " + std::to_string(number) + ": " + why);
    };
    while (std::getline(in, line)) {
        ++number;
        // getline removes only the newline, so a file with Windows line ends leaves a carriage
        // return here.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const std::string trimmed = Trim(line);
        if (trimmed.empty() || trimmed[0] == '#') continue;
        // Only the first colon separates, so "name: Blues: part 1" keeps "Blues: part 1" as its
        // value.
        const auto colon = trimmed.find(':');
        if (colon == std::string::npos) fail("a line is \"key: value\"");
        const std::string key = Trim(trimmed.substr(0, colon));
        const std::string value = Trim(trimmed.substr(colon + 1));
        if (key == "name") {
            if (value.size() > kSongNameLength) fail("the name is longer than 30 characters");
            lesson.Name = value;
        } else if (key == "notes") {
            // Several notes lines add up to one text, joined by spaces.
            lesson.Notes += (lesson.Notes.empty() ? "" : " ") + value;
        } else if (key == "tuning") {
            lesson.Tuning = FindTuningPreset(value);
            if (lesson.Tuning < 0 || lesson.Tuning == kCustomTuning)
                fail("no preset tuning " + value);
        } else if (key == "capo" || key == "tempo") {
            int n = 0;
            try {
                // stoi throws both for text without a leading number and for one too large for an
                // int; either way the error gets its line number.
                n = std::stoi(value);
            } catch (const std::exception&) {
                fail(key + " is a number");
            }
            if (key == "capo" && (n < 0 || n > kHighestCapoFret)) fail("capo 0..11");
            if (key == "tempo" && (n < 2 || n > 64)) fail("tempo 2..64");
            (key == "capo" ? lesson.Capo : lesson.Tempo) = n;
        } else if (key == "chord") {
            const std::vector<std::string> w = Words(value);
            if (w.size() != 9) fail("chord: handle root type and six frets");
            if (lesson.Chords.size() == ChordObject::kStoredSlots) fail("at most 16 chords");
            LessonChord chord;
            chord.Handle = w[0];
            chord.Root = PitchClass(w[1]);
            if (chord.Root == 0) fail("no note " + w[1]);
            chord.Type = -1;
            // The search runs through the whole list, so if two types shared a short name the
            // later one would be taken.
            for (int t = 0; t < folder.filer.NumberChordTypes; ++t) {
                if (folder.filer.ShortName(t) == w[2]) chord.Type = t;
            }
            if (chord.Type < 0) fail("no chord type " + w[2]);
            for (int s = 1; s <= 6; ++s) {
                // The first three words are handle, root and type, so string 1 is w[3] and string
                // 6 is w[8].
                const std::string& f = w[static_cast<std::size_t>(s) + 2];
                if (f == "x") {
                    // A negative fret marks a string that is not played; the later loops test for
                    // it.
                    chord.Frets[s] = -1;
                    continue;
                }
                try {
                    chord.Frets[s] = std::stoi(f);
                } catch (const std::exception&) {
                    fail("a fret is a number or x");
                }
                // Frets are written as counted from the capo, so the capo is added before
                // comparing with the neck: fret 3 with capo 2 lies at fret 5.
                if (chord.Frets[s] < 0 || chord.Frets[s] + lesson.Capo > kHighestFret) {
                    fail("fret " + f + " is off the neck");
                }
            }
            for (const LessonChord& other : lesson.Chords) {
                // Cells name their chord by its handle, so a handle must stand for one chord only.
                if (other.Handle == chord.Handle) fail("a second chord " + chord.Handle);
            }
            lesson.Chords.push_back(chord);
        } else if (key == "strum") {
            const auto bar = value.find('|');
            // Without a bar, find gives npos and substr takes the whole value as the title.
            const std::string title = Trim(value.substr(0, bar));
            LessonStrum s;
            s.Position = -1;
            for (int p = 0; p < folder.outline.PresetStrumCount; ++p) {
                if (Trim(folder.outline.List(p)) == title) s.Position = p;
            }
            if (s.Position < 0) fail("no preset strum \"" + title + "\"");
            if (bar != std::string::npos) {
                // atoi gives 0 for text that is not a number, so the range check below refuses
                // that too.
                s.Attack = std::atoi(value.substr(bar + 1).c_str());
                if (s.Attack < 1 || s.Attack > 128) fail("attack 1..128");
            }
            lesson.Strums.push_back(s);
            strum = static_cast<int>(lesson.Strums.size()) - 1;
        } else if (key == "cells") {
            // A cell stores the index of its strum, so one must exist before the first cell.
            if (strum < 0) fail("cells come after a strum");
            for (const std::string& handle : Words(value)) {
                int found = -1;
                // Searches only the chords read so far, so a chord line has to come before the
                // cells that use it.
                for (std::size_t c = 0; c < lesson.Chords.size(); ++c) {
                    if (lesson.Chords[c].Handle == handle) found = static_cast<int>(c);
                }
                if (found < 0) fail("no chord " + handle);
                lesson.Cells.push_back({found, strum});
            }
        } else {
            fail("no key " + key);
        }
    }
    // A cell needs a known chord and a strum, so a lesson that passes has at least one of each.
    // MakeLessonFile relies on there being a first cell.
    if (lesson.Name.empty() || lesson.Cells.empty())
        throw LessonError("a lesson has a name and cells");
    if (static_cast<int>(lesson.Cells.size()) > kMostSequenceCells)
        throw LessonError("too many cells");

    // Each chord as the fretboard would store it, and only the notes of its type.
    const OpenStringTable tuning = [&] {
        OpenStringTable open{}, saved{};
        FillPresetTuning(lesson.Tuning, open, saved);
        return open;
    }();
    // Runs after the last line, when tuning and capo are final wherever their lines stood.
    for (const LessonChord& chord : lesson.Chords) {
        // Bit n of the mask stands for the note n semitones above the root: root, major third and
        // fifth are bits 0, 4 and 7.
        const int mask = folder.filer.ChordClassInteger(1, chord.Type);
        bool rootSounds = false;
        for (int s = 1; s <= 6; ++s) {
            if (chord.Frets[s] < 0) continue;
            const int pitch = RelativeNoteNumber(tuning[s] + lesson.Capo + chord.Frets[s]);
            // The 12 keeps the sum from going negative, as % would then give a negative result.
            // For A (1) over root C (4) it is (1 - 4 + 12) % 12 = 9.
            const int above = (pitch - chord.Root + 12) % 12;
            if (!(mask & (1 << above))) {
                throw LessonError("chord " + chord.Handle + ": string " + std::to_string(s) +
                                  " plays " + PitchClassName(pitch) + ", not a note of the chord");
            }
            rootSounds = rootSounds || above == 0;
        }
        // Any octave of the root will do. A chord with all six strings muted also ends here.
        if (!rootSounds) throw LessonError("chord " + chord.Handle + ": the root does not sound");
    }
    return lesson;
}

namespace {

// The cells of the sequence as the strum loader places them: one cell at a time.
class CellPlacement : public StrumPlacementHost {
  public:
    explicit CellPlacement(SequenceClass& sequence) : m_sequence(sequence) {}
    bool SequencerActive() const override { return true; }
    // Start and finish of the selection are the same cell, so a strum is placed in that cell
    // alone.
    int SelectionStart() const override { return Cell; }
    int SelectionFinish() const override { return Cell; }
    int LastCell() const override { return m_sequence.Last; }
    void SetCellStrum(int cell, int strumChoice, int limit) override {
        SequenceCell& c = m_sequence.Cells().at(static_cast<std::size_t>(cell));
        c.StrumChoice = static_cast<std::int16_t>(strumChoice);
        c.Limit = static_cast<std::int16_t>(limit);
    }
    void SetCurrentCell(int) override {}
    // No list stands behind this: added rows are dropped and the count is a fixed 1048576.
    int List1Count() const override { return 1 << 20; }
    void List1AddItem(int, const std::string&, int) override {}
    void List1Clear() override {}
    // Counted from 1; the caller sets it before each strum is read.
    int Cell = 0;

  private:
    SequenceClass& m_sequence;
};

}  // namespace

// Expects a lesson that ReadLessonSource accepted: its chord, strum and type numbers are used as
// indexes without a check.
std::string MakeLessonFile(const Lesson& lesson) {
    Folder folder;
    OpenStringTable tuning{}, saved{};
    FillPresetTuning(lesson.Tuning, tuning, saved);

    ChordObject chords(folder.filer);
    for (std::size_t i = 0; i < lesson.Chords.size(); ++i) {
        const LessonChord& chord = lesson.Chords[i];
        // Records are filled from 1, while the lesson's chords count from 0.
        ChordRecord& record = chords.Record(static_cast<int>(i) + 1);
        record.Root = static_cast<std::int16_t>(chord.Root);
        record.SetName(folder.filer.LongName(chord.Type));
        for (int s = 1; s <= 6; ++s) {
            if (chord.Frets[s] < 0) {
                record.Mute[s] = kStringMuted;
                continue;
            }
            // The record holds the fret counted from the nut, capo included, so the note is simply
            // the open string plus this fret.
            record.Fret[s] = static_cast<std::int16_t>(lesson.Capo + chord.Frets[s]);
            record.Note[s] = static_cast<std::int16_t>(tuning[s] + record.Fret[s]);
            const int pitch = RelativeNoteNumber(record.Note[s]);
            // Intervals are stored counted from 1: the root is 1 and a fifth, 7 semitones up, is
            // 8.
            record.Interval[s] = static_cast<std::int16_t>((pitch - chord.Root + 12) % 12 + 1);
            record.Mute[s] = kStringPlayed;
        }
    }
    chords.LastChord = static_cast<std::int16_t>(lesson.Chords.size());
    chords.SetCount(chords.LastChord);

    SequenceClass sequence;
    sequence.Last = static_cast<std::int16_t>(lesson.Cells.size());
    sequence.SetPointer(sequence.Last);
    for (std::size_t c = 0; c < lesson.Cells.size(); ++c) {
        // Cell 0 is the free cell, so the lesson's cells start at 1; chord numbers shift by one to
        // match the records.
        sequence.Cells()[c + 1].ChordNumber = static_cast<std::int16_t>(lesson.Cells[c].Chord + 1);
    }
    PickSequenceClass picks;
    // Tempo 32 becomes 0.5; the range 2..64 allowed in the source gives 0.03125 to 1.
    picks.SetTempo(lesson.Tempo / 64.0);
    CellPlacement placement(sequence);
    StrummerClass strummer;
    for (std::size_t c = 0; c < lesson.Cells.size(); ++c) {
        const LessonStrum& strum = lesson.Strums[static_cast<std::size_t>(lesson.Cells[c].Strum)];
        strummer.DecideFile(strum.Position, folder.outline);
        // An attack of 0 takes the value the outline currently holds for this strum.
        strummer.StrumAttack =
            strum.Attack ? strum.Attack : static_cast<int>(folder.outline.ItemData(strum.Position));
        // The outline must carry the attack and the chosen strum before ReadCurrentStrum, which is
        // given the outline but neither of these.
        folder.outline.SetItemData(strum.Position, strummer.StrumAttack);
        folder.outline.SetListIndex(strum.Position);
        placement.Cell = static_cast<int>(c) + 1;
        picks.SaveStrum = true;
        strummer.ReadCurrentStrum(picks, placement, folder.outline);
    }
    // The free cell plays the first strum whole, as it does after the sequencer.
    sequence.Cells()[0] = {0, 0, sequence.Cells()[1].Limit};
    // The capo is passed on separately although the stored frets already include it.
    ChordFileHeader header{lesson.Name, lesson.Notes, lesson.Capo, tuning, lesson.Tempo};
    return WriteChordFile(header, chords, sequence, picks, folder.outline);
}

}  // namespace tonevane::lessons
