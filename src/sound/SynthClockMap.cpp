/*
 * Keeps the offset between the two clocks. Observe feeds a window of offsets, Advance slews the
 * working offset towards the window's largest, and SynthMsecAt adds it to a due time. Advance and
 * Envelope need a non-empty m_recent, which holds once Observe has anchored.
 */
#include "sound/SynthClockMap.h"

#include <algorithm>

namespace tonevane {

namespace {

double Msec(MidiTime t) {
    return std::chrono::duration<double, std::milli>(t.time_since_epoch()).count();
}

double MsecBetween(MidiTime from, MidiTime to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

}  // namespace

double SynthClockMap::Envelope() const { return m_recent.front().offset; }

void SynthClockMap::Advance(MidiTime now) {
    if (now <= m_offsetAt) return;
    // 500 ms allow a step of 2 ms; the return above keeps the step positive, as std::clamp needs
    // its bounds in order.
    const double step = kSlewMsecPerSec * MsecBetween(m_offsetAt, now) / 1000;
    m_offset += std::clamp(Envelope() - m_offset, -step, step);
    m_offsetAt = now;
}

void SynthClockMap::Observe(MidiTime now, double synthMsec) {
    double offset = synthMsec - Msec(now);
    if (!m_anchored) {
        m_anchored = true;
        offset += m_bufferMsec;
        m_recent.assign(1, {now, offset});
        m_offset = offset;
        m_offsetAt = now;
        return;
    }
    if (now < m_recent.back().at) return;
    // Elapsed time is slewed towards the old envelope before this observation changes it.
    Advance(now);
    // A monotone queue: the front is the largest offset of the window.
    while (!m_recent.empty() && m_recent.back().offset <= offset) m_recent.pop_back();
    m_recent.push_back({now, offset});
    while (MsecBetween(m_recent.front().at, now) > kEnvelopeWindowMsec) m_recent.pop_front();
}

void SynthClockMap::Restart() { m_anchored = false; }

double SynthClockMap::SynthMsecAt(MidiTime due, MidiTime now) {
    if (!m_anchored) return Msec(due);
    Advance(now);
    double placed = Msec(due) + m_offset;
    if (m_placed && due >= m_lastDue) placed = std::max(placed, m_lastPlaced);
    m_placed = true;
    m_lastDue = due;
    m_lastPlaced = placed;
    return placed;
}

}  // namespace tonevane
