#pragma once
// Matches the program's clock to a synthesiser's sample clock (the milliseconds of audio it has
// rendered), so a message due at a moment on MidiClock is placed where that moment is heard.
//
// The synthesiser renders a block whenever its audio device has room, so each block's start on
// the sample clock, against the moment it began rendering, is one observation of the match. A
// block rendered on time sits a whole buffer ahead of what is being heard; one rendered late
// (the thread woke late) sits less ahead. The match follows the upper envelope of the last
// second's observations, which late blocks cannot pull down but a lasting change (the device
// lost time, or its clock drifts) does. What the map returns moves towards that envelope at a
// few ms per second at most: a note already placed is never moved, and the notes of one strum
// keep their spacing to well under a millisecond.
#include <deque>

#include "sound/MidiOutput.h"

namespace tonevane {

class SynthClockMap {
  public:
    static constexpr double kEnvelopeWindowMsec = 1000;
    static constexpr double kSlewMsecPerSec = 4.0;

    // `bufferMsec` is how far ahead of the first block after a start the paced blocks run: the
    // device's buffer, which the first block, rendered into an empty device, does not fill.
    explicit SynthClockMap(double bufferMsec = 0) : m_bufferMsec(bufferMsec) {}

    // A block whose first sample is at `synthMsec` on the sample clock began rendering at `now`.
    void Observe(MidiTime now, double synthMsec);
    // The sample clock stopped (audio suspended): the next observation anchors the match afresh.
    void Restart();
    bool Anchored() const { return m_anchored; }
    // The place on the sample clock for a message due at `due`, as the match stands at `now`.
    // Never earlier than what an earlier call gave for an earlier or equal due time.
    double SynthMsecAt(MidiTime due, MidiTime now);

  private:
    struct Observation {
        MidiTime at;
        double offset;  // sample clock minus program clock, ms
    };
    void Advance(MidiTime now);
    double Envelope() const;

    double m_bufferMsec;
    bool m_anchored = false;
    std::deque<Observation> m_recent;  // the last window's observations, offsets falling
    double m_offset = 0;               // the offset the map uses, at m_offsetAt
    MidiTime m_offsetAt;
    bool m_placed = false;
    MidiTime m_lastDue;
    double m_lastPlaced = 0;
};

}  // namespace tonevane
