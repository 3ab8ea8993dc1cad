/*
 * Runs the player over private copies of the chords, sequence and picks, on a virtual clock and
 * into a recording output, then turns the recorded due times into times from the start of the
 * piece. The whole pass happens inside StartStopStrum, and OnePass ends it through DemoFlag.
 * SequenceMidiFile hands the result to the file writer.
 */
#include "sound/SequenceExport.h"

#include <memory>

#include "base/AsciiText.h"
#include "music/ChordObject.h"
#include "music/NoteNumber.h"
#include "sequencer/SequenceClass.h"
#include "sound/EventPump.h"
#include "sound/MCI.h"
#include "sound/ModelPlayerSource.h"
#include "sound/RecordingOutput.h"
#include "strums/PickSequenceClass.h"

namespace tonevane {

namespace {

// The program's model, but the pass ends when the player comes back to the first cell.
class OnePass : public ModelPlayerSource {
  public:
    OnePass(SequenceClass& sequence, PickSequenceClass& picks, ChordObject& chords, MCI& mci)
        : ModelPlayerSource([&sequence] { return &sequence; }, [&picks] { return &picks; },
                            [&chords] { return &chords; }),
          m_mci(mci),
          m_first(sequence.Start) {}
    void SetCurrentCell(int cell) override {
        // The first call only arms the check. With cells 1 to 3, the calls 1, 2, 3, 1 set the flag
        // at the fourth.
        if (cell == m_first && m_started) m_mci.DemoFlag = -1;
        m_started = true;
        ModelPlayerSource::SetCurrentCell(cell);
    }

  private:
    MCI& m_mci;
    int m_first;
    bool m_started = false;
};

double Msec(MidiClock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

}  // namespace

SequencePass PlaySequenceOnce(const ChordObject& chords, const SequenceClass& sequence,
                              const PickSequenceClass& picks, int instrument, int volume) {
    ChordObject chordCopy = chords;
    // The copy must not act on the live program, so its listener and current cell are detached
    // here, and the selector below makes a record change select in chordCopy.
    chordCopy.SetListener(nullptr);
    chordCopy.SetCurrentCell(nullptr);
    SequenceClass sequenceCopy = sequence;
    sequenceCopy.SetRecordSelector([&chordCopy](std::int16_t n) { chordCopy.Selection = n; });
    PickSequenceClass picksCopy = picks;
    sequenceCopy.Active = kTrue;
    sequenceCopy.Start = 1;
    sequenceCopy.Finish = sequenceCopy.Last;

    SequencePass pass;
    // An empty sequence gives no messages at all, not even the instrument, and EndMsec stays 0.
    if (sequenceCopy.Last < 1) return pass;
    // Declared before the output and the player because both refer to it; locals are destroyed in
    // reverse order, so it outlives them.
    VirtualEventPump pump;
    auto output = std::make_unique<RecordingOutput>([&pump] { return pump.Now(); });
    RecordingOutput& recorded = *output;
    MCI mci(std::move(output));
    mci.SetEventPump(&pump);
    mci.MIDIError.clear();
    mci.InstrumentType = instrument;
    mci.MidiVolume = volume;
    OnePass model(sequenceCopy, picksCopy, chordCopy, mci);
    mci.SetModel(&model);
    // Time zero lies one look-ahead after the clock's present moment, so a message handed over now
    // and due a look-ahead later gets time 0. It must be taken before the player starts and the
    // clock moves on.
    const MidiTime start =
        pump.Now() + std::chrono::duration_cast<MidiClock::duration>(
                         std::chrono::duration<double, std::milli>(kLookAheadMsec));
    pass.Messages.push_back({0, ProgramChangeMessage(instrument)});
    mci.StartStopStrum();
    // The player hands each message over a look-ahead before it is due; the pass ends when the
    // wait for the first cell's turn would begin.
    pass.EndMsec = Msec(pump.Now() - start) + kLookAheadMsec;
    for (const RecordedMessage& m : recorded.Messages()) {
        if (!m.timed) continue;
        const double at = Msec(m.due - start);
        pass.Messages.push_back({at, m.message});
        // A message due after the computed end moves the end back to it.
        pass.EndMsec = std::max(pass.EndMsec, at);
    }
    return pass;
}

std::string SequenceMidiFile(const ChordObject& chords, const SequenceClass& sequence,
                             const PickSequenceClass& picks, int instrument, int volume) {
    const SequencePass pass = PlaySequenceOnce(chords, sequence, picks, instrument, volume);
    return StandardMidiFile(pass.Messages, pass.EndMsec, Trim(sequence.SongName, " "));
}

}  // namespace tonevane
