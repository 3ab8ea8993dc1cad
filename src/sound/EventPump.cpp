/*
 * Implements two ways of waiting for a deadline while event handlers run. One sleeps on the real
 * clock and calls a supplied function between sleeps; the other keeps its own time, which moves
 * only through waits and Hold, and runs actions queued by At once that time reaches them.
 */
#include "sound/EventPump.h"

#include <algorithm>
#include <thread>

namespace tonevane {

SleepingEventPump::SleepingEventPump(std::function<void()> events) : m_events(std::move(events)) {}

MidiTime SleepingEventPump::Now() { return MidiClock::now(); }

void SleepingEventPump::ProcessEvents() {
    if (m_events) m_events();
}

void SleepingEventPump::WaitUntil(MidiTime deadline, const std::function<bool()>& done) {
    // Without an event loop nothing can arrive but what m_events does, so it runs at most every
    // 25 ms while the wait sleeps.
    const auto chunk = std::chrono::milliseconds(25);
    while (!(done && done()) && MidiClock::now() < deadline) {
        // A deadline 60 ms away is slept in steps of about 25, 25 and 10 ms, with events run after
        // each.
        std::this_thread::sleep_until(std::min(deadline, MidiClock::now() + chunk));
        ProcessEvents();
    }
}

VirtualEventPump::VirtualEventPump()
    : m_origin(MidiTime{} + std::chrono::hours(1)), m_now(m_origin) {}

void VirtualEventPump::At(double msec, std::function<void()> action) {
    const auto when = m_origin + std::chrono::duration_cast<MidiClock::duration>(
                                     std::chrono::duration<double, std::milli>(msec));
    m_pending.push_back({when, std::move(action)});
    // The stable sort keeps actions for the same moment in the order they were added.
    std::stable_sort(m_pending.begin(), m_pending.end(),
                     [](const Pending& a, const Pending& b) { return a.when < b.when; });
}

void VirtualEventPump::Hold(double msec) {
    m_now += std::chrono::duration_cast<MidiClock::duration>(
        std::chrono::duration<double, std::milli>(msec));
}

double VirtualEventPump::ElapsedMsec() const {
    return std::chrono::duration<double, std::milli>(m_now - m_origin).count();
}

bool VirtualEventPump::RunDue() {
    if (m_pending.empty() || m_pending.front().when > m_now) return false;
    // The action leaves the list before it runs, because it may call At and so change m_pending.
    auto action = std::move(m_pending.front().action);
    m_pending.erase(m_pending.begin());
    action();
    return true;
}

void VirtualEventPump::ProcessEvents() {
    while (RunDue()) {
    }
}

void VirtualEventPump::WaitUntil(MidiTime deadline, const std::function<bool()>& done) {
    ++m_waitCount;
    while (!(done && done())) {
        while (RunDue()) {
            if (done && done()) return;
        }
        if (m_now >= deadline) return;
        // With the clock at 0, an action at 40 and a deadline of 100, time jumps to 40, runs the
        // action, then jumps to 100. An action exactly at the deadline still runs.
        if (!m_pending.empty() && m_pending.front().when <= deadline) {
            m_now = std::max(m_now, m_pending.front().when);
        } else {
            m_now = deadline;
        }
    }
}

}  // namespace tonevane
