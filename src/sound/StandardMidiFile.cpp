/*
 * Builds the whole file in memory: the messages are copied, sorted by time, written as events of
 * one track and wrapped in the file header. Track turns milliseconds into ticks and stores each
 * event as its distance from the one before, so events must be added in time order. A table of
 * sounding keys drives the note-offs that are added along the way.
 */
#include "sound/StandardMidiFile.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace tonevane {

namespace {

void Put32(std::string& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((v >> shift) & 0xFF);
}

void Put16(std::string& out, std::uint32_t v) {
    out += static_cast<char>((v >> 8) & 0xFF);
    out += static_cast<char>(v & 0xFF);
}

// Seven bits go into each byte, collected lowest first and written in reverse, with the top bit
// set on all but the last: 200 becomes 81 48 in hex. Five bytes hold any 32-bit value.
void PutVariable(std::string& out, std::uint32_t v) {
    char bytes[5];
    int n = 0;
    bytes[n++] = static_cast<char>(v & 0x7F);
    while (v >>= 7) bytes[n++] = static_cast<char>((v & 0x7F) | 0x80);
    while (n > 0) out += bytes[--n];
}

class Track {
  public:
    void Event(double msec, std::initializer_list<int> bytes) {
        const auto tick = static_cast<std::uint32_t>(std::max(0.0, std::round(msec * 2)));
        // A time before the last event is moved up to it, since the unsigned difference below
        // would otherwise wrap to a huge delay.
        const std::uint32_t at = std::max(tick, m_tick);
        PutVariable(m_data, at - m_tick);
        m_tick = at;
        for (int b : bytes) m_data += static_cast<char>(b & 0xFF);
    }
    void Meta(double msec, int type, const std::string& data) {
        Event(msec, {0xFF, type});
        PutVariable(m_data, static_cast<std::uint32_t>(data.size()));
        m_data += data;
    }
    const std::string& Data() const { return m_data; }

  private:
    std::string m_data;
    std::uint32_t m_tick = 0;
};

}  // namespace

std::string StandardMidiFile(const std::vector<TimedMidiMessage>& messages, double endMsec,
                             const std::string& name) {
    std::vector<TimedMidiMessage> sorted = messages;
    // The sort must be stable: an all-notes-off given just before a note-on of the same time has
    // to stay first, or it would end the new note.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const auto& a, const auto& b) { return a.Msec < b.Msec; });
    Track track;
    if (!name.empty()) track.Meta(0, 0x03, name);
    const std::uint32_t tempo = kMidiFileMicrosecondsPerQuarter;
    // The tempo takes three bytes, highest first: 500000 is 07 A1 20 in hex.
    track.Meta(0, 0x51,
               std::string{static_cast<char>(tempo >> 16), static_cast<char>((tempo >> 8) & 0xFF),
                           static_cast<char>(tempo & 0xFF)});
    // Keys sounding per channel.
    std::array<std::array<bool, 128>, 16> sounding{};
    auto endNotes = [&](double msec, int channel) {
        for (int key = 0; key < 128; ++key) {
            if (!sounding[channel][key]) continue;
            track.Event(msec, {0x80 | channel, key, 0});
            sounding[channel][key] = false;
        }
    };
    for (const TimedMidiMessage& m : sorted) {
        const int status = MessageStatus(m.Message);
        const int channel = status & 0x0F;
        const int data1 = MessageData1(m.Message);
        const int data2 = MessageData2(m.Message);
        switch (status & 0xF0) {
            case 0x90:
                // A restruck key is ended first. data1 indexes 128 keys, so it must be within
                // 0..127, as PackShortMessage leaves it.
                if (sounding[channel][data1]) {
                    track.Event(m.Msec, {0x80 | channel, data1, 0});
                    sounding[channel][data1] = false;
                }
                // Velocity 0 writes no note-on; the note-off above has already ended the key if it
                // was sounding.
                if (data2 > 0) {
                    track.Event(m.Msec, {status, data1, data2});
                    sounding[channel][data1] = true;
                }
                break;
            case 0xB0:
                // Replaced by one note-off for each key still sounding on the channel.
                if (data1 == kMidiControllerAllNotesOff) {
                    endNotes(m.Msec, channel);
                } else {
                    track.Event(m.Msec, {status, data1, data2});
                }
                break;
            case 0xC0:
            case 0xD0:
                track.Event(m.Msec, {status, data1});
                break;
            default:
                track.Event(m.Msec, {status, data1, data2});
                break;
        }
    }
    // Notes still ringing are closed before the end-of-track event, which has to come last.
    for (int channel = 0; channel < 16; ++channel) endNotes(endMsec, channel);
    track.Meta(endMsec, 0x2F, "");

    std::string file = "MThd";
    Put32(file, 6);
    Put16(file, 0);
    Put16(file, 1);
    Put16(file, kMidiFileTicksPerQuarter);
    file += "MTrk";
    // The length precedes the data, so the track must be complete by now.
    Put32(file, static_cast<std::uint32_t>(track.Data().size()));
    file += track.Data();
    return file;
}

}  // namespace tonevane
