/*
 * Shows one stored chord at a time and carries out the commands to show, save and delete. The slot
 * work is left to m_storing. Exec goes over the pending command twice, first to act and then to
 * choose the message, and clears it at the end. Because Initialize replaces the enter command with
 * the show command, entering the task ends with the same message as showing a slot.
 */
#include "tasks/StoredChordClass.h"

#include <string>

#include "base/AsciiText.h"
#include "base/CommandCodes.h"
#include "base/StringTable.h"
#include "frame/MainWindowPort.h"
#include "guidance/ExpertClass.h"
#include "music/ChordFiler.h"
#include "music/ChordObject.h"
#include "music/NoteNumber.h"
#include "sequencer/SequenceClass.h"

namespace tonevane {

// By the time m_storing is built, env has been moved into the base class, so it takes the base's
// m_env instead.
StoredChordClass::StoredChordClass(std::shared_ptr<ChordTaskEnv> env)
    : ChordTask(std::move(env)), m_storing(m_env) {}

StoredChordClass::~StoredChordClass() {
    // At program end the windows may be gone before the dispatcher drops its tasks.
    if (m_env.Attached()) m_env.Windows().ReleaseStrummer();
}

void StoredChordClass::Exec() {
    m_env.Window().EnableDeleteButtons(false);
    switch (m_env.PendingCommand()) {
        case kCodeEnterTask:
            Initialize();
            break;
        case kCodeDelete:
            m_storing.DeleteCurrentSlot();
            // After a deletion the first slot still in use takes over; with no chord left there is
            // nothing to show and the storing half is reset.
            if (m_env.Chords().Count() > 0) {
                m_storing.SelectFirstSlotInUse();
                m_storing.ShowCurrentSlot();
            } else {
                m_storing.Reset();
            }
            break;
        case kCodeStore:
            // The save function is optional. The message switch below tests it again, so the saved
            // message appears only if it was there to call.
            if (m_env.SaveChordFile) m_env.SaveChordFile();
            break;
        case kCodeShowStored:
            m_storing.ShowCurrentSlot();
            break;
        case kCodeDeleteAll:
            m_storing.DeleteAll();
            break;
        default:
            break;
    }
    // The feedback follows the code as it stands now: entering turns it into 21, and a reset
    // that switched tasks has cleared it.
    ChordObject& chords = m_env.Chords();
    // Trimming covers a chord without a name: root C and an empty name give "C " and then "C".
    const std::string label = Trim(m_env.Filer().Notes(chords.Root()) + " " + chords.Name(), " ");
    ExpertClass& expert = m_env.Expert();
    switch (m_env.PendingCommand()) {
        case kCodeDelete:
            expert.MainMessage(Text(36), true);
            break;
        case kCodeStore:
            if (m_env.SaveChordFile) expert.MainMessage(Text(288), true);
            break;
        case kCodeShowStored:
            expert.MainMessage(label + ".  " + Text(23), true);
            break;
        default:
            break;
    }
    m_env.SetPendingCommand(kCodeNone);
}

void StoredChordClass::Initialize() {
    ChordTaskWindows& windows = m_env.Windows();
    GUIClass& gui = m_env.Window();
    m_env.Expert().Init("292 035", kHelpStored);
    windows.EnableFretboard(false);
    SequenceClass& sequence = m_env.Sequence();
    sequence.SetPointer(0);
    sequence.Start = 0;
    sequence.Finish = 0;
    m_env.Window().SetDeleteAllCaptions(Text(225), Text(296));
    gui.VisibleControls(false, true, false, true, kFalse);
    gui.ShowAllChordButtons(false);
    gui.EnableChordChoice(false);
    gui.EnableRootChoice(false);
    gui.EnableTaskChoice(true);
    // A slot that is already chosen is kept; only number 0, meaning none, moves to the first one
    // in use.
    if (sequence.ChordNumber() == 0) m_storing.SelectFirstSlotInUse();
    m_env.SetPendingCommand(kCodeShowStored);
    m_storing.ShowCurrentSlot();
}

void StoredChordClass::ContextMoves(TaskControl control, int index) {
    // Stays 0 for controls that have no tip in this task, and then no tip is shown.
    int text = 0;
    switch (control) {
        case TaskControl::Picture1:
            text = 96;
            break;
        case TaskControl::Saver:
            text = 258;
            break;
        case TaskControl::DeleteAll:
            text = 113;
            break;
        case TaskControl::Deleter:
            text = 93;
            break;
        case TaskControl::StrummerButton:
            text = 257;
            break;
        default:
            break;
    }
    if (text) m_env.Window().ShowTip(Text(text));
}

}  // namespace tonevane
