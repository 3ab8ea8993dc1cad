#pragma once
// The start-up sequence in its fixed order. Window-free: each step is a call on StarterHost,
// which the program's main implements and a test records.
#include <cstdint>
#include <string>

namespace tonevane {

class StarterHost {
  public:
    virtual ~StarterHost() = default;
    virtual void ShowSplash() = 0;  // Main 1: the About box with the hourglass
    virtual void ProcessEvents() = 0;
    virtual void ScaleWindows() = 0;                // 1: screen scaling
    virtual void SetBusyPointer(bool busy) = 0;     // 2, 25
    virtual void LoadCaptions() = 0;                // 3: Language.Mdiform, StrumAdjusterForm
    virtual void DisableChoices() = 0;              // 4: task, setup, root, chord choices off
    virtual void HandNoteColours() = 0;             // 5: the colour dots into the fretboard
    virtual void FillLists() = 0;                   // 6: strum tasks, tunings, chord types
    virtual void FillStrumOutline() = 0;            // 7
    virtual void ShowTutorial(int textNumber) = 0;  // 8 (304), 23 (41)
    virtual void EnableMainWindow(bool on) = 0;     // 9, 12, 14, 19
    virtual void ShowMainWindow() = 0;              // 9
    virtual void RecordStripWidth() = 0;            // 10
    virtual void CopyTunerPicture() = 0;            // 11
    virtual void HideSplash() = 0;                  // 14
    virtual void ResetSequenceCell() = 0;           // 15
    virtual void SelectFirstStrum() = 0;            // 16
    virtual void SetStrumTempo() = 0;               // 17: tempo 20, then release the strum settings
    virtual void SelectStandardTuning() = 0;        // 18
    virtual void SetPlayerDefaults() = 0;           // 20: volume 80, instrument 25, list index 2
    virtual void OpenMidi() = 0;                    // 21: open the device, send the instrument
    virtual void RaiseFretboard() = 0;              // 22
    virtual void SetPendingCommand(int16_t code) = 0;        // 22 (0), 26 (1)
    virtual void BuildGuitar() = 0;                          // 24: DisplayGuitar, PositionGuitar
    virtual void EnterFirstTask() = 0;                       // 26: task 1, root 4, type 0, dispatch
    virtual void SetPreviousTask(int16_t task) = 0;          // 27
    virtual void SetHelpFile() = 0;                          // 28
    virtual void SetFloatingWindowState(int16_t state) = 0;  // 29
    // 30: the demonstration question; true on Yes.
    virtual bool AskDemonstration() = 0;
    virtual void StartDemonstration() = 0;  // on Yes: flag, then the tour
    virtual void EnableAfterStart() = 0;    // releasing the starter: task choice, setup, window
    virtual void SetReady() = 0;            // Main 4: ready flag True
};

class Starter {
  public:
    explicit Starter(StarterHost& host) : m_host(host) {}
    // Main: the splash, the start-up sequence, releasing the starter and the ready flag.
    static void Main(StarterHost& host);
    void Application();

  private:
    StarterHost& m_host;
};

}  // namespace tonevane
