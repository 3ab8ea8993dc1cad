/*
 * Checks task switching, shared objects, captions, the order of start-up and the help index
 * without real windows. In the dispatcher tests a click on FakeHost calls TabClicked, the
 * dispatcher makes a task with the registered factory and runs its Exec, and a tab it sets in
 * return raises a nested click. Host and tasks write to separate logs, so a log shows the order
 * within itself but not against the other. The caption and start-up tests use recorders in the
 * same way and compare the recorded lines, mostly as whole lists, so order counts there.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <fstream>
#include <sstream>
#include "support/TestHome.h"

#include "frame/AppContext.h"
#include "frame/HelpIndex.h"
#include "frame/Language.h"
#include "base/ProgramFolder.h"
#include "frame/Starter.h"
#include "base/StringTable.h"
#include "frame/TaskDispatcher.h"

namespace tonevane {
namespace {

// Records what the dispatcher asks of the windows; the tab strip behaves like a real one:
// changing the tab raises the click event nested inside SetTab.
class FakeHost : public DispatcherHost {
  public:
    explicit FakeHost(TaskDispatcher& d) : dispatcher(d) {}
    void SetBusyPointer(bool busy) override { log.push_back(busy ? "busy" : "arrow"); }
    void ProcessEvents() override {}
    int MessageBox(const std::string& text, int flags, const std::string& title) override {
        log.push_back("box " + std::to_string(flags) + " " + title + ": " + text);
        // The same answer whatever the box asks, so a test cannot choose another button through
        // this host.
        return 1;
    }
    int16_t Tab() const override { return tab; }
    void SetTab(int16_t t) override {
        // Setting the tab already shown raises no event. This is also what ends the nesting when
        // the dispatcher sets the tab from within a click.
        if (t == tab) return;
        tab = t;
        dispatcher.TabClicked();
    }
    // A click on the strip: the tab changes, then the click event runs.
    void Click(int16_t t) {
        // Has no such check, unlike SetTab: a click on the current tab still runs the event.
        tab = t;
        dispatcher.TabClicked();
    }
    bool SoundButtonValue() const override { return soundButton; }
    bool Strumming() const override { return strumming; }
    void StartStopStrum() override {
        strumming = !strumming;
        log.push_back(strumming ? "strum on" : "strum off");
    }
    void EnableSound(bool on) override { log.push_back(on ? "sound on" : "sound off"); }
    void SeeAllNotes(int state) override { log.push_back("notes " + std::to_string(state)); }
    void ResetSequenceCell() override { log.push_back("cell 0"); }
    int StoredChordCount() const override { return stored; }
    void UnloadSequencer() override { log.push_back("unload sequencer"); }
    void ReleaseDemonstration() override {
        log.push_back("end demo");
        // Clears the flag on the dispatcher itself, so a test can see that the tour has ended.
        dispatcher.DemoFlag = false;
    }

    TaskDispatcher& dispatcher;
    int16_t tab = 0;
    bool soundButton = true;
    bool strumming = false;
    int stored = 0;
    std::vector<std::string> log;
};

// A task that writes every Exec into a shared log, with its kind and its own serial number.
struct Journal {
    // Shared by the recording tasks of a test, so the lines of different task objects stand in the
    // order in which they ran.
    std::vector<std::string> lines;
    int made = 0;
};

class RecordingTask : public Task {
  public:
    // Counts up at construction, so the serial tells a fresh object from one used again even when
    // the kind is the same.
    RecordingTask(int kind, Journal& j, TaskDispatcher& d)
        : m_kind(kind), m_serial(++j.made), m_journal(j), m_dispatcher(d) {}
    void Exec() override {
        // Reads the command at the moment of the call: the number after code shows what the task
        // was asked to do, 1 on entering and 2 on leaving.
        m_journal.lines.push_back("task " + std::to_string(m_kind) + "#" +
                                  std::to_string(m_serial) + " code " +
                                  std::to_string(m_dispatcher.PendingCommand));
    }
    void Initialize() override {}
    void ContextMoves(TaskControl, int) override {}

  private:
    int m_kind;
    int m_serial;
    Journal& m_journal;
    TaskDispatcher& m_dispatcher;
};

class DispatcherTest : public ::testing::Test {
  protected:
    void SetUp() override {
        d.SetHost(&host);
        // Tasks count from 1 and tabs from 0, so tab 3 belongs to task 4. The lambda copies k
        // because it runs long after the loop has ended.
        for (int16_t k = 1; k <= 5; ++k)
            d.RegisterTaskFactory(k,
                                  [this, k] { return std::make_shared<RecordingTask>(k, j, d); });
        // The state start-up leaves: task 1 entered, previous task 2, ready.
        d.CurrentTaskNumber = 1;
        // Entering task 1 here uses up serial 1, so the first object made inside a test is number
        // 2.
        d.PendingCommand = kCodeEnterTask;
        d.DispatchCommand();
        d.PreviousTaskNumber = 2;
        // Set only after the first entry, as tab clicks do not switch tasks until the dispatcher
        // is ready.
        d.Ready = true;
        // Drops what the set-up itself recorded, so that the tests see only their own steps.
        j.lines.clear();
        host.log.clear();
    }

    test::TestHome home;
    TaskDispatcher d;
    // Declared after d because it is built from it.
    FakeHost host{d};
    Journal j;
};

TEST_F(DispatcherTest, StoredChordsTabWithNothingStoredIsRefusedAndTheTaskEnteredAfresh) {
    // Nothing is stored, so the switch to task 4 is refused with a message and the strip goes back
    // to tab 0. The task does not simply carry on: a new object of the same kind is made and
    // entered.
    host.Click(3);
    EXPECT_EQ(host.tab, 0);
    EXPECT_EQ(d.CurrentTaskNumber, 1);
    ASSERT_EQ(j.lines.size(), 1u);
    EXPECT_EQ(j.lines[0], "task 1#2 code 1");  // a fresh object, serial 2
    ASSERT_FALSE(host.log.empty());
    EXPECT_EQ(host.log[0], "box 48 NO STORED CHORDS: YOU HAVE NOT STORED ANY CHORDS YET.");
}

TEST_F(DispatcherTest, SequencerTabWithNothingStoredIsRefused) {
    struct Case {
        int16_t previous;
        int16_t expectedTask;
    } cases[] = {{2, 1}, {4, 2}};
    // Where a refusal ends depends on the previous task: with 2 the user stays on task 1, while
    // with 4 task 2 is entered.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.previous);
        d.PreviousTaskNumber = c.previous;
        host.log.clear();
        host.Click(4);
        EXPECT_EQ(d.CurrentTaskNumber, c.expectedTask);
        EXPECT_EQ(host.tab, c.expectedTask - 1);
        ASSERT_FALSE(host.log.empty());
        // Title and message are read from the string table by number, so rewording them there does
        // not break this test.
        EXPECT_EQ(host.log[0], "box 48 " + Text(282) + ": " + Text(281));
        // Back to task 1 for the next case, without a refusal.
        host.Click(0);
    }
}

TEST_F(DispatcherTest, StoredChordsTabIsEnteredWhenChordsAreStored) {
    host.stored = 1;
    host.Click(3);
    EXPECT_EQ(d.CurrentTaskNumber, 4);
    // The task just left becomes the previous one, which a later refusal may depend on.
    EXPECT_EQ(d.PreviousTaskNumber, 1);
    EXPECT_EQ(j.lines, (std::vector<std::string>{"task 4#2 code 1"}));
    // The enter command is used up by the dispatch, unlike the strum and sound commands, which
    // stay in place.
    EXPECT_EQ(d.PendingCommand, kCodeNone);
    EXPECT_EQ(d.Slot(1), nullptr);  // the left task's slot is emptied
}

TEST_F(DispatcherTest, ReenteringATaskKindMakesAFreshObjectEachTime) {
    host.Click(1);
    host.Click(0);
    host.Click(1);
    // The second visit to task 2 has serial 4 and not 2 again, so nothing a task kept in its
    // members outlives a switch.
    EXPECT_EQ(j.lines,
              (std::vector<std::string>{"task 2#2 code 1", "task 1#3 code 1", "task 2#4 code 1"}));
}

TEST_F(DispatcherTest, TabClicksWhileNotReadyChangeOnlyTheStrip) {
    d.Ready = false;
    host.Click(2);
    // The strip has moved because Click sets the tab before it raises the event; the dispatcher
    // ignored the event and did not move it back.
    EXPECT_EQ(host.tab, 2);
    EXPECT_EQ(d.CurrentTaskNumber, 1);
    EXPECT_TRUE(j.lines.empty());
    EXPECT_TRUE(host.log.empty());
}

TEST_F(DispatcherTest, TabClickDuringTheDemonstrationEndsTheTour) {
    d.Ready = false;
    d.DemoFlag = true;
    host.Click(2);
    // The click does nothing but end the tour: with Ready false no task is entered, so no other
    // line is logged.
    EXPECT_EQ(host.log, (std::vector<std::string>{"end demo"}));
    EXPECT_FALSE(d.DemoFlag);
}

TEST_F(DispatcherTest, SwitchingWhileStrummingStopsAndRestartsTheStrum) {
    // Set directly, not through StartStopStrum, so the log does not begin with a strum line.
    host.strumming = true;
    host.Click(2);
    EXPECT_EQ(d.CurrentTaskNumber, 3);
    EXPECT_TRUE(host.strumming);
    std::vector<std::string> strums;
    // Keeps only the lines that begin with strum, as the pointer and reset lines between them do
    // not matter here.
    for (const auto& l : host.log)
        if (l.rfind("strum", 0) == 0) strums.push_back(l);
    // Stopped and restarted around the leave, then again around the entry.
    EXPECT_EQ(strums, (std::vector<std::string>{"strum off", "strum on", "strum off", "strum on"}));
}

TEST_F(DispatcherTest, EnteringResetsTheFretboardAndTheSequenceCell) {
    host.Click(1);
    // Two pairs of busy and arrow: the first is the leave and the second the entry. Only the entry
    // clears the notes and resets the cell, and it does both before the pointer turns back.
    const std::vector<std::string> expected = {"busy",    "arrow",  "busy",
                                               "notes 0", "cell 0", "arrow"};
    EXPECT_EQ(host.log, expected);
}

TEST_F(DispatcherTest, LeavingTheSequencerCallsItsExecAndUnloadsTheWindow) {
    host.stored = 2;
    host.Click(4);
    EXPECT_EQ(d.CurrentTaskNumber, 5);
    j.lines.clear();
    host.log.clear();
    host.Click(0);
    // The sequencer's own object, still number 2, gets the leave command before task 1 is made.
    // Leaving the other tasks in these tests adds no such line, so the sequencer is a special
    // case.
    EXPECT_EQ(j.lines, (std::vector<std::string>{"task 5#2 code 2", "task 1#3 code 1"}));
    EXPECT_NE(std::find(host.log.begin(), host.log.end(), "unload sequencer"), host.log.end());
}

TEST_F(DispatcherTest, SoundAndStrumCodesKeepTheirCodeAndGoToThePlayer) {
    d.PendingCommand = kCodeStrum;
    d.DispatchCommand();
    EXPECT_TRUE(host.strumming);
    EXPECT_EQ(d.PendingCommand, kCodeStrum);
    // The button value decides the direction: false makes the sound command switch the sound off.
    host.soundButton = false;
    d.PendingCommand = kCodeSound;
    d.DispatchCommand();
    EXPECT_FALSE(host.strumming);  // sound off stops the strum first
    EXPECT_EQ(d.PendingCommand, kCodeSound);
    EXPECT_EQ(host.log.back(), "arrow");
    // The line before the closing arrow, so the sound goes off while the pointer is still busy.
    EXPECT_EQ(host.log[host.log.size() - 2], "sound off");
    // These commands are handled by the host alone; the current task's Exec is not called.
    EXPECT_TRUE(j.lines.empty());
}

TEST_F(DispatcherTest, ATaskThatSwitchesTabsInsideItsExecIsNotDestroyedMidCall) {
    // The stored-chords task moves to Designer chords when its last chord is deleted.
    struct SwitchingTask : Task {
        FakeHost* host;
        bool alive = true;
        // Clears the flag read after the nested switch, to show whether the task was destroyed
        // while its own Exec was still running.
        ~SwitchingTask() override { alive = false; }
        void Exec() override {
            // Exec also runs when the task is entered; without this check the task would switch
            // away at once and never get the delete command.
            if (host->dispatcher.PendingCommand == kCodeDeleteAll) {
                host->stored = 0;
                // Raises the tab click inside this call. Leaving a task empties its slot, so the
                // dispatcher has to keep another reference to the task until Exec returns.
                host->SetTab(1);
                EXPECT_TRUE(alive);  // still here after the switch
            }
        }
        void Initialize() override {}
        void ContextMoves(TaskControl, int) override {}
    };
    // Replaces the recording task that SetUp registered for kind 4.
    d.RegisterTaskFactory(4, [this] {
        auto t = std::make_shared<SwitchingTask>();
        t->host = &host;
        return t;
    });
    host.stored = 1;
    host.Click(3);
    d.ExecCurrentTask(kCodeDeleteAll);
    EXPECT_EQ(d.CurrentTaskNumber, 2);
}

TEST_F(DispatcherTest, ATabOfATaskKindWithoutAFactoryGoesBackToTheCurrentTask) {
    TaskDispatcher partial;
    FakeHost h(partial);
    partial.SetHost(&h);
    Journal journal;
    partial.RegisterTaskFactory(
        1, [&] { return std::make_shared<RecordingTask>(1, journal, partial); });
    partial.PendingCommand = kCodeEnterTask;
    partial.DispatchCommand();
    partial.Ready = true;
    // Chords are stored, so the missing factory is the only reason left for refusing the sequencer
    // tab.
    h.stored = 3;
    h.Click(4);
    EXPECT_EQ(h.tab, 0);
    EXPECT_EQ(partial.CurrentTaskNumber, 1);
    // The return to tab 0 must leave a live task object behind, not just the right number.
    ASSERT_NE(partial.CurrentTask(), nullptr);
    // Nothing at all registered: the strip is left alone and nothing is entered.
    TaskDispatcher bare;
    FakeHost b(bare);
    bare.SetHost(&b);
    bare.Ready = true;
    b.Click(2);
    // The number follows the click although no task object exists, so a valid CurrentTaskNumber
    // does not promise that CurrentTask is non-null.
    EXPECT_EQ(bare.CurrentTaskNumber, 3);
    EXPECT_EQ(bare.CurrentTask(), nullptr);
}

TEST(AppContextTest, SharedObjectsAreMadeOnFirstUseAndAfreshAfterRelease) {
    struct Counter {
        int value = 0;
    };
    AppContext ctx;
    // Asking with Has must not make the object; only Get does that.
    EXPECT_FALSE(ctx.Has<Counter>());
    ctx.Get<Counter>().value = 5;
    EXPECT_EQ(ctx.Get<Counter>().value, 5);
    ctx.Release<Counter>();
    // Find reports a released object as null instead of making a new one, so it suits callers that
    // must not bring it back.
    EXPECT_EQ(ctx.Find<Counter>(), nullptr);
    // The value is 0 again and not 5: Get after a release starts from a new object.
    EXPECT_EQ(ctx.Get<Counter>().value, 0);

    struct NeedsArgument {
        // There is no default constructor, so the context cannot make this type by itself and
        // needs the factory set before the first Get.
        explicit NeedsArgument(int v) : value(v) {}
        int value;
    };
    ctx.SetFactory<NeedsArgument>([] { return std::make_unique<NeedsArgument>(7); });
    EXPECT_EQ(ctx.Get<NeedsArgument>().value, 7);

    AppContext fresh;  // no state shared between contexts
    EXPECT_FALSE(fresh.Has<Counter>());
}

class CaptionRecorder : public CaptionTarget {
  public:
    void SetCaption(const std::string& control, int index, const std::string& text) override {
        // A negative index means a control without one: its line is name=text, while item 2 of an
        // array gives name(2)=text.
        lines.push_back(control + (index >= 0 ? "(" + std::to_string(index) + ")" : "") + "=" +
                        text);
    }
    std::vector<std::string> lines;
};

TEST(LanguageTest, MainWindowCaptionsComeFromTheStringTableWithTabZeroLast) {
    test::TestHome home;
    CaptionRecorder r;
    Language::Mdiform(r);
    // Looks for a line anywhere in the list, so most captions are checked without fixing their
    // order.
    auto has = [&](const std::string& line) {
        return std::find(r.lines.begin(), r.lines.end(), line) != r.lines.end();
    };
    EXPECT_TRUE(has("StrummerButton=Strum"));
    EXPECT_TRUE(has("FileChoice(2)=S&ave As.."));
    EXPECT_TRUE(has("SoundMenu=S&ound off"));
    EXPECT_TRUE(has("TaskMenu(4)=S&equencer"));
    EXPECT_TRUE(has("Lessons=&Lessons for Beginners to Advanced..."));
    std::vector<std::string> tabs;
    for (const auto& l : r.lines)
        if (l.rfind("SSTab1", 0) == 0) tabs.push_back(l);
    // Here the order matters: the tabs are captioned from 4 down to 0. The list also fails if a
    // tab is captioned twice or left out.
    EXPECT_EQ(tabs,
              (std::vector<std::string>{"SSTab1(4)=Sequencer", "SSTab1(3)=Stored chords",
                                        "SSTab1(2)=Unknown chords", "SSTab1(1)=Designer chords",
                                        "SSTab1(0)=Standard chords"}));
    CaptionRecorder strum;
    Language::StrumAdjusterForm(strum);
    EXPECT_EQ(strum.lines,
              (std::vector<std::string>{"Frame1=Set strum attack", "Frame2=Set strum tempo",
                                        "Frame3=Choose strum", "SSCommand3=Strum", "SSCommand2=OK",
                                        "SSCommand1=Cancel"}));
}

TEST(LanguageTest, DemonstrationQuestionNamesTheHand) {
    test::TestHome home;
    // 1 selects the right-handed text and -1 the left-handed one; the rest of the question is the
    // same.
    EXPECT_EQ(DemonstrationQuestion(1),
              "YOU ARE LOOKING AT A RIGHT HANDED GUITAR AS IT WOULD APPEAR RESTING ON YOUR "
              "LAP.\nDO YOU WANT A DEMO OF TONEVANE?");
    EXPECT_EQ(DemonstrationQuestion(-1),
              "YOU ARE LOOKING AT A LEFT HANDED GUITAR AS IT WOULD APPEAR RESTING ON YOUR "
              "LAP.\nDO YOU WANT A DEMO OF TONEVANE?");
}

// Records the order of the start-up steps.
class StepRecorder : public StarterHost {
  public:
    void ShowSplash() override { s("splash"); }
    void ProcessEvents() override { s("events"); }
    void ScaleWindows() override { s("scale"); }
    void SetBusyPointer(bool b) override { s(b ? "hourglass" : "arrow"); }
    void LoadCaptions() override { s("captions"); }
    void DisableChoices() override { s("disable choices"); }
    void HandNoteColours() override { s("colours"); }
    void FillLists() override { s("lists"); }
    void FillStrumOutline() override { s("strum outline"); }
    void ShowTutorial(int n) override { s("tutorial " + std::to_string(n)); }
    void EnableMainWindow(bool on) override { s(on ? "enable" : "disable"); }
    void ShowMainWindow() override { s("show"); }
    void RecordStripWidth() override { s("strip width"); }
    void CopyTunerPicture() override { s("tuner picture"); }
    void HideSplash() override { s("hide splash"); }
    void ResetSequenceCell() override { s("cell 0"); }
    void SelectFirstStrum() override { s("first strum"); }
    void SetStrumTempo() override { s("tempo"); }
    void SelectStandardTuning() override { s("standard tuning"); }
    void SetPlayerDefaults() override { s("player defaults"); }
    void OpenMidi() override { s("midi"); }
    void RaiseFretboard() override { s("raise guitar"); }
    void SetPendingCommand(int16_t c) override { s("code " + std::to_string(c)); }
    void BuildGuitar() override { s("guitar"); }
    void EnterFirstTask() override { s("enter task"); }
    void SetPreviousTask(int16_t t) override { s("previous " + std::to_string(t)); }
    void SetHelpFile() override { s("help file"); }
    void SetFloatingWindowState(int16_t st) override { s("float " + std::to_string(st)); }
    bool AskDemonstration() override {
        s("question");
        // No by default, so a plain run goes from the question straight to the release.
        return answerYes;
    }
    void StartDemonstration() override { s("demo"); }
    void EnableAfterStart() override { s("release"); }
    void SetReady() override { s("ready"); }
    // The overrides all record through this one list, so the steps can be compared in the exact
    // order in which they were called.
    void s(const std::string& step) { steps.push_back(step); }
    bool answerYes = false;
    std::vector<std::string> steps;
};

TEST(StarterTest, StartUpRunsItsStepsInOrder) {
    StepRecorder r;
    Starter::Main(r);
    // Steps such as events and disable occur several times, so only a comparison of the whole list
    // can show that one was dropped or moved. A deliberate change to the start-up order has to be
    // made here as well.
    const std::vector<std::string> expected = {
        "splash",          "events",          "scale",       "hourglass",     "captions",
        "disable choices", "colours",         "lists",       "strum outline", "tutorial 304",
        "disable",         "events",          "show",        "strip width",   "tuner picture",
        "events",          "disable",         "events",      "enable",        "hide splash",
        "events",          "cell 0",          "first strum", "tempo",         "standard tuning",
        "disable",         "player defaults", "midi",        "raise guitar",  "code 0",
        "tutorial 41",     "events",          "guitar",      "events",        "arrow",
        "code 1",          "enter task",      "previous 2",  "help file",     "float 2",
        "disable",         "question",        "release",     "ready"};
    EXPECT_EQ(r.steps, expected);

    StepRecorder yes;
    yes.answerYes = true;
    Starter::Main(yes);
    ASSERT_GE(yes.steps.size(), 3u);
    // Demo, release and ready are the last three steps, so the third from the end is the tour.
    EXPECT_EQ(yes.steps[yes.steps.size() - 3], "demo");  // the tour runs before the release
}

}  // namespace
}  // namespace tonevane

namespace tonevane {
namespace {

TEST(HelpIndexTest, EveryHelpContextHasItsTopicAndEveryLinkResolves) {
    test::TestHome home;
    HelpIndex index;
    // Loads the real help pages of the program and not samples, so a broken link in a page fails
    // this test.
    index.Load(ProgramFile("help"));
    for (int context : {10, 20, 30, 40, 50, 80, 90, 100, 110}) {
        SCOPED_TRACE(context);
        const HelpTopic* t = index.ForContext(context);
        // Asserted, not just expected, as the next lines use the pointer.
        ASSERT_NE(t, nullptr);
        EXPECT_FALSE(t->title.empty());
        EXPECT_FALSE(t->keywords.empty());
    }
    ASSERT_NE(index.ForFile(kHelpContentsFile), nullptr);
    ASSERT_NE(index.ForFile(kHelpHowToFile), nullptr);
    // Every link of every topic names a topic that exists.
    for (const auto& t : index.Topics()) {
        std::ifstream in(ProgramFile("help") + "/" + t.file);
        std::stringstream text;
        text << in.rdbuf();
        for (const std::string& target : HelpIndex::Links(text.str()))
            EXPECT_NE(index.ForFile(target), nullptr) << t.file << " -> " << target;
    }
}

TEST(HelpIndexTest, KeywordsDifferingOnlyInCaseAreOneEntry) {
    HelpIndex index;
    const HelpTopic a = HelpIndex::Parse(
        "a.html",
        "<html><head><TITLE> First </TITLE><meta name=\"keywords\" content=\"Capo, "
        "tuning\"><meta name=\"context\" content=\"80\"></head></html>");
    // The tag name is matched in capitals too, and the spaces around the title are dropped.
    EXPECT_EQ(a.title, "First");
    EXPECT_EQ(a.keywords, (std::vector<std::string>{"Capo", "tuning"}));
    EXPECT_EQ(a.context, 80);
    const HelpTopic b = HelpIndex::Parse("b.html", "<meta name=\"keywords\" content=\"capo\">");
    // A page without a context entry gets 0, which therefore cannot serve as the number of a real
    // topic.
    EXPECT_EQ(b.context, 0);
    test::TempDir dir;
    for (const auto& [name, text] :
         {std::pair<std::string, std::string>{"a.html",
                                              "<meta name=\"keywords\" content=\"Capo\">"},
          {"b.html", "<meta name=\"keywords\" content=\"capo, strum\">"}}) {
        std::ofstream(dir.path() / name) << text;
    }
    index.Load(dir.path().string());
    const auto keywords = index.Keywords();
    // Capo and capo are merged, so three keywords on two pages make two entries. The entry keeps
    // the spelling of a.html and lists both pages.
    ASSERT_EQ(keywords.size(), 2u);
    EXPECT_EQ(keywords[0].first, "Capo");
    EXPECT_EQ(keywords[0].second, (std::vector<std::string>{"a.html", "b.html"}));
    EXPECT_EQ(keywords[1].first, "strum");
}

}  // namespace
}  // namespace tonevane

namespace tonevane {
namespace {

TEST(HelpIndexTest, ContentsListTopicsInTheOrderOfTheContentsPage) {
    test::TempDir dir;
    const std::pair<const char*, const char*> files[] = {
        {"contents.html",
         "<title>Contents</title><a href=\"b.html\">B</a> <a href=\"a.html#part\">A</a>"},
        {"a.html", "<title>Alpha</title>"},
        {"b.html", "<title>Beta</title>"},
        {"c.html", "<title>Gamma</title>"},
        {"d.html", "<title>delta</title>"}};
    for (const auto& [name, text] : files) std::ofstream(dir.path() / name) << text;
    HelpIndex index;
    index.Load(dir.path().string());
    std::vector<std::string> order;
    for (const HelpTopic* t : index.ContentsOrder()) order.push_back(t->file);
    // The contents page comes first, then the linked pages in link order, then the rest by title
    // without regard to case: delta before Gamma. Sorting by file name, or by title with capitals
    // first, would put c.html before d.html.
    EXPECT_EQ(order,
              (std::vector<std::string>{"contents.html", "b.html", "a.html", "d.html", "c.html"}));
}

}  // namespace
}  // namespace tonevane
