/*
 * Lets the user put notes on the fretboard and names the chords they form. A command that Exec has
 * no case for goes on to Help, which searches for matching chords and records the outcome in
 * m_found. Store reads that flag to decide whether the user has to name the chord. The naming
 * dialog reports a cancel through AbortSave, so m_abortSave carries that answer back to Store.
 */
#include "tasks/UnknownChordClass.h"

#include <string>

#include "base/CommandCodes.h"
#include "base/Dialogs.h"
#include "base/StringTable.h"
#include "frame/MainWindowPort.h"
#include "guidance/ExpertClass.h"
#include "guitar/FretboardModel.h"
#include "music/ChordObject.h"
#include "music/NoteNumber.h"
#include "tasks/ChordStoring.h"
#include "tasks/DesignChordClass.h"

namespace tonevane {

void UnknownChordClass::Exec() {
    ChordTaskWindows& windows = m_env.Windows();
    switch (m_env.PendingCommand()) {
        case kCodeEnterTask:
            Initialize();
            // Skips Help, because Initialize has already shown the help texts and Help would go on
            // to search for a chord.
            return;
        case kCodeListChoice: {
            const int line = m_env.Window().List1ListIndex();
            // A click beside the lines chooses nothing.
            if (line < 0 || line >= m_env.Chords().FoundChordRows()) break;
            ChordObject& chords = m_env.Chords();
            m_env.Fretboard().SeeAllNotes(0);
            // Help does not search again after a list choice, so m_found keeps the result of the
            // last search.
            chords.SetFromList(line);
            chords.SetNotes();
            m_env.Window().WriteNotes(true);
            m_env.Fretboard().SeeChordNotes(false);
            m_env.Fretboard().AutoHoldString(0);
            break;
        }
        case kCodeRestart:
            ResetChord();
            break;
        case kCodeStore:
            Store();
            break;
        case kCodeShowStored:
            m_env.SetTaskTab(kTaskStored - 1);
            return;
        default:
            break;
    }
    Help();
}

void UnknownChordClass::Initialize() {
    ChordTaskWindows& windows = m_env.Windows();
    GUIClass& gui = m_env.Window();
    m_env.Window().SetList1Yellow();
    m_env.MakeWorkingChordCurrent();
    m_env.Window().MoveSaverToStrummerLeft();
    m_env.Window().SetSaverCaption(Text(127));
    gui.VisibleControls(true, false, true, false, kTrue);
    m_env.Window().EnableList1(true);
    gui.ShowAllChordButtons(false);
    gui.EnableTaskChoice(true);
    ResetChord();
    ExpertClass& expert = m_env.Expert();
    expert.Init("027 030 029", kHelpUnknown);
    expert.RollHelp();
}

void UnknownChordClass::ResetChord() {
    ChordTaskWindows& windows = m_env.Windows();
    GUIClass& gui = m_env.Window();
    // The Stored chords task turns the fretboard off on entry, and this task depends on notes
    // clicked there.
    windows.EnableFretboard(true);
    m_env.Window().SetRootPictureVisible(false);
    m_env.Window().List1Clear();
    gui.EnableChordChoice(false);
    gui.EnableRootChoice(false);
    m_env.Fretboard().InitialiseStringsSilent(kStringNoNote);
    m_env.Chords().SetName("");
    m_found = false;
    m_env.Fretboard().SeeAllNotes(-1);
}

// A recognised chord is saved at once. Otherwise the chord must have been played, the user must
// agree to name it, and the dialog must end with OK; failing any of these, Store returns without
// saving.
void UnknownChordClass::Store() {
    ChordStoring storing(m_env);
    if (m_found) {
        storing.SaveSequenceChord(true);
        return;
    }
    bool played = false;
    storing.CheckSavedChord(played);
    if (!played) return;
    if (m_env.MsgBox(Text(51), kMsgYesNoExclamation, Text(52)) != kAnswerYes) return;
    // Without a naming dialog nothing can name the chord, so nothing is stored.
    if (!m_env.NamingDialog()) return;
    // Returns only when the dialog has closed. By then OK has written the name and root into the
    // working chord, or Cancel has set m_abortSave through AbortSave.
    m_env.NamingDialog()->ShowAnonChords();
    if (m_abortSave) {
        // Cleared as soon as it is read, or the next chord to be named would be dropped even after
        // OK.
        m_abortSave = false;
        return;
    }
    storing.SaveSequenceChord(false);
}

void UnknownChordClass::Help() {
    ExpertClass& expert = m_env.Expert();
    switch (m_env.PendingCommand()) {
        case kCodeRestart:
            expert.Init("027 030 029", kHelpUnknown);
            expert.RollHelp();
            m_found = false;
            break;
        case kCodeStore:
            expert.MainMessage(Text(49), false);
            break;
        case kCodeListChoice:
            expert.MainMessage(Text(32) + "To start a new chord, click the Restart button . ",
                               false);
            break;
        // Any other command searches the notes as they now stand, so m_found is brought up to date
        // here for a later Store.
        default: {
            std::string message;
            std::int16_t success = kFalse;
            m_env.Chords().FindChord(message, success, ChordObject::Naming::AlsoWithoutFifth);
            m_found = success != kFalse;
            if (m_found) {
                expert.MainMessage(message + Text(216), false);
            } else {
                expert.RollHelp();
            }
            break;
        }
    }
    m_env.SetPendingCommand(kCodeNone);
}

void UnknownChordClass::ContextMoves(TaskControl control, int index) {
    ChordTaskTip(m_env.Window(), control, true, true);
}

}  // namespace tonevane
