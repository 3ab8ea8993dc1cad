#pragma once
// What the fretboard model asks of its window and of the program around it, at exactly the
// points where it happens. Every member has a do-nothing default so tests override only what
// they record.
#include <cstdint>
#include <string>

namespace tonevane {

class FretboardListener {
  public:
    virtual ~FretboardListener() = default;

    // The number of the current task (1 Standard .. 5 Sequencer); clicks and the hit test are
    // ignored in tasks 1 and 4.
    virtual int CurrentTask() { return 0; }
    // Called after each click on a marker or a letter: the current task's Help when it has one.
    virtual void CallTaskHelp() {}
    // The main window's tip line; "" empties it.
    virtual void ShowTip(const std::string& text) {}
    // The pointer over the fretboard: the custom pointer image (true) or the default one.
    virtual void SetCustomPointer(bool custom) {}
    // The main window's string button SSRibbon1(string - 1).
    virtual void SetStringButton(int string, uint32_t colour, bool enabled) {}
    // A marker, a letter or the capo bar changed; the window repaints when it next can.
    virtual void Changed() {}
    // The operations that repaint at once.
    virtual void Repaint() {}
    // Let queued events run.
    virtual void LetPendingEventsRun() {}
    // Timer1 on: a peg was turned; the window's one-shot timer later calls PegTimerTick.
    virtual void StartPegTimer() {}
};

}  // namespace tonevane
