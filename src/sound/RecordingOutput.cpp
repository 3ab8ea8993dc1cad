/*
 * Stores each message with its due and hand-over times instead of playing it, and lets a caller
 * choose which devices fail to open. RemovePending marks entries rather than erasing them, so
 * Messages still shows what was dropped while Dump and Bytes pass over it. Sending does not depend
 * on a device being open.
 */
#include "sound/RecordingOutput.h"

#include <cmath>

namespace tonevane {

RecordingOutput::RecordingOutput(std::function<MidiTime()> now) : m_now(std::move(now)) {
    if (!m_now) m_now = [] { return MidiClock::now(); };
}

std::string RecordingOutput::Open(int deviceId) {
    // Cleared first, so a failed open leaves the output closed; m_device then keeps its earlier
    // value.
    m_open = false;
    auto failure = m_failures.find(deviceId);
    if (failure != m_failures.end()) return failure->second;
    m_open = true;
    m_device = deviceId;
    return "";
}

void RecordingOutput::Send(MidiShortMessage message) {
    const MidiTime now = m_now();
    m_messages.push_back({message, now, now, false, false});
}

void RecordingOutput::SendAt(MidiShortMessage message, MidiTime due) {
    m_messages.push_back({message, due, m_now(), true, false});
}

void RecordingOutput::RemovePending() {
    ++m_removeCount;
    const MidiTime now = m_now();
    for (auto& m : m_messages) {
        // Strictly later than now: a message due at this very moment counts as played and stays.
        if (m.timed && m.due > now) m.removed = true;
    }
}

void RecordingOutput::Close() {
    ++m_closeCount;
    m_open = false;
}

std::optional<std::string> RecordingOutput::ProductName(int deviceId) {
    auto name = m_names.find(deviceId);
    if (name == m_names.end()) return std::nullopt;
    return name->second;
}

void RecordingOutput::FailOpen(int deviceId, const std::string& error) {
    m_failures[deviceId] = error;
}

void RecordingOutput::SetProductName(int deviceId, const std::string& name) {
    m_names[deviceId] = name;
}

std::vector<std::string> RecordingOutput::Dump(std::optional<MidiTime> origin) const {
    std::vector<std::string> lines;
    for (const auto& m : m_messages) {
        if (m.removed) continue;
        // The first kept message in hand-over order sets the origin, so dues of 20 and then 15 ms
        // print as t=0ms and t=-5ms.
        if (!origin) origin = m.due;
        const double msec = std::chrono::duration<double, std::milli>(m.due - *origin).count();
        lines.push_back("t=" + std::to_string(std::lround(msec)) + "ms " +
                        FormatMessage(m.message));
    }
    return lines;
}

std::vector<std::string> RecordingOutput::Bytes() const {
    std::vector<std::string> lines;
    for (const auto& m : m_messages) {
        if (!m.removed) lines.push_back(FormatMessage(m.message));
    }
    return lines;
}

}  // namespace tonevane
