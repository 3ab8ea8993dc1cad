// The strum editor without its window, over the real strum panel, pick store and strum files:
// every gesture is written into CUSTOM.INI and read back, so the store plays what is shown.
#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "FakeStrumHost.h"
#include "StrumFixtures.h"
#include "base/Dialogs.h"
#include "base/PrivateProfile.h"
#include "base/ScriptedDialogs.h"
#include "base/StringTable.h"
#include "strums/StrumEditorController.h"
#include "strums/StrumEditorGeometry.h"
#include "strums/StrumFile.h"
#include "strums/StrumPanelController.h"
#include "support/TestHome.h"

namespace tonevane {
namespace {

namespace fs = std::filesystem;

// Reads in binary so comparisons see the exact bytes on disk. A file that cannot be opened gives
// an empty string.
std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The lines of one section of an INI text, its heading first, up to the next heading.
std::string SectionText(const std::string& text, const std::string& section) {
    std::istringstream in(text);
    std::string line, out;
    bool inside = false;
    while (std::getline(in, line)) {
        // Every line that begins with a bracket decides anew whether we are inside, so the section
        // ends at the next heading. Blank lines are dropped, which keeps spacing between sections
        // out of the comparisons; a section that is not there gives an empty string.
        if (!line.empty() && line.front() == '[') inside = line == "[" + section + "]";
        if (inside && !line.empty()) out += line + "\n";
    }
    return out;
}

// Renames within a folder, counted from the kernel's own notices, so a count is what the disk saw.
// Counted by the names moved away (every writer's temporary has a name of its own): the notices
// of one name moved into again and again are merged while unread.
class RenameCounter {
  public:
    // The watch starts here, so renames made earlier are not counted. Without IN_NONBLOCK the read
    // in Take would hang once the queue is empty.
    explicit RenameCounter(const fs::path& folder) : m_fd(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        inotify_add_watch(m_fd, folder.c_str(), IN_MOVED_FROM);
    }
    ~RenameCounter() { ::close(m_fd); }
    // Drains the queue, so each call counts only the renames since the one before. Tests also call
    // it just to throw away what has piled up.
    int Take() {
        int count = 0;
        // The kernel fills this with inotify_event records that are read in place, so it needs
        // their alignment. It must also have room for at least one record with the longest file
        // name, or the read fails.
        alignas(inotify_event) char buffer[4096];
        for (;;) {
            const ssize_t n = ::read(m_fd, buffer, sizeof buffer);
            if (n <= 0) break;
            for (ssize_t at = 0; at < n;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                if (event->mask & IN_MOVED_FROM) ++count;
                // Records vary in size: a fixed header followed by len bytes of padded name.
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        }
        return count;
    }

  private:
    int m_fd;
};

// EditorChanged is left unrecorded, so calls.back() still shows the last shown, hidden or tutorial
// call after an edit.
class RecordingEditorView : public StrumEditorView {
  public:
    std::vector<std::string> calls;
    bool practice = false;
    void EditorShown() override { calls.push_back("shown"); }
    void EditorChanged() override {}
    void EditorHidden() override { calls.push_back("hidden"); }
    void SetPracticeActive(bool on) override { practice = on; }
    void TutorialMessage(const std::string& text) override { calls.push_back("tutorial " + text); }
};

// Three presets (Alpha: one bar of six picks at attack 64) and two custom strums; the strum panel
// open on outline position `position`.
class StrumEditor : public ::testing::Test {
  protected:
    // The strum files must be installed before the outline is filled from them, and the outline
    // filled before a row is selected. The first preset is loaded here, so the store has a strum
    // before a test opens the panel.
    StrumEditor() {
        test::InstallPresetAndCustomStrums(home);
        panel.FillStrumTypeList();
        panel.SelectOutline(0);
        panel.Outline1_Click();
        panel.SetStartTempo();
        host.editor = &editor;
        editor.SetView(&view);
    }

    void OpenPanelOn(int position) {
        panel.Init();
        panel.SelectOutline(position);
        panel.Outline1_Click();
    }
    // Customise; a custom strum asks whether to edit it (Yes) or make a new one.
    void Customise(int position, int answer = kAnswerNo) {
        OpenPanelOn(position);
        // Only custom rows ask, so an answer is queued only for them. With three presets, position
        // 3 is the first custom strum.
        if (position >= panel.Outline().PresetStrumCount) dialogs.AnswerMsgBox(answer);
        panel.SetCombo2(StrumPanelController::kCustomise);
        // A failed ASSERT leaves only this helper; the calling test carries on.
        ASSERT_TRUE(editor.IsCustomising());
    }
    void NewStrum(const std::string& bars) {
        // The answer has to be queued first, because the click asks for the number of bars before
        // it returns.
        dialogs.AnswerInput(bars);
        editor.NewStrumClicked();
    }
    std::string Custom() const { return ReadText(home.file("CUSTOM.INI")); }
    // Section 16383 holds the strum being edited, apart from the numbered sections of the saved
    // ones.
    std::string Working() const { return SectionText(Custom(), "16383"); }
    StrumRecord WorkingRecord() const {
        return ReadStrumRecord(home.file("CUSTOM.INI").string(), kEditorStrumPosition);
    }
    // The picks of the current strum in the store as "string@units" (file units: attack 64 and
    // tempo 20 undone), riffs closed by "|".
    std::string Played() const {
        const PickSequenceClass& picks = *host.picks;
        // Reverses the scaling by attack and tempo. At attack 64 and tempo 20 the factor is 128 /
        // 64 * 20 = 40, so a stored delay of 0.25 reads as 10 units.
        const double scale = 128.0 / panel.HScroll2() * picks.Tempo();
        std::string out;
        for (int e = 0; e <= picks.CurrentLimit; ++e) {
            // A negative delay is not a pick but marks the end of a riff.
            if (picks.Delay(e) < 0) {
                out += "|";
                continue;
            }
            // Rounding removes what the division and multiplication leave behind, so the texts can
            // be compared exactly.
            out += std::to_string(picks.Strings(e)) + "@" +
                   std::to_string(std::lround(picks.Delay(e) * scale)) + " ";
        }
        return out;
    }

    // The order matters: the panel takes references to host and outline, and the editor to the
    // panel. They are destroyed in reverse, with the home folder going last.
    test::TestHome home;
    ScriptedDialogs dialogs;
    ScopedDialogService scoped{dialogs};
    test::FakeStrumHost host;
    StrumOutline outline;
    StrumPanelController panel{host, outline};
    StrumEditorController editor{panel};
    RecordingEditorView view;
};

TEST_F(StrumEditor, NewTwoBarStrumWritesTheWholeWorkingSection) {
    Customise(0);
    EXPECT_EQ(editor.Header(), "Editing new strum based on Alpha");
    // Started after Customise, which makes a write of its own that must not be counted.
    RenameCounter renames(home.path());
    NewStrum("2");
    EXPECT_EQ(renames.Take(), 1) << "one gesture, one rewrite of CUSTOM.INI";
    EXPECT_EQ(editor.Header(), "Strum Editor - Edit new custom strum");
    // Elements are numbered through the whole strum, and each riff's interval takes a number too:
    // picks 0 to 5, interval D6, picks 7 to 12, interval D13. That is why Strings is 14 for twelve
    // picks and the second riff starts at S7. A delay counts from the pick before it, or from the
    // start of the riff for its first pick.
    EXPECT_EQ(Working(),
              "[16383]\n"
              "Title=Alpha                         \n"
              "Indent= 2\n"
              "Attack= 64\n"
              "Strings= 14\n"
              "Riffs= 2\n"
              "RiffStrings1= 6\n"
              "S0=1,2,3,4,5,6,\n"
              "D0=10 ,10 ,10 ,10 ,10 ,10 ,\n"
              "V0=1 ,1 ,1 ,1 ,1 ,1 ,\n"
              "D6=768\n"
              "RiffStrings2= 6\n"
              "S7=1,2,3,4,5,6,\n"
              "D7=10 ,10 ,10 ,10 ,10 ,10 ,\n"
              "V7=1 ,1 ,1 ,1 ,1 ,1 ,\n"
              "D13=768\n");
    // Read back: the store plays what the section holds.
    EXPECT_EQ(Played(), "1@10 2@10 3@10 4@10 5@10 6@10 |1@10 2@10 3@10 4@10 5@10 6@10 |");
}

TEST_F(StrumEditor, DraggingTheFirstPickOfBarTwoLeftOfBarOneMovesItIntoRiffOne) {
    Customise(0);
    NewStrum("2");
    RenameCounter renames(home.path());
    editor.SelectPick(6);
    // Pick 6 stands at 768 + 10 = 778. At 700 it falls before the bar, 640 units after pick 5 at
    // 60, and becomes the last of riff 1. Riff 2 then starts with the pick at 788, which is 20
    // from the bar.
    editor.DropPick(6, 700, 3);
    EXPECT_EQ(renames.Take(), 1);
    const StrumRecord record = WorkingRecord();
    ASSERT_EQ(record.Riffs.size(), 2u);
    EXPECT_EQ(record.Riffs[0].Picks(), 7);
    EXPECT_EQ(record.Riffs[1].Picks(), 5);
    EXPECT_EQ(record.Riffs[0].Delays.back(), 640);
    EXPECT_EQ(record.Riffs[0].Strings.back(), 3);
    EXPECT_EQ(record.Riffs[1].Delays.front(), 20) << "the riff now starts at its second pick";
    EXPECT_EQ(Played(), "1@10 2@10 3@10 4@10 5@10 6@10 3@640 |2@20 3@10 4@10 5@10 6@10 |");
    EXPECT_EQ(editor.Readout(), "Delay 700");
    // The selection went with the pick to its new place.
    EXPECT_EQ(editor.Model().SelectedIndex(), 6);
}

TEST_F(StrumEditor, PicksStopAtTheLimitsTheFileCanHold) {
    struct Case {
        const char* what;
        double lastBar;  // one bar of picks at 10..60 units; its bar moved here first
        double dropAt;   // where pick 6 (at 60) is dropped
        double stopsAt;
        bool saysWhy;
    };
    // The pick before the dragged one is at 50, so with a largest delay of 999 the farthest place
    // is 1049. The drop at 1050 is the first to be pulled back for that reason, and only such
    // drops explain themselves in the readout.
    const Case cases[] = {
        {"past the last bar: one unit left of it", 768, 900, 767, false},
        {"a gap of 999 after the previous pick", 2000, 1049, 1049, false},
        {"a gap of 1000 stops at 999", 2000, 1050, 1049, true},
        {"far right stops at 999 too", 2000, 1900, 1049, true},
        {"left of the start", 768, -40, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Customise(0);
        // The bar is moved out to 2000 so that the delay limit, not the bar, is what stops the
        // pick.
        if (c.lastBar != 768) {
            editor.SelectBar(0);
            editor.DropBar(0, c.lastBar);
        }
        editor.SelectPick(5);
        editor.DropPick(5, c.dropAt, 0);
        const StrumEditorModel& model = editor.Model();
        ASSERT_EQ(model.SelectedItem(), EditorItem::Pick);
        // The index comes from the selection because a drop can reorder the picks: the one dropped
        // left of the start ends up first in the list.
        EXPECT_EQ(model.Picks()[static_cast<std::size_t>(model.SelectedIndex())].Position,
                  c.stopsAt);
        for (const auto& riff : WorkingRecord().Riffs)
            for (double delay : riff.Delays) EXPECT_LE(delay, kLargestSavedDelay);
        EXPECT_EQ(editor.Readout().find("999") != std::string::npos, c.saysWhy) << editor.Readout();
        // The first click ends customising and the second closes the panel, so the next case opens
        // it afresh with the preset unchanged.
        panel.SSCommand1_Click();  // Cancel Custom
        panel.SSCommand1_Click();  // and the panel
    }
}

TEST_F(StrumEditor, APickExactlyOnABarStartsTheRiffOfThatBar) {
    Customise(0);
    NewStrum("2");
    // A bar's own position belongs to the riff it opens. The pick at 768 leaves riff 1 and enters
    // riff 2 with delay 0, and the old first pick there, at 778, keeps its delay of 10.
    editor.DropPick(0, 768, 0);
    EXPECT_EQ(Played(), "2@20 3@10 4@10 5@10 6@10 |1@0 1@10 2@10 3@10 4@10 5@10 6@10 |");
}

TEST_F(StrumEditor, ABarWithoutPicksJoinsTheRiffBeforeItAndEveryPickKeepsItsTime) {
    Customise(0);
    NewStrum("2");
    // Bars at 768, 1536 and 2304, and bar 2's picks moved on into bar 3, the first of them
    // exactly on bar 2.
    editor.SelectBar(1);
    editor.DropBar(1, 2304);
    // The new bar goes in ahead of the one at 2304 and so becomes index 1, which is the bar moved
    // to 1536 next.
    editor.AddIntervalClicked(10);
    editor.DropBar(1, 1536);
    ASSERT_EQ(editor.Model().Bars(), (std::vector<double>{768, 1536, 2304}));
    // Each drop takes index 6 because the pick just moved goes behind the rest of bar 2's picks,
    // and the next one slides into its place. They land at 1536, 1601, 1602, 1603, 1604 and 1605.
    for (int k = 0; k < 6; ++k) editor.DropPick(6, 1536 + 64 * (k > 0) + k, 0);
    const StrumRecord record = WorkingRecord();
    ASSERT_EQ(record.Riffs.size(), 2u);
    // The stretch from 768 to 1536 holds no pick, so its 768 units are added to riff 1, and riff 2
    // still begins at 1536.
    EXPECT_EQ(record.Riffs[0].Interval, 1536);
    EXPECT_EQ(record.Riffs[1].Interval, 768);
    EXPECT_EQ(record.Riffs[1].Delays.front(), 0);
    EXPECT_EQ(Played(), "1@10 2@10 3@10 4@10 5@10 6@10 |1@0 2@65 3@1 4@1 5@1 6@1 |");
    EXPECT_EQ(editor.Model().Picks()[7].Position, 1601) << "read back where it was dropped";
    EXPECT_EQ(editor.Model().Bars(), (std::vector<double>{768, 1536, 2304}));
}

TEST_F(StrumEditor, DeletionsThatTheFileCouldNotHoldOrThatWouldEmptyTheStrumAreRefused) {
    Customise(0);
    NewStrum("2");
    // Bar 2's picks late in their bar: without bar 1 they would lie 1440 units after pick 6.
    for (int k = 0; k < 6; ++k) editor.DropPick(6, 1500 + k, 0);
    // Counting starts after the six drops above, each of which may rewrite the file.
    RenameCounter renames(home.path());
    const std::string before = Custom();

    struct Case {
        const char* what;
        EditorItem item;
        int index;
    };
    // None of these may change the bars or touch the file; the loop checks both for each case.
    const Case refused[] = {
        {"bar 1, which would make a gap of 1440", EditorItem::Bar, 0},
        {"the last bar", EditorItem::Bar, 1},
        {"nothing selected", EditorItem::None, -1},
    };
    for (const Case& c : refused) {
        SCOPED_TRACE(c.what);
        if (c.item == EditorItem::Bar) editor.SelectBar(c.index);
        if (c.item == EditorItem::None) {
            // An allowed deletion is the way to reach an empty selection. Its one rewrite is taken
            // out of the counter here, so the zero expected below belongs to the refused call
            // alone.
            editor.SelectPick(0);
            editor.DeleteSelected();  // deleting a pick clears the selection
            EXPECT_EQ(renames.Take(), 1);
        }
        // Taken after the allowed deletion, so the comparison covers only the refused one.
        const std::string now = Custom();
        const auto bars = editor.Model().Bars();
        editor.DeleteSelected();
        EXPECT_EQ(editor.Model().Bars(), bars);
        EXPECT_EQ(Custom(), now);
        EXPECT_EQ(renames.Take(), 0);
    }
    EXPECT_NE(Custom(), before);

    // Down to one pick: that one stays.
    while (editor.Model().Picks().size() > 1) {
        editor.SelectPick(0);
        editor.DeleteSelected();
    }
    // Throws away the renames of the deletions in the loop, so that the final zero speaks for the
    // last, refused one.
    renames.Take();
    editor.SelectPick(0);
    editor.DeleteSelected();
    EXPECT_EQ(editor.Model().Picks().size(), 1u);
    EXPECT_EQ(renames.Take(), 0);
}

TEST_F(StrumEditor, VolumeBoxTakesTenthsFromZeroToOne) {
    struct Case {
        const char* typed;
        const char* box;
        double volume;
        bool written;
    };
    // The cases run in order on one pick, so the two refused texts leave the 0.3 of the case
    // before them. A clamped value is put back into the box, while .55 stays as typed although 0.6
    // is stored. The first case is written even though the volume was 1 already.
    const Case cases[] = {
        {"1.7", "1", 1, true},     {"-3", "0", 0, true},       {".55", ".55", 0.6, true},
        {"0.3", "0.3", 0.3, true}, {"abc", "abc", 0.3, false}, {"", "", 0.3, false},
    };
    Customise(0);
    editor.SelectPick(2);
    EXPECT_EQ(editor.VolumeText(), "1");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // A new counter for each case, so that writes from the case before are not counted again.
        RenameCounter renames(home.path());
        editor.VolumeTyped(c.typed);
        EXPECT_EQ(editor.VolumeText(), c.box);
        EXPECT_DOUBLE_EQ(editor.Model().Picks()[2].Volume, c.volume);
        EXPECT_DOUBLE_EQ(WorkingRecord().Riffs[0].Volumes[2], c.volume);
        EXPECT_EQ(renames.Take(), c.written ? 1 : 0);
    }
}

TEST_F(StrumEditor, AddPickAndAddIntervalPutNewItemsInAndSayWhatToDo) {
    Customise(0);
    dialogs.AnswerInput("2.5");  // halves go to the even neighbour
    editor.AddPickClicked();
    EXPECT_EQ(editor.NewDots(), 2);
    EXPECT_EQ(view.calls.back(), "tutorial " + Text(365));
    // Rounding comes before the range check: 0.5 becomes 0 and 11.6 becomes 12, and both are
    // refused just like a typed 0 or 12. A refused answer leaves the two waiting dots alone.
    for (const char* answer : {"12", "0", "0.5", "11.6", "x", "1e300", "-1e300", "nan"}) {
        dialogs.AnswerInput(answer);
        editor.AddPickClicked();
        EXPECT_EQ(editor.NewDots(), 2) << answer;
    }
    RenameCounter renames(home.path());
    // The last pick is at 60, so a dot dropped at 300 is saved with a delay of 240, on string 4
    // and at full volume.
    editor.DropNewDot(300, 4);
    EXPECT_EQ(renames.Take(), 1);
    EXPECT_EQ(editor.NewDots(), 1);
    EXPECT_EQ(Played(), "1@10 2@10 3@10 4@10 5@10 6@10 4@240 |");
    EXPECT_DOUBLE_EQ(WorkingRecord().Riffs[0].Volumes.back(), 1);

    // The new bar lands 10 units left of the last one, at 758, and is selected at once.
    editor.AddIntervalClicked(10);
    EXPECT_EQ(view.calls.back(), "tutorial " + Text(364));
    EXPECT_EQ(editor.Model().Bars(), (std::vector<double>{758, 768}));
    EXPECT_EQ(editor.Model().SelectedItem(), EditorItem::Bar);
    EXPECT_EQ(editor.Model().SelectedIndex(), 0);
    // No pick after the new bar yet: one riff. A pick dragged past it starts the second.
    EXPECT_EQ(WorkingRecord().Riffs.size(), 1u);
    // 762 lies between the bars at 758 and 768, so the pick opens a riff of 10 units with a delay
    // of 4.
    editor.DropPick(6, 762, 0);
    ASSERT_EQ(WorkingRecord().Riffs.size(), 2u);
    EXPECT_EQ(WorkingRecord().Riffs[0].Interval, 758);
    EXPECT_EQ(WorkingRecord().Riffs[1].Interval, 10);
    EXPECT_EQ(Played(), "1@10 2@10 3@10 4@10 5@10 6@10 |4@4 |");
}

TEST_F(StrumEditor, ARiffTakesNoMorePicksThanAValueHolds) {
    Customise(0);
    NewStrum("2");
    // Bar 1 already has six picks, so this fills it exactly to the limit. The new ones lie one
    // unit apart from 100 on, all ahead of the bar at 768.
    for (int k = 0; k < kMostPicksInARiff - 6; ++k) {
        dialogs.AnswerInput("1");
        editor.AddPickClicked();
        editor.DropNewDot(100 + k, 1);
    }
    ASSERT_EQ(WorkingRecord().Riffs[0].Picks(), kMostPicksInARiff);
    RenameCounter renames(home.path());
    dialogs.AnswerInput("1");
    editor.AddPickClicked();
    // 700 is still in the full riff, so the drop is refused without a write and the dot stays
    // available for another place.
    editor.DropNewDot(700, 1);
    EXPECT_EQ(editor.NewDots(), 1) << "the black dot waits";
    EXPECT_EQ(renames.Take(), 0);
    EXPECT_NE(editor.Readout().find(std::to_string(kMostPicksInARiff)), std::string::npos);

    // Bar 2's first pick dragged into the full riff stops on the bar, where riff 2 begins.
    const int first = kMostPicksInARiff;
    ASSERT_EQ(editor.Model().Picks()[first].Position, 778);
    // At 300 the pick would be one too many for riff 1. It stops at 768, the nearest place that
    // still belongs to riff 2, where its delay is 0.
    editor.DropPick(first, 300, 0);
    EXPECT_EQ(editor.Model().Picks()[first].Position, 768);
    EXPECT_EQ(WorkingRecord().Riffs[0].Picks(), kMostPicksInARiff);
    EXPECT_EQ(WorkingRecord().Riffs[1].Delays.front(), 0);
    EXPECT_NE(editor.Readout().find("picks in a riff"), std::string::npos) << editor.Readout();
}

TEST_F(StrumEditor, SaveCustomOfANewStrumAddsItToTheOutlineSelected) {
    Customise(0);
    NewStrum("1");
    // Moves the pick from 10 to 100, behind the other five, so the saved riff must start with the
    // pick at 20.
    editor.DropPick(0, 100, 0);
    const int count = panel.Outline().ListCount();
    // The row right after the last custom strum: three presets and two customs give position 5.
    const int position = panel.Outline().PresetStrumCount + panel.Outline().CustomStrumCount;
    dialogs.AnswerInput("My strum");
    panel.SSCommand2_Click();  // Save Custom
    EXPECT_FALSE(editor.IsOpen());
    EXPECT_EQ(panel.State(), StrumPanelState::Open);
    // Sections count from 0, so a Number of 3 means the new strum was written as section 2, which
    // is read back below.
    EXPECT_EQ(GetPrivateProfileInt("Init", "Number", 0, home.file("CUSTOM.INI").string()), 3);
    EXPECT_EQ(panel.Outline().ListCount(), count + 1);
    EXPECT_EQ(panel.Outline().ListIndex(), position);
    EXPECT_EQ(panel.Outline().List(position), "My strum");
    EXPECT_EQ(panel.Outline().Indent(position), 2);
    const StrumRecord saved = ReadStrumRecord(home.file("CUSTOM.INI").string(), 2);
    EXPECT_EQ(saved.Title, "My strum");
    EXPECT_EQ(saved.Riffs.at(0).Delays.at(0), 20) << "pick 2 at 20 comes first now";
    // The panel plays the saved strum.
    EXPECT_EQ(host.picks->Entries().at(host.picks->CurrentStrum).ListPosition, position);
}

TEST_F(StrumEditor, SavingAnEditLeavesEveryOtherSectionAsItWas) {
    // Position 3 is the first custom strum and is stored in section 0. Yes keeps that section as
    // the target, where the default No would make a new strum.
    Customise(3, kAnswerYes);  // "Mine one": edit it
    EXPECT_EQ(editor.Header(), "Editing strum Mine one");
    EXPECT_FALSE(editor.NewStrumFlag());
    editor.DropPick(2, 500, 6);
    // Taken after the drag, so the working section already has the edit and must come through the
    // save unchanged.
    const std::string before = Custom();
    dialogs.AnswerInput("Mine one, later");
    panel.SSCommand2_Click();
    const std::string after = Custom();
    for (const char* section : {"Init", "1", "16383"}) {
        EXPECT_EQ(SectionText(after, section), SectionText(before, section)) << section;
    }
    // The third pick was dropped at 500, which is 470 after the one at 30. The title is padded
    // with blanks to thirty characters.
    EXPECT_EQ(SectionText(after, "0"),
              "[0]\nTitle=Mine one, later               \nIndent= 2\nAttack= 64\nStrings= 4\n"
              "Riffs= 1\nRiffStrings1= 3\nS0=1,2,6,\nD0=0  ,30 ,470,\nV0=1 ,1 ,1 ,\nD3=768\n");
    // Still three presets and two customs: the edited strum is replaced in its row, not added as
    // another.
    EXPECT_EQ(panel.Outline().ListCount(), 5);
    EXPECT_EQ(panel.Outline().List(3), "Mine one, later");
}

TEST_F(StrumEditor, AnUnwritableCustomFileIsReportedAndNothingIsAdded) {
    // A folder where CUSTOM.INI should be: no write gets past it, not even root's.
    fs::remove(home.file("CUSTOM.INI"));
    fs::create_directory(home.file("CUSTOM.INI"));
    // The outline is filled again because the custom strums went away with the file.
    panel.FillStrumTypeList();
    dialogs.AnswerMsgBox(kAnswerOk);  // the first write, as editing begins
    Customise(0);
    EXPECT_NE(dialogs.CallsText().find("Error"), std::string::npos) << dialogs.CallsText();
    EXPECT_NE(editor.Readout().find("CUSTOM.INI"), std::string::npos);

    dialogs.ClearCalls();
    // Each failed write shows one message box, so each needs one queued answer.
    dialogs.AnswerMsgBox(kAnswerOk);
    editor.DropPick(0, 400, 0);
    EXPECT_EQ(dialogs.Calls().size(), 1u);
    // The failed write undoes the drag: the pick is back at 10 instead of 400.
    EXPECT_EQ(editor.Model().Picks()[0].Position, 10) << "the editor shows what the player plays";

    // Queued in the order they are asked for: first the name, then the message about the failed
    // write. Pending at the end shows that both were used.
    dialogs.AnswerInput("My strum").AnswerMsgBox(kAnswerOk);
    const int count = panel.Outline().ListCount();
    panel.SSCommand2_Click();
    EXPECT_TRUE(editor.IsCustomising()) << "the editor stays open";
    EXPECT_EQ(panel.State(), StrumPanelState::Customising);
    EXPECT_EQ(panel.Outline().ListCount(), count);
    EXPECT_EQ(dialogs.Pending(), 0u);
}

TEST_F(StrumEditor, CancelledOrBlankNameSavesNothing) {
    Customise(0);
    editor.DropPick(0, 200, 0);
    // Taken after the drag, which is itself written to the working section; only the two save
    // attempts are being checked.
    const std::string before = Custom();
    dialogs.CancelInput();
    panel.SSCommand2_Click();
    dialogs.AnswerInput("   ");
    panel.SSCommand2_Click();
    EXPECT_TRUE(editor.IsCustomising());
    EXPECT_EQ(Custom(), before);
}

TEST_F(StrumEditor, CancelPutsBackTheStrumAndAttackAsTheyWere) {
    Customise(1);  // Beta: attack 32
    // Played scales by the current attack, so it is taken before the attack is changed and
    // compared again only once the attack is back at 32.
    const std::string played = Played();
    editor.DropPick(0, 300, 0);
    panel.SetHScroll2(100);
    // Makes sure there is something to undo; otherwise the comparison after the cancel would prove
    // nothing.
    ASSERT_NE(Played(), played);
    panel.SSCommand1_Click();  // Cancel Custom
    EXPECT_FALSE(editor.IsOpen());
    EXPECT_EQ(panel.State(), StrumPanelState::Open);
    EXPECT_EQ(panel.HScroll2(), 32);
    EXPECT_EQ(host.strummer->ListIndex, 1);
    EXPECT_EQ(Played(), played);
    EXPECT_FALSE(host.strummer->Change);
}

TEST_F(StrumEditor, PicksPastTheLastBarGetTheLastBarMovedBehindThem) {
    // A hand-made strum: 500 + 500 units of picks in a riff of 768.
    std::ofstream(home.file("CUSTOM.INI"), std::ios::app)
        << "\n[2]\nTitle=Long\nAttack= 64\nStrings= 3\nRiffs= 1\nRiffStrings1= 2\nS0=1,2,\n"
           "D0=500,500,\nV0=1 ,1 ,\nD2=768\n";
    // The appended section 2 is only listed when the count in Init covers it. It then stands at
    // position 5, after three presets and two customs.
    WritePrivateProfileString("Init", "Number", " 3", home.file("CUSTOM.INI").string());
    panel.FillStrumTypeList();
    Customise(5);
    const StrumRecord record = WorkingRecord();
    ASSERT_EQ(record.Riffs.size(), 1u);
    EXPECT_EQ(record.Riffs[0].Picks(), 2);
    // The picks lie at 500 and 1000, beyond the bar at 768, so the bar moves to 1001, one unit
    // behind the last pick.
    EXPECT_EQ(record.Riffs[0].Interval, 1001);
    EXPECT_EQ(editor.Model().Bars(), (std::vector<double>{1001}));
}

TEST_F(StrumEditor, PractiseShowsTheStrumAsPlayedWithDotsForPicksOnly) {
    OpenPanelOn(2);  // Gamma: riffs of six picks, attack 128
    panel.SetHScroll2(64);
    panel.Timer3_Timer();
    panel.SetCombo2(StrumPanelController::kPractise);
    ASSERT_TRUE(editor.IsOpen());
    EXPECT_FALSE(editor.IsCustomising());
    EXPECT_TRUE(view.practice);
    EXPECT_EQ(editor.Header(), "Practising Gamma");
    const StrumEditorModel& model = editor.Model();
    ASSERT_EQ(model.Picks().size(), 12u);
    // At attack 64 the picks lie at half their file distances from their riff's bar.
    EXPECT_EQ(model.Picks()[1].Position, 10);
    // Riff 2's first pick has no delay, so it sits right on the bar that ends riff 1.
    EXPECT_EQ(model.Picks()[6].Position, model.Bars()[0]);
    // Elements include the intervals and dots do not. The twelve picks and two intervals are
    // elements 0 to 13, so from riff 2 on a dot's number is one less than its element's.
    EXPECT_EQ(model.DotOfElement(6), -1) << "element 6 is riff 1's interval";
    EXPECT_EQ(model.DotOfElement(7), 6) << "riff 2's first dot";
    EXPECT_EQ(model.DotOfElement(13), -1);
    // The window takes no edits while practising.
    editor.DropPick(0, 300, 0);
    EXPECT_EQ(model.Picks()[0].Position, 0);

    // Half tempo from there: the same picture, played at half the speed.
    const std::vector<EditorPick> shown = model.Picks();
    panel.SetCombo2(StrumPanelController::kPractiseHalf);
    EXPECT_DOUBLE_EQ(host.picks->PracticeMultiplier(), 0.5);
    EXPECT_EQ(editor.Model().Picks(), shown);

    panel.SSCommand1_Click();  // Cancel Practice
    EXPECT_FALSE(editor.IsOpen());
    EXPECT_FALSE(view.practice);
    EXPECT_DOUBLE_EQ(host.picks->PracticeMultiplier(), 1);
    EXPECT_EQ(panel.CancelCaption(), Text(201));
}

TEST(StrumEditorTitle, KeepsThirtyCharactersAndNoControlCharacters) {
    struct Case {
        std::string typed, kept;
    };
    // The limit counts characters, not bytes, so the title ending in a two-byte letter keeps 31
    // bytes. The string with a zero byte is given its length of 8, since it would otherwise end at
    // that byte and never test its removal.
    const Case cases[] = {
        {"My strum", "My strum"},
        {"two\r\nlines", "twolines"},
        {std::string("nul\0here", 8), "nulhere"},
        {"  padded  ", "padded"},
        {std::string(40, 'x'), std::string(30, 'x')},
        // 29 letters and then a two-byte letter: it is the thirtieth and stays whole.
        {std::string(29, 'a') + "\xC3\xA9" + "zz", std::string(29, 'a') + "\xC3\xA9"},
        {std::string(30, 'a') + "\xC3\xA9", std::string(30, 'a')},
    };
    for (const Case& c : cases) EXPECT_EQ(StrumEditorController::CleanTitle(c.typed), c.kept);
}

}  // namespace
}  // namespace tonevane

namespace tonevane {
namespace {

TEST(StrumEditorGeometry, MapsTimeBesideTheToolPanelAndDotsToTheNearestString) {
    struct Case {
        const char* what;
        bool edit, left;
        double drawLeft, drawRight;
    };
    // 1000 pixels at 15 twips a pixel: the tool panel is 103 pixels wide, the margin 6.67.
    const Case cases[] = {
        {"practice", false, false, 0, 1000},
        {"edit, right-handed", true, false, 103, 1000},
        {"edit, left-handed", true, true, 0, 897},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The last two numbers are the height of string 6, the topmost, and the distance between
        // strings, as the checks on StringY and StringAt below show.
        StrumEditorFrame frame{1000, 200, 15, c.edit, c.left, 40, 30};
        const StrumEditorGeometry g(frame);
        EXPECT_DOUBLE_EQ(g.DrawLeft(), c.drawLeft);
        EXPECT_DOUBLE_EQ(g.DrawRight(), c.drawRight);
        EXPECT_DOUBLE_EQ(g.X(0), c.drawLeft);
        // In each mode 1536 units fill the drawing width up to the right margin, which is 100
        // twips or 6.67 pixels.
        EXPECT_NEAR(g.X(1536), c.drawRight - 100 / 15.0, 1e-9);
        EXPECT_NEAR(g.Units(g.X(777)), 777, 1e-9);
        EXPECT_NEAR(g.GridX(16), g.X(768), 1e-9) << "a grid line every 48 units";
    }
    const StrumEditorGeometry g(StrumEditorFrame{1000, 200, 15, true, false, 40, 30});
    // The line between strings 6 and 5 runs halfway between 40 and 70, at 55, so 54 goes to string
    // 6 and 56 to string 5. Heights above or below the strings go to the outermost one.
    const std::pair<double, int> strings[] = {{40, 6},  {54, 6},  {56, 5},
                                              {190, 1}, {-50, 6}, {500, 1}};
    for (const auto& [y, s] : strings) EXPECT_EQ(g.StringAt(y), s) << "y " << y;
    EXPECT_DOUBLE_EQ(g.StringY(1), 40 + 5 * 30);
    // Two dots on one spot: the one drawn last is the one taken hold of.
    const std::vector<EditorPick> picks = {{100, 1, 3}, {100, 1, 3}};
    const auto box = g.DotBox(100, 3);
    EXPECT_EQ(g.PickAt(picks, box.left + 1, box.top + 1), 1);
    // One pixel outside the box already misses, and a miss is -1.
    EXPECT_EQ(g.PickAt(picks, box.left - 1, box.top + 1), -1);
    // A bar can be taken hold of a pixel beside its line, at any string's height.
    EXPECT_EQ(g.BarAt({768, 1536}, g.X(1536) + 1, g.StringY(3)), 1);
    EXPECT_DOUBLE_EQ(StrumEditorGeometry::ScrollRangeUnits(1536), 96);
    EXPECT_DOUBLE_EQ(StrumEditorGeometry::ScrollRangeUnits(768), 0);
}

}  // namespace
}  // namespace tonevane
