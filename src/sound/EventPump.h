#pragma once
// How the player lets the program's events run and waits for a moment on the clock. The window
// program's pump runs the Qt event loop while it waits (QtEventPump); tests use a virtual clock.
#include <functional>
#include <vector>

#include "sound/MidiOutput.h"

namespace tonevane {

class EventPump {
  public:
    virtual ~EventPump() = default;
    virtual MidiTime Now() = 0;
    // Lets pending events run, without waiting for new ones.
    virtual void ProcessEvents() = 0;
    // Lets events run until `deadline`, or until `done` (checked after every batch of events)
    // returns true. Never spins: it sleeps while nothing happens.
    virtual void WaitUntil(MidiTime deadline, const std::function<bool()>& done) = 0;
};

// A pump without windows: runs `events` (if any) once per call, then sleeps until the deadline.
class SleepingEventPump : public EventPump {
  public:
    explicit SleepingEventPump(std::function<void()> events = {});
    MidiTime Now() override;
    void ProcessEvents() override;
    void WaitUntil(MidiTime deadline, const std::function<bool()>& done) override;

  private:
    std::function<void()> m_events;
};

// A pump on a virtual clock that jumps to each deadline at once. Tests schedule actions ("press
// Stop at 5000 ms") that run inside the waits as event handlers would.
class VirtualEventPump : public EventPump {
  public:
    VirtualEventPump();
    MidiTime Now() override { return m_now; }
    void ProcessEvents() override;
    void WaitUntil(MidiTime deadline, const std::function<bool()>& done) override;

    // Runs `action` as an event handler once the clock reaches `origin + msec`.
    void At(double msec, std::function<void()> action);
    // A handler that keeps the thread busy for msec (the clock moves on, nothing else runs).
    void Hold(double msec);
    MidiTime Origin() const { return m_origin; }
    double ElapsedMsec() const;
    int WaitCount() const { return m_waitCount; }

  private:
    struct Pending {
        MidiTime when;
        std::function<void()> action;
    };
    bool RunDue();

    MidiTime m_origin;
    MidiTime m_now;
    std::vector<Pending> m_pending;
    int m_waitCount = 0;
};

}  // namespace tonevane
