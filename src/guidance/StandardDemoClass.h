#pragma once
// The guided demonstration: a scripted tour of the Standard and Stored chords tasks in which a
// marker travels to each control and the control is operated, so the user watches chords being
// strummed, stored, changed and replayed, and is finally pointed to the lessons.
#include "guidance/DemoTourPort.h"

namespace tonevane {

class StandardDemoClass {
  public:
    explicit StandardDemoClass(DemoTourPort& port) : m_port(port) {}

    // Runs the tour to its end, or to the end of the act in progress once Stop is asked. The
    // window is enabled, tab clicks switch tasks again and the marker is hidden on every way
    // out, an exception from an act included.
    void Proceed();

    // Ends the tour after the act in progress (Escape, the marker's Stop button, a close).
    void Stop() { m_stopping = true; }
    bool Stopping() const { return m_stopping; }
    bool Running() const { return m_running; }

    // The marker's steps to a target and the pauses around each act, in milliseconds.
    static constexpr int kMoveSteps = 30;
    static constexpr int kStepMsec = 20;
    static constexpr int kAfterMoveMsec = 500;
    static constexpr int kAroundActMsec = 1000;

  private:
    enum class Act { Strum, Store, PressRoot, ShowShape, PickType, PickStored };
    // One act: false when the tour must end.
    bool Do(Act act, int index);
    bool MoveTo(DemoPoint target);
    bool Wait(int msec);
    bool SwitchTab(DemoPoint at, int tab);

    DemoTourPort& m_port;
    bool m_stopping = false;
    bool m_running = false;
};

}  // namespace tonevane
