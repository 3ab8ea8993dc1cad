/*
 * Translates clicks and timer ticks of the tuner into calls on GuitarTuning, the fretboard and the
 * host. Tuning, peg and capo events set PendingCommand and then call the tuner object. The
 * repeated note is a small state machine of its own: m_soundingString, m_noteOn and m_note say
 * what sounds, StringButtonClicked starts or stops it, and Timer2Tick switches between sound and
 * rest.
 */
#include "guitar/TunerControls.h"

#include <cmath>
#include <memory>

#include "base/CommandCodes.h"
#include "frame/AppContext.h"
#include "frame/MainWindowPort.h"
#include "frame/TaskDispatcher.h"
#include "guitar/FretboardModel.h"
#include "guitar/GuitarTuning.h"
#include "guitar/TunerHost.h"
#include "music/ChordObject.h"
#include "music/TuningPresets.h"

namespace tonevane {

FretboardModel& TunerControls::Fretboard() const { return m_ctx.Get<FretboardModel>(); }

// The factory captures this object, so the destructor has to remove it along with the tuner made
// by it.
TunerControls::TunerControls(AppContext& ctx, TunerHost& host) : m_ctx(ctx), m_host(host) {
    m_ctx.SetFactory<GuitarTuning>(
        [this] { return std::make_unique<GuitarTuning>(m_ctx, m_host); });
}

TunerControls::~TunerControls() {
    m_ctx.Release<GuitarTuning>();
    m_ctx.SetFactory<GuitarTuning>({});
}

GuitarTuning& TunerControls::Tuner() { return m_ctx.Get<GuitarTuning>(); }
bool TunerControls::HasTuner() const { return m_ctx.Has<GuitarTuning>(); }
void TunerControls::ReleaseTuner() { m_ctx.Release<GuitarTuning>(); }
bool TunerControls::Tuning() const { return m_ctx.Dispatcher().TuningFlag; }

int TunerControls::FloodPercent() const {
    // The start interval of 1200 gives 75, the shortest of 400 gives 92 after rounding, and the
    // longest of 4800 gives 0.
    return static_cast<int>(std::lround(100.0 - m_interval / 48.0));
}

void TunerControls::OpenTuner() {
    if (Tuning()) return;
    MainWindowPort* window = m_ctx.Gui();
    if (window) window->SetBusyPointer(true);
    m_interval = kStartInterval;
    m_host.SetFloodPercent(FloodPercent());
    // Set before StartTuner, which ends with ShowTunerTip; a code left from an earlier command
    // would choose the wrong tip.
    m_ctx.Dispatcher().PendingCommand = kCodeOpenTuner;
    Tuner().StartTuner();
    if (window) window->SetBusyPointer(false);
}

void TunerControls::Finish() {
    if (!Tuning()) return;
    // Must come before StopTuner clears TuningFlag, since StringButtonClicked ignores clicks once
    // the tuner is closed.
    m_host.ClickStringButton(m_soundingString - 1, false);
    // Whatever still sounds of the tuner ends with it.
    NoteOff();
    bool changeTask = false;
    Tuner().StopTuner(changeTask);
    // Either the Designer tab is selected, or the current task is set up again after the tuner has
    // used its controls.
    if (changeTask) {
        m_host.SelectTab(kTaskDesigner - 1);
    } else if (auto task = m_ctx.Dispatcher().HoldCurrentTask()) {
        try {
            task->Initialize();
        } catch (...) {
            // A task that cannot set itself up again keeps what it shows.
        }
    }
    // The next opening then makes a new object, which saves the user's place afresh.
    ReleaseTuner();
}

void TunerControls::Combo1Click() {
    m_ctx.Dispatcher().PendingCommand = kCodeTuningPreset;
    // While tuning, Executive checks for stored chords and may ask first. Outside the tuner the
    // choice is applied at once.
    if (Tuning())
        Tuner().Executive();
    else
        Tuner().Change();
}

void TunerControls::SelectStandardTuning() {
    if (m_host.TuningListIndex() == kStandardTuning) return;
    auto& chords = m_ctx.Get<ChordObject>();
    // Read before the list index changes, because the click handling that follows shows the open
    // strings as the working chord.
    const int16_t root = chords.Root();
    const int16_t type = chords.Subscript;
    m_host.SetTuningListIndex(kStandardTuning);
    auto& after = m_ctx.Get<ChordObject>();
    after.SetRoot(root);
    after.Subscript = type;
}

void TunerControls::Spin1SpinDown() {
    const int h = Fretboard().Orientation();
    const int capo = Fretboard().CapoFretPosition();
    // Orientation h is 1 or -1 and mirrors both step and limit: from capo 3, down leads to 2 with
    // h = 1 and to 4 with h = -1. The capo stays within 0..11.
    const int limit = h == 1 ? 0 : 11;
    if (m_ctx.Get<ChordObject>().Count() == 0 && capo != limit)
        Fretboard().SetCapoFretPosition(static_cast<int16_t>(capo - h));
    // Started even when the capo did not move, so that with chords stored ChangeCapo can explain
    // why.
    m_host.StartTimer1();
}

void TunerControls::Spin1SpinUp() {
    const int h = Fretboard().Orientation();
    const int capo = Fretboard().CapoFretPosition();
    const int limit = h == 1 ? 11 : 0;
    if (m_ctx.Get<ChordObject>().Count() == 0 && capo != limit)
        Fretboard().SetCapoFretPosition(static_cast<int16_t>(capo + h));
    m_host.StartTimer1();
}

void TunerControls::Timer1Tick() {
    m_ctx.Dispatcher().PendingCommand = kCodeCapoMoved;
    Tuner().Executive();
}

void TunerControls::Spin2SpinDown() {
    // From 1200 the steps lead to 2000, 2800, 3600 and 4400, then stop at 4800.
    m_interval = std::min(m_interval + kIntervalStep, kMaxInterval);
    m_host.SetFloodPercent(FloodPercent());
    // An interval of 1 brings the next tick almost at once, and that tick sets the regular time
    // again.
    m_host.SetTimer2Interval(1);
}

void TunerControls::Spin2SpinUp() {
    m_interval -= kIntervalStep;
    // The last step lands on 0 or below and is raised to the minimum: 1200 gives 400, and a
    // further step gives -400 and so 400 again.
    if (m_interval <= 0) m_interval = kMinInterval;
    m_host.SetFloodPercent(FloodPercent());
    m_host.SetTimer2Interval(1);
}

void TunerControls::NoteOff() {
    if (m_noteOn) m_host.PlayNote(m_note, false);
    m_noteOn = false;
}

void TunerControls::StringButtonClicked(int index, bool pressed) {
    if (!Tuning() || index < 0 || index > 5) return;
    const int string = index + 1;
    const int note = m_ctx.Get<ChordObject>().Note(string);
    if (pressed) {
        // The window has just sounded the new string; silence the one repeating before it.
        if (m_noteOn && m_note != note) m_host.PlayNote(m_note, false);
        // The string left behind gets its marker and highlight back, as a rest may have hidden
        // them, and its button is raised if still down.
        if (m_soundingString != string) {
            m_host.SetStringHighlight(m_soundingString - 1, true);
            Fretboard().ShowStringMarker(m_soundingString, true);
            if (m_host.StringButtonDown(m_soundingString - 1))
                m_host.SetStringButtonQuietly(m_soundingString - 1, false);
        }
        m_soundingString = static_cast<int16_t>(string);
        // Records the note the window has sounded. The first tick therefore ends it, and the
        // repeats begin after kRestMs.
        m_noteOn = true;
        m_note = note;
        m_host.StartTimer2(1);
    } else {
        m_host.PlayNote(note, false);
        // A capo move may have changed the string's note since it was switched on.
        if (m_noteOn && m_note != note) m_host.PlayNote(m_note, false);
        m_noteOn = false;
        m_host.StopTimer2();
        // Stopping during a rest would otherwise leave the string without marker and highlight.
        Fretboard().ShowStringMarker(m_soundingString, true);
        m_host.SetStringHighlight(m_soundingString - 1, true);
    }
}

// Each tick flips the state and starts the timer for the next phase: at the start interval the
// note sounds for 1200 ms and rests for 300.
void TunerControls::Timer2Tick() {
    const int s = m_soundingString;
    if (m_noteOn) {
        m_noteOn = false;
        Fretboard().ShowStringMarker(s, false);
        m_host.SetStringHighlight(s - 1, false);
        m_host.PlayNote(m_note, false);
        m_host.StartTimer2(kRestMs);
    } else {
        m_noteOn = true;
        Fretboard().ShowStringMarker(s, true);
        m_host.SetStringHighlight(s - 1, true);
        // Read anew for each repeat, so a moved capo or turned peg is heard the next time. m_note
        // keeps the value, so the same note is switched off later.
        m_note = m_ctx.Get<ChordObject>().Note(s);
        m_host.PlayNote(m_note, true);
        m_host.StartTimer2(m_interval);
    }
}

void TunerControls::PegTurned() {
    m_ctx.Dispatcher().PendingCommand = kCodePegTurned;
    Tuner().Executive();
}

void TunerControls::PositionCapo() {
    // After a guitar layout outside the tuner only the bar needs placing; making a tuner object
    // for it would reset the sequence selection and the tutorial box of the task in use.
    if (HasTuner())
        Tuner().PositionCapo();
    else
        Fretboard().PlaceCapoBar(Fretboard().CapoFretPosition() > 0);
}

}  // namespace tonevane
