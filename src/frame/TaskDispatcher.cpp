/*
 * Switches the program between its five tasks and passes command codes to the one that is current.
 * A tab click goes through the refusal checks, then makes two passes through DispatchCommand, a
 * leave for the old task number and an enter for the new one. RunTask answers these by releasing
 * or filling a shared slot and calling Exec, which reads its order from PendingCommand. Both the
 * slot and m_current hold the task, so it outlives its slot until the next enter.
 */
#include "frame/TaskDispatcher.h"

#include "base/Dialogs.h"
#include "base/StringTable.h"

namespace tonevane {

namespace {
}

// Task numbers index the six-element arrays directly, so entry 0 stays unused and numbers outside
// the range are ignored.
void TaskDispatcher::RegisterTaskFactory(int16_t taskNumber, TaskFactory factory) {
    if (taskNumber < kTaskStandard || taskNumber > kTaskSequencer) return;
    m_factories[taskNumber] = std::move(factory);
}

bool TaskDispatcher::HasTaskFactory(int16_t taskNumber) const {
    return taskNumber >= kTaskStandard && taskNumber <= kTaskSequencer &&
           static_cast<bool>(m_factories[taskNumber]);
}

Task* TaskDispatcher::Slot(int16_t taskNumber) const {
    if (taskNumber < kTaskStandard || taskNumber > kTaskSequencer) return nullptr;
    return m_slots[taskNumber].get();
}

void TaskDispatcher::ExecCurrentTask(int16_t code) {
    PendingCommand = code;
    // The local copy keeps the task alive if its Exec switches tabs and m_current is replaced
    // meanwhile.
    auto task = m_current;
    if (task) task->Exec();
}

void TaskDispatcher::HelpCurrentTask() {
    auto task = m_current;
    if (task && task->HasHelp()) task->Help();
}

void TaskDispatcher::ContextMovesCurrentTask(TaskControl control, int index) {
    auto task = m_current;
    if (task) task->ContextMoves(control, index);
}

void TaskDispatcher::DispatchCommand() {
    if (!m_host) return;
    m_host->SetBusyPointer(true);
    if (PendingCommand == kCodeSound) {
        if (m_host->Strumming()) m_host->StartStopStrum();
        m_host->EnableSound(m_host->SoundButtonValue());
        m_host->SetBusyPointer(false);
        return;
    }
    if (PendingCommand == kCodeStrum) {
        m_host->StartStopStrum();
        // The player restores the pointer when it stops; a start must not leave the hourglass.
        m_host->SetBusyPointer(false);
        return;
    }
    // The loop is stopped while the task code runs and resumed below only if it ran before and
    // nothing has restarted it since.
    const bool wasStrumming = m_host->Strumming();
    if (wasStrumming) m_host->StartStopStrum();
    switch (CurrentTaskNumber) {
        case kTaskStandard:
            RunStandardTask();
            break;
        case kTaskDesigner:
            RunDesignerTask();
            break;
        case kTaskUnknown:
            RunUnknownTask();
            break;
        case kTaskStored:
            RunStoredTask();
            break;
        case kTaskSequencer:
            RunSequencerTask();
            break;
        default:
            break;
    }
    m_host->ProcessEvents();
    if (wasStrumming && !m_host->Strumming()) m_host->StartStopStrum();
    m_host->SetBusyPointer(false);
    PendingCommand = kCodeNone;
}

void TaskDispatcher::RunTask(int16_t taskNumber) {
    if (PendingCommand == kCodeEnterTask) {
        // Cleared before the factory check, so entering a number without a factory leaves no
        // current task.
        m_current.reset();  // the task left last is dropped here
        if (!m_slots[taskNumber]) {
            if (!m_factories[taskNumber]) return;  // that task kind is not part of this build
            m_slots[taskNumber] = m_factories[taskNumber]();
        }
        m_current = m_slots[taskNumber];
        auto task = m_current;
        ResetForTask();
        if (task) task->Exec();
    } else if (PendingCommand == kCodeLeaveTask) {
        // Only the slot lets go here; m_current still holds the task until the next enter.
        m_slots[taskNumber].reset();
    }
}

void TaskDispatcher::RunStandardTask() { RunTask(kTaskStandard); }
void TaskDispatcher::RunDesignerTask() { RunTask(kTaskDesigner); }
void TaskDispatcher::RunUnknownTask() { RunTask(kTaskUnknown); }
void TaskDispatcher::RunStoredTask() { RunTask(kTaskStored); }

// Leaving differs from the other tasks: the sequencer's Exec sees the leave code first, while its
// window still exists, then the window is unloaded and the slot released.
void TaskDispatcher::RunSequencerTask() {
    if (PendingCommand == kCodeEnterTask) {
        RunTask(kTaskSequencer);
    } else if (PendingCommand == kCodeLeaveTask) {
        auto task = m_current;
        if (task && task == m_slots[kTaskSequencer]) task->Exec();
        if (m_host) m_host->UnloadSequencer();
        m_slots[kTaskSequencer].reset();
    }
}

void TaskDispatcher::ResetForTask() {
    if (!m_host) return;
    if (m_host->Strumming()) m_host->StartStopStrum();
    m_host->SeeAllNotes(0);
    m_host->ResetSequenceCell();
}

// Both refusals depend on an empty chord store. The result is a task number, one more than its
// tab, so 0 from the caller can mean "go ahead".
void TaskDispatcher::CheckTabSwitch(int16_t& taskNumber) {
    if (!m_host) return;
    const int stored = m_host->StoredChordCount();
    if (stored == 0 && m_host->Tab() == kTaskSequencer - 1) {
        m_host->MessageBox(Text(281), kMsgExclamation, Text(282));
        taskNumber = PreviousTaskNumber == kTaskStored ? kTaskDesigner : CurrentTaskNumber;
    }
    if (stored == 0 && m_host->Tab() == kTaskStored - 1) {
        m_host->MessageBox(Text(61), kMsgExclamation, Text(62));
        taskNumber = CurrentTaskNumber;
    }
}

void TaskDispatcher::TabClicked() {
    if (!m_host) return;
    if (Ready) {
        int16_t t = 0;
        CheckTabSwitch(t);
        if (t > 0) {
            // SetTab raises a nested click that does the remaining work, so this call must end
            // here.
            m_host->SetTab(static_cast<int16_t>(t - 1));
            return;
        }
        // A task this build does not have: the strip goes back to the task that is current,
        // as after a refusal.
        if (!HasTaskFactory(static_cast<int16_t>(m_host->Tab() + 1)) &&
            HasTaskFactory(CurrentTaskNumber)) {
            m_host->SetTab(static_cast<int16_t>(CurrentTaskNumber - 1));
            return;
        }
        PreviousTaskNumber = CurrentTaskNumber;
        // CurrentTaskNumber must still name the old task during the leave. DispatchCommand clears
        // the code at its end, so the enter code is set anew for the second pass.
        PendingCommand = kCodeLeaveTask;
        DispatchCommand();
        CurrentTaskNumber = static_cast<int16_t>(m_host->Tab() + 1);
        PendingCommand = kCodeEnterTask;
        DispatchCommand();
    }
    if (DemoFlag) m_host->ReleaseDemonstration();
}

}  // namespace tonevane
