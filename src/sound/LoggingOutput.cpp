/*
 * Send, SendAt and RemovePending write their line first and reach the wrapped output only while
 * m_innerOpen holds, which a successful Open sets and Close clears. Times count milliseconds from
 * the construction of the object, so the lines of one run can be compared with each other.
 */
#include "sound/LoggingOutput.h"

#include <cstdlib>

namespace tonevane {

LoggingOutput::LoggingOutput(std::unique_ptr<MidiOutput> inner, const std::string& logPath)
    : m_inner(inner ? std::move(inner) : std::make_unique<NullMidiOutput>()),
      m_origin(MidiClock::now()) {
    // Append mode keeps the lines of earlier runs. If the file cannot be opened, m_file stays null
    // and Line drops its text.
    m_file = std::fopen(logPath.c_str(), "a");
    Line("log opened");
}

LoggingOutput::~LoggingOutput() {
    if (m_file) std::fclose(m_file);
}

long LoggingOutput::Msec(MidiTime t) const {
    return static_cast<long>(
        std::chrono::duration_cast<std::chrono::milliseconds>(t - m_origin).count());
}

void LoggingOutput::Line(const std::string& text) {
    if (!m_file) return;
    std::fprintf(m_file, "%s\n", text.c_str());
    // Flushed line by line, so the log still reaches the last message if the program dies.
    std::fflush(m_file);
}

std::string LoggingOutput::Open(int deviceId) {
    const std::string error = m_inner->Open(deviceId);
    m_innerOpen = error.empty();
    const std::string when = "t=" + std::to_string(Msec(MidiClock::now())) + "ms ";
    if (m_innerOpen) {
        Line(when + "open device " + std::to_string(deviceId));
    } else {
        Line(when + "open device " + std::to_string(deviceId) + " failed: " + error +
             " (logging only)");
    }
    // With the log in force the log itself is the device, so the program keeps "sending".
    return m_file ? "" : error;
}

void LoggingOutput::Send(MidiShortMessage message) {
    Line("t=" + std::to_string(Msec(MidiClock::now())) + "ms " + FormatMessage(message));
    if (m_innerOpen) m_inner->Send(message);
}

void LoggingOutput::SendAt(MidiShortMessage message, MidiTime due) {
    // Logs the due time, not the time of the call: a note handed over at 100 ms and due at 125 ms
    // reads t=125ms.
    Line("t=" + std::to_string(Msec(due)) + "ms " + FormatMessage(message));
    if (m_innerOpen) m_inner->SendAt(message, due);
}

void LoggingOutput::RemovePending() {
    Line("t=" + std::to_string(Msec(MidiClock::now())) + "ms pending messages removed");
    if (m_innerOpen) m_inner->RemovePending();
}

void LoggingOutput::Close() {
    Line("t=" + std::to_string(Msec(MidiClock::now())) + "ms close");
    // Passed on even after a failed Open, unlike the sends.
    m_inner->Close();
    m_innerOpen = false;
}

std::optional<std::string> LoggingOutput::ProductName(int deviceId) {
    return m_inner->ProductName(deviceId);
}

std::unique_ptr<MidiOutput> WithMidiLogFromEnvironment(std::unique_ptr<MidiOutput> output) {
    const char* path = std::getenv("TONEVANE_MIDI_LOG");
    // A variable set to an empty value counts as unset.
    if (!path || !*path) return output;
    return std::make_unique<LoggingOutput>(std::move(output), path);
}

}  // namespace tonevane
