/*
 * Lets a test drive a chord task with plain calls and read the outcome from public fields.
 * TaskStage plays the main window, the dispatcher's host, the task windows, the chord listener and
 * the naming dialog at once, so a command goes through the dispatcher into the current task and
 * comes back as calls that the stage records. A test begins with Enter and goes on with Exec,
 * ClickTab, ChooseChord or the string helpers, which write the shared working chord. FakeStrip and
 * FakeStandards hold the latest state of each picture in place of pixels. Answers to message boxes
 * have to be queued before the command that asks.
 */
#pragma once
// A window-free stage for the chord tasks: the real dispatcher, chord store, chord types,
// sequence, fretboard model and tutorial box, with recording stand-ins for the main window and
// the control groups, and the scripted dialog service.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/Dialogs.h"
#include "base/ProgramFolder.h"
#include "base/ScriptedDialogs.h"
#include "frame/AppContext.h"
#include "frame/MainWindowPort.h"
#include "guidance/ExpertClass.h"
#include "guitar/FretboardModel.h"
#include "music/ChordFiler.h"
#include "music/ChordObject.h"
#include "music/ChordObjectListener.h"
#include "music/NoteNumber.h"
#include "sequencer/SequenceClass.h"
#include "support/TestHome.h"
#include "tasks/AnonChordsModel.h"
#include "tasks/ChordDiagram.h"
#include "tasks/ChordTaskSet.h"
#include "tasks/ChordTaskWindows.h"

namespace tonevane::test {

// The latest state of one strip picture. A default value stands for a picture that is not there;
// exists and visible are separate, because a picture can be there and hidden.
struct FakePicture {
    bool exists = false;
    bool visible = false;
    bool border = false;
    std::string label;
    double left = 0;
    bool drawn = false;
    DiagramRequest chord;
};

class FakeStrip : public StoredChordPictures {
  public:
    // Picture 0 is there without a CreatePicture call, so the log has no create entry for it at
    // the start.
    FakeStrip() { pictures[0].exists = true; }
    // The setters use operator[], which adds an entry for an unknown index, but such an entry has
    // exists false and so does not count as a picture.
    std::map<int, FakePicture> pictures;
    std::vector<std::string> log;

    bool PictureExists(int i) const override {
        // find rather than operator[], which would insert an entry and cannot be used in a const
        // method.
        auto it = pictures.find(i);
        return it != pictures.end() && it->second.exists;
    }
    void CreatePicture(int i) override {
        log.push_back("create " + std::to_string(i));
        FakePicture& p = pictures[i];
        // Starts from a blank entry, so a label, border or chord from an earlier picture with this
        // index is gone; the new picture stays hidden until SetPictureVisible.
        p = FakePicture{};
        p.exists = true;
        p.left = StripPictureLeft(i, 30, 705);
    }
    void RemovePicture(int i) override {
        log.push_back("remove " + std::to_string(i));
        // The key stays in the map with a blank value, so the size of the map is not the number of
        // pictures.
        pictures[i] = FakePicture{};
    }
    void SetPictureVisible(int i, bool v) override { pictures[i].visible = v; }
    bool PictureVisible(int i) const override {
        auto it = pictures.find(i);
        // Needs both flags, since SetPictureVisible sets visible even for a picture that does not
        // exist.
        return it != pictures.end() && it->second.exists && it->second.visible;
    }
    void SetPictureBorder(int i, bool b) override { pictures[i].border = b; }
    void DrawChord(int i, const DiagramRequest& c) override {
        // Stays true until the picture is created anew or removed; hiding it or erasing its label
        // does not reset it.
        pictures[i].drawn = true;
        pictures[i].chord = c;
    }
    void PrintLabel(int i, const std::string& label) override { pictures[i].label = label; }
    void EraseLabel(int i) override { pictures[i].label.clear(); }

    int ExistingCount() const {
        int n = 0;
        for (auto& [i, p] : pictures) n += p.exists ? 1 : 0;
        return n;
    }
};

// Has five fixed pictures, so there is no creating or removing; an index must lie in 0 to 4, as
// the array access is unchecked.
class FakeStandards : public StandardChordPictures {
  public:
    struct Picture {
        bool visible = false;
        bool border = false;
        bool grid = false;
        bool dots = false;
        DiagramRequest chord;
    };
    std::array<Picture, 5> pictures;
    std::string caption;

    void SetCaption(const std::string& c) override { caption = c; }
    void SetPictureVisible(int i, bool v) override { pictures[i].visible = v; }
    bool PictureVisible(int i) const override { return pictures[i].visible; }
    void SetPictureBorder(int i, bool b) override { pictures[i].border = b; }
    void DrawGrid(int i, bool) override {
        pictures[i].grid = true;
        // A new grid wipes the dots, so dots is true only if DrawDots came after the last
        // DrawGrid. The chord field keeps its old value, so dots should be looked at before chord.
        pictures[i].dots = false;
    }
    void DrawDots(int i, const DiagramRequest& c) override {
        pictures[i].dots = true;
        pictures[i].chord = c;
    }
};

// The chord tasks' stage. Open strings of the standard tuning: 8 13 18 23 27 32.
class TaskStage : public ChordTaskWindows,
                  public MainWindowPort,
                  public DispatcherHost,
                  public ChordObjectListener,
                  public ChordNamingDialog {
  public:
    // The factories are set first, as the task set is built on the context and may ask for these
    // objects; the host and the GUI follow, then the tasks, and Ready comes last, when everything
    // is connected.
    TaskStage() : dialogsGuard(dialogs) {
        ctx.SetFactory<ChordFiler>([] {
            auto filer = std::make_unique<ChordFiler>();
            filer->ReadChordTypeFile(ProgramFile("\\Chords.INI"));
            return filer;
        });
        // Making the chord store also asks the context for the filer and the sequence, so both of
        // their factories are needed by the time it is first used.
        ctx.SetFactory<ChordObject>([this] {
            auto chords = std::make_unique<ChordObject>(ctx.Get<ChordFiler>());
            chords->SetListener(this);
            chords->SetCurrentCell(&ctx.Get<SequenceClass>());
            return chords;
        });
        ctx.SetFactory<FretboardModel>([this] {
            return std::make_unique<FretboardModel>(ctx.Get<ChordObject>(), ctx.Get<ChordFiler>());
        });
        // The chord store is looked up inside the callback and not while the sequence is being
        // made: its own factory asks for the sequence, and the two would otherwise call each other
        // without end.
        ctx.SetFactory<SequenceClass>([this] {
            return std::make_unique<SequenceClass>(
                [this](std::int16_t n) { ctx.Get<ChordObject>().Selection = n; });
        });
        ctx.SetGui(this);
        ctx.Dispatcher().SetHost(this);
        tasks = std::make_unique<ChordTaskSet>(ctx, *this);
        tasks->Env().SetNamingDialog(this);
        ctx.Dispatcher().Ready = true;
    }
    // The tasks go first because they were built on the context. The context's objects go next,
    // while the stage's members still exist, since the chord store holds the stage as its
    // listener.
    ~TaskStage() override {
        tasks.reset();
        ctx.ReleaseAll();
    }

    ChordObject& Chords() { return ctx.Get<ChordObject>(); }
    ChordFiler& Filer() { return ctx.Get<ChordFiler>(); }
    FretboardModel& Fretboard() { return ctx.Get<FretboardModel>(); }
    int Capo() { return Fretboard().CapoFretPosition(); }
    // Every position from the capo on shows a white ring (the Unknown chords task's start).
    bool AllPositionsShown() {
        for (int fret = Capo(); fret <= FretboardModel::Frets(); ++fret)
            for (int s = 1; s <= 6; ++s) {
                const MarkerLook& m =
                    Fretboard().Marker(FretboardModel::ShapeFromFretString(fret, s));
                // One marker that is hidden, solid or of another colour is enough to fail the
                // whole check.
                if (!m.visible || m.solid || m.fillColour != Rgb(255, 255, 255)) return false;
            }
        return true;
    }
    TaskDispatcher& Dispatcher() { return ctx.Dispatcher(); }
    std::string Tutorial() { return ctx.Get<ExpertClass>().TutorialText(); }

    // Start-up's entry into a task.
    void Enter(int task) {
        // Task number and tab are written directly, not through SetTab, so no tab click is handled
        // and the enter command is the only thing dispatched. Task 3, for example, gives tab 2.
        Dispatcher().CurrentTaskNumber = static_cast<std::int16_t>(task);
        tab = static_cast<std::int16_t>(task - 1);
        Dispatcher().PendingCommand = kCodeEnterTask;
        Dispatcher().DispatchCommand();
    }
    // A click on a task tab.
    void ClickTab(int task) { SetTab(static_cast<std::int16_t>(task - 1)); }
    void Exec(int code) { Dispatcher().ExecCurrentTask(static_cast<std::int16_t>(code)); }
    void ChooseChord(int root, int type) {
        // The type is written before the press, because PressRootButton sends the new-chord
        // command at once and the task has to find both values in place. Root 4 becomes button
        // index 3, which PressRootButton turns back into root 4.
        Chords().Subscript = static_cast<std::int16_t>(type);
        PressRootButton(root - 1);
    }

    // The fretboard's left click on string s (1 = low E) at fret f, then the task's Help.
    void Click(int s, int fret) {
        ChordObject& c = Chords();
        c.SetFret(s, static_cast<std::int16_t>(fret));
        // Strings count from 1 and kOpen from 0; string 2 at fret 3 gives note 13 + 3 = 16.
        c.SetNote(s, static_cast<std::int16_t>(kOpen[s - 1] + fret));
        c.SetMute(s, kStringPlayed);
        c.SetInterval(s, c.NoteInterval(RelativeNoteNumber(kOpen[s - 1] + fret)));
        Dispatcher().HelpCurrentTask();
    }
    // The other button: the string has no note again.
    void Cancel(int s) {
        ChordObject& c = Chords();
        // A string without a note still gets a fret and a note, those at the capo: with the capo
        // on 3, string 1 gets fret 3 and note 8 + 3 = 11. Only the mute state tells it from a
        // played string.
        c.SetFret(s, static_cast<std::int16_t>(Capo()));
        c.SetNote(s, static_cast<std::int16_t>(kOpen[s - 1] + Capo()));
        c.SetMute(s, kStringNoNote);
        c.SetInterval(s, 0);
        Dispatcher().HelpCurrentTask();
    }
    void Mute(int s) {
        // The fret and the note stay as they were, unlike in Cancel; only the state and the
        // interval change.
        Chords().SetMute(s, kStringMuted);
        Chords().SetInterval(s, 0);
        Dispatcher().HelpCurrentTask();
    }
    // Frets of strings 1..6, -1 = no note ("x"), in the working chord as the fretboard writes.
    void Shape(const std::array<int, 6>& frets) {
        // Does not call Help, unlike Click, so the task takes no notice of the shape until the
        // test sends a command or calls HelpCurrentTask.
        ChordObject& c = Chords();
        const int capo = Capo();
        for (int s = 1; s <= 6; ++s) {
            const int f = frets[s - 1];
            // The value -1 is replaced by the capo's fret before it is stored or added to the open
            // note, so no negative fret reaches the chord.
            c.SetFret(s, static_cast<std::int16_t>(f < 0 ? capo : f));
            c.SetNote(s, static_cast<std::int16_t>(kOpen[s - 1] + (f < 0 ? capo : f)));
            c.SetMute(s, f < 0 ? kStringNoNote : kStringPlayed);
            c.SetInterval(s, f < 0 ? 0 : c.NoteInterval(RelativeNoteNumber(kOpen[s - 1] + f)));
        }
    }

    // The steps between neighbours are 5, 5, 5, 4 and 5 semitones. The helpers use these notes
    // whatever tuningIndex says.
    static constexpr std::array<int, 6> kOpen{8, 13, 18, 23, 27, 32};

    TestHome home;
    // The order of these members matters: the guard is constructed with dialogs and so must come
    // after it, and being destroyed in reverse order it also ends before dialogs does.
    ScriptedDialogs dialogs;
    ScopedDialogService dialogsGuard;
    AppContext ctx;
    std::unique_ptr<ChordTaskSet> tasks;
    FakeStrip strip;
    FakeStandards standards;

    // What the windows were told.
    std::vector<std::string> list1;
    int list1Index = -1;
    // Nothing sets this back, so true means that the list was coloured at some time since the
    // stage was made.
    bool list1Yellow = false;
    std::int16_t tab = 0;
    // Index 0 is the standard tuning; a test writes another value here to act as if the user had
    // chosen a different one.
    int tuningIndex = 0;
    bool fretboardEnabled = true;
    bool deleteButtons = false;
    bool saverEnabled = true;
    bool rootChoice = false, chordChoice = false, taskChoice = false, chordButtons = false;
    std::array<bool, 5> visibleControls{};
    std::string tipLine;
    int writeNotes = 0;
    int strumResets = 0, strummerReleases = 0, demoReleases = 0;
    // The naming dialog's script: nothing (Cancel) or a root index and a name for OK.
    bool namingOk = false;
    // Counts from 0 while roots count from 1, so 5 stands for D, root 6. With -1 the root that the
    // model preselected is kept.
    int namingRootIndex = -1;
    std::string namingName;
    std::vector<AnonChordsModel::Line> namingLines;
    int namingPreselected = -1;

    // MainWindowPort
    void WriteNotes(bool) override { ++writeNotes; }
    // Runs the new-chord command before it returns, so a task that presses a root button while
    // handling a command is called again inside that command.
    void PressRootButton(int index) override {
        Chords().SetRoot(static_cast<std::int16_t>(index + 1));
        Dispatcher().ExecCurrentTask(kCodeNewChord);
    }
    void List1Clear() override { list1.clear(); }
    int List1ListIndex() override { return list1Index; }
    void SetList1Yellow() override { list1Yellow = true; }
    void EnableSaver(bool on) override { saverEnabled = on; }
    void EnableDeleteButtons(bool on) override { deleteButtons = on; }
    void ShowTip(const std::string& t) override { tipLine = t; }

    // ChordTaskWindows
    int TuningListIndex() override { return tuningIndex; }
    // Applying a tuning names its open strings as a chord (the tuner's ShowOpenStrings): here
    // E A D G B E as A 9sus4.
    void SelectStandardTuning() override {
        // The open strings' chord is written only when the tuning really changes, and it replaces
        // the root and type the user chose; a caller that wants to keep them must save them before
        // this call.
        if (tuningIndex != 0) {
            Chords().SetRoot(1);
            Chords().Subscript = 12;
        }
        tuningIndex = 0;
    }
    void ResetStrumState() override { ++strumResets; }
    void ReleaseStrummer() override { ++strummerReleases; }
    StoredChordPictures& Picture1() override { return strip; }
    StandardChordPictures& Standards() override { return standards; }
    void EnableFretboard(bool on) override { fretboardEnabled = on; }

    // GUIClass
    void EnableTaskChoice(bool on) override { taskChoice = on; }
    void EnableFileChoice(bool) override {}
    void EnableOpenPrint(bool) override {}
    void ShowAllChordButtons(bool on) override { chordButtons = on; }
    void EnableSetup(bool) override {}
    void EnableChordChoice(bool on) override { chordChoice = on; }
    void EnableRootChoice(bool on) override { rootChoice = on; }
    void VisibleControls(bool a, bool b, bool c, bool d, int16_t e) override {
        // Kept in the order of the parameters; the last one is a number, and any value but 0
        // counts as shown.
        visibleControls = {a, b, c, d, e != 0};
    }
    void PositionGuitar() override {}

    // DispatcherHost
    void SetBusyPointer(bool) override {}
    void ProcessEvents() override {}
    int MessageBox(const std::string& text, int flags, const std::string& title) override {
        // Goes through the dialog service that the guard directs to dialogs, so these boxes use up
        // the queued answers and appear in the same call record. The title moves from last to
        // second-last place only in the record's text, not in this call.
        return DialogService().MsgBox(text, flags, title);
    }
    int16_t Tab() const override { return tab; }
    void SetTab(int16_t t) override {
        // Setting the current tab again does nothing, so the dispatcher can confirm a tab without
        // starting another click.
        if (t == tab) return;
        // Stored before TabClicked, because the dispatcher learns which tab was chosen by asking
        // Tab().
        tab = t;
        Dispatcher().TabClicked();
    }
    bool SoundButtonValue() const override { return false; }
    bool Strumming() const override { return false; }
    void StartStopStrum() override {}
    void EnableSound(bool) override {}
    void SeeAllNotes(int v) override { Fretboard().SeeAllNotes(v); }
    void ResetSequenceCell() override {
        SequenceClass& s = ctx.Get<SequenceClass>();
        // Only the pointer and the selection are cleared; the cells of the sequence stay as they
        // are.
        s.SetPointer(0);
        s.Start = 0;
        s.Finish = 0;
    }
    // The cast is needed because the context hands out the chord store through a non-const call.
    int StoredChordCount() const override { return const_cast<TaskStage*>(this)->Chords().Count(); }
    void UnloadSequencer() override {}
    void ReleaseDemonstration() override { ++demoReleases; }

    // ChordObjectListener
    void ClearFoundChords() override { list1.clear(); }
    void AddFoundChord(const std::string& line) override { list1.push_back(line); }
    int CurrentTask() const override {
        return const_cast<AppContext&>(ctx).Dispatcher().CurrentTaskNumber;
    }

    // ChordNamingDialog
    void ShowAnonChords() override {
        AnonChordsModel model(Chords(), Filer());
        // The lines and the preselected root are recorded before the script is looked at, so a
        // test can check them for a cancelled dialog too.
        namingLines = model.Lines();
        namingPreselected = model.RootIndex();
        if (!namingOk) {
            // Cancel goes to the dispatcher and returns without touching the chord, whereas OK
            // writes the root and the name into the chord store through Apply.
            AnonChordsModel::Cancel(Dispatcher());
            return;
        }
        if (namingRootIndex >= 0) model.SetRootIndex(namingRootIndex);
        model.Apply(Chords(), namingName);
    }
};

}  // namespace tonevane::test
