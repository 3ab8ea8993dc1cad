// Chord naming: every shipped type at every root and in every inversion, the found rows, the
// list lines and the messages; and the completeness feedback of a designed chord.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>
#include <utility>
#include <vector>

#include "music/ChordFiler.h"
#include "music/ChordObject.h"
#include "music/MusicTestSupport.h"
#include "music/NoteNumber.h"
#include "support/TestHome.h"

namespace tonevane {
namespace {

using test::RecordingChordListener;
using Strings = std::vector<std::string>;
using Row = std::pair<int, int>;  // root, chord type

const std::string kNotFound = "A chord has not been found yet.  ";
const std::string kFoundOne =
    "YOU HAVE FOUND THE CHORD LISTED IN THE YELLOW BOX. To view a chord's notes, click the "
    "list....";
const std::string kFoundMany =
    "YOU HAVE FOUND THE CHORDS LISTED IN THE YELLOW BOX. To view a chord's notes, click the "
    "list....";

// One string of a test voicing: a played note, or a muted / unchosen string holding a note.
struct StringSetting {
    std::int16_t note = 0;
    std::int16_t mute = kStringNoNote;
};
using Voicing = std::array<StringSetting, 7>;  // 1..6

void Apply(ChordObject& chords, const Voicing& v) {
    for (int s = 1; s <= 6; ++s) {
        chords.SetNote(s, v[s].note);
        chords.SetMute(s, v[s].mute);
        chords.SetFret(s, 0);
    }
}

// What the found list must hold, worked out from pitch-class sets: each sounded pitch class as
// root, farthest above the bass first, naming the lowest-numbered type whose notes it forms.
std::vector<Row> ExpectedRows(const ChordFiler& filer, const Voicing& v) {
    int bass = 0;
    std::set<int> sounded;
    for (int s = 1; s <= 6; ++s) {
        if (v[s].mute != kStringPlayed) continue;
        const int pc = RelativeNoteNumber(v[s].note);
        if (bass == 0) bass = pc;
        sounded.insert(pc);
    }
    std::vector<int> roots(sounded.begin(), sounded.end());
    auto above = [bass](int pc) { return (pc - bass + 12) % 12; };
    std::sort(roots.begin(), roots.end(), [&](int a, int b) { return above(a) > above(b); });
    std::vector<Row> rows;
    for (int c : roots) {
        std::set<int> intervals;
        for (int pc : sounded) intervals.insert((pc - c + 12) % 12);
        for (int t = 0; t < filer.NumberChordTypes; ++t) {
            std::set<int> typeIntervals;
            for (int k = 0; k < 12; ++k) {
                if (filer.ChordClassInteger(1, t) & (1 << k)) typeIntervals.insert(k);
            }
            if (typeIntervals == intervals) {
                rows.emplace_back(c, t);
                break;
            }
        }
    }
    return rows;
}

std::vector<int> Semitones(int mask) {
    std::vector<int> s;
    for (int k = 0; k < 12; ++k) {
        if (mask & (1 << k)) s.push_back(k);
    }
    return s;
}

int PitchClass(int root, int semitones) { return RelativeNoteNumber(root + semitones); }

// A note number of pitch class pc in octave band `octave` (note numbers stay positive).
std::int16_t InOctave(int pc, int octave) { return static_cast<std::int16_t>(pc + 12 * octave); }

// The voicings of one chord: its notes with `bassNote` on the lowest played string.
//   0: all six strings played, notes doubled in other octaves;
//   1: the lowest string muted and the next unchosen (both holding a foreign note), the bass
//      on string 3 and everything else doubled;
//   2: just the chord's notes on the highest strings, the rest muted or unchosen alternately.
Voicing MakeVoicing(const std::vector<int>& chordPcs, int bassIndex, int foreignPc, int kind) {
    std::vector<int> order;  // the bass first, then the others, then doublings
    order.push_back(chordPcs[static_cast<std::size_t>(bassIndex)]);
    for (std::size_t i = 0; i < chordPcs.size(); ++i) {
        if (static_cast<int>(i) != bassIndex) order.push_back(chordPcs[i]);
    }
    const std::size_t distinct = order.size();
    for (std::size_t i = 0; order.size() < 6; ++i) order.push_back(order[i % distinct]);

    Voicing v{};
    int firstPlayed = 1;
    if (kind == 1) firstPlayed = distinct <= 4 ? 3 : 2;
    if (kind == 2) firstPlayed = 7 - static_cast<int>(distinct);
    for (int s = 1; s < firstPlayed; ++s) {
        v[s].note = InOctave(foreignPc, 1 + s % 2);
        v[s].mute = (s % 2 == 1) ? kStringMuted : kStringNoNote;
    }
    int next = 0;
    for (int s = firstPlayed; s <= 6; ++s) {
        const int pc = order[static_cast<std::size_t>(next++)];
        // The bass sits low; the others are spread over three octaves.
        v[s].note = InOctave(pc, s == firstPlayed ? 0 : 1 + (s + next) % 3);
        v[s].mute = kStringPlayed;
    }
    return v;
}

std::string Describe(const ChordFiler& filer, int root, int type, int bassIndex, int kind,
                     const Voicing& v) {
    std::ostringstream out;
    out << filer.Notes(root) << " " << filer.ShortName(type) << " (type " << type << "), bass note "
        << bassIndex << ", voicing " << kind << ":";
    for (int s = 1; s <= 6; ++s) {
        out << " "
            << (v[s].mute == kStringPlayed ? std::to_string(v[s].note)
                                           : (v[s].mute == kStringMuted ? "x" : "-"));
    }
    return out.str();
}

class FindChordShipped : public ::testing::Test {
  protected:
    void SetUp() override { filer.ReadChordTypeFile(test::ShippedChordTypes()); }
    ChordFiler filer;
};

TEST_F(FindChordShipped, EveryTypeAtEveryRootInEveryInversionIsNamedWithItsRoot) {
    ASSERT_EQ(filer.NumberChordTypes, 41);
    int cases = 0;
    for (int t = 0; t < filer.NumberChordTypes; ++t) {
        const std::vector<int> semis = Semitones(filer.ChordClassInteger(1, t));
        for (int root = 1; root <= 12; ++root) {
            std::vector<int> pcs;
            for (int k : semis) pcs.push_back(PitchClass(root, k));
            int foreign = 0;
            for (int k = 1; k < 12 && foreign == 0; ++k) {
                if (std::find(semis.begin(), semis.end(), k) == semis.end()) {
                    foreign = PitchClass(root, k);
                }
            }
            for (int bass = 0; bass < static_cast<int>(pcs.size()); ++bass) {
                for (int kind = 0; kind < 3; ++kind) {
                    const Voicing v = MakeVoicing(pcs, bass, foreign, kind);
                    const std::string what = Describe(filer, root, t, bass, kind, v);
                    ChordObject chords(filer);
                    RecordingChordListener window;
                    chords.SetListener(&window);
                    Apply(chords, v);

                    std::string message = "stale";
                    std::int16_t success = kFalse;
                    chords.FindChord(message, success);

                    const std::vector<Row> expected = ExpectedRows(filer, v);
                    std::vector<Row> found;
                    for (int r = 1; r <= chords.FoundChordRows(); ++r) {
                        found.emplace_back(chords.FoundChord(r, 1), chords.FoundChord(r, 2));
                    }
                    ASSERT_EQ(found, expected) << what;
                    ASSERT_NE(std::find(found.begin(), found.end(), Row(root, t)), found.end())
                        << what;
                    ASSERT_EQ(success, kTrue) << what;
                    ASSERT_EQ(message, found.size() > 1 ? kFoundMany : kFoundOne) << what;
                    ASSERT_EQ(window.listLines.size(), found.size()) << what;
                    ASSERT_EQ(chords.Root(), found[0].first) << what;
                    ASSERT_EQ(chords.Subscript, found[0].second) << what;
                    ASSERT_EQ(chords.RelativeNote(1), found[0].first) << what;
                    ASSERT_EQ(window.calls.back(), "write notes on") << what;
                    ++cases;
                }
            }
        }
    }
    // The 41 types hold 174 notes, each in the bass once, at 12 roots in 3 voicings.
    EXPECT_EQ(cases, 174 * 12 * 3);
}

TEST_F(FindChordShipped, FoundListLinesAndTheShownChordFollowTheRowOrder) {
    // Open strings E A D G B E: E m11, G 6/9 and A 9sus4 share the notes.
    ChordObject chords(filer);
    RecordingChordListener window;
    chords.SetListener(&window);
    const std::int16_t open[] = {0, 8, 13, 18, 23, 27, 32};
    for (int s = 1; s <= 6; ++s) {
        chords.SetNote(s, open[s]);
        chords.SetMute(s, kStringPlayed);
    }
    std::string message;
    std::int16_t success = kFalse;
    chords.FindChord(message, success);

    EXPECT_EQ(message, kFoundMany);
    EXPECT_EQ(window.calls, (Strings{"list clear", "list add A9sus4", "list add G6/9",
                                     "list add E m11", "untick 0", "tick 0", "write notes on"}));
    EXPECT_EQ(chords.Root(), 1);
    EXPECT_EQ(filer.ShortName(chords.Subscript), "9sus4");
    // The shown chord's notes: A, B, D, E, G.
    std::vector<int> notes;
    for (int k = 1; k <= 7; ++k) notes.push_back(chords.RelativeNote(k));
    EXPECT_EQ(notes, (std::vector<int>{1, 3, 6, 8, 11, 0, 0}));

    chords.SetFromList(2);  // the third line, E m11
    EXPECT_EQ(chords.Root(), 8);
    EXPECT_EQ(filer.ShortName(chords.Subscript), "m11");
}

TEST_F(FindChordShipped, OutsideTheUnknownChordsTaskTheListIsLeftAlone) {
    ChordObject chords(filer);
    RecordingChordListener window;
    window.task = 1;
    chords.SetListener(&window);
    const std::int16_t cMajor[] = {0, 0, 16, 20, 23, 28, 32};  // x C E G C E
    for (int s = 1; s <= 6; ++s) {
        chords.SetNote(s, cMajor[s]);
        chords.SetMute(s, s == 1 ? kStringMuted : kStringPlayed);
    }
    std::string message;
    std::int16_t success = kFalse;
    chords.FindChord(message, success);
    EXPECT_EQ(success, kTrue);
    EXPECT_EQ(window.calls, (Strings{"untick 0", "tick 3", "write notes on"}));
}

// Frets of strings 1..6 in standard tuning, -1 muted.
Voicing Fretted(const std::array<int, 6>& frets) {
    static constexpr std::array<int, 6> kOpen{8, 13, 18, 23, 27, 32};
    Voicing v;
    for (int s = 1; s <= 6; ++s) {
        const int f = frets[static_cast<std::size_t>(s - 1)];
        v[s] = {static_cast<std::int16_t>(kOpen[static_cast<std::size_t>(s - 1)] + std::max(f, 0)),
                f < 0 ? kStringMuted : kStringPlayed};
    }
    return v;
}

TEST_F(FindChordShipped, ChordsLackingOnlyTheirFifthAreListedAfterTheExactNames) {
    struct Case {
        std::array<int, 6> frets;
        Strings lines;  // empty: nothing found
    };
    const Case cases[] = {
        {{-1, 3, 2, 3, 1, 0}, {"C7 (no 5th)"}},
        {{-1, 3, 2, 3, 1, -1}, {"C7 (no 5th)"}},
        {{0, 7, 6, 7, 8, 0}, {"E7#9 (no 5th)"}},  // the "Hendrix chord"
        {{-1, 3, 2, 3, 4, -1}, {"C7#9 (no 5th)"}},
        {{8, 7, 8, 6, -1, -1}, {"C7b9 (no 5th)"}},
        {{-1, -1, 10, 9, 11, 10}, {"C9 (no 5th)"}},
        {{-1, 3, 2, 4, 5, -1}, {"C maj7 (no 5th)"}},
        // Exact names only where the notes hold the fifth.
        {{-1, 0, 2, 0, 1, 0}, {"C6", "A m7"}},
        {{-1, 3, 2, 0, 1, 0}, {"C Major"}},
        // Both kinds: A G Db Eb as Eb7b5 and A7b5, then as Eb7#11 and A7#11 lacking the fifth,
        // each kind in the same order of roots.
        {{-1, 0, 5, 6, 4, -1}, {"Eb7b5", "A7b5", "Eb7#11 (no 5th)", "A7#11 (no 5th)"}},
        // A triad without its fifth names nothing: C and E alone are not a chord.
        {{-1, 3, 2, -1, 1, -1}, {}},
        // Nor does a note set that misses more than the fifth (C, Bb: the 7th lacks its third).
        {{-1, 3, -1, 3, -1, -1}, {}},
    };
    for (const auto& c : cases) {
        const Voicing v = Fretted(c.frets);
        ChordObject chords(filer);
        RecordingChordListener window;
        chords.SetListener(&window);
        Apply(chords, v);
        std::string message;
        std::int16_t success = kFalse;
        chords.FindChord(message, success, ChordObject::Naming::AlsoWithoutFifth);
        SCOPED_TRACE(c.lines.empty() ? "nothing" : c.lines[0]);
        EXPECT_EQ(window.listLines, c.lines);
        ASSERT_EQ(chords.FoundChordRows(), static_cast<int>(c.lines.size()));
        if (c.lines.empty()) {
            EXPECT_EQ(message, kNotFound);
            EXPECT_EQ(success, kFalse);
            continue;
        }
        EXPECT_EQ(message, c.lines.size() > 1 ? kFoundMany : kFoundOne);
        EXPECT_EQ(success, kTrue);
        for (int r = 1; r <= chords.FoundChordRows(); ++r) {
            const std::string& line = c.lines[static_cast<std::size_t>(r - 1)];
            EXPECT_EQ(chords.FoundWithoutFifth(r), line.ends_with(" (no 5th)")) << line;
        }
        // The first row is the chord shown, with its fifth in the note table.
        EXPECT_EQ(chords.Root(), chords.FoundChord(1, 1));
        EXPECT_EQ(chords.Subscript, chords.FoundChord(1, 2));

        // The exact naming (the tuner's) is untouched: the same notes without those lines.
        ChordObject exact(filer);
        RecordingChordListener exactWindow;
        exact.SetListener(&exactWindow);
        Apply(exact, v);
        exact.FindChord(message, success);
        Strings exactLines;
        for (const auto& line : c.lines) {
            if (!line.ends_with(" (no 5th)")) exactLines.push_back(line);
        }
        EXPECT_EQ(exactWindow.listLines, exactLines);
        EXPECT_EQ(success, exactLines.empty() ? kFalse : kTrue);
    }
}

class FindChordFixture : public ::testing::Test {
  protected:
    ChordObject Load(const std::vector<std::string>& types) {
        filer.ReadChordTypeFile(test::WriteChordTypes(folder.path(), types));
        ChordObject chords(filer);
        return chords;
    }
    // Plays pitch classes on strings 1.. (note numbers in rising octaves), the rest unchosen.
    static void Play(ChordObject& chords, const std::vector<int>& notes) {
        for (int s = 1; s <= 6; ++s) {
            const bool played = s <= static_cast<int>(notes.size());
            chords.SetMute(s, played ? kStringPlayed : kStringNoNote);
            chords.SetNote(s, played ? static_cast<std::int16_t>(notes[s - 1]) : 0);
        }
    }
    test::TempDir folder;
    ChordFiler filer;
};

TEST_F(FindChordFixture, CEGWithOnlyAMajorTypeGivesOneRow) {
    ChordObject chords = Load({"Major,Major,145,1"});
    RecordingChordListener window;
    chords.SetListener(&window);
    Play(chords, {16, 20, 23, 28, 32});  // C E G C E
    std::string message;
    std::int16_t success = kFalse;
    chords.FindChord(message, success);
    EXPECT_EQ(chords.FoundChordRows(), 1);
    EXPECT_EQ(chords.FoundChord(1, 1), 4);
    EXPECT_EQ(chords.FoundChord(1, 2), 0);
    EXPECT_EQ(message, kFoundOne);
    EXPECT_EQ(window.listLines, (Strings{"C Major"}));
}

TEST_F(FindChordFixture, RootsFartherAboveTheBassComeFirst) {
    // E as root of C E G forms 0 3 8 (mask 265); G as root forms 0 5 9 (mask 545).
    ChordObject chords = Load({"Major,Major,145,1", "m#5,Minor#5,265,2", "6sus4,6Sus4,545,3"});
    RecordingChordListener window;
    chords.SetListener(&window);
    Play(chords, {16, 20, 23});  // bass C
    std::string message;
    std::int16_t success = kFalse;
    chords.FindChord(message, success);
    EXPECT_EQ(message, kFoundMany);
    EXPECT_EQ(window.listLines, (Strings{"G6sus4", "E m#5", "C Major"}));
    EXPECT_EQ(chords.Root(), 11);
    EXPECT_EQ(chords.Subscript, 2);

    Play(chords, {20, 23, 28, 32, 35});  // E G C E G: candidates E, G, C; C is tried first
    chords.FindChord(message, success);
    EXPECT_EQ(window.listLines, (Strings{"C Major", "G6sus4", "E m#5"}));
    EXPECT_EQ(chords.Root(), 4);
    EXPECT_EQ(chords.Subscript, 0);
}

TEST_F(FindChordFixture, SixRootsOfBothKindsFillMoreThanSixRows) {
    // The whole-tone set C D E F# G# Bb is the same chord from every note, and with a fifth
    // added it is another.
    ChordObject chords = Load({"wt,Whole,1365,1", "wt5,Whole5,1493,2"});
    RecordingChordListener window;
    chords.SetListener(&window);
    Play(chords, {16, 18, 20, 22, 24, 26});
    std::string message;
    std::int16_t success = kFalse;
    chords.FindChord(message, success, ChordObject::Naming::AlsoWithoutFifth);
    ASSERT_EQ(chords.FoundChordRows(), 12);
    EXPECT_EQ(window.listLines, (Strings{"Bb wt", "Ab wt", "F# wt", "E wt", "D wt", "C wt",
                                         "Bb wt5 (no 5th)", "Ab wt5 (no 5th)", "F# wt5 (no 5th)",
                                         "E wt5 (no 5th)", "D wt5 (no 5th)", "C wt5 (no 5th)"}));
    chords.SetFromList(11);
    EXPECT_EQ(chords.Root(), 4);
    EXPECT_EQ(chords.Subscript, 1);
    EXPECT_THROW(chords.FoundChord(13, 1), std::out_of_range);
}

TEST_F(FindChordFixture, NoMatchEmptiesTheListAndKeepsTheShownChord) {
    ChordObject chords = Load({"Major,Major,145,1"});
    RecordingChordListener window;
    chords.SetListener(&window);
    chords.SetRoot(6);
    chords.Subscript = 0;
    chords.SetNotes();
    window.calls.clear();

    struct Case {
        const char* what;
        std::vector<int> notes;
    };
    const Case cases[] = {{"C D E", {16, 18, 20}}, {"nothing played", {}}};
    for (const Case& c : cases) {
        Play(chords, c.notes);
        std::string message = "stale";
        std::int16_t success = kTrue;
        chords.FindChord(message, success);
        EXPECT_EQ(message, kNotFound) << c.what;
        EXPECT_EQ(success, kFalse) << c.what;
        EXPECT_EQ(chords.FoundChordRows(), 0) << c.what;
        EXPECT_EQ(chords.Root(), 6) << c.what;
        EXPECT_EQ(chords.RelativeNote(2), 10) << c.what << ": the shown chord stays";
    }
    EXPECT_EQ(window.calls, (Strings{"list clear", "list clear"}));

    // Every string muted or unchosen, each holding a C major note, names nothing either.
    for (int s = 1; s <= 6; ++s) {
        chords.SetNote(s, static_cast<std::int16_t>(16 + 4 * (s % 3)));
        chords.SetMute(s, s % 2 ? kStringMuted : kStringNoNote);
    }
    std::string message;
    std::int16_t success = kTrue;
    chords.FindChord(message, success);
    EXPECT_EQ(message, kNotFound);
}

TEST_F(FindChordFixture, ShortNamesStartingWithALetterStandApartFromTheRoot) {
    // Each line is decided by its own short name; all are C-rooted triads of distinct masks.
    ChordObject chords = Load({"7,A,145,1", "+,B,273,2", "sus4,C,161,3", "Major,D,137,4",
                               "#5x,E,265,5", ":odd,F,133,6", "9th,G,657,7", "ébène,H,545,8"});
    RecordingChordListener window;
    chords.SetListener(&window);
    struct Case {
        std::vector<int> notes;
        std::string line;
    };
    const Case cases[] = {
        {{16, 20, 23}, "C7"},       {{16, 20, 24}, "C+"},      {{16, 21, 23}, "C sus4"},
        {{16, 19, 23}, "C Major"},  {{16, 19, 24}, "C#5x"},    {{16, 18, 23}, "C :odd"},
        {{16, 20, 23, 25}, "C9th"}, {{16, 21, 25}, "C ébène"},
    };
    for (const Case& c : cases) {
        Play(chords, c.notes);
        std::string message;
        std::int16_t success = kFalse;
        chords.FindChord(message, success);
        ASSERT_FALSE(window.listLines.empty()) << c.line;
        EXPECT_EQ(window.listLines.back(), c.line);
    }
}

TEST_F(FindChordFixture, DoubledPitchClassesCountOnceAndStringOrderOnlyPicksTheBass) {
    ChordObject chords = Load({"Major,Major,145,1"});
    Play(chords, {23, 11, 35, 16, 28, 20});  // G G G C C E: bass G, names C Major
    std::string message;
    std::int16_t success = kFalse;
    chords.FindChord(message, success);
    EXPECT_EQ(chords.FoundChordRows(), 1);
    EXPECT_EQ(chords.Root(), 4);
}

class Completeness : public ::testing::Test {
  protected:
    void SetUp() override {
        filer.ReadChordTypeFile(test::ShippedChordTypes());
        chords = std::make_unique<ChordObject>(filer);
        chords->SetRoot(4);
        chords->Subscript = 0;  // C Major: degrees 1, 5, 8
        chords->SetNotes();
    }
    // Degrees by user string number 1..6 (1 the highest string, index 6).
    void Design(const std::array<int, 6>& byUserString) {
        for (int u = 1; u <= 6; ++u) {
            chords->SetInterval(7 - u, static_cast<std::int16_t>(byUserString[u - 1]));
        }
    }
    ChordFiler filer;
    std::unique_ptr<ChordObject> chords;
};

TEST_F(Completeness, ListsTheStringsOfEachDegreeAndFlagsAMissingOne) {
    struct Case {
        const char* what;
        std::array<int, 6> degrees;  // user strings 1..6
        std::string message;
        std::int16_t success;
    };
    const Case cases[] = {
        {"complete",
         {1, 5, 8, 1, 8, 0},
         "Root on string 1,4,  3rd on string 2,  5th on string 3,5.  ",
         kTrue},
        {"no third", {1, 0, 8, 1, 8, 0}, "Root on string 1,4,    5th on string 3,5.  ", kFalse},
        {"no fifth", {1, 5, 0, 1, 0, 0}, "Root on string 1,4,  3rd on string 2.  ", kFalse},
        {"root only on string 6",
         {0, 5, 8, 0, 0, 1},
         "Root on string 6,  3rd on string 2,  5th on string 3.  ",
         kTrue},
        {"nothing", {0, 0, 0, 0, 0, 0}, "", kFalse},
    };
    for (const Case& c : cases) {
        Design(c.degrees);
        std::string message;
        std::int16_t success = kTrue;
        chords->ChordCompleteness(message, 1, success);
        EXPECT_EQ(message, c.message) << c.what;
        EXPECT_EQ(success, c.success) << c.what;
    }
}

TEST_F(Completeness, StartsAtTheGivenDegreeAndKeepsWhatTheMessageHeld) {
    Design({1, 5, 8, 1, 8, 0});
    std::string message = "Notes: ";
    std::int16_t success = kTrue;
    chords->ChordCompleteness(message, 2, success);
    EXPECT_EQ(message, "Notes: 3rd on string 2,  5th on string 3,5.  ");
    EXPECT_EQ(success, kTrue);
}

}  // namespace
}  // namespace tonevane
