#pragma once
// What the tuner needs of the windows around it: the fretboard window (pegs, window order),
// the main window (the saved tuning, the tuner panel and its controls, the string buttons, the
// timers, the title and the tip line) and the sequencer window. The running program implements
// it over MDIForm1 and the Guitar window (AppTunerHost); tests implement it with plain state.
// The shared objects (chord store, fretboard model, sequence, tutorial box, dispatcher) are not
// here: the tuner takes them from the application context.
#include <cstdint>
#include <string>

namespace tonevane {

class TunerHost {
  public:
    virtual ~TunerHost() = default;

    // ---- the fretboard window (its model is the context's FretboardModel) ----
    // The six tuning pegs.
    virtual void EnablePegs(bool on) = 0;
    // Window order: the fretboard in front of (true) or behind (false) the other child windows;
    // minimised (true) or restored (false).
    virtual void FretboardToFront(bool front) = 0;
    virtual void MinimiseFretboard(bool minimised) = 0;

    // ---- the sequencer window (only while the sequence is active) ----
    virtual void EnableSequencerWindow(bool on) = 0;
    virtual void SequencerToFront(bool front) = 0;

    // ---- the main window ----
    virtual int16_t SavedTuning(int i) const = 0;  // 1..7
    virtual void SetSavedTuning(int i, int16_t value) = 0;
    // Combo1: its list index (-1 when nothing is chosen) and the text of an entry.
    virtual int TuningListIndex() const = 0;
    virtual std::string TuningListText(int index) const = 0;
    // Sets Combo1's list index and runs its click handling (TunerControls::Combo1Click).
    virtual void SetTuningListIndex(int index) = 0;
    virtual void SetCapoDisplay(const std::string& text) = 0;           // Panel3d2
    virtual void SetStandardPanelCaption(const std::string& text) = 0;  // Panel3d4's caption
    virtual void ShowStandardPanel() = 0;                               // Panel3d4 shown
    virtual void SetWindowTitle(const std::string& title) = 0;
    // The tuning description the chord file saves (also part of the title).
    virtual void SetTuningDescription(const std::string& description) = 0;
    // Picture5 docked opposite the string buttons, shown or hidden.
    virtual void ShowTunerPanel(bool shown) = 0;
    virtual void SetFloodPercent(int percent) = 0;  // Panel3D7's bar
    // The tab strip's tab (task number - 1); a change switches the task.
    virtual void SelectTab(int tab) = 0;
    virtual void ProcessEvents() = 0;
    // String button SSRibbon1(index) released or pressed as a click would (its click handling
    // runs: the note on press, then TunerControls' handling).
    virtual void ClickStringButton(int index, bool pressed) = 0;
    // Puts a string button up or down without its click handling.
    virtual void SetStringButtonQuietly(int index, bool pressed) = 0;
    virtual bool StringButtonDown(int index) const = 0;
    virtual void SetStringHighlight(int index, bool on) = 0;
    // The player: stop strumming (with its captions); sound or silence a note number.
    virtual void StopStrumming() = 0;
    virtual void PlayNote(int note, bool on) = 0;
    // The main window's Timer1 (1 ms, one tick) and Timer2 (one tick after ms).
    virtual void StartTimer1() = 0;
    virtual void StartTimer2(int ms) = 0;
    virtual void StopTimer2() = 0;
    // A new interval; a running Timer2 starts again with it, a stopped one stays stopped.
    virtual void SetTimer2Interval(int ms) = 0;
};

}  // namespace tonevane
