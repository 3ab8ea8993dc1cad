/*
 * Drives the main window through its menus, buttons, tabs and key events, and checks what it shows
 * and which commands it sends. The chord stores are real, while the dispatcher gets a small host
 * and a task that writes each command to a shared log. A user action changes the chord store or a
 * control, the window passes a code to the dispatcher, and the task logs the code with the chord
 * as it stands then. The fixture must register the factories before it makes the window, and mark
 * the dispatcher ready only after the first task is entered. Teardown cuts the links to the window
 * before destroying it.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/MDIForm1.h"
#include "base/ProgramFolder.h"
#include "base/ScreenScale.h"
#include "base/StringTable.h"
#include "frame/AppContext.h"
#include "frame/Language.h"
#include "music/ChordFiler.h"
#include "music/ChordObject.h"
#include "sequencer/SequenceClass.h"
#include "support/TestHome.h"

namespace tonevane {
namespace {

// Records the codes the current task's Exec sees, with the chord at that moment.
class RecordingTask : public Task {
  public:
    // Keeps references only, so the context and the log must outlive the task.
    RecordingTask(AppContext& ctx, std::vector<std::string>& log) : m_ctx(ctx), m_log(log) {}
    void Exec() override {
        // The chord is read when the command arrives, so a window that dispatched before updating
        // the chord would log the old root or type. Root E with the first chord type, sent as code
        // 4, gives "code 4 root 8 type 0".
        auto& c = m_ctx.Get<ChordObject>();
        m_log.push_back("code " + std::to_string(m_ctx.Dispatcher().PendingCommand) + " root " +
                        std::to_string(c.Root()) + " type " + std::to_string(c.Subscript));
    }
    void Initialize() override {}
    // The window asks the task for a tip this way when the text depends on the task. Only the
    // control's number is logged, such as "tip 4" for the Saver button.
    void ContextMoves(TaskControl control, int) override {
        m_log.push_back("tip " + std::to_string(static_cast<int>(control)));
    }

  private:
    AppContext& m_ctx;
    std::vector<std::string>& m_log;
};

// The dispatcher's view of the window, enough for the window's own commands.
class FormHost : public DispatcherHost {
  public:
    explicit FormHost(MDIForm1& f) : form(f) {}
    void SetBusyPointer(bool) override {}
    // Does nothing, so no event can slip in while the dispatcher is in the middle of a command.
    void ProcessEvents() override {}
    // Answers 1 to any question without showing a box, so a command cannot stall a test.
    int MessageBox(const std::string&, int, const std::string&) override { return 1; }
    // Gives the index of the strip, which counts from 0, while task numbers count from 1: tab 1
    // belongs to task 2.
    int16_t Tab() const override { return int16_t(form.SSTab1->currentIndex()); }
    void SetTab(int16_t t) override { form.SSTab1->setCurrentIndex(t); }
    bool SoundButtonValue() const override { return form.Sound->Value(); }
    bool Strumming() const override { return false; }
    void StartStopStrum() override {}
    // Only notes the request, so a test can check the order in which sound was switched.
    void EnableSound(bool on) override { sound.push_back(on); }
    void SeeAllNotes(int) override {}
    void ResetSequenceCell() override {}
    // Stays 0 even when a test raises the count in ChordObject; the window's own rules read that
    // store, not this host.
    int StoredChordCount() const override { return 0; }
    void UnloadSequencer() override {}
    void ReleaseDemonstration() override {}
    MDIForm1& form;
    std::vector<bool> sound;
};

class MainWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Chord names and counts come from the program's chord file, so the tests depend on its
        // contents, for instance on its 21 major types.
        ctx.SetFactory<ChordFiler>([] {
            auto f = std::make_unique<ChordFiler>();
            f->ReadChordTypeFile(ProgramFile("\\Chords.INI"));
            return f;
        });
        // The callback looks the ChordObject up when it is called, so building the sequence does
        // not need a chord store to exist already.
        ctx.SetFactory<SequenceClass>([this] {
            return std::make_unique<SequenceClass>(
                [this](std::int16_t n) { ctx.Get<ChordObject>().Selection = n; });
        });
        // form is read when the factory runs, not here, where it is still null. A ChordObject
        // built before the window is assigned would get no listener, and the window would not
        // follow its changes.
        ctx.SetFactory<ChordObject>([this] {
            auto c = std::make_unique<ChordObject>(ctx.Get<ChordFiler>());
            c->SetListener(form.get());
            return c;
        });
        form = std::make_unique<MDIForm1>(ctx);
        ctx.SetGui(form.get());
        // The host holds a reference to the window, so it can only be made once the window exists.
        host = std::make_unique<FormHost>(*form);
        ctx.Dispatcher().SetHost(host.get());
        ctx.Dispatcher().RegisterTaskFactory(
            1, [this] { return std::make_shared<RecordingTask>(ctx, log); });
        Language::Mdiform(*form);
        // The long names sit in one list, major types first, then minor, then augmented, so each
        // group starts where the counts before it end. With 21 major types the first minor name is
        // number 21.
        auto& f = ctx.Get<ChordFiler>();
        std::vector<std::string> major, minor, aug;
        for (int i = 0; i < f.NumberMajor; ++i) major.push_back(f.LongName(i));
        for (int i = 0; i < f.NumberMinor; ++i) minor.push_back(f.LongName(f.NumberMajor + i));
        for (int i = 0; i < f.NumberAugmented; ++i)
            aug.push_back(f.LongName(f.NumberMajor + f.NumberMinor + i));
        form->FillChordMenus(major, minor, aug);
        form->resize(1024, 768);
        // Entering through the dispatcher creates task 1, which later commands are sent to.
        ctx.Dispatcher().PendingCommand = kCodeEnterTask;
        ctx.Dispatcher().DispatchCommand();
        // Tab clicks are ignored until this is set, so it comes after the set-up has finished
        // moving controls.
        ctx.Dispatcher().Ready = true;
        // Drops what entering the task logged, so a test's first entry is its own doing.
        log.clear();
    }
    // The dispatcher, the context and the chord store hold plain pointers that lead to the window.
    // They are cleared or released while it still exists, and only then is it destroyed.
    void TearDown() override {
        ctx.Dispatcher().SetHost(nullptr);
        ctx.SetGui(nullptr);
        ctx.ReleaseAll();
        form.reset();
    }

    test::TestHome home;
    AppContext ctx;
    std::unique_ptr<MDIForm1> form;
    std::unique_ptr<FormHost> host;
    std::vector<std::string> log;
};

TEST_F(MainWindowTest, WriteNotesCentresOneDotUnderTheRootButtonOfEachChordNote) {
    auto& c = ctx.Get<ChordObject>();
    // Roots count from 1 at A: A, Bb, B, C makes C number 4.
    c.SetRoot(4);     // C
    c.Subscript = 0;  // the major triad: C, E, G
    c.SetNotes();
    form->WriteNotes(true);
    // Half the button's width less half the dot's is the shift that puts the dot's middle under
    // the button's middle.
    const int offset = form->GroupPush3D1[0]->width() / 2 - form->Shape1[0]->width() / 2;
    // Buttons count from 0, so root 4 is button 3. E is four semitones higher, button 7, and G
    // seven higher, button 10.
    const int expectedButtons[] = {3, 7, 10};  // C, E, G
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        EXPECT_FALSE(form->Shape1[k]->isHidden());
        EXPECT_EQ(form->Shape1[k]->x(), form->GroupPush3D1[expectedButtons[k]]->x() + offset);
    }
    // There are seven dots, and a triad uses three; the other four must be hidden or notes of an
    // earlier chord would remain.
    for (int k = 3; k < 7; ++k) EXPECT_TRUE(form->Shape1[k]->isHidden());
    EXPECT_EQ(form->Shape1[0]->Colour(), QColor(255, 255, 0));  // yellow under the root
    const std::string shortName = ctx.Get<ChordFiler>().ShortName(0);
    EXPECT_EQ(form->Panel3D3->Caption().toStdString(), shortName);
    EXPECT_EQ(form->Label3->text().toStdString(), ctx.Get<ChordFiler>().Notes(4) + " " + shortName);

    c.SetName("Mine");  // an unknown chord shows its stored name
    form->WriteNotes(false);
    EXPECT_EQ(form->Panel3D3->Caption().toStdString(), "Mine");
}

TEST_F(MainWindowTest, RootMenuEPressesTheEighthButtonAsANewChord) {
    form->EnableRootChoice(true);
    // Item 7 is E, eight steps along when A is counted as one, which is why the log shows root 8.
    form->key[7]->trigger();
    EXPECT_TRUE(form->GroupPush3D1[7]->Value());
    for (int i = 0; i < 12; ++i) {
        if (i != 7) {
            EXPECT_FALSE(form->GroupPush3D1[i]->Value()) << i;
        }
    }
    // Exactly one command: the menu item works by pressing the button, and must not send a second
    // code of its own.
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0], "code 4 root 8 type 0");
    EXPECT_TRUE(form->key[7]->isChecked());  // the chord store ticks it
}

TEST_F(MainWindowTest, ChordNameMenusSetTheChordTypeOfTheirGroup) {
    const auto& f = ctx.Get<ChordFiler>();
    // Guards the fixed numbers below: the third minor type is 21 + 2 = 23 only while there are 21
    // major types.
    ASSERT_EQ(f.NumberMajor, 21);
    form->Minor.at(2)->trigger();
    form->Augmented.at(1)->trigger();
    form->Diminished[0]->trigger();
    form->Major.at(5)->trigger();
    // One root serves all four expected entries, since choosing a chord name must change the type
    // and leave the root alone.
    const std::string root = " root " + std::to_string(ctx.Get<ChordObject>().Root());
    EXPECT_EQ(log, (std::vector<std::string>{
                       "code 4" + root + " type 23",
                       "code 4" + root + " type " + std::to_string(21 + f.NumberMinor + 1),
                       "code 4" + root + " type " + std::to_string(f.NumberChordTypes - 1),
                       "code 4" + root + " type 5"}));
}

TEST_F(MainWindowTest, ControlGroupsFollowTheirRules) {
    auto& c = ctx.Get<ChordObject>();
    form->Hooks().fileChoice = [](int) {};  // the chord file is wired in
    form->EnableFileChoice(true);           // nothing stored
    EXPECT_FALSE(form->FileChoice[1]->isEnabled());
    EXPECT_FALSE(form->FileChoice[2]->isEnabled());
    // With nothing stored, items 1 and 2 stay off even when enabling is asked for; a count of one
    // is enough to release them.
    c.SetCount(1);
    form->EnableFileChoice(true);
    EXPECT_TRUE(form->FileChoice[1]->isEnabled());
    EXPECT_TRUE(form->FileChoice[2]->isEnabled());

    // Root 0 means that no root is chosen. Enabling the choice turns it into 1, the first button,
    // because the group no longer allows all its buttons to be up.
    c.SetRoot(0);
    form->EnableRootChoice(true);
    EXPECT_EQ(c.Root(), 1);
    EXPECT_TRUE(form->GroupPush3D1[0]->isEnabled());
    EXPECT_FALSE(form->RootGroup->AllowAllUp());
    form->EnableRootChoice(false);
    EXPECT_FALSE(form->key[3]->isEnabled());
    EXPECT_TRUE(form->Image1->isHidden());
    for (auto* dot : form->Shape1) EXPECT_TRUE(dot->isHidden());

    form->EnableChordChoice(false);
    EXPECT_EQ(form->Panel3D3->Caption(), "");
    EXPECT_FALSE(form->MinorClass->isEnabled());
    // The type is set first, because enabling the choice writes the current type's short name back
    // into the panel that was just emptied.
    c.Subscript = 0;
    form->EnableChordChoice(true);
    EXPECT_EQ(form->Panel3D3->Caption().toStdString(), ctx.Get<ChordFiler>().ShortName(0));

    form->VisibleControls(true, false, true, false, -1);
    EXPECT_FALSE(form->List1->isHidden());
    // Hiding the Deleter button also disables its menu item, so the command cannot be reached by
    // the other way.
    EXPECT_TRUE(form->Deleter->isHidden());
    EXPECT_FALSE(form->DeleteM->isEnabled());
    EXPECT_TRUE(form->RestartM->isEnabled());
    EXPECT_TRUE(form->StoreM->isEnabled());
    form->EnableSetup(false);
    EXPECT_FALSE(form->SoundMenu->isEnabled());
    EXPECT_FALSE(form->Frame3d4->isEnabled());
}

TEST_F(MainWindowTest, CaptionsAndTheTabStripAfterStartUp) {
    const char* tabs[] = {"Standard chords", "Designer chords", "Unknown chords", "Stored chords",
                          "Sequencer"};
    // The order matters as well as the wording, since a tab's position decides which task it
    // opens.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(form->SSTab1->tabText(i).toStdString(), tabs[i]);
    EXPECT_EQ(form->SSTab1->currentIndex(), 0);
    EXPECT_EQ(form->SoundMenu->text().toStdString(), "S&ound off");
    EXPECT_TRUE(form->Sound->Value());  // "Sound off" on the menu: sound is on
    EXPECT_EQ(form->ExitChoice->text().toStdString(), "&Exit");
    EXPECT_EQ(form->key[0]->text().toStdString(), "&A");
}

// Every control the caption file names takes its caption: a button's or an item's text, a
// menu's title, item `index` of an item array.
TEST_F(MainWindowTest, EachCaptionGoesToTheControlOfItsName) {
    // The shown function is called only after the caption has been set, so it reads the new text.
    // The index matters only for the item arrays and the tab strip; single controls are given 0.
    struct Case {
        const char* name;
        int index;
        std::function<QString()> shown;
    };
    MDIForm1& f = *form;
    const Case cases[] = {
        {"StrummerButton", 0, [&] { return f.StrummerButton->text(); }},
        {"Saver", 0, [&] { return f.Saver->text(); }},
        {"Backer", 0, [&] { return f.Backer->text(); }},
        {"DeleteAll", 0, [&] { return f.DeleteAll->text(); }},
        {"Deleter", 0, [&] { return f.Deleter->text(); }},
        {"PlayM", 0, [&] { return f.PlayM->title(); }},
        {"EditM", 0, [&] { return f.EditM->title(); }},
        {"FileM", 0, [&] { return f.FileM->title(); }},
        {"KeyList", 0, [&] { return f.KeyList->title(); }},
        {"ChordNames", 0, [&] { return f.ChordNames->title(); }},
        {"Setup", 0, [&] { return f.Setup->title(); }},
        {"TaskM", 0, [&] { return f.TaskM->title(); }},
        {"TonevaneHelp", 0, [&] { return f.TonevaneHelp->title(); }},
        {"StrumM", 0, [&] { return f.StrumM->text(); }},
        {"CopyM", 0, [&] { return f.CopyM->text(); }},
        {"Copy2M", 0, [&] { return f.Copy2M->text(); }},
        {"PasteM", 0, [&] { return f.PasteM->text(); }},
        {"StoreM", 0, [&] { return f.StoreM->text(); }},
        {"RestartM", 0, [&] { return f.RestartM->text(); }},
        {"DeleteAllM", 0, [&] { return f.DeleteAllM->text(); }},
        {"DeleteM", 0, [&] { return f.DeleteM->text(); }},
        {"ExitChoice", 0, [&] { return f.ExitChoice->text(); }},
        {"SoundMenu", 0, [&] { return f.SoundMenu->text(); }},
        {"MIDIMenu", 0, [&] { return f.MIDIMenu->text(); }},
        {"StrumMenu", 0, [&] { return f.StrumMenu->text(); }},
        {"BackMenu", 0, [&] { return f.BackMenu->text(); }},
        {"TuningMenu", 0, [&] { return f.TuningMenu->text(); }},
        {"HelpContents", 0, [&] { return f.HelpContents->text(); }},
        {"HelpSearch", 0, [&] { return f.HelpSearch->text(); }},
        {"HelpHowTo", 0, [&] { return f.HelpHowTo->text(); }},
        {"HelpAbout", 0, [&] { return f.HelpAbout->text(); }},
        {"Lessons", 0, [&] { return f.Lessons->text(); }},
        {"FileChoice", 2, [&] { return f.FileChoice[2]->text(); }},
        {"PrintChoice", 1, [&] { return f.PrintChoice[1]->text(); }},
        {"TaskMenu", 4, [&] { return f.TaskMenu[4]->text(); }},
        {"SSTab1", 3, [&] { return f.SSTab1->tabText(3); }},
    };
    for (const Case& c : cases) {
        // Each text contains the control's own name, so a caption that went to the wrong control
        // would not match.
        const std::string caption = std::string("caption of ") + c.name;
        f.SetCaption(c.name, c.index, caption);
        EXPECT_EQ(c.shown().toStdString(), caption) << c.name;
    }
}

TEST_F(MainWindowTest, TheSoundMenuTurnsTheButtonAndSwitchesSound) {
    form->SoundMenu->trigger();
    EXPECT_FALSE(form->Sound->Value());
    // The item names the switch it would make next, not the present state: text 122 while sound is
    // off and text 121 while it is on.
    EXPECT_EQ(form->SoundMenu->text().toStdString(), Text(122));
    form->SoundMenu->trigger();
    EXPECT_TRUE(form->Sound->Value());
    EXPECT_EQ(form->SoundMenu->text().toStdString(), Text(121));
    // One request for each trigger, off and then on. A menu handler and a button handler that both
    // switched sound would leave four entries.
    EXPECT_EQ(host->sound, (std::vector<bool>{false, true}));
    EXPECT_EQ(ctx.Dispatcher().PendingCommand, kCodeSound);
}

TEST_F(MainWindowTest, TabClicksWhileNotReadyDoNotSwitchTasks) {
    ctx.Dispatcher().Ready = false;
    // The strip itself moves to tab 2, but the dispatcher must stay with task 1.
    form->SSTab1->setCurrentIndex(2);
    EXPECT_EQ(ctx.Dispatcher().CurrentTaskNumber, 1);
    ctx.Dispatcher().Ready = true;
    ctx.Dispatcher().RegisterTaskFactory(
        2, [this] { return std::make_shared<RecordingTask>(ctx, log); });
    // The strip stands at tab 2 from the ignored click, so going to tab 1 is a real change and the
    // switch takes place now that the dispatcher is ready.
    form->TaskMenu[1]->trigger();  // the Task menu goes through the strip
    EXPECT_EQ(form->SSTab1->currentIndex(), 1);
    EXPECT_EQ(ctx.Dispatcher().CurrentTaskNumber, 2);
}

TEST_F(MainWindowTest, DigitKeysOnTheStrumButtonHoldAStringButton) {
    std::vector<std::string> played;
    form->Hooks().playNote = [&](int s, bool on) {
        played.push_back(std::to_string(s) + (on ? " on" : " off"));
    };
    // The key goes to the strum button, not to a string button. Digit 3 holds down button 2, as
    // the buttons count from 0.
    QKeyEvent down(QEvent::KeyPress, Qt::Key_3, Qt::NoModifier, "3");
    QApplication::sendEvent(form->StrummerButton, &down);
    EXPECT_TRUE(form->SSRibbon1[2]->Value());
    QKeyEvent up(QEvent::KeyRelease, Qt::Key_3, Qt::NoModifier, "3");
    QApplication::sendEvent(form->StrummerButton, &up);
    // Letting the key go raises the button but sends no "3 off", so the list below holds a single
    // entry.
    EXPECT_FALSE(form->SSRibbon1[2]->Value());
    // The key sounds string 3 once, through the button's press.
    EXPECT_EQ(played, (std::vector<std::string>{"3 on"}));
}

TEST_F(MainWindowTest, TipsOfTheControls) {
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(form->SSRibbon1[0], &enter);
    // Button 0 shows 6 in its tip, while digit 3 works button 2 in the test above, so the two
    // numberings must not be mixed up.
    EXPECT_EQ(form->Label1->text().toStdString(), Text(92) + "6");
    QApplication::sendEvent(form->GroupPush3D1[1], &enter);
    EXPECT_EQ(form->Label1->text().toStdString(), Text(137) + "Bb");
    QApplication::sendEvent(form->Sound, &enter);
    EXPECT_EQ(form->Label1->text().toStdString(), Text(140) + "sound off");
    QApplication::sendEvent(form->Saver, &enter);  // the task chooses this one
    EXPECT_EQ(log, (std::vector<std::string>{"tip 4"}));
}

TEST_F(MainWindowTest, CopyAndPasteAreOnlyForATaskThatHasThem) {
    // Adds only the copy ability to the recording task; the count shows that the menu item reached
    // the task.
    struct CopyingTask : RecordingTask {
        using RecordingTask::RecordingTask;
        bool HasCopy() const override { return true; }
        void Copy() override { ++copies; }
        int copies = 0;
    };
    // Filled by the factory, so the test can look into the very task the dispatcher holds. The
    // factory refers to this local and may only run while the test does.
    std::shared_ptr<CopyingTask> copying;
    ctx.Dispatcher().RegisterTaskFactory(2, [&] {
        copying = std::make_shared<CopyingTask>(ctx, log);
        return copying;
    });
    EXPECT_FALSE(form->Copy2M->isEnabled());
    form->SSTab1->setCurrentIndex(1);
    EXPECT_TRUE(form->Copy2M->isEnabled());
    // Having Copy does not bring Paste with it; each item has its own condition.
    EXPECT_FALSE(form->PasteM->isEnabled());
    form->Copy2M->trigger();
    EXPECT_EQ(copying->copies, 1);
    form->SSTab1->setCurrentIndex(0);
    EXPECT_FALSE(form->Copy2M->isEnabled());
}

// The panels at the three screen sizes: inside the window, in order, nothing overlapping.
TEST_F(MainWindowTest, LayoutFitsCommonScreens) {
    struct Size {
        int w, h;
    } sizes[] = {{1024, 768}, {1366, 768}, {1920, 1080}};
    for (const auto& s : sizes) {
        SCOPED_TRACE(std::to_string(s.w) + "x" + std::to_string(s.h));
        // Each size gets a window of its own on the shared context, so scaling done for one screen
        // cannot carry over to the next.
        MDIForm1 f(ctx);
        f.ScaleControls(ScreenScale(s.w, s.h));
        f.resize(s.w, s.h);
        f.show();
        // Lets the show and resize events be handled first, so LayoutPanels works from the
        // window's final size.
        QApplication::processEvents();
        f.LayoutPanels();
        const QRect area = f.centralWidget()->rect();
        EXPECT_TRUE(area.contains(f.SSPanel1->geometry()));
        EXPECT_TRUE(area.contains(f.SSPanel2->geometry()));
        EXPECT_TRUE(area.contains(f.Picture2->geometry()));
        EXPECT_FALSE(f.SSPanel1->geometry().intersects(f.SSPanel2->geometry()));
        EXPECT_FALSE(f.ClientArea->geometry().intersects(f.Picture4->geometry()));
        EXPECT_FALSE(f.ClientArea->geometry().intersects(f.Picture2->geometry()));
        // The client area must keep more than a third of the screen height: over 256 pixels at 768
        // and over 360 at 1080.
        EXPECT_GT(f.ClientArea->height(), s.h / 3);
        // The controls of the top panels stay inside them and apart from each other.
        const QRect top = f.SSPanel1->rect();
        for (auto* b : f.GroupPush3D1) EXPECT_TRUE(top.contains(b->geometry()));
        // The last root button, the picture and the chord name panel are checked as neighbours,
        // where a row that grew too wide would first collide.
        EXPECT_FALSE(f.GroupPush3D1[11]->geometry().intersects(f.Image1->geometry()));
        EXPECT_FALSE(f.Image1->geometry().intersects(f.Panel3D3->geometry()));
        EXPECT_TRUE(top.contains(f.Panel3D3->geometry()));
        // A widget's geometry is given in its parent's coordinates, so it is compared with the
        // page's own rect, which starts at 0, 0, and not with the page's geometry.
        const QRect page = f.SSPanel4->rect();
        for (QWidget* w : std::initializer_list<QWidget*>{f.Label2, f.Panel3d4, f.DeleteAll,
                                                          f.Backer, f.StrummerButton, f.Saver,
                                                          f.Sound, f.Label1, f.Frame3d4})
            EXPECT_TRUE(page.contains(w->geometry())) << w->objectName().toStdString();
        EXPECT_FALSE(f.Label1->geometry().intersects(f.Frame3d4->geometry()));
        EXPECT_FALSE(f.Sound->geometry().intersects(f.Frame3d4->geometry()));
        EXPECT_FALSE(f.Label2->geometry().intersects(f.Panel3d4->geometry()));
        const QRect strip = f.Picture4->rect();
        for (auto* b : f.SSRibbon1) EXPECT_TRUE(strip.contains(b->geometry()));
    }
}

}  // namespace
}  // namespace tonevane
