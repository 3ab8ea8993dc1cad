/*
 * Runs the strum panel as a small state machine over a host and an optional view. Init opens it:
 * it stores the selection, scroll values, chord and, outside the standard task, the tuning in the
 * shared strum settings, then puts the practice chord in their place. While the panel is open,
 * choosing a strum or changing the attack ends in ChangeStrum, at once for a choice and through
 * Timer3 for an attack. CloseStrumPanel puts chord and tuning back from the strum settings, so
 * ReleaseStrummer has to come after it.
 */
#include "strums/StrumPanelController.h"

#include <algorithm>

#include "base/CommandCodes.h"
#include "base/Dialogs.h"
#include "base/StringTable.h"
#include "frame/MainWindowPort.h"
#include "guitar/FretboardModel.h"
#include "music/ChordObject.h"
#include "music/NoteNumber.h"
#include "strums/PickSequenceClass.h"
#include "strums/StrumPanelHost.h"
#include "strums/StrummerClass.h"

namespace tonevane {

namespace {

// Em7 fingered 0 2 0 0 0 0: the note of each string above the open E of string 1.
constexpr int kPracticeOffsets[7] = {0, 8, 15, 18, 23, 27, 32};
// Indexed by string number like the offsets; element 0 is a filler so that strings count from 1.
constexpr int kPracticeFrets[7] = {0, 0, 2, 0, 0, 0, 0};
constexpr int kRootButtonE = 7;
constexpr int kFirstDigitKey = 49;  // '1'
constexpr int kLastDigitKey = 54;   // '6'

constexpr const char* kSelectTips = "368 366 367";
constexpr const char* kPractiseTips = "371 369 370";
constexpr const char* kCustomiseTips = "360 355 356 357 358 359";

}  // namespace

// Shifts the whole fingering by the capo. With capo 2, string 2 gets note 2 + 8 = 10 at fret 2 + 2
// = 4, and an open string gets fret 2.
PracticeChord PracticeChord::ForCapo(int capo) {
    PracticeChord chord;
    chord.Root = RelativeNoteNumber(capo + 8);
    for (int s = 1; s <= 6; ++s) {
        chord.Notes[s] = capo + kPracticeOffsets[s];
        chord.Frets[s] = capo + kPracticeFrets[s];
    }
    return chord;
}

StrumPanelController::StrumPanelController(StrumPanelHost& host, StrumOutline& outline)
    : m_host(host), m_outline(outline) {}

PickSequenceClass& StrumPanelController::Picks() { return m_host.Picks(); }
StrummerClass& StrumPanelController::Strummer() { return m_host.Strummer(); }

StrumPanelController::Layout StrumPanelController::PanelLayout() const {
    Layout layout;
    layout.closedWidth = m_host.ClosedPanelWidth();
    return layout;
}

// With the default closed width of 660 the outline starts at 660 + 60 + 2200 + 105 = 3025, and the
// open panel is 3025 + 2800 + 285 = 6110 twips wide.
int StrumPanelController::OpenWidth() const {
    const Layout layout = PanelLayout();
    return layout.frame3Left() + Layout::frame3Width + layout.ribbonWidth;
}

// Ends where the outline would begin, so the strum list is out of sight while a strum is being
// customised.
int StrumPanelController::CustomisingWidth() const { return PanelLayout().frame3Left(); }

std::string StrumPanelController::CancelCaption() const {
    switch (m_state) {
        case StrumPanelState::Practising:
            return Text(317);
        case StrumPanelState::Customising:
            return Text(323);
        default:
            return Text(201);
    }
}

std::string StrumPanelController::OKCaption() const {
    return m_state == StrumPanelState::Customising ? Text(322) : Text(200);
}

void StrumPanelController::Changed() {
    if (m_view) m_view->PanelChanged();
}

// The view hears of real switches only, so asking for a timer that is already running does not
// notify it again.
void StrumPanelController::SetTimer3(bool on) {
    if (m_timer3 == on) return;
    m_timer3 = on;
    if (m_view) m_view->Timer3Changed(on);
}

void StrumPanelController::FillStrumTypeList() {
    m_outline.Clear();
    StrumListClass::FillStrumTypeList(m_outline);
    if (m_view) m_view->OutlineRefilled();
}

// Filling clears the outline and with it the selection, so the position is carried across. If the
// new list is shorter than that position, nothing is selected. The strum is not applied again
// here.
void StrumPanelController::RefillStrumTypeList() {
    const int selected = m_outline.ListIndex();
    FillStrumTypeList();
    m_outline.SetListIndex(selected);
    Changed();
}

void StrumPanelController::SelectFirstStrum() {
    m_outline.SetListIndex(0);
    Outline1_Click();
}

// SetHScroll1 ignores a value equal to the current one, so when the bar already stands at 20 the
// pick store is given its tempo, 20 / 64 = 0.3125, directly.
void StrumPanelController::SetStartTempo() {
    if (m_tempo == kTempoStart) {
        m_host.Picks().SetTempo(kTempoStart / 64.0);
    } else {
        SetHScroll1(kTempoStart);
    }
    m_host.ReleaseStrummer();
}

// A second call while open does nothing, which keeps the saved settings from being overwritten
// with the practice values.
void StrumPanelController::Init() {
    if (IsOpen()) return;
    m_host.SetPanelWidth(OpenWidth());
    if (m_host.Fretboard().Orientation() == -1 && !m_host.SequencerActive())
        m_host.MoveGuitarBesidePanel(OpenWidth());
    const bool standard = m_host.CurrentTask() == kTaskStandard;
    if (!standard) {
        m_host.Window().EnableTaskEditing(false);
        m_host.Window().EnableRootChoice(false);
        m_host.Window().EnableChordChoice(false);
    }
    m_host.Window().EnableSetup(false);
    m_host.Window().EnableTaskChoice(false);
    m_host.Window().EnableFileChoice(false);
    m_host.Window().EnableOpenPrint(false);
    if (m_host.Player().MIDIToggle()) m_host.Player().StartStopStrum();
    m_host.MakeFreeCellCurrent();

    // The state is set before any events run, so the check after ProcessEvents can tell whether a
    // handler closed the panel meanwhile.
    m_state = StrumPanelState::Open;
    StrummerClass& strummer = m_host.Strummer();
    strummer.SavedOutlinePosition = m_outline.ListIndex();
    strummer.SavedTempo = m_tempo;
    Outline1_Click();
    m_host.ProcessEvents();
    // The panel may have been closed by a handler that ran in those events.
    if (!IsOpen()) return;
    // Fetched again because the Cancel and OK handlers release the strum settings, and the earlier
    // reference may not outlive the events. The attack is saved this late because Outline1_Click
    // has by now set the bar from the selected strum.
    StrummerClass& settings = m_host.Strummer();
    settings.SavedAttack = m_attack;

    m_host.Fretboard().SeeAllNotes(0);
    settings.SavedChordType = m_host.Chords().Subscript;
    settings.SavedRoot = m_host.Chords().Root();
    const PracticeChord chord = PracticeChord::ForCapo(m_host.Fretboard().CapoFretPosition());
    m_host.Chords().Subscript = static_cast<std::int16_t>(PracticeChord::kChordType);
    m_host.Chords().SetRoot(static_cast<std::int16_t>(chord.Root));
    // Stays false until all six open strings are stored; CloseStrumPanel restores the tuning only
    // when it is true.
    settings.SavedTuning = false;
    if (standard) {
        m_host.Window().PressRootButton(kRootButtonE);
    } else {
        for (int s = 1; s <= 6; ++s) {
            settings.SavedOpenStrings[s] = m_host.Fretboard().OpenString(s);
            m_host.Fretboard().SetOpenString(s, kStandardOpenStrings[s]);
        }
        settings.SavedTuning = true;
        m_host.Fretboard().FillFretboardWithNotes();
        ChordObject& chords = m_host.Chords();
        for (int s = 1; s <= 6; ++s) {
            chords.SetNote(s, static_cast<std::int16_t>(chord.Notes[s]));
            chords.SetFret(s, static_cast<std::int16_t>(chord.Frets[s]));
            chords.SetMute(s, 0);
        }
        chords.FillBaseFromStore();
        m_host.Fretboard().SeeChordNotes(false);
        m_host.Window().WriteNotes(true);
        m_host.Fretboard().AutoHoldString(0);
    }
    // A capo moves the practice chord up the neck, under the panel of a right-handed guitar.
    if (m_host.Fretboard().Orientation() != -1 && !m_host.SequencerActive())
        m_host.KeepShownChordInView();
    m_combo2 = kSelectStrum;
    m_host.TutorialInit(kSelectTips, kHelpContext);
    m_host.RollHelp();
    if (m_host.SequencerActive()) m_host.EnableSequencerWindow(false);
    Changed();
}

// Applies the selected strum: attack first, then the file it comes from, then the re-read. With no
// selection it returns before touching anything.
void StrumPanelController::Outline1_Click() {
    PickSequenceClass& picks = m_host.Picks();
    const int p = m_outline.ListIndex();
    if (p < 0) return;
    // Setting the attack below may start Timer3, and ChangeStrum lets events run. While this flag
    // is set, a timer tick skips its own re-read, so the strum is not read again inside this one.
    picks.StrumChange = true;
    // Strum files keep attacks in 1..128; anything else is held to the scroll bar's range.
    SetHScroll2(static_cast<int>(std::clamp(m_outline.ItemData(p), 1L, 128L)));
    StrummerClass& strummer = m_host.Strummer();
    // Set here as well because SetHScroll2 does nothing when the new strum has the same attack as
    // the last one.
    strummer.StrumAttack = m_attack;
    strummer.DecideFile(p, m_outline);
    ChangeStrum();
    m_host.Picks().StrumChange = false;
    m_host.RollHelp();
    Changed();
}

void StrumPanelController::ChangeStrum() {
    if (m_host.Player().MIDIToggle()) m_host.Player().StartStopStrum();
    m_host.ProcessEvents();
    // Taken after ProcessEvents, since a handler run there may have released the settings.
    StrummerClass& strummer = m_host.Strummer();
    strummer.ReadCurrentStrum(m_host.Picks(), m_host.Placement(), m_outline);
    if (strummer.Change) {
        if (StrumEditorLink* editor = m_host.Editor()) editor->GetPickData();
    }
}

// Values are held to 2..64 first, so 100 becomes 64; a value equal to the current one then causes
// no tempo change and no redraw.
void StrumPanelController::SetHScroll1(int value) {
    value = std::clamp(value, kTempoMin, kTempoMax);
    if (value == m_tempo) return;
    m_tempo = value;
    OnTempoChange();
    Changed();
}

void StrumPanelController::OnTempoChange() { m_host.Picks().SetTempo(m_tempo / 64.0); }

void StrumPanelController::SetHScroll2(int value) {
    // The bar runs backwards: its right end is the minimum 1 and its left end the maximum 128,
    // hence this order of bounds.
    value = std::clamp(value, kAttackRight, kAttackLeft);
    if (value == m_attack) return;
    m_attack = value;
    OnAttackChange();
    Changed();
}

// The re-read is left to Timer3, so several changes made before it fires cost one ChangeStrum.
// With nothing selected the outline ignores the store.
void StrumPanelController::OnAttackChange() {
    m_outline.SetItemData(m_outline.ListIndex(), m_attack);
    m_host.Strummer().StrumAttack = m_attack;
    SetTimer3(true);
}

void StrumPanelController::Timer3_Timer() {
    // Off first: an attack change made in the events the re-read lets run must start it again.
    SetTimer3(false);
    if (!m_host.Picks().StrumChange) ChangeStrum();
}

void StrumPanelController::SetCombo2(int item) {
    if (item < kSelectStrum || item > kCustomise) return;
    // Stored before the action runs, because a refused customise puts the list back to
    // kSelectStrum and that must not be overwritten afterwards.
    m_combo2 = item;
    RunCombo2(item);
    Changed();
}

void StrumPanelController::RunCombo2(int item) {
    StrumEditorLink* editor = m_host.Editor();
    const char* tips = kSelectTips;
    switch (item) {
        case kPractise:
        case kPractiseHalf:
            m_host.Picks().SetPracticeTempo(item == kPractise ? 1.0 : 0.5, m_tempo);
            tips = kPractiseTips;
            // Without an editor the practice tempo and the tips still change, but the panel stays
            // in its present state.
            if (editor) {
                editor->ShowForPractice();
                m_state = StrumPanelState::Practising;
            }
            break;
        case kCustomise: {
            const int position = m_host.Strummer().ListIndex;
            // Presets can always be customised; a later position must pass NewStrum. With 40
            // presets, position 39 passes by the second test, while 40 depends on the first.
            if (m_host.Picks().NewStrum(position) || position < m_outline.PresetStrumCount) {
                m_host.Picks().SetPracticeTempo(1.0, m_tempo);
                tips = kCustomiseTips;
                if (editor) {
                    m_state = StrumPanelState::Customising;
                    m_host.SetPanelWidth(CustomisingWidth());
                    editor->ShowForEdit();
                }
            } else {
                m_host.MsgBox(Text(344), kMsgExclamation, Text(345));
                m_combo2 = kSelectStrum;
                // Runs the action once more for the plain list item, which brings back the
                // selection tips; returning then keeps the tips from being set twice.
                RunCombo2(kSelectStrum);
                return;
            }
            break;
        }
        default:
            break;
    }
    m_host.TutorialInit(tips, kHelpContext);
    m_host.RollHelp();
}

// Practice leaves the panel at its open width, so the width is set again only after customising.
void StrumPanelController::EditorClosed() {
    if (!IsOpen()) return;
    const bool wasCustomising = m_state == StrumPanelState::Customising;
    m_state = StrumPanelState::Open;
    m_combo2 = kSelectStrum;
    if (wasCustomising) m_host.SetPanelWidth(OpenWidth());
    Changed();
}

// Backs out one level at a time: with the editor open it closes just that, and the next press
// cancels the panel. The settings are released last because both Cancel and CloseStrumPanel read
// saved values from them.
void StrumPanelController::SSCommand1_Click() {
    if (!IsOpen()) return;
    StrumEditorLink* editor = m_host.Editor();
    if (editor && editor->IsOpen()) {
        editor->Cancel();
        EditorClosed();
        return;
    }
    Cancel();
    CloseStrumPanel();
    m_host.ReleaseStrummer();
}

void StrumPanelController::SSCommand2_Click() {
    if (!IsOpen()) return;
    StrumEditorLink* editor = m_host.Editor();
    if (editor && editor->IsOpen()) {
        // While customising, OK saves the custom strum and leaves the panel open; during practice
        // it closes the editor and accepts the panel too.
        if (editor->IsCustomising()) {
            editor->OKCustom();
            return;
        }
        editor->Cancel();
    }
    AcceptStrumPanel();
    m_host.ReleaseStrummer();
}

void StrumPanelController::SSCommand3_Click() { m_host.RaiseStrumCommand(); }

void StrumPanelController::SSCommand3_KeyDown(int keyCode) {
    // Buttons count from 0 and strings from 1: key '3' is code 51, which presses button 2 and
    // plays the note of string 3.
    if (keyCode < kFirstDigitKey || keyCode > kLastDigitKey) return;
    m_host.Window().PressStringButton(keyCode - kFirstDigitKey);
    m_host.Player().PlayNote(m_host.Chords().Note(keyCode - kFirstDigitKey + 1), true);
}

void StrumPanelController::AcceptStrumPanel() {
    // Set before closing, since CloseStrumPanel re-reads the strum when the sequencer is active.
    if (m_host.SequencerActive()) m_host.Picks().SaveStrum = true;
    CloseStrumPanel();
}

void StrumPanelController::Cancel() {
    StrummerClass& strummer = m_host.Strummer();
    strummer.Change = false;
    // Copied now because Outline1_Click lets events run, after which the settings may no longer be
    // the same object.
    const int savedTempo = strummer.SavedTempo;
    m_outline.SetListIndex(strummer.SavedOutlinePosition);
    SetHScroll2(strummer.SavedAttack);
    Outline1_Click();
    SetHScroll1(savedTempo);
}

void StrumPanelController::CloseStrumPanel() {
    if (!IsOpen()) return;
    const bool standard = m_host.CurrentTask() == kTaskStandard;
    m_host.SetPanelWidth(m_host.ClosedPanelWidth());
    // Undoes the shift Init gave the guitar, which it too makes only outside the sequencer.
    if (!m_host.SequencerActive()) m_host.Window().PositionGuitar();
    if (StrumEditorLink* editor = m_host.Editor()) editor->Unload();
    m_host.Fretboard().SeeAllNotes(0);
    StrummerClass& strummer = m_host.Strummer();
    m_host.Chords().Subscript = static_cast<std::int16_t>(strummer.SavedChordType);
    m_host.Chords().SetRoot(static_cast<std::int16_t>(strummer.SavedRoot));
    if (!standard && strummer.SavedTuning) {
        for (int s = 1; s <= 6; ++s)
            m_host.Fretboard().SetOpenString(
                s, static_cast<std::int16_t>(strummer.SavedOpenStrings[s]));
        m_host.Fretboard().FillFretboardWithNotes();
        strummer.SavedTuning = false;
    }
    // Forcing the toggle on first makes StartStopStrum start from the same state whether or not a
    // strum was playing.
    m_host.Player().SetMIDIToggle(true);
    m_host.Player().StartStopStrum();
    m_host.Window().ClearChordHeading();
    if (!standard) m_host.Window().EnableTaskEditing(true);
    m_host.Window().EnableSetup(true);
    m_host.Window().EnableTaskChoice(true);
    m_host.Window().EnableFileChoice(true);
    m_host.Window().EnableOpenPrint(true);
    m_state = StrumPanelState::Closed;
    m_combo2 = kSelectStrum;
    // Half-tempo practice belongs to the open panel; strumming after it is at the set tempo.
    if (m_host.Picks().PracticeMultiplier() != 1.0) m_host.Picks().SetPracticeTempo(1.0, m_tempo);
    if (m_host.SequencerActive()) {
        ChangeStrum();
        m_host.EnableSequencerWindow(true);
    }
    Changed();
    // Comes last, so the task starts with the panel already Closed and its width, tuning and tempo
    // multiplier set back.
    m_host.InitializeCurrentTask();
}

void StrumPanelController::Reset() {
    m_outline.SetListIndex(0);
    StrummerClass& strummer = m_host.Strummer();
    strummer.DecideFile(0, m_outline);
    // An empty outline reads 0 here, which is raised to the lowest attack, 1.
    strummer.StrumAttack = static_cast<int>(std::clamp(m_outline.ItemData(0), 1L, 128L));
    ChangeStrum();
    SetHScroll1(kTempoStart);
    // SetHScroll1 skips the pick store when the bar is already at 20, so the tempo is also set
    // directly.
    m_host.Picks().SetTempo(kTempoStart / 64.0);
    Changed();
}

}  // namespace tonevane
