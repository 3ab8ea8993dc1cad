/*
 * Lets chord-file code run in a test with no windows. The port hands out real chord, sequence,
 * pick and outline objects by reference, so whatever the code under test changes lands in fields
 * the test can read. Most window requests become short strings in calls, in the order they arrive,
 * while tempo, capo and tuning are also stored. Snapshot copies the state by value, so two
 * snapshots taken around an operation can be compared with ==. FillBusySession loads a session far
 * from the defaults, which makes an unwanted reset show up as a difference.
 */
#pragma once
// A chord-file port over the real model objects with the windows left out: it records what the
// manager asks the windows to do, and takes a snapshot of everything a chord file may change.
#include <string>
#include <vector>

#include "chordfile/SequenceSaverClass.h"
#include "music/ChordFiler.h"
#include "music/ChordObject.h"
#include "music/NoteNumber.h"
#include "music/TuningPresets.h"
#include "sequencer/SequenceClass.h"
#include "strums/PickSequenceClass.h"
#include "strums/StrumOutline.h"

namespace tonevane::test {

// Everything a chord file may change, to compare before and after.
struct ChordState {
    StoredChordSection Chords;
    std::int16_t Last = 0;
    std::vector<SequenceCell> Cells;
    std::string SongName, Comments, Filename;
    std::vector<StrumPick> Picks;
    std::vector<StrumEntry> Entries;
    double TempoFactor = 0;
    std::vector<long> ItemData;
    int Tempo = 0, Capo = 0;
    OpenStringTable Tuning{};
    std::string Title;
    // Compares member by member, the doubles exactly. A field added to this struct proves nothing
    // until Snapshot fills it too.
    bool operator==(const ChordState&) const = default;
};

class FakeChordFilePort : public ChordFilePort {
  public:
    explicit FakeChordFilePort(int outlineRows = 12) : chords(filer) {
        // FillBusySession sets item data on rows 3 and 5, so a port meant for it needs at least
        // six rows.
        for (int i = 0; i < outlineRows; ++i) outline.AddItem("Strum " + std::to_string(i), 1, 64);
        tuning = StandardOpenStrings();
        // The lambda keeps this, so the port must stay at its address as long as the sequence may
        // call it.
        sequence.SetRecordSelector([this](std::int16_t n) { chords.Selection = n; });
    }

    ChordObject& Chords() override { return chords; }
    SequenceClass& Sequence() override { return sequence; }
    PickSequenceClass& Picks() override { return picks; }
    StrumOutline& Outline() override { return outline; }
    int TempoScroll() override { return tempo; }
    int CapoFret() override { return capo; }
    OpenStringTable Tuning() override { return tuning; }
    bool SequencerIsCurrent() override { return sequencerCurrent; }
    void EmptySequencerGrid() override { calls.push_back("empty grid"); }
    void SetOpeningChordFile(bool on) override { opening = on; }
    // Resets the model as well as logging the call, because the caller goes on working with what
    // is left. Tempo, capo, tuning and the outline's item data keep their values.
    void DeleteAllStoredChords() override {
        calls.push_back(opening ? "delete all (opening)" : "delete all");
        for (int n = 0; n <= ChordObject::kStoredSlots; ++n) chords.Record(n) = ChordRecord{};
        chords.LastChord = 0;
        chords.SetCount(0);
        sequence.Cells().clear();
        sequence.Last = 0;
        sequence.Filename.clear();
        sequence.SongName = "Untitled sequence";
        sequence.Comments.clear();
        picks = PickSequenceClass{};
    }
    void ShowStoredChord(int slot) override {
        // The suffix appears when the slot shown is not the current selection, so a wrong order of
        // selecting and showing is visible in calls.
        calls.push_back("show chord " + std::to_string(slot) +
                        (chords.Selection == slot ? "" : " (not current)"));
    }
    void ShowTempo(int t) override {
        tempo = t;
        calls.push_back("tempo " + std::to_string(t));
    }
    void ApplyTuning(int c, const OpenStringTable& t) override {
        capo = c;
        tuning = t;
        calls.push_back("tuning " + std::to_string(t[7]) + " capo " + std::to_string(c));
    }
    void ShowSequencer() override { calls.push_back("sequencer"); }
    void ShowNotes(const std::string& notes) override { calls.push_back("notes " + notes); }
    void UpdateTitle() override { title = sequence.Title("tuning " + std::to_string(tuning[7])); }
    std::string LessonsFolder() override { return lessons; }

    ChordState Snapshot() const {
        ChordState s;
        s.Chords = chords.Stored();
        s.Last = sequence.Last;
        s.Cells = sequence.Cells();
        s.SongName = sequence.SongName;
        s.Comments = sequence.Comments;
        s.Filename = sequence.Filename;
        s.Picks = picks.Store();
        s.Entries = picks.Entries();
        s.TempoFactor = picks.Tempo();
        // Only the item data is copied; a changed row text would not make two snapshots differ.
        for (const auto& item : outline.Items()) s.ItemData.push_back(item.ItemData);
        s.Tempo = tempo;
        s.Capo = capo;
        s.Tuning = tuning;
        s.Title = title;
        return s;
    }

    // Must stay declared before chords, which the constructor builds from it: members are built in
    // declaration order.
    ChordFiler filer;
    ChordObject chords;
    SequenceClass sequence;
    PickSequenceClass picks;
    StrumOutline outline;
    int tempo = 64;
    int capo = 0;
    OpenStringTable tuning{};
    bool sequencerCurrent = false;
    bool opening = false;
    std::string lessons = "/lessons";
    std::string title;
    std::vector<std::string> calls;
};

// A busy session: 16 stored chords, 40 cells after the free one, three strums in the pick store
// (outline rows 0, 3 and 5) at tempo 48 with capo 2 in open G.
inline void FillBusySession(FakeChordFilePort& port) {
    ChordObject& chords = port.chords;
    for (int n = 1; n <= 16; ++n) {
        ChordRecord& r = chords.Record(n);
        // Cycles through 1 to 12, so record 13 has root 1 again.
        r.Root = static_cast<std::int16_t>((n - 1) % 12 + 1);
        r.SetName(n == 7 ? "m7b5\xC3\xA9xyz" : "chord" + std::to_string(n));
        for (int s = 1; s <= 6; ++s) {
            r.Fret[s] = static_cast<std::int16_t>((n + s) % 5);
            // The open strings start at 8 and lie 5 apart: string 6 at fret 4 gives 8 + 25 + 4 =
            // 37.
            r.Note[s] = static_cast<std::int16_t>(8 + 5 * (s - 1) + r.Fret[s]);
            r.Interval[s] = static_cast<std::int16_t>((n * s) % 12 + 1);
            r.Finger[s] = static_cast<std::int16_t>(s % 5);
            r.Mute[s] = s == 1 && n % 3 == 0 ? kStringMuted : kStringPlayed;
        }
    }
    chords.LastChord = 16;
    chords.SetCount(16);
    // Strum A: six picks and the riff's interval (0..6); B: eight elements (7..14); C: four
    // (15..18). Delays are scaled by a tempo of 48 / 64, so they carry fractions.
    std::vector<StrumPick> store;
    auto strum = [&](int picks, double gap) {
        for (int i = 0; i < picks; ++i) {
            store.push_back({i % 6 + 1, gap * 4.0 / 3.0, i % 2 ? 0.5 : 1.0});
        }
        // Ends the strum with a negative delay: what the picks leave of 768, stretched by 4/3, and
        // one more. For the first strum that is -(768 - 60) * 4 / 3 - 1 = -945.
        store.push_back({1, -(768 - picks * gap) * 4.0 / 3.0 - 1, 0});
    };
    strum(6, 10);
    strum(7, 13);
    strum(3, 25);
    // The middle number of an entry is the index in store where its strum starts: six picks and
    // one interval put the second at 7.
    port.picks.Restore(store, {{0, 0, true}, {3, 7, true}, {5, 15, true}}, 48 / 64.0);
    port.outline.SetItemData(3, 96);
    port.outline.SetItemData(5, 32);
    SequenceClass& sequence = port.sequence;
    sequence.Last = 40;
    sequence.SetPointer(40);
    sequence.SetPointer(0);
    sequence.Cells()[0] = {0, 0, 6};
    const int firsts[] = {0, 7, 15};
    const int limits[] = {6, 7, 3};
    // Chords repeat after 16 cells and strums after 3: cell 40 gets chord 39 % 16 + 1 = 8 and, as
    // 40 % 3 is 1, the strum at 7 with its 7 picks.
    for (int c = 1; c <= 40; ++c) {
        sequence.Cells()[static_cast<std::size_t>(c)] = {
            static_cast<std::int16_t>((c - 1) % 16 + 1), static_cast<std::int16_t>(firsts[c % 3]),
            static_cast<std::int16_t>(limits[c % 3])};
    }
    sequence.SongName = "Busy session";
    // Padded to 30 characters, the form in which a save stores the name.
    sequence.SongName.resize(30, ' ');
    sequence.Comments = "Strum it, \"slowly\", then faster.";
    port.tempo = 48;
    port.capo = 2;
    FillPresetTuning(2, port.tuning, port.tuning);
}

}  // namespace tonevane::test
