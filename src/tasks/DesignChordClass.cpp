/*
 * Runs the task in which the user builds a fingering and has it checked against the chosen chord.
 * Exec carries out the pending command and then calls Help, which measures the fingering, updates
 * m_complete and the two counters, writes the tutorial message and clears the command. Store
 * relies on the m_complete left by the latest Help. ChordTaskTip picks the tip for a control, with
 * flags for the entries that not each task offers.
 */
#include "tasks/DesignChordClass.h"

#include <string>

#include "base/CommandCodes.h"
#include "base/Dialogs.h"
#include "base/StringTable.h"
#include "frame/MainWindowPort.h"
#include "guidance/ExpertClass.h"
#include "guitar/FretboardModel.h"
#include "music/ChordFiler.h"
#include "music/ChordObject.h"
#include "music/NoteNumber.h"
#include "tasks/ChordStoring.h"

namespace tonevane {

void ChordTaskTip(MainWindowPort& window, TaskControl control, bool withBacker, bool withList) {
    // 0 stands for no tip: controls not listed, and Backer or List1 when their flag is off, leave
    // the current tip alone.
    int text = 0;
    switch (control) {
        case TaskControl::List1:
            if (withList) text = 264;
            break;
        case TaskControl::Picture1:
            text = 96;
            break;
        case TaskControl::Saver:
            text = 97;
            break;
        case TaskControl::StrummerButton:
            text = 102;
            break;
        case TaskControl::Backer:
            if (withBacker) text = 87;
            break;
        default:
            break;
    }
    if (text) window.ShowTip(Text(text));
}

void DesignChordClass::Exec() {
    ChordTaskWindows& windows = m_env.Windows();
    switch (m_env.PendingCommand()) {
        case kCodeEnterTask:
            Initialize();
            break;
        case kCodeNewChord:
            // The old fingering and chord notes are cleared first, so that nothing of the previous
            // chord remains when the new notes are set and shown.
            m_env.Fretboard().InitialiseStringsSilent(kStringNoNote);
            m_env.Fretboard().CancelChordNotes();
            m_env.Chords().SetNotes();
            m_env.Fretboard().SeeChordNotes(true);
            m_env.Window().WriteNotes(true);
            break;
        case kCodeRestart:
            StartDesignAgain();
            break;
        case kCodeStore:
            Store();
            break;
        case kCodeShowStored:
            // Tabs count from 0 and tasks from 1. The switch happens inside this call, so the code
            // returns at once: Help would write the Designer's message and clear the pending
            // command after the other task has taken over.
            m_env.SetTaskTab(kTaskStored - 1);
            return;
        default:
            break;
    }
    Help();
}

void DesignChordClass::Initialize() {
    ChordTaskWindows& windows = m_env.Windows();
    GUIClass& gui = m_env.Window();
    // Must come before SetName below, which then blanks the working chord's name and not that of a
    // stored chord.
    m_env.MakeWorkingChordCurrent();
    m_env.Window().SetSaverCaption(Text(127));
    m_env.Window().MoveSaverToStrummerLeft();
    gui.VisibleControls(false, false, true, false, kTrue);
    gui.ShowAllChordButtons(false);
    gui.EnableChordChoice(true);
    gui.EnableTaskChoice(true);
    m_env.Chords().SetName("");
    StartDesignAgain();
}

void DesignChordClass::StartDesignAgain() {
    ChordTaskWindows& windows = m_env.Windows();
    m_env.Fretboard().InitialiseStringsSilent(kStringNoNote);
    m_env.Window().EnableRootChoice(true);
    // Roots count from 1 and buttons from 0: root 1 presses button 0.
    m_env.Window().PressRootButton(m_env.Chords().Root() - 1);
    windows.EnableFretboard(true);
}

void DesignChordClass::Store() {
    ChordStoring storing(m_env);
    // An incomplete chord is stored only if something was played and the user answers Yes; a
    // complete one goes straight to saving.
    if (!m_complete) {
        bool played = false;
        storing.CheckSavedChord(played);
        if (!played) return;
        if (m_env.MsgBox(Text(54), kMsgYesNoExclamation, Text(55)) != kAnswerYes) return;
    }
    storing.SaveSequenceChord(true);
}

void DesignChordClass::Help() {
    // A new chord starts the count of failed tries again, so its first tips are set up afresh.
    if (m_env.PendingCommand() == kCodeNewChord) m_incompleteCount = 0;
    ChordObject& chords = m_env.Chords();
    ExpertClass& expert = m_env.Expert();
    std::string message;
    std::int16_t success = kTrue;
    chords.ChordCompleteness(message, 1, success);
    if (success != kFalse) {
        m_complete = true;
        ++m_completeCount;
        const ChordFiler& filer = m_env.Filer();
        const std::string text = filer.Notes(chords.Root()) + " " +
                                 m_env.LongName(chords.Subscript) + " FOUND - " + message;
        // The first complete result in a row sets up the tips for a found chord; later ones only
        // send the message. An incomplete result sets the count back to 0.
        if (m_completeCount == 1) {
            expert.Init(" 022 216 023", kHelpDesigner);
            expert.MainMessage(text, false);
        } else {
            expert.MainMessage(text, true);
        }
        m_incompleteCount = 0;
    } else {
        m_complete = false;
        m_completeCount = 0;
        // Tries 1 and 2 (count 0 and 1) set the tip list again before rolling; from try 3 on, the
        // help rolls through the list without a restart.
        if (m_incompleteCount < 2) expert.Init("027 028 029", kHelpDesigner);
        expert.RollHelp();
        ++m_incompleteCount;
    }
    m_env.SetPendingCommand(kCodeNone);
}

void DesignChordClass::ContextMoves(TaskControl control, int index) {
    ChordTaskTip(m_env.Window(), control, true, false);
}

}  // namespace tonevane
