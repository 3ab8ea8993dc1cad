/*
 * Checks the way of a strum from its file section to the timed elements that are played, and back
 * to a file when it is saved. The strummer is given a file, section, list position and attack and
 * reads the strum into a pick store; the store keeps several strums one after another and tells
 * the sequencer's cells which one to play. A pick's delay is stored as zero or more and a riff's
 * interval as a negative number, and many checks rest on that sign. The outline holds titles and
 * attacks and settles which file a list position belongs to.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <numeric>

#include "FakeStrumHost.h"
#include "StrumFixtures.h"
#include "base/PrivateProfile.h"
#include "strums/PickSequenceClass.h"
#include "strums/StrumFile.h"
#include "strums/StrumFileCheck.h"
#include "strums/StrumOutline.h"
#include "strums/StrummerClass.h"
#include "support/TestHome.h"

namespace tonevane {
namespace {

namespace fs = std::filesystem;

// The elements of the current strum as "string:delay" texts, intervals marked "I".
std::vector<std::string> Elements(const PickSequenceClass& picks) {
    std::vector<std::string> out;
    // CurrentLimit is the index of the last element, not a count, hence the inclusive loop.
    for (int e = 0; e <= picks.CurrentLimit; ++e) {
        char buffer[64];
        // Four significant digits show -547 in full and keep tiny rounding differences out of the
        // compared text.
        std::snprintf(buffer, sizeof buffer, "%s%d:%.4g", picks.Delay(e) < 0 ? "I" : "",
                      picks.Strings(e), picks.Delay(e));
        out.push_back(buffer);
    }
    return out;
}

// Milliseconds from the start of the strum to its end: every element's wait.
double Period(const PickSequenceClass& picks) {
    double total = 0;
    // Intervals are negative, so their size is added; a plain sum would take them off the total.
    for (int e = 0; e <= picks.CurrentLimit; ++e) total += std::abs(picks.Delay(e));
    return total;
}

// Reads section 0 of a file at an attack into a fresh pick store at tempo factor 1.
struct Reader {
    PickSequenceClass picks;
    StrummerClass strummer;
    StrumOutline outline;
    FreeCellPlacement cell;

    // `position` is the list position under which the store files the strum; the section read is 0
    // whatever it is. The settings must be made before ReadCurrentStrum, which gets them from the
    // strummer and not as arguments.
    void Read(const fs::path& file, int attack, int position = 0) {
        strummer.Filename = file.string();
        strummer.StrumNumber = 0;
        strummer.ListIndex = position;
        strummer.StrumAttack = attack;
        strummer.ReadCurrentStrum(picks, cell, outline);
    }
};

TEST(StrumFile, LeadingRestAndTwoRiffsReadAsElements) {
    Reader r;
    r.Read(test::Fixture("strums/REST_THEN_STRUM.INI"), 64);
    // Riff 1 is a rest: its interval is element 0. Riff 2: picks at attack 64 take half their
    // file delays, and its interval waits what the picks left of 576 units, plus 1.
    EXPECT_EQ(Elements(r.picks),
              (std::vector<std::string>{"I1:-193", "1:0", "3:10", "6:20", "I1:-547"}));
    // The picks wait 0 + 10 + 20 = 30, so the last interval is 576 - 30 + 1 = 547; the rest before
    // them is 192 + 1 = 193.
    EXPECT_EQ(r.picks.CurrentLimit, 4);
    EXPECT_DOUBLE_EQ(r.picks.Volume(1), 1.0);
    EXPECT_DOUBLE_EQ(r.picks.Volume(2), 0.5);
    EXPECT_DOUBLE_EQ(r.picks.Volume(3), 0.0);
    EXPECT_EQ(r.strummer.MaxBar, 2);
    EXPECT_DOUBLE_EQ(r.strummer.BarInterval(1), 192);
    // Bar positions add up from the start of the strum, 192 + 576 = 768, and a bar past MaxBar
    // gives 0.
    EXPECT_DOUBLE_EQ(r.strummer.BarInterval(2), 768);
    EXPECT_DOUBLE_EQ(r.strummer.BarInterval(3), 0);
    // Cell 0 plays the strum just read.
    EXPECT_EQ(r.cell.CellStrumChoice, 0);
    EXPECT_EQ(r.cell.CellLimit, 4);
}

TEST(StrumFile, MissingFileOrSectionReadsAsAnEmptyStrum) {
    Reader r;
    r.Read("/nonexistent/STRUM.INI", 64);
    EXPECT_EQ(r.picks.CurrentLimit, 0);
    EXPECT_TRUE(r.picks.Delay(0) < 0) << "an empty strum is one interval, nothing sounds";
    EXPECT_EQ(r.strummer.MaxBar, 0);
}

// Field i starts at character i * (width + 1), the 1 being the comma: field 2 at width 3 starts at
// character 8, which is the 999 of the second case. Blanks around a number do not matter, and text
// that is no number or a field past the end gives 0.
TEST(StrumFile, ValuesReadByFixedFieldPosition) {
    struct Case {
        std::string value;
        int i, width;
        double expected;
    } cases[] = {
        {"1,2,3,", 2, 1, 3},      {"10 ,0  ,999,", 2, 3, 999}, {"10 ,0  ,999,", 1, 3, 0},
        {"1 ,.5,0 ,", 1, 2, 0.5}, {"1 ,.5,", 5, 2, 0},         {" 12", 0, 3, 12},
        {"x  ,7  ,", 0, 3, 0},    {"-3 ,", 0, 3, -3},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(FieldValue(c.value, c.i, c.width), c.expected)
            << "\"" << c.value << "\" field " << c.i;
    }
}

TEST(StrumFile, WrittenFormMatchesTheEditorsNewStrumAndReadsBack) {
    StrumRecord record;
    record.Title = "New one-bar strum";
    record.Indent = 2;
    record.Attack = 64;
    StrumRiff riff;
    for (int s = 1; s <= 6; ++s) {
        riff.Strings.push_back(s);
        riff.Delays.push_back(10);
        riff.Volumes.push_back(1);
    }
    riff.Interval = 768;
    record.Riffs.push_back(riff);

    const auto keys = FormatStrumRecord(record);
    std::string text;
    // Joined into one text, so the fixture must hold these keys next to each other and in this
    // order.
    for (const auto& [k, v] : keys) text += k + "=" + v + "\n";
    std::ifstream in(test::Fixture("strums/ONE_BAR.INI"));
    std::string fixture((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(fixture.find(text), std::string::npos) << text;

    test::TempDir dir;
    const std::string file = (dir.path() / "CUSTOM.INI").string();
    ASSERT_TRUE(WriteStrumRecord(file, 4, record));
    StrumRecord back = ReadStrumRecord(file, 4);
    // Strings was not set above. Read back it is the element count, six picks and one interval, so
    // the record is brought into line before the two are compared.
    record.Strings = 7;
    EXPECT_EQ(back, record);
}

TEST(StrumFile, SavingHoldsDelaysAndVolumesToWhatTheFieldsCarry) {
    StrumRecord record;
    record.Title = "Edges";
    StrumRiff riff;
    riff.Strings = {1, 2, 3};
    // Delays are held to 0..999 and rounded to whole numbers, volumes to 0..1 and one decimal:
    // 10.4 comes back as 10 and 0.46 as 0.5.
    riff.Delays = {1200, 10.4, -5};
    riff.Volumes = {1.7, 0.46, -1};
    riff.Interval = 1536;
    record.Riffs.push_back(riff);
    test::TempDir dir;
    const std::string file = (dir.path() / "C.INI").string();
    ASSERT_TRUE(WriteStrumRecord(file, 0, record));
    const StrumRecord back = ReadStrumRecord(file, 0);
    ASSERT_EQ(back.Riffs.size(), 1u);
    EXPECT_EQ(back.Riffs[0].Delays, (std::vector<double>{999, 10, 0}));
    EXPECT_EQ(back.Riffs[0].Volumes, (std::vector<double>{1, 0.5, 0}));
    // The 999 limit is for pick delays; an interval may be longer.
    EXPECT_DOUBLE_EQ(back.Riffs[0].Interval, 1536);
}

TEST(StrumFile, ARecordIsSavedWholeOrRefusedWithTheReason) {
    auto recordOf = [](const std::vector<int>& picksPerRiff) {
        StrumRecord record;
        record.Title = "Long riff";
        for (int picks : picksPerRiff) {
            StrumRiff riff;
            for (int i = 0; i < picks; ++i) {
                riff.Strings.push_back(1 + i % 6);
                riff.Delays.push_back(999);
                riff.Volumes.push_back(0.5);
            }
            record.Riffs.push_back(riff);
        }
        // Reading back fills Strings with the number of elements, so it is set here to let whole
        // records be compared.
        record.Strings = record.CountElements();
        return record;
    };
    test::TempDir dir;
    const std::string file = (dir.path() / "CUSTOM.INI").string();
    // The most picks a riff may have survive a save, their widest delays included.
    const StrumRecord longest = recordOf({static_cast<int>(kMostPicksInARiff), 2});
    ASSERT_TRUE(WriteStrumRecord(file, 3, longest));
    EXPECT_EQ(ReadStrumRecord(file, 3), longest);

    // One more is refused with a message, and the saved record stays as it was.
    std::string why;
    // The first riff is within the limit and the second is not, so the whole record must be
    // checked before anything is written; checking riff by riff while writing would leave half a
    // record in the section.
    EXPECT_FALSE(WriteStrumRecord(file, 3, recordOf({1, kMostPicksInARiff + 1}), &why));
    EXPECT_EQ(why,
              "Riff 2 of \"Long riff\" has 64 picks; a strum file holds at most 63 picks in a "
              "riff.");
    EXPECT_EQ(ReadStrumRecord(file, 3), longest);

    // A shorter record leaves none of the old riffs' keys behind.
    const StrumRecord shorter = recordOf({2});
    ASSERT_TRUE(WriteStrumRecord(file, 3, shorter));
    EXPECT_EQ(ReadStrumRecord(file, 3), shorter);
    const auto keys = GetPrivateProfileKeys("3", file);
    EXPECT_EQ(std::count(keys.begin(), keys.end(), "RiffStrings2"), 0);
    // An equal number of keys also rules out leftovers other than RiffStrings2.
    EXPECT_EQ(keys.size(), FormatStrumRecord(shorter).size());
}

TEST(StrumScaling, ABarLastsTheSameAtEveryAttackAndPickDelaysFollowIt) {
    // Read at tempo factor 1 and then slowed to tempo 20, as start-up does; and read at 20.
    Reader at64, at128, direct;
    // A pick waits its file delay * attack / 128 / tempo factor: 10 * 64 / 128 / 0.3125 = 16 ms,
    // and 32 ms at attack 128. The interval takes up the difference, which keeps the period the
    // same.
    at64.Read(test::Fixture("strums/ONE_BAR.INI"), 64);
    at64.picks.SetTempo(20 / 64.0);
    at128.Read(test::Fixture("strums/ONE_BAR.INI"), 128);
    at128.picks.SetTempo(20 / 64.0);
    direct.picks.SetTempo(20 / 64.0);
    direct.Read(test::Fixture("strums/ONE_BAR.INI"), 64);

    // 768 units at 20/64 are 2457.6 ms, plus the interval's 1.
    EXPECT_NEAR(Period(at64.picks), 2458.6, 1e-9);
    EXPECT_NEAR(Period(at128.picks), 2458.6, 1e-9);
    for (int e = 0; e < 6; ++e) {
        EXPECT_NEAR(at64.picks.Delay(e), 16, 1e-9);
        EXPECT_NEAR(at128.picks.Delay(e), 2 * at64.picks.Delay(e), 1e-9);
        EXPECT_NEAR(direct.picks.Delay(e), at64.picks.Delay(e), 1e-9);
    }
    // The interval's extra 1 must not be scaled with the tempo. At factor 1 the interval is 768 -
    // 30 + 1 = 739; dividing all of that by 0.3125 would give 2364.8, while the right size is
    // 2457.6 - 96 + 1 = 2362.6.
    EXPECT_NEAR(direct.picks.Delay(6), at64.picks.Delay(6), 1e-9)
        << "slowing a strum read earlier gives the strum read at the slow tempo";
    EXPECT_DOUBLE_EQ(at64.picks.Tempo(), 0.3125);
}

TEST(StrumScaling, TempoWhileSelectionIsAppliedChangesNothing) {
    Reader r;
    r.Read(test::Fixture("strums/ONE_BAR.INI"), 64);
    const auto before = r.picks.Store();
    // While StrumChange is set, SetTempo leaves both the factor and the stored delays as they are.
    r.picks.StrumChange = true;
    r.picks.SetTempo(0.5);
    EXPECT_EQ(r.picks.Store(), before);
    EXPECT_DOUBLE_EQ(r.picks.Tempo(), 1.0);
    r.picks.StrumChange = false;
    // The factor becomes 0.5 * 64 / 64 = 0.5, and the first pick waits 10 / 2 / 0.5 = 10 ms.
    r.picks.SetPracticeTempo(0.5, 64);
    EXPECT_DOUBLE_EQ(r.picks.Tempo(), 0.5) << "half-tempo practice at the fastest tempo";
    EXPECT_NEAR(r.picks.Delay(0), 10, 1e-9);
}

TEST(PickStore, StrumsAreReusedOrPlacedAfterTheLastOneInUse) {
    PickSequenceClass picks;
    StrumOutline outline;
    test::RecordingPlacement seq;
    seq.last = 3;  // a start-up table attaches its first strum to every cell
    // The numbers passed are the list position and the index of the strum's last element. An entry
    // holds the list position, the strum's first element in the store and whether it is in use.
    picks.SetSequence(0, 6, seq, outline);
    EXPECT_EQ(picks.Entries(), (std::vector<StrumEntry>{{0, 0, true}}));
    EXPECT_EQ(picks.Last, 6);
    ASSERT_EQ(seq.cells.size(), 4u);
    for (const auto& cell : seq.cells) EXPECT_EQ(cell.limit, 6);

    // A new strum goes after the strum in use, into a working slot that is not in use.
    seq.finish = 0;
    // Elements 0 to 6 are taken, so the new strum starts at 7 and ends at 7 + 9 = 16. With finish
    // at 0 the selection is cell 0 alone.
    picks.SetSequence(3, 9, seq, outline);
    EXPECT_EQ(picks.Entries(), (std::vector<StrumEntry>{{0, 0, true}, {3, 7, false}}));
    EXPECT_EQ(picks.CurrentPointer, 7);
    EXPECT_EQ(picks.Last, 16);
    EXPECT_EQ(seq.cells[0].strumChoice, 7);
    EXPECT_EQ(seq.cells[0].limit, 9);
    EXPECT_EQ(seq.cells[1].strumChoice, 0) << "only the selection gets the strum now";

    // Another new one overwrites the working slot, and its range shrinks with it.
    picks.SetSequence(5, 4, seq, outline);
    EXPECT_EQ(picks.Entries(), (std::vector<StrumEntry>{{0, 0, true}, {5, 7, false}}));
    EXPECT_EQ(picks.Last, 11);

    // A strum already in the table keeps its range.
    picks.SetSequence(0, 6, seq, outline);
    EXPECT_EQ(picks.CurrentPointer, 0);
    EXPECT_EQ(picks.CurrentStrum, 0);
    EXPECT_EQ(picks.Last, 11);
    EXPECT_FALSE(picks.NewStrum(0));
    // Position 5 is in the table, but in the working slot and not in use, and so it still counts
    // as new.
    EXPECT_TRUE(picks.NewStrum(5));
    // This lookup goes from a strum's first element to its entry index and gives 0 when no entry
    // starts there. SetListIndexFromArray goes from an entry index to the list position.
    EXPECT_EQ(picks.SetListIndexFromPointer(7), 1);
    EXPECT_EQ(picks.SetListIndexFromPointer(99), 0);
    EXPECT_EQ(picks.SetListIndexFromArray(1), 5);
}

TEST(PickStore, ListedInTheSequencerWhenMarkedForIt) {
    PickSequenceClass picks;
    StrumOutline outline;
    outline.AddItem("Down", 1, 64);
    outline.AddItem("Folk", 2, 48);
    outline.AddItem("Waltz", 1, 64);
    test::RecordingPlacement seq;
    seq.active = true;
    seq.start = 1;
    seq.finish = 2;
    seq.last = 4;
    seq.cells.resize(5);
    outline.SetListIndex(0);
    picks.SetSequence(0, 6, seq, outline);  // SaveStrum is true on a fresh table
    outline.SetListIndex(2);
    picks.SaveStrum = true;
    picks.SetSequence(2, 3, seq, outline);
    ASSERT_EQ(seq.list1.size(), 2u);
    EXPECT_EQ(seq.list1[1].text, "Waltz");
    EXPECT_EQ(seq.list1[1].data, 2);
    // Strum 0 fills elements 0 to 6, so Waltz starts at 7. Cells hold that start, while the list's
    // data holds the list position, 2.
    EXPECT_EQ(seq.cells[1].strumChoice, 7);
    EXPECT_EQ(seq.cells[2].strumChoice, 7);
    EXPECT_EQ(seq.cells[3].strumChoice, 0) << "cell 3 lies outside the selection 1..2";
    EXPECT_EQ(seq.current, 1);

    outline.SetListIndex(1);
    // Folk is selected but was not put in the store, so the refilled list leaves it out and the
    // outline's selection moves off it.
    picks.FillList(seq, outline);
    ASSERT_EQ(seq.list1.size(), 2u);
    EXPECT_EQ(seq.list1[0].text, "Down");
    EXPECT_EQ(seq.list1[1].text, "Waltz");
    EXPECT_EQ(outline.ListIndex(), 2) << "the selection stays on the last strum listed";
}

TEST(PickStore, AStrumInUseNeverGrowsIntoTheNextOne) {
    Reader r;
    r.Read(test::Fixture("strums/ONE_BAR.INI"), 64, 0);  // elements 0..6, in use
    r.strummer.Filename = test::Fixture("strums/PRESETS3.INI").string();
    r.strummer.StrumNumber = 1;
    r.strummer.ListIndex = 1;
    r.strummer.ReadCurrentStrum(r.picks, r.cell, r.outline);  // elements 7..9
    // Once marked, entry 1 is a strum in use and no longer a working slot that a later read may
    // replace.
    r.picks.MarkInUse(1, true);
    const std::vector<StrumPick> second(r.picks.Store().begin() + 7, r.picks.Store().begin() + 10);

    // Strum 0's file now holds a longer strum (as if changed on disk): its re-read is cut to
    // its own range.
    r.strummer.StrumNumber = 2;
    r.strummer.ListIndex = 0;
    r.strummer.ReadCurrentStrum(r.picks, r.cell, r.outline);
    EXPECT_EQ(r.picks.CurrentPointer, 0);
    EXPECT_EQ(r.picks.CurrentLimit, 6);
    EXPECT_EQ(std::vector<StrumPick>(r.picks.Store().begin() + 7, r.picks.Store().begin() + 10),
              second);
}

class StrumOutlineFiles : public ::testing::Test {
  protected:
    void SetUp() override { test::InstallPresetAndCustomStrums(home); }
    test::TestHome home;
};

TEST_F(StrumOutlineFiles, PresetsThenCustomStrumsAndTheFileOfEachPosition) {
    StrumOutline outline;
    StrumListClass::FillStrumTypeList(outline);
    EXPECT_EQ(outline.PresetStrumCount, 3);
    EXPECT_EQ(outline.CustomStrumCount, 2);
    ASSERT_EQ(outline.ListCount(), 5);
    EXPECT_EQ(outline.List(1), "Beta");
    EXPECT_EQ(outline.Indent(1), 2);
    EXPECT_EQ(outline.ItemData(1), 32);
    EXPECT_EQ(outline.List(4), "Mine two");
    EXPECT_EQ(outline.ItemData(4), 96);

    StrummerClass strummer;
    struct Case {
        int position;
        std::string file;
        int section;
    } cases[] = {{0, "STRUM.INI", 0},
                 {2, "STRUM.INI", 2},
                 {3, "CUSTOM.INI", 0},
                 {4, "CUSTOM.INI", 1},
                 {16383, "CUSTOM.INI", 16383}};
    for (const auto& c : cases) {
        // A custom position has the preset count taken off, so position 4 gives section 4 - 3 = 1.
        // Position 16383 is not shifted: it stays section 16383 of the custom file.
        strummer.DecideFile(c.position, outline);
        EXPECT_EQ(fs::path(strummer.Filename).filename(), c.file) << c.position;
        EXPECT_EQ(strummer.StrumNumber, c.section) << c.position;
        EXPECT_EQ(strummer.ListIndex, c.position);
    }
}

TEST(StrumOutlineMissing, NoFilesGiveAnEmptyOutline) {
    StrumOutline outline;
    StrumListClass::FillStrumTypeList(outline, "/nonexistent/STRUM.INI", "/nonexistent/C.INI");
    EXPECT_EQ(outline.ListCount(), 0);
    EXPECT_EQ(outline.PresetStrumCount, 0);
}

TEST(StrumCheck, ShippedStrumFilesAreSound) {
    // No fixtures are installed here, so the home still has the shipped files.
    test::TestHome home;
    const auto preset = CheckStrumFile(home.file("STRUM.INI").string());
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(preset.empty()) << preset.front();
    EXPECT_GE(ReadStrumCount(home.file("STRUM.INI").string()), 16);
    const auto custom = CheckStrumFile(home.file("CUSTOM.INI").string());
    EXPECT_TRUE(custom.empty()) << custom.front();
    EXPECT_EQ(ReadStrumCount(home.file("CUSTOM.INI").string()), 0);

    // Every preset reads into the pick store with its riffs closed by intervals and no pick
    // outlasting its riff at the attack it ships with.
    StrumOutline outline;
    StrumListClass::FillStrumTypeList(outline);
    EXPECT_EQ(outline.Indent(0), 1);
    for (int p = 0; p < outline.PresetStrumCount; ++p) {
        Reader r;
        r.strummer.DecideFile(p, outline);
        r.strummer.StrumAttack = static_cast<int>(outline.ItemData(p));
        r.strummer.ReadCurrentStrum(r.picks, r.cell, outline);
        EXPECT_TRUE(r.picks.Delay(r.picks.CurrentLimit) < 0) << outline.List(p);
        // At tempo factor 1 a riff's interval adds 1 to its length, so the period is the last
        // bar's position plus one for each riff: two riffs ending at 768 last 770.
        const double expected = r.strummer.BarInterval(r.strummer.MaxBar) + r.strummer.MaxBar;
        EXPECT_NEAR(Period(r.picks), expected, 1e-9) << outline.List(p);
    }
}

TEST(StrumCheck, ReportsEachFaultOfABrokenFile) {
    const auto problems = CheckStrumFile(test::Fixture("strums/BROKEN.INI").string());
    std::string all;
    // Joined and then searched, so the order of the problems and any further ones do not matter;
    // the expected texts just have to be there.
    for (const auto& p : problems) all += p + "\n";
    for (const char* expected :
         {"BROKEN.INI [0] Indent: must be 1", "BROKEN.INI [0] Attack: 200 is outside 1..128",
          "BROKEN.INI [0] S0: holds fewer than the riff's 3 picks",
          "BROKEN.INI [0] S0: string \"7\" is not 1..6 (pick 2)",
          "BROKEN.INI [0] D0: delay \"5.5\" is not a whole number 0..999 (pick 2)",
          "BROKEN.INI [0] V0: volume \"2\" is not 0..1 (pick 2)",
          "BROKEN.INI [0] Strings: 9 but the riffs hold 4 elements",
          "BROKEN.INI [1] D1: the riff's interval is missing"}) {
        EXPECT_NE(all.find(expected), std::string::npos) << expected << "\nin:\n" << all;
    }
    // A missing file is itself one problem; an empty result would pass it off as sound.
    EXPECT_EQ(CheckStrumFile("/nonexistent/STRUM.INI").size(), 1u);
}

}  // namespace
}  // namespace tonevane
