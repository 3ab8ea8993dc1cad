// The chord-type file: reading, malformed lines, the check, the menus and the chord selector
// outline built from it; and the tuning presets.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>

#include "music/ChordFiler.h"
#include "music/ChordTypeLists.h"
#include "music/MusicTestSupport.h"
#include "music/TuningPresets.h"
#include "support/TestHome.h"

namespace tonevane {
namespace {

using Strings = std::vector<std::string>;

// Runs the chord-type file through its reader, its checker and the menus and outline built from
// it, then tries the tuning presets. The reader is lenient: a bad line keeps its index with zeros
// for what could not be read, and a missing file gives no types. CheckChordTypeFile is the strict
// side and returns one text line per fault, which is tested by making a single edit in a copy of
// the shipped file. Type indexes tie the parts together, since group counts, menu items and
// outline entries lead back to them.
std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// The unnamed stream closes at the end of the statement, so the text is on disk before the check
// reads it. Binary mode here and in ReadAll leaves line endings alone, so a copy differs from the
// shipped file by its edit and nothing else.
void WriteAll(const std::filesystem::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

TEST(ChordTypes, TheShippedFileHoldsTheFourGroupsWithTheirNames) {
    ChordFiler filer;
    filer.ReadChordTypeFile(test::ShippedChordTypes());
    // The groups lie one after another, which fixes where each starts: major at 0, minor at 21,
    // augmented at 30 and diminished at 40; 21 + 9 + 10 + 1 = 41.
    EXPECT_EQ(filer.NumberChordTypes, 41);
    EXPECT_EQ(filer.NumberMajor, 21);
    EXPECT_EQ(filer.NumberMinor, 9);
    EXPECT_EQ(filer.NumberAugmented, 10);
    EXPECT_EQ(filer.NumberDiminished, 1);
    struct Type {
        int index;
        const char *shortName, *longName;
        int mask;
    };
    // Bit 0 of a mask is the root and each higher bit one semitone more. Minor7 is 1161 = 1 + 8 +
    // 128 + 1024, the semitones 0, 3, 7 and 10.
    const Type types[] = {{0, "Major", "Major", 145},
                          {1, "7", "7th", 1169},
                          {21, "m", "Minor", 137},
                          {22, "m7", "Minor7", 1161},
                          {30, "+", "Aug", 273},
                          {39, "+add#9", "AugAdd#9", 281},
                          {40, "dim7", "Dim7", 1 + 8 + 64 + 512}};
    for (const Type& t : types) {
        EXPECT_EQ(filer.ShortName(t.index), t.shortName);
        EXPECT_EQ(filer.LongName(t.index), t.longName);
        EXPECT_EQ(filer.ChordClassInteger(1, t.index), t.mask) << t.shortName;
        // Field 2 is the chord-book record; records count from 1, so in the shipped file it is the
        // index plus 1.
        EXPECT_EQ(filer.ChordClassInteger(2, t.index), t.index + 1) << t.shortName;
    }
    EXPECT_EQ(filer.Notes(1), "A");
    EXPECT_EQ(filer.Notes(5), "C#");
    EXPECT_EQ(filer.Notes(12), "Ab");
    EXPECT_EQ(filer.IntervalName(1), "Root");
    EXPECT_EQ(filer.IntervalName(5), "3rd");
    EXPECT_EQ(filer.IntervalName(8), "5th");
    EXPECT_EQ(filer.IntervalName(11), "b7");
    EXPECT_EQ(filer.IntervalName(12), "7th");
    // 20 lies beyond the twelve intervals of one octave and still needs a name.
    EXPECT_FALSE(filer.IntervalName(20).empty());
    EXPECT_EQ(CheckChordTypeFile(test::ShippedChordTypes()), Strings{});
}

TEST(ChordTypes, TypeLinesSplitAtTheFirstThreeCommas) {
    struct Case {
        std::string value;
        std::string shortName, longName;
        int mask, record;
        bool sound;
    };
    // Fields are trimmed and each number is judged by itself: "14S" gives mask 0 while record 3
    // survives. Too few commas is harsher, since "A,B,145" loses its readable mask as well.
    // Further commas stay in the fourth field, so "7,extra" is not a number and the record becomes
    // 0.
    const Case cases[] = {
        {"  X , Y ,1169,5", "X", "Y", 1169, 5, true},
        {"a,b, 145 ,  7 ", "a", "b", 145, 7, true},
        {"a,b,145,7,extra", "a", "b", 145, 0, false},  // the rest after the third comma
        {"A,B,145", "A", "B", 0, 0, false},
        {"A", "A", "", 0, 0, false},
        {"", "", "", 0, 0, false},
        {"A,B,14S,3", "A", "B", 0, 3, false},
        {"A,B,145,x", "A", "B", 145, 0, false},
        {"A,B,99999,1", "A", "B", 0, 1, false},
        {"A,B,,1", "A", "B", 0, 1, false},
    };
    for (const Case& c : cases) {
        const ParsedChordType parsed = ParseChordTypeLine(c.value);
        EXPECT_EQ(parsed.Type.ShortName, c.shortName) << c.value;
        EXPECT_EQ(parsed.Type.LongName, c.longName) << c.value;
        EXPECT_EQ(parsed.Type.Mask, c.mask) << c.value;
        EXPECT_EQ(parsed.Type.Record, c.record) << c.value;
        // A refused number reads as 0, so Faults is what tells that the line was bad.
        EXPECT_EQ(parsed.Faults.empty(), c.sound) << c.value;
    }
}

TEST(ChordTypes, AMalformedLineKeepsItsPlaceAndTheOthersStillRead) {
    test::TempDir folder;
    ChordFiler filer;
    filer.ReadChordTypeFile(test::WriteChordTypes(
        folder.path(), {"Major,Major,145,1", "broken", "m,Minor,13x,3", "7,7th,1169,4"}));
    // Dropping "broken" would move "m" to index 1 and "7" to index 2, and each later index would
    // name a different type.
    ASSERT_EQ(filer.NumberChordTypes, 4);
    EXPECT_EQ(filer.ChordClassInteger(1, 1), 0);
    EXPECT_EQ(filer.ShortName(2), "m");
    EXPECT_EQ(filer.ChordClassInteger(1, 2), 0);
    EXPECT_EQ(filer.ShortName(3), "7");
    EXPECT_EQ(filer.ChordClassInteger(1, 3), 1169);
}

TEST(ChordTypes, AMissingFileReadsAsNoTypes) {
    test::TempDir folder;
    ChordFiler filer;
    filer.ReadChordTypeFile((folder.path() / "Chords.INI").string());
    EXPECT_EQ(filer.NumberChordTypes, 0);
    EXPECT_TRUE(filer.Types().empty());
    // The note names come from the [Notes] section of the same file, so they are blank too.
    EXPECT_EQ(filer.Notes(4), "");
    const auto outline = ChordSelectorOutline(filer);
    // Without types the outline still holds one blank item, marked -1 because that is no type
    // index.
    ASSERT_EQ(outline.size(), 1u);
    EXPECT_EQ(outline[0].ItemData, -1);
    EXPECT_EQ(outline[0].Text, "");
    EXPECT_EQ(CheckChordTypeFile((folder.path() / "Chords.INI").string()),
              Strings{"Chords.INI: the file is missing"});
}

// Whether line holds the pieces of pattern (split at "...") in their order.
bool HasPiecesInOrder(const std::string& line, const std::string& pattern) {
    // `at` is where the search in the line goes on, `from` where the next piece of the pattern
    // begins.
    std::size_t at = 0, from = 0;
    while (true) {
        const std::size_t gap = pattern.find("...", from);
        // For the last piece the length is npos, which makes substr run to the end of the pattern.
        const std::string piece = pattern.substr(from, gap == std::string::npos ? gap : gap - from);
        // The leftmost match is enough, as it leaves the most room for the pieces that follow.
        at = line.find(piece, at);
        if (at == std::string::npos) return false;
        // Stepping over the match keeps two pieces from sharing characters of the line.
        at += piece.size();
        if (gap == std::string::npos) return true;
        from = gap + 3;
    }
}

// Each broken copy of the shipped file must be reported by a line matching `fault`.
TEST(ChordTypes, TheCheckReportsEachFaultOfABrokenCopy) {
    const std::string shipped = ReadAll(test::ShippedChordTypes());
    struct Case {
        const char* what;
        std::string from, to;  // replace the first `from` with `to`
        std::string fault;     // one reported line holds these pieces, in order ("..." between)
    };
    // The masks are chosen to break one rule each: 1168 is 1169 without bit 0, 255 sets the eight
    // lowest bits, 4241 = 4096 + 145 sets bit 12 just past the octave, and 145 already belongs to
    // key 0.
    const Case cases[] = {
        {"too few commas", "1=7,7th,1169,2", "1=7,7th 1169 2", "key 1: ...fewer than four"},
        {"mask not a number", "1=7,7th,1169,2", "1=7,7th,11x9,2",
         "key 1: the interval mask ...not a number"},
        {"record not a number", "1=7,7th,1169,2", "1=7,7th,1169,two",
         "key 1: the chord-book record"},
        {"no root bit", "1=7,7th,1169,2", "1=7,7th,1168,2", "key 1: the mask 1168 lacks the root"},
        {"eight notes", "1=7,7th,1169,2", "1=7,7th,255,2", "key 1: the mask 255 has more than 7"},
        {"beyond the octave", "1=7,7th,1169,2", "1=7,7th,4241,2", "key 1: the mask 4241 has bits"},
        {"duplicate mask", "1=7,7th,1169,2", "1=7,7th,145,2",
         "key 1: the mask 145 is the same as that of key 0"},
        {"long name too long", "1=7,7th,1169,2", "1=7,Seventh7th,1169,2",
         "key 1: the long name \"Seventh7th\" is longer"},
        {"short name empty", "1=7,7th,1169,2", "1= ,7th,1169,2", "key 1: the short name is empty"},
        {"too many major", "NumMajor=21", "NumMajor=22", "NumMajor is 22, the menus need 4 to 21"},
        {"total disagrees", "Total=41", "Total=40", "Total is 40 but the groups"},
        {"key missing", "1=7,7th,1169,2", "one=7,7th,1169,2", "key 1: missing"},
        {"count not a number", "Total=41", "Total=4l", "Total: \"4l\" is not a number"},
        {"note name missing", "5=C#", "5=", "[Notes] 5 is missing"},
    };
    for (const Case& c : cases) {
        test::TempDir folder;
        std::string text = shipped;
        const auto at = text.find(c.from);
        // Were the text absent from the shipped file, replace would throw at npos; stopping here
        // names the case instead.
        ASSERT_NE(at, std::string::npos) << c.what;
        text.replace(at, c.from.size(), c.to);
        const auto path = folder.path() / "Chords.INI";
        WriteAll(path, text);
        const Strings faults = CheckChordTypeFile(path.string());
        // One edit can upset several rules: NumMajor=22 also makes the groups add up to 42 against
        // a Total of 41. One matching line is therefore enough, and others may stand beside it.
        bool matched = false;
        for (const std::string& line : faults) {
            // A reverse search limited to position 0 can match at the start alone, so this tests
            // for the prefix.
            EXPECT_EQ(line.rfind("Chords.INI: ", 0), 0u) << line;
            if (HasPiecesInOrder(line, c.fault)) matched = true;
        }
        std::string all;
        for (const std::string& line : faults) all += "\n  " + line;
        EXPECT_TRUE(matched) << c.what << ": reported" << all;
    }
}

TEST(ChordTypeLists, TheOutlineFoldsTheLessCommonTypesOfEachGroup) {
    ChordFiler filer;
    filer.ReadChordTypeFile(test::ShippedChordTypes());
    const auto outline = ChordSelectorOutline(filer);
    // This check is fatal because the loop below uses the outline's index on `expected`, which has
    // 41 entries.
    ASSERT_EQ(outline.size(), 41u);

    std::vector<std::pair<int, int>> expected;  // indent, type
    // An item at indent 2 folds under the indent 1 item before it. Types 4 to 20 thus come
    // straight after Major and ahead of 1 to 3, so the outline does not follow the type indexes.
    expected.emplace_back(1, 0);
    for (int t = 4; t <= 20; ++t) expected.emplace_back(2, t);
    for (int t = 1; t <= 3; ++t) expected.emplace_back(1, t);
    expected.emplace_back(1, 21);
    for (int t = 23; t <= 29; ++t) expected.emplace_back(2, t);
    expected.emplace_back(1, 22);
    expected.emplace_back(1, 30);
    for (int t = 31; t <= 39; ++t) expected.emplace_back(2, t);
    expected.emplace_back(1, 40);

    std::map<int, int> seen;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        EXPECT_EQ(outline[i].Indent, expected[i].first) << "item " << i;
        EXPECT_EQ(outline[i].ItemData, expected[i].second) << "item " << i;
        EXPECT_EQ(outline[i].Text, filer.ShortName(outline[i].ItemData)) << "item " << i;
        ++seen[outline[i].ItemData];
    }
    // 41 items with 41 different types leave no room for a repeat.
    EXPECT_EQ(seen.size(), 41u) << "every type is reachable exactly once";
}

TEST(ChordTypeLists, EveryTypeIsOnExactlyOneMenuItem) {
    ChordFiler filer;
    filer.ReadChordTypeFile(test::ShippedChordTypes());
    EXPECT_EQ(ChordMenuCaptions(filer, ChordMenu::Major).size(), 21u);
    EXPECT_EQ(ChordMenuCaptions(filer, ChordMenu::Minor).size(), 9u);
    EXPECT_EQ(ChordMenuCaptions(filer, ChordMenu::Augmented).size(), 10u);
    // The diminished group has a single type and no captions of its own, yet item 0 of that menu
    // still has to lead to type 40.
    EXPECT_TRUE(ChordMenuCaptions(filer, ChordMenu::Diminished).empty());
    EXPECT_EQ(ChordMenuCaptions(filer, ChordMenu::Minor)[2], "m6");

    std::map<int, int> reached;
    for (ChordMenu menu : {ChordMenu::Major, ChordMenu::Minor, ChordMenu::Augmented}) {
        const Strings captions = ChordMenuCaptions(filer, menu);
        for (int i = 0; i < static_cast<int>(captions.size()); ++i) {
            const int type = ChordTypeOfMenuItem(filer, menu, i);
            EXPECT_EQ(filer.ShortName(type), captions[static_cast<std::size_t>(i)]);
            ++reached[type];
        }
    }
    ++reached[ChordTypeOfMenuItem(filer, ChordMenu::Diminished, 0)];
    EXPECT_EQ(ChordTypeOfMenuItem(filer, ChordMenu::Diminished, 0), 40);
    // Items count from 0 within their group, so minor item 2 is 21 + 2 = 23, the "m6" above.
    EXPECT_EQ(ChordTypeOfMenuItem(filer, ChordMenu::Minor, 2), 23);
    EXPECT_EQ(reached.size(), 41u);
    for (const auto& [type, count] : reached) EXPECT_EQ(count, 1) << "type " << type;
}

TEST(TuningPresets, TheListAndItsNotes) {
    EXPECT_EQ(TuningTypeList(), (Strings{"Standard", "Custom", "'G'", "'D'", "Dropped 'D'",
                                         "'D' modal", "'C'", "'A'", "'D' minor"}));
    for (const TuningPreset& p : TuningPresets()) {
        if (!p.SetsNotes) continue;
        // A preset counts its strings from 0, so entry 5 is string 6; an OpenStringTable has
        // string 1 at place 1.
        EXPECT_LE(p.OpenStrings[5], 32) << p.ListText;
        EXPECT_GE(p.OpenStrings[0], 4) << p.ListText;
    }
    EXPECT_EQ(FindTuningPreset("Dropped 'D'"), 4);
    // Case and quotes do not count in the search, and -1 means that no preset has the name.
    EXPECT_EQ(FindTuningPreset("dropped d"), 4);
    EXPECT_EQ(FindTuningPreset("D"), 3);
    EXPECT_EQ(FindTuningPreset("Lute"), -1);
}

TEST(TuningPresets, FillPresetTuningSetsTheNotesAndRecordsTheChoice) {
    OpenStringTable open = StandardOpenStrings();
    OpenStringTable saved{};
    // Places 1 to 6 hold the strings and place 7 the position of the chosen preset, 0 being
    // Standard.
    EXPECT_EQ(open, (OpenStringTable{0, 8, 13, 18, 23, 27, 32, 0}));

    FillPresetTuning(4, open, saved);  // Dropped 'D' lowers string 1 only
    EXPECT_EQ(open, (OpenStringTable{0, 6, 13, 18, 23, 27, 32, 4}));
    EXPECT_EQ(saved, open);

    open = StandardOpenStrings();
    FillPresetTuning(kCustomTuning, open, saved);  // keeps the notes in force
    EXPECT_EQ(open, (OpenStringTable{0, 8, 13, 18, 23, 27, 32, 1}));
    EXPECT_EQ(saved, open);

    // A note that differs from the standard 18 would show if the next call quietly went back to
    // the standard tuning.
    open[3] = 17;                       // a peg turned
    FillPresetTuning(42, open, saved);  // an unknown position changes no note either
    EXPECT_EQ(open, (OpenStringTable{0, 8, 13, 17, 23, 27, 32, 42}));
    EXPECT_EQ(saved, open);

    // Preset 'A' gives E A C# E A E. Against the notes in force, string 4 drops from 23 to 20 and
    // string 5 from 27 to 25, and place 7 changes from 42 to 7.
    FillPresetTuning(7, open, saved);
    EXPECT_EQ(open, (OpenStringTable{0, 8, 13, 17, 20, 25, 32, 7}));
}

}  // namespace
}  // namespace tonevane
