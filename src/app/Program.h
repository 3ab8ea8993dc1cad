#pragma once
// The running program: the shared objects, the main window and the pieces that plug into it
// (the fretboard, the chord tasks, the player), wired together; and the start-up sequence in
// its order. main makes one Program; the start-up benchmark and the window tests make their own.
#include <QPointer>
#include <exception>
#include <functional>
#include <memory>

#include "frame/AppContext.h"
#include "frame/Starter.h"
#include "tasks/ChordTaskWindows.h"

namespace tonevane {

class MDIForm1;
class Guitar;
class Helper;
class QtDialogs;
class ChordTaskSet;
class StandardChordPanel;
class ChordStripWidget;
class ChordSelector;
class AnonChordsNamer;
class Backdrop;
class GuitarGraphics;
class DemoTour;
class ProgramSound;
struct BackdropChanges;
struct GuitarLook;
class StrumPanelWiring;
class TunerWiring;
class AppChordFile;
class ProgramOutput;

class Program : public DispatcherHost, public StarterHost, public ChordTaskWindows {
  public:
    struct Options {
        bool openMidi = true;        // open the MIDI device at start-up
        bool askDemo = true;         // ask the demonstration question
        bool installDialogs = true;  // use the Qt dialogs (tests install scripted ones)
        double tourTimeScale = 1.0;  // the demonstration's own pauses (tests run it faster)
    };
    Program();
    explicit Program(const Options& options);
    ~Program() override;

    // Main: the splash, the start-up sequence, the window handed to the user.
    void Start();
    // Opens a chord file as File > Open does once a file is chosen.
    void OpenChordFile(const std::string& path);

    AppContext& Context() { return m_ctx; }
    MDIForm1& Form() { return *m_form; }
    Guitar& Fretboard() { return *m_guitar; }
    Helper& Help() { return *m_helper; }

    // DispatcherHost
    void SetBusyPointer(bool busy) override;
    void ProcessEvents() override;
    int MessageBox(const std::string& text, int flags, const std::string& title) override;
    int16_t Tab() const override;
    void SetTab(int16_t tab) override;
    bool SoundButtonValue() const override;
    bool Strumming() const override;
    void StartStopStrum() override;
    void EnableSound(bool on) override;
    void SeeAllNotes(int state) override;
    void ResetSequenceCell() override;
    int StoredChordCount() const override;
    void UnloadSequencer() override;
    void ReleaseDemonstration() override;

    // StarterHost
    void ShowSplash() override;
    void ScaleWindows() override;
    void LoadCaptions() override;
    void DisableChoices() override;
    void HandNoteColours() override;
    void FillLists() override;
    void FillStrumOutline() override;
    void ShowTutorial(int textNumber) override;
    void EnableMainWindow(bool on) override;
    void ShowMainWindow() override;
    void RecordStripWidth() override;
    void CopyTunerPicture() override;
    void HideSplash() override;
    void SelectFirstStrum() override;
    void SetStrumTempo() override;
    void SelectStandardTuning() override;
    void SetPlayerDefaults() override;
    void OpenMidi() override;
    void RaiseFretboard() override;
    void SetPendingCommand(int16_t code) override;
    void BuildGuitar() override;
    void EnterFirstTask() override;
    void SetPreviousTask(int16_t task) override;
    void SetHelpFile() override;
    void SetFloatingWindowState(int16_t state) override;
    bool AskDemonstration() override;
    void StartDemonstration() override;
    void EnableAfterStart() override;
    void SetReady() override;

    // ChordTaskWindows
    int TuningListIndex() override;
    void ResetStrumState() override;
    void ReleaseStrummer() override;
    StoredChordPictures& Picture1() override;
    StandardChordPictures& Standards() override;
    void EnableFretboard(bool enabled) override;
    void MinimiseFretboard(bool minimised) override;
    void FillStrumList() override;
    void ApplyStrum(int outlinePosition) override;
    std::unique_ptr<SequencerView> MakeSequencerGrid(SequencerGridSource& source,
                                                     SequencerGridEvents& events) override;

    // Places the fretboard in the client area (GUIClass.PositionGuitar).
    void PlaceGuitar();
    // The window title: the sequence's song name and the tuning description.
    void UpdateTitle();
    // The demonstration tour, run when the start-up question is answered Yes.
    void SetDemonstrationTour(std::function<void()> tour) { m_demonstrationTour = std::move(tour); }

  private:
    void Build();
    void WireHooks();
    // False when the user chose to stay rather than close without saving.
    bool Closing();
    void OpenGuitarDialog();
    // Lays the guitar out for graphics' settings and places it in the client area.
    void ShowGuitar(GuitarGraphics& graphics);
    void ApplyGuitarLook(const GuitarLook& chosen, const BackdropChanges& changes);

    void WireOutput();  // the print items and the screen copy

    Options m_options;
    AppContext m_ctx;
    std::unique_ptr<QtDialogs> m_dialogs;
    std::unique_ptr<MDIForm1> m_form;
    Guitar* m_guitar = nullptr;
    StandardChordPanel* m_standards = nullptr;
    ChordStripWidget* m_strip = nullptr;
    std::unique_ptr<ChordSelector> m_selector;
    std::unique_ptr<Helper> m_helper;
    std::unique_ptr<ChordTaskSet> m_tasks;
    std::unique_ptr<AnonChordsNamer> m_namer;
    std::unique_ptr<ProgramSound> m_sound;
    std::unique_ptr<StrumPanelWiring> m_strums;
    std::unique_ptr<TunerWiring> m_tuner;
    std::unique_ptr<AppChordFile> m_chordFile;
    std::unique_ptr<ProgramOutput> m_output;
    std::function<void()> m_demonstrationTour;
    QPointer<Backdrop> m_backdrop;
    // Last, so it goes first: the tour's marker and button live on the windows above.
    std::unique_ptr<DemoTour> m_demo;
};

// Shows a fault that escaped an event handler or a start-up step in the error box.
void ReportUnexpectedError(const std::exception& e);

}  // namespace tonevane
