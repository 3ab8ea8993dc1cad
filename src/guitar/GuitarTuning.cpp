/*
 * Carries a tuning session from the state saved at creation to its return in StopTuner. In
 * between, Executive acts on the dispatcher's PendingCommand, which the caller must set first, and
 * ShowTunerTip picks its text by the same code. Change is the common path for presets, pegs and
 * capo: it settles the open strings, refills the fretboard, renews the texts and shows the strings
 * as a chord. The dispatcher's TuningFlag tells these methods whether the tuner is open.
 */
#include "guitar/GuitarTuning.h"

#include "base/CommandCodes.h"
#include "base/Dialogs.h"
#include "base/StringTable.h"
#include "frame/AppContext.h"
#include "frame/MainWindowPort.h"
#include "guidance/ExpertClass.h"
#include "guitar/FretboardModel.h"
#include "guitar/TunerHost.h"
#include "music/ChordFiler.h"
#include "music/ChordObject.h"
#include "music/NoteNumber.h"
#include "music/TuningPresets.h"
#include "sequencer/SequenceClass.h"

namespace tonevane {

FretboardModel& GuitarTuning::Fretboard() const { return m_ctx.Get<FretboardModel>(); }

namespace {

constexpr int kCapoDisplayWidth = 30;

// The tuner's tips: take the real guitar, click the string buttons.
constexpr const char* kTunerTips = "037 040";

}  // namespace

GuitarTuning::GuitarTuning(AppContext& ctx, TunerHost& host) : m_ctx(ctx), m_host(host) {
    auto& chords = m_ctx.Get<ChordObject>();
    auto& sequence = m_ctx.Get<SequenceClass>();
    m_task = m_ctx.Dispatcher().CurrentTaskNumber;
    m_cell = sequence.Pointer();
    m_record = chords.Selection;
    m_root = chords.Root();
    m_chordType = chords.Subscript;

    // The pointers move only after the values above are saved; otherwise StopTuner would return to
    // cell 0 and the working chord instead of the user's place.
    sequence.SetPointer(0);
    chords.SetPointer(0);
    sequence.Start = 0;
    sequence.Finish = 0;
    m_ctx.Get<ExpertClass>().Init(kTunerTips, kHelpTuner);
}

void GuitarTuning::StartTuner() {
    if (MainWindowPort* gui = m_ctx.Gui()) {
        gui->EnableSetup(false);
        gui->EnableTaskChoice(false);
        gui->EnableRootChoice(false);
        gui->EnableChordChoice(false);
        gui->VisibleControls(false, false, false, false, 0);
        gui->EnableFileChoice(false);
        gui->EnableOpenPrint(false);
        gui->ShowAllChordButtons(false);
    }
    m_host.StopStrumming();
    m_host.ShowTunerPanel(true);
    m_host.ProcessEvents();
    // Must be set before Change, which enables the pegs and writes the panel caption only while
    // this flag is set.
    m_ctx.Dispatcher().TuningFlag = true;
    Change();
    if (MainWindowPort* gui = m_ctx.Gui()) gui->PositionGuitar();
    m_host.ShowStandardPanel();
    m_host.ProcessEvents();
    // Both act as clicks: the high string starts repeating.
    m_host.ClickStringButton(5, false);
    // Button indexes run from 0, so 5 stands for string 6.
    m_host.ClickStringButton(5, true);
    ArrangeWindowsForTuner(false);
    ShowTunerTip();
}

void GuitarTuning::StopTuner(bool& changeTask) {
    if (MainWindowPort* gui = m_ctx.Gui()) {
        gui->EnableFileChoice(true);
        gui->EnableOpenPrint(true);
    }
    // The six strings are compared with the saved tuning, whose slot 7 holds a list index. If all
    // agree, the list returns to that entry, even when the custom entry was chosen but no peg
    // turned. One differing string is enough to mark the tuning as custom.
    bool unchanged = true;
    for (int i = 1; i <= 6; ++i) {
        if (Fretboard().OpenString(i) != m_host.SavedTuning(i)) unchanged = false;
    }
    if (unchanged) {
        m_host.SetTuningListIndex(m_host.SavedTuning(7));
    } else {
        m_host.SetSavedTuning(7, kCustomTuning);
        Fretboard().SetOpenString(7, kCustomTuning);
    }
    m_host.StopTimer2();
    m_host.ProcessEvents();
    m_host.ShowTunerPanel(false);
    if (MainWindowPort* gui = m_ctx.Gui()) gui->PositionGuitar();
    // m_task is the task at creation, or Designer once the user has agreed to leave standard
    // tuning. If Standard chords is still the current task then, the two differ, and a list entry
    // other than standard makes the caller switch tasks.
    changeTask = m_ctx.Dispatcher().CurrentTaskNumber != m_task &&
                 m_host.TuningListIndex() != kStandardTuning;
    m_ctx.Dispatcher().TuningFlag = false;
    // Outside the tuner the tuning stays as it is.
    EnablePegs(false);
    ArrangeWindowsForTuner(true);
    if (MainWindowPort* gui = m_ctx.Gui()) gui->EnableSetup(true);

    // Puts back what the constructor saved, since both it and ShowOpenStrings move to cell 0 and
    // the working chord.
    m_ctx.Get<SequenceClass>().SetPointer(m_cell);
    auto& chords = m_ctx.Get<ChordObject>();
    chords.SetPointer(m_record);
    chords.SetRoot(m_root);
    chords.Subscript = m_chordType;
}

void GuitarTuning::Executive() {
    switch (m_ctx.Dispatcher().PendingCommand) {
        case kCodeTuningPreset:
            ChangeTuningPreset();
            break;
        case kCodePegTurned: {
            const int peg = Fretboard().TuningPeg();
            MainWindowPort* window = m_ctx.Gui();
            // A peg outside 1..6 gives no tip, but the tuning is still applied below.
            if (window && peg >= 1 && peg <= 6) {
                // The tip counts strings the other way round, so peg 1 is shown as 6 and peg 6 as
                // 1. The note includes the capo: open string 40 with the capo at fret 2 is named
                // as note 42.
                window->ShowTip(
                    Text(111) + std::to_string(7 - peg) + Text(112) +
                    NoteName(Fretboard().OpenString(peg) + Fretboard().CapoFretPosition()));
            }
            Change();
            break;
        }
        case kCodeCapoMoved:
            ChangeCapo();
            break;
        default:
            break;
    }
    // Comes after the command because the peg message uses the remark that Change has just
    // renewed.
    ShowTunerTip();
}

void GuitarTuning::ShowTunerTip() {
    auto& expert = m_ctx.Get<ExpertClass>();
    switch (m_ctx.Dispatcher().PendingCommand) {
        case kCodeOpenTuner:
            expert.RollHelp();
            break;
        case kCodePegTurned:
            expert.MainMessage(m_openStringRemark + Text(38), false);
            break;
        case kCodeTuningPreset:
            if (m_host.TuningListIndex() == kCustomTuning)
                expert.MainMessage(Text(38), true);
            else
                expert.RollHelp();
            break;
        case kCodeCapoMoved:
            expert.MainMessage(Text(39), true);
            break;
        default:
            break;
    }
}

void GuitarTuning::ChangeTuningPreset() {
    const int chosen = m_host.TuningListIndex();
    if (m_ctx.Get<ChordObject>().Count() > 0) {
        const int saved = m_host.SavedTuning(7);
        // Setting the list index below can itself count as a click. That second pass finds the
        // saved entry chosen and returns here, so the message is not shown again.
        if (chosen == saved) return;
        DialogService().MsgBox(Text(65), kMsgExclamation, Text(58));
        m_host.SetTuningListIndex(saved);
        return;
    }
    // Only a session begun in Standard chords has to ask, and only for another tuning than the
    // standard one.
    if (m_task != kTaskStandard || chosen == kStandardTuning) {
        Change();
        return;
    }
    const std::string question = Text(63) + '\n' + Text(64);
    if (DialogService().MsgBox(question, kMsgYesNoExclamation, Text(58)) == kAnswerYes) {
        Change();
        // From now on further presets are applied without the question, and StopTuner sees that
        // the task has to change.
        m_task = kTaskDesigner;
    } else {
        m_host.SetTuningListIndex(kStandardTuning);
    }
}

void GuitarTuning::ChangeCapo() {
    if (m_ctx.Get<ChordObject>().Count() > 0) {
        // With chords stored the capo stays where it is; the message names its present fret or
        // says that there is none.
        const int capo = Fretboard().CapoFretPosition();
        std::string text = Text(68);
        text += capo > 0 ? Text(67) + std::to_string(capo) : Text(66);
        text += Text(69);
        DialogService().MsgBox(text, kMsgExclamation, Text(58));
        return;
    }
    Change();
    PositionCapo();
}

void GuitarTuning::Change() {
    const int index = m_host.TuningListIndex();
    if (index == kCustomTuning) {
        EnablePegs(true);
    } else {
        EnablePegs(false);
        // The open strings must be settled before their names are read and the fretboard is filled
        // from them.
        FillPresetTuning(index);
    }
    const std::string names = OpenStringNames();
    Fretboard().FillFretboardWithNotes();

    const int capo = Fretboard().CapoFretPosition();
    if (capo > 0) {
        m_host.SetCapoDisplay(Text(118) + std::to_string(capo));
        m_capoText = Text(119) + std::to_string(capo);
    } else {
        std::string shown = Text(117);
        // The display text is padded with blanks to 30 characters, while m_capoText keeps the
        // short form for the caption.
        if (shown.size() < kCapoDisplayWidth) shown.resize(kCapoDisplayWidth, ' ');
        m_host.SetCapoDisplay(shown);
        m_capoText = Text(117);
    }
    const std::string entry = m_host.TuningListText(index);
    if (m_ctx.Dispatcher().TuningFlag)
        m_host.SetStandardPanelCaption(m_capoText + " / " + entry + Text(120) + names);
    m_description = entry + Text(120) + names;
    m_host.SetTuningDescription(m_description);
    m_host.SetWindowTitle(m_ctx.Get<SequenceClass>().Title(m_description));
    ShowOpenStrings();
}

void GuitarTuning::FillPresetTuning(int choice) {
    // Works on local copies: slots 1 to 6 are the strings, slot 7 the list index. The shared
    // function of the same name needs its full qualification, as this member hides it. Both tables
    // are written back, so the fretboard and the saved tuning keep in step.
    OpenStringTable open{};
    OpenStringTable saved{};
    for (int i = 1; i <= 7; ++i) {
        open[i] = Fretboard().OpenString(i);
        saved[i] = m_host.SavedTuning(i);
    }
    ::tonevane::FillPresetTuning(choice, open, saved);
    for (int i = 1; i <= 7; ++i) {
        Fretboard().SetOpenString(i, open[i]);
        m_host.SetSavedTuning(i, saved[i]);
    }
}

void GuitarTuning::ShowOpenStrings() {
    // Cleared first, so a failed chord search leaves no remark from an earlier tuning.
    m_openStringRemark.clear();
    Fretboard().SeeAllNotes(0);
    // The open strings are searched as the working chord of cell 0, so both pointers must be there
    // before FindChord runs.
    m_ctx.Get<SequenceClass>().SetPointer(0);
    auto& chords = m_ctx.Get<ChordObject>();
    chords.SetPointer(0);
    Fretboard().InitialiseStringsSilent(kStringPlayed);
    std::string message;
    int16_t success = kFalse;
    chords.FindChord(message, success);
    chords.FillBaseFromStore();
    if (success != kFalse) {
        m_openStringRemark = Text(273);
    } else if (MainWindowPort* gui = m_ctx.Gui()) {
        // Without a recognised chord, root and chord type are not offered for choice.
        gui->EnableRootChoice(false);
        gui->EnableChordChoice(false);
    }
    Fretboard().SeeChordNotes(false);
    Fretboard().AutoHoldString(0);
}

void GuitarTuning::PositionCapo() { Fretboard().PlaceCapoBar(Fretboard().CapoFretPosition() > 0); }

void GuitarTuning::EnablePegs(bool on) {
    // The pegs turn only inside the tuner and only while no chord is stored: stored chords keep
    // the tuning they were made with.
    const bool allowed = m_ctx.Dispatcher().TuningFlag && m_ctx.Get<ChordObject>().Count() == 0;
    m_host.EnablePegs(on && allowed);
}

void GuitarTuning::ArrangeWindowsForTuner(bool enabled) {
    // Called with false on opening and true on closing the tuner; an active sequencer decides
    // which windows are rearranged.
    if (m_ctx.Get<SequenceClass>().Active != 0) {
        m_host.EnableSequencerWindow(enabled);
        m_host.MinimiseFretboard(enabled);
        m_host.SequencerToFront(enabled);
    } else {
        m_host.FretboardToFront(enabled);
    }
}

std::string GuitarTuning::OpenStringNames() const {
    std::string names;
    for (int i = 1; i <= 6; ++i) names += " " + NoteName(Fretboard().OpenString(i));
    return names;
}

std::string GuitarTuning::NoteName(int note) const {
    return m_ctx.Get<ChordFiler>().Notes(RelativeNoteNumber(note));
}

}  // namespace tonevane
