#pragma once
// The application state and the task switching: the pending command code, the current task and
// the five task slots, the flags every window reads. Window-free: whatever it needs of the
// windows, the player or the chord store goes through DispatcherHost.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "base/CommandCodes.h"
#include "frame/Task.h"

namespace tonevane {

// What the dispatcher needs of the rest of the program. The main window implements it; tests
// record the calls.
class DispatcherHost {
  public:
    virtual ~DispatcherHost() = default;
    virtual void SetBusyPointer(bool busy) = 0;  // the main window's hourglass
    virtual void ProcessEvents() = 0;            // let pending window events run
    // A message box through the dialog service (flags 48, 52, 64, 292); returns the button.
    virtual int MessageBox(const std::string& text, int flags, const std::string& title) = 0;
    virtual int16_t Tab() const = 0;  // the tab strip's selected tab, 0..4
    // Selects a tab of the strip; a change raises the strip's click event again, that is
    // TaskDispatcher::TabClicked, nested inside this call.
    virtual void SetTab(int16_t tab) = 0;
    virtual bool SoundButtonValue() const = 0;  // the Sound button is pressed
    virtual bool Strumming() const = 0;         // the player's strum loop runs
    virtual void StartStopStrum() = 0;
    virtual void EnableSound(bool on) = 0;
    virtual void SeeAllNotes(int state) = 0;  // the fretboard's markers
    // Cell 0 becomes the sequence's current cell (so its chord the current record), and the
    // sequence selection is emptied.
    virtual void ResetSequenceCell() = 0;
    virtual int StoredChordCount() const = 0;  // chords in the 16 stored slots
    virtual void UnloadSequencer() = 0;        // the Sequencer window closes
    virtual void ReleaseDemonstration() = 0;   // ends the demonstration tour
};

using TaskFactory = std::function<std::shared_ptr<Task>()>;

class TaskDispatcher {
  public:
    // Application state. Widths as the program's files and windows expect them.
    int16_t PendingCommand = kCodeNone;
    int16_t CurrentTaskNumber = kTaskStandard;
    int16_t PreviousTaskNumber = kTaskDesigner;
    bool Ready = false;       // tab clicks switch tasks only while True
    bool DemoFlag = false;    // the demonstration tour runs
    bool TuningFlag = false;  // the tuner is open
    int16_t OutputCopyMode = kCopyNone;
    int16_t SelectedStandard = 0;  // the standard-chord picture last clicked
    int16_t FloatingWindowState = kFloatNone;
    int16_t StripWidth = 0;  // twips, the string-button panel when first shown

    void SetHost(DispatcherHost* host) { m_host = host; }
    DispatcherHost* Host() const { return m_host; }

    // Task kinds 1..5 are made by these; a task number without a factory enters nothing.
    void RegisterTaskFactory(int16_t taskNumber, TaskFactory factory);
    bool HasTaskFactory(int16_t taskNumber) const;

    // The task the late-bound calls go to; may be null (no task entered, or none registered).
    Task* CurrentTask() const { return m_current.get(); }
    // A shared hold on the current task: a caller keeps it for the length of its call, so a
    // task that switches tabs inside its own Exec is not destroyed while its code runs.
    std::shared_ptr<Task> HoldCurrentTask() const { return m_current; }
    Task* Slot(int16_t taskNumber) const;

    // Sets the code, then calls the current task's Exec (the task commands of the windows).
    void ExecCurrentTask(int16_t code);
    // Convenience calls of the optional members, skipped when the current task lacks them.
    void HelpCurrentTask();
    void ContextMovesCurrentTask(TaskControl control, int index = 0);

    void DispatchCommand();
    // Leaves taskNumber untouched when the switch may go ahead, else sets the tab to go to + 1.
    void CheckTabSwitch(int16_t& taskNumber);
    void RunStandardTask();
    void RunDesignerTask();
    void RunUnknownTask();
    void RunStoredTask();
    void RunSequencerTask();
    void ResetForTask();

    // The tab strip's click event: the task switch.
    void TabClicked();

  private:
    void RunTask(int16_t taskNumber);

    DispatcherHost* m_host = nullptr;
    std::array<TaskFactory, 6> m_factories{};
    std::array<std::shared_ptr<Task>, 6> m_slots{};
    std::shared_ptr<Task> m_current;
};

}  // namespace tonevane
