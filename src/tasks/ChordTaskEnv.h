#pragma once

// What every chord task reaches: the shared objects of the context, the windows, the
// dispatcher and the naming dialog. One per registration; the tasks hold a reference.

#include <cstdint>
#include <functional>
#include <string>

#include "frame/AppContext.h"
#include "tasks/ChordTaskWindows.h"

namespace tonevane {

class ChordObject;
class ChordFiler;
class SequenceClass;
class ExpertClass;
class MainWindowPort;
class DispatcherHost;
class FretboardModel;

// Shows the modal naming dialog for the working chord. OK names it (Name and Root of the
// working chord); Cancel calls the current task's AbortSave.
class ChordNamingDialog {
  public:
    virtual ~ChordNamingDialog() = default;
    virtual void ShowAnonChords() = 0;
};

class ChordTaskEnv {
  public:
    ChordTaskEnv(AppContext& ctx, ChordTaskWindows& windows);

    AppContext& Context() { return m_ctx; }
    ChordTaskWindows& Windows() { return m_windows; }

    ChordObject& Chords();
    ChordFiler& Filer();
    SequenceClass& Sequence();
    ExpertClass& Expert();
    FretboardModel& Fretboard();
    MainWindowPort& Window();  // throws std::logic_error when the context has none
    TaskDispatcher& Dispatcher() { return m_ctx.Dispatcher(); }
    DispatcherHost& Host();  // throws std::logic_error when the dispatcher has none

    std::int16_t PendingCommand() const { return m_ctx.Dispatcher().PendingCommand; }
    void SetPendingCommand(std::int16_t code) { m_ctx.Dispatcher().PendingCommand = code; }

    // Names of chord type t; empty when the chord-type file gave no such type (a missing or
    // broken Chords.INI must not stop the tasks).
    std::string ShortName(int t);
    std::string LongName(int t);
    bool HasChordType(int t);

    // Message box through the dialog service.
    int MsgBox(const std::string& text, int flags, const std::string& title);
    void DoEvents();
    // The task tab strip; a task switch follows inside the call.
    void SetTaskTab(int tab);

    void SetNamingDialog(ChordNamingDialog* dialog) { m_namer = dialog; }
    ChordNamingDialog* NamingDialog() const { return m_namer; }

    // Saving the chord file (the chord-file code sets it; unset, nothing is saved).
    std::function<void()> SaveChordFile;
    // True while a chord file is being opened: Reset then stays in the current task.
    bool OpeningChordFile = false;

    // The windows and the context are in use; false once the task set was dropped.
    bool Attached() const { return m_attached; }
    void Detach() { m_attached = false; }

    // Cell 0 becomes current, so the working chord is the current record; no selection.
    void MakeWorkingChordCurrent();

  private:
    AppContext& m_ctx;
    ChordTaskWindows& m_windows;
    ChordNamingDialog* m_namer = nullptr;
    bool m_attached = true;
};

}  // namespace tonevane
