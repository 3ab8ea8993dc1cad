/*
 * Offers up to five chord-book shapes of the working chord as pictures and keeps the selected one
 * loaded in the shared ChordObject. Exec carries out the pending command and normally ends in
 * Help, which shows the matching text and clears that command. Entering goes through CheckTuning,
 * which lets the task start only with the standard tuning. The selection is held twice, in the
 * dispatcher's SelectedStandard and in m_previousSelected; a difference between the two means that
 * another picture was chosen.
 */
#include "tasks/StandardChordClass.h"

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
#include "tasks/ChordDiagram.h"
#include "tasks/ChordStoring.h"
#include "tasks/DesignChordClass.h"

namespace tonevane {

void StandardChordClass::Exec() {
    TaskDispatcher& dispatcher = m_env.Dispatcher();
    switch (m_env.PendingCommand()) {
        case kCodeEnterTask:
            // CheckTuning runs Initialize itself when it succeeds. On failure it has already put
            // the previous tab back, so nothing more is done here.
            if (!CheckTuning()) return;
            break;
        case kCodeNewChord:
            if (m_env.HasChordType(m_env.Chords().Subscript)) {
                // The chord's record is read before SelectAllChordButtons, which then takes the
                // shapes from the filer one by one.
                m_env.Filer().GetChordFile(m_env.Chords());
                SelectAllChordButtons(true);
            } else {
                // Without chord types there is no chord-book record to show.
                for (int i = 0; i < 5; ++i) m_env.Windows().Standards().SetPictureVisible(i, false);
            }
            break;
        case kCodeShowStandard:
            SelectAllChordButtons(false);
            break;
        case kCodeStore:
            ChordStoring(m_env).SaveSequenceChord(true);
            break;
        case kCodeShowStored:
            // Leaves without Help, which would write this task's text and clear the pending
            // command after the tab has changed.
            m_env.SetTaskTab(kTaskStored - 1);
            return;
        default:
            break;
    }
    if (dispatcher.DemoFlag && dispatcher.Host()) dispatcher.Host()->ReleaseDemonstration();
    Help();
}

// With list index 0 the task starts at once. With another tuning, stored chords rule out a change
// and the user only gets a message; with none stored, the user may agree to retune. Both false
// returns first select the previous tab again.
bool StandardChordClass::CheckTuning() {
    if (m_env.Windows().TuningListIndex() == 0) {
        Initialize();
        return true;
    }
    // Task numbers count from 1 and tabs from 0, so task 3 is tab 2.
    const int previousTab = m_env.Dispatcher().PreviousTaskNumber - 1;
    if (m_env.Chords().Count() != 0) {
        m_env.MsgBox(Text(59) + "\n" + Text(60), kMsgExclamation, Text(58));
        m_env.SetTaskTab(previousTab);
        return false;
    }
    if (m_env.MsgBox(Text(56) + "\n" + Text(57), kMsgYesNoExclamation, Text(58)) != kAnswerYes) {
        m_env.SetTaskTab(previousTab);
        return false;
    }
    Initialize();
    return true;
}

void StandardChordClass::Initialize() {
    ChordTaskWindows& windows = m_env.Windows();
    GUIClass& gui = m_env.Window();
    m_env.Expert().Init("022 216 023", kHelpStandard);
    m_env.MakeWorkingChordCurrent();
    m_env.Chords().SetName("");
    windows.Standards().SetCaption(Text(272));
    gui.ShowAllChordButtons(true);
    m_env.Window().SetSaverCaption(Text(127));
    m_env.Window().MoveSaverToStrummerLeft();
    gui.VisibleControls(false, false, false, false, kTrue);
    gui.EnableChordChoice(true);
    gui.EnableTaskChoice(true);
    gui.EnableRootChoice(true);
    // Applying the standard tuning names the open strings as a chord; the user's chord stays.
    ChordObject& chords = m_env.Chords();
    const std::int16_t root = chords.Root();
    const std::int16_t type = chords.Subscript;
    windows.SelectStandardTuning();
    chords.Subscript = type;
    chords.SetRoot(root);
    m_env.Window().PressRootButton(root - 1);
    m_env.DoEvents();
}

void StandardChordClass::SelectAllChordButtons(bool all) {
    ChordTaskWindows& windows = m_env.Windows();
    StandardChordPictures& pictures = windows.Standards();
    ChordObject& chords = m_env.Chords();
    const ChordFiler& filer = m_env.Filer();
    TaskDispatcher& dispatcher = m_env.Dispatcher();
    const int capo = m_env.Fretboard().CapoFretPosition();
    const bool leftHanded = m_env.Fretboard().Orientation() == -1;
    // The working chord passes through several shapes below, so the saver stays off until the
    // selected one is loaded.
    m_env.Window().EnableSaver(false);
    if (all) {
        int first = -1;
        for (int i = 0; i < 5; ++i) {
            pictures.DrawGrid(i, leftHanded);
            // Overwrites the working chord, so the shape has to be used before the next pass.
            // Pictures count from 0, the filer's chords from 1.
            filer.GetChord(i + 1, chords);
            // With a capo on fret 3, a shape whose lowest fret is 2 is hidden and one starting at
            // 3 is shown.
            const FretRange range = FindMinFret(ShapeOf(chords.Current()), capo);
            // A shape that starts below the capo cannot be played with it.
            if (range.min < capo) {
                pictures.SetPictureVisible(i, false);
                continue;
            }
            pictures.SetPictureVisible(i, true);
            m_env.DoEvents();
            if (first < 0) {
                first = i;
                pictures.SetPictureBorder(i, true);
                dispatcher.SelectedStandard = static_cast<std::int16_t>(i);
                m_previousSelected = i;
                m_env.DoEvents();
            } else {
                pictures.SetPictureBorder(i, false);
                pictures.DrawDots(i, {ShapeOf(chords.Current()), capo, leftHanded});
            }
        }
        // The loop leaves the last shape it read in the working chord. Loading the first playable
        // one again makes it the chord whose notes are set below; its dots were left out of the
        // loop and are drawn here.
        if (first >= 0) {
            filer.GetChord(first + 1, chords);
            pictures.DrawDots(first, {ShapeOf(chords.Current()), capo, leftHanded});
        }
    } else {
        const int selected = dispatcher.SelectedStandard;
        // Choosing the picture already selected reloads nothing and changes no border, but the
        // notes below are still refreshed.
        if (selected != m_previousSelected) {
            pictures.SetPictureBorder(m_previousSelected, false);
            m_env.DoEvents();
            filer.GetChord(selected + 1, chords);
            pictures.SetPictureBorder(selected, true);
            m_env.DoEvents();
            m_previousSelected = selected;
        }
    }
    m_env.Fretboard().CancelChordNotes();
    chords.SetNotes();
    m_env.Fretboard().SeeChordNotes(false);
    m_env.Window().WriteNotes(true);
    m_env.Fretboard().AutoHoldString(0);
    m_env.Window().EnableSaver(true);
}

void StandardChordClass::Help() {
    ChordObject& chords = m_env.Chords();
    const ChordFiler& filer = m_env.Filer();
    ExpertClass& expert = m_env.Expert();
    // Built before the switch because two of its cases show the same text and differ only in the
    // flag.
    const std::string message =
        Text(24) + filer.Notes(chords.Root()) + " " + m_env.ShortName(chords.Subscript) + Text(25);
    switch (m_env.PendingCommand()) {
        case kCodeNone:
            expert.MainMessage(message, false);
            break;
        case kCodeNewChord:
            expert.MainMessage(message, true);
            break;
        default:
            expert.RollHelp();
            break;
    }
    m_env.SetPendingCommand(kCodeNone);
}

void StandardChordClass::ContextMoves(TaskControl control, int index) {
    ChordTaskTip(m_env.Window(), control, false, false);
}

}  // namespace tonevane
