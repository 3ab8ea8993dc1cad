/*
 * Plays the strums of the selected cells as timed MIDI messages and keeps the device state as text
 * in MIDIError; messages leave only while that text is empty. StartStopStrum enters PlayChord,
 * which returns only when playing ends, so the events run inside its waits are what let a second
 * StartStopStrum set m_stopRequest. Each note gets a due time on a running schedule, and
 * WaitForHandOver holds the loop until shortly before it, so the time spent on drawing does not
 * add up from note to note.
 */
#include "sound/MCI.h"

#include <cmath>
#include <cstdio>

#include "base/Dialogs.h"
#include "base/StringTable.h"

namespace tonevane {

namespace {

constexpr long kGreen = Rgb(0, 255, 0);
constexpr long kRed = Rgb(255, 0, 0);
constexpr int kMidiHelpContext = 100;

MidiClock::duration Msec(double msec) {
    return std::chrono::duration_cast<MidiClock::duration>(
        std::chrono::duration<double, std::milli>(msec));
}

// Stands in for a missing model: an empty cell 0, so the player repeats silently until stopped.
class EmptyPlayerModel : public PlayerModel {
  public:
    int SelectionStart() override { return 0; }
    int SelectionFinish() override { return 0; }
    int CurrentCell() override { return 0; }
    void SetCurrentCell(int) override {}
    int CellChordNumber(int) override { return 0; }
    int CellStrumChoice(int) override { return 0; }
    int CellLimit(int) override { return 0; }
    // Has to be false: with an active sequencer, a cell of limit 0 ends playing with a message.
    bool SequencerActive() override { return false; }
    void SetCurrentPointer(int) override {}
    double PickDelay(int) override { return 0; }
    int PickString(int) override { return 1; }
    double PickVolume(int) override { return 0; }
    void ResetPicks() override {}
    int StringMute(int) override { return -1; }
    int StringNote(int) override { return 0; }
};

}  // namespace

MCI::MCI(std::unique_ptr<MidiOutput> output) {
    SetOutput(std::move(output));
    // Null installs the sleeping pump and the silent listener, so m_pump and m_listener are used
    // without null checks.
    SetEventPump(nullptr);
    SetListener(nullptr);
}

MCI::~MCI() = default;

void MCI::SetOutput(std::unique_ptr<MidiOutput> output) {
    m_output = output ? std::move(output) : std::make_unique<NullMidiOutput>();
}

void MCI::SetEventPump(EventPump* pump) {
    if (pump) {
        m_pump = pump;
        return;
    }
    if (!m_ownPump) m_ownPump = std::make_unique<SleepingEventPump>();
    m_pump = m_ownPump.get();
}

void MCI::SetListener(SoundListener* listener) {
    m_listener = listener ? listener : &m_silentListener;
}

MidiState MCI::State() const {
    if (MIDIError.empty()) return MidiState::Open;
    if (MIDIError == kMidiClosed) return MidiState::Closed;
    return MidiState::Failed;
}

// ---------------------------------------------------------------- messages

void MCI::SendShortMessage() {
    // With the device closed or failed the message is dropped, though m_composed keeps it.
    if (MIDIError.empty()) m_output->Send(m_composed);
}

void MCI::SendShortMessageAt(MidiTime due) {
    if (MIDIError.empty()) m_output->SendAt(m_composed, due);
}

void MCI::PlayNote(int note, bool choice) {
    // Releasing a note sends note-on with velocity 0, which MIDI defines as note-off.
    m_composed = NoteOnMessage(note, choice ? MidiVolume : 0);
    SendShortMessage();
}

void MCI::InitialiseSound() {
    // Has no effect until the device is open, so callers open first and then send the instrument.
    if (!MIDIError.empty()) return;
    m_composed = ProgramChangeMessage(InstrumentType);
    SendShortMessage();
}

void MCI::SilenceChord() {
    m_composed = AllNotesOffMessage();
    SendShortMessage();
}

void MCI::MIDIErrorMessage() {
    if (!m_reporter) {
        std::fprintf(stderr, "%s: %s\n", Text(44).c_str(), MIDIError.c_str());
        return;
    }
    m_reporter->ShowMessage(MIDIError, kMsgExclamation, Text(44), kMidiHelpContext);
    m_reporter->ShowMessage(Text(319), kMsgExclamation, Text(44), kMidiHelpContext);
}

std::string MCI::OpenOutput(int deviceId) { return m_output->Open(deviceId); }

void MCI::CloseOutput() { m_output->Close(); }

// ---------------------------------------------------------------- player

void MCI::StartStopStrum() {
    m_listener->SetArrowPointer();
    if (MIDIToggle) {
        // Only a request: the loop in PlayChord sees it at its next check or wait and does the
        // cleaning up.
        m_stopRequest = true;
        m_listener->SetStrumCaptions({Text(124), Text(302), kGreen, false});
        MIDIToggle = false;
        return;
    }
    m_stopRequest = false;
    m_listener->SetStrumCaptions({Text(123), Text(123), kRed, true});
    MIDIToggle = true;
    // If strumming is switched back on before the running loop has seen the stop, the cleared
    // m_stopRequest lets that loop carry on; a second PlayChord must not nest inside it.
    if (!m_running) PlayChord();
}

void MCI::Delay(double msec) {
    const MidiTime deadline = m_pump->Now() + Msec(msec);
    // Events run at least once, even for a delay of 0; a wait that returns early is then repeated
    // until the deadline.
    m_pump->ProcessEvents();
    while (m_pump->Now() < deadline) m_pump->WaitUntil(deadline, {});
}

bool MCI::WaitForHandOver(MidiTime& due) {
    const MidiTime handOver = due - Msec(kLookAheadMsec);
    const auto stopped = [this] { return m_stopRequest; };
    while (!m_stopRequest && m_pump->Now() < handOver) m_pump->WaitUntil(handOver, stopped);
    // Far behind (a handler held the loop, before or during the wait): start the schedule
    // afresh from now rather than play every overdue note at once.
    const MidiTime now = m_pump->Now();
    // May move the caller's schedule. With a note due at 1000 ms the hand-over is at 975; if the
    // clock already shows 1300, that is 325 ms late and due becomes 1325. At 1200 it is 225 ms
    // late, so due stays and the note goes out at once.
    if (now - handOver > Msec(kResyncMsec)) due = now + Msec(kLookAheadMsec);
    return !m_stopRequest;
}

void MCI::ShowLine(int string, bool visible) {
    // The range test must come first, since it guards the index. Remembering the lit state spares
    // the listener updates that change nothing.
    if (string < 1 || string > 6 || m_lineLit[string] == visible) return;
    m_lineLit[string] = visible;
    Show([&] { m_listener->ShowStringLine(string, visible); });
}

void MCI::HideAllLines() {
    for (int s = 1; s <= 6; ++s) ShowLine(s, false);
}

// Sums the delays of picks on muted or invalid strings from `first` up to the next negative delay,
// which is an interval. PlayChord gives such picks no time of their own, so the sum lengthens that
// interval instead: picks of 0, 20 and 20 ms with the last one muted, then -200, advance the
// schedule by 0 + 20 + 220 = 240 ms, the same as with all strings sounding.
void MCI::AddSkippedDelays(int first) {
    PlayerModel& model = *m_model;
    const int limit = model.CellLimit(model.CurrentCell());
    // Bounded by the cell's last element: a strum without a closing interval must not run on
    // through the rest of the pick store.
    for (int e = first; e <= limit; ++e) {
        const double delay = model.PickDelay(e);
        if (delay < 0) break;
        const int s = model.PickString(e);
        if (s < 1 || s > 6 || model.StringMute(s) != 0) m_carriedDelay += delay;
    }
}

void MCI::PlayChord() {
    EmptyPlayerModel emptyModel;
    PlayerModel* const savedModel = m_model;
    if (!m_model) m_model = &emptyModel;
    PlayerModel& model = *m_model;
    EventPump& pump = *m_pump;

    m_composed = PackShortMessage(kMidiStatusNoteOn, 0, 0);
    m_running = true;
    m_lineLit.fill(false);
    // Indexed by string 1..6; -1 means no pick of that string is marked black.
    m_blackMarker.fill(-1);

    const int start = model.SelectionStart();
    const int finish = model.SelectionFinish();
    model.SetCurrentCell(start);
    const bool active = model.SequencerActive();
    if (active) {
        Show([&] {
            m_listener->PositionStrumPicture();
            m_listener->ShowStrumMarker(true);
        });
        pump.ProcessEvents();
    }
    int cell = model.CurrentCell();
    // The pick calls take no cell, so the cell's strum has to be selected before AddSkippedDelays
    // or the loop reads a pick.
    model.SetCurrentPointer(model.CellStrumChoice(cell));
    m_carriedDelay = 0;
    AddSkippedDelays(0);

    int i = 0;
    int d = 0;
    bool newCell = false;
    int previousChord = 0;
    bool emptyCellEnd = false;
    // The schedule starts one look-ahead from now, so even the first note is handed over in time.
    MidiTime due = pump.Now() + Msec(kLookAheadMsec);
    MidiTime passStart = due;

    // A fault in the model (a broken strum, a stale cell) ends playing instead of leaving the
    // player marked as running for good.
    try {
        while (true) {
            if (m_stopRequest) break;
            pump.ProcessEvents();
            const int limit = model.CellLimit(cell);
            const double delay = model.PickDelay(i);
            if (delay < 0) {
                // A negative delay is a pause of that length without a note.
                due += Msec(-delay + m_carriedDelay);
                m_carriedDelay = 0;
                if (!WaitForHandOver(due)) break;
                if (StrumPracticeActive && i > 0) {
                    Show([&] { m_listener->SetPickMarkerBlack(i - 1, false); });
                }
                if (d != 0) ShowLine(d, false);
            } else {
                d = model.PickString(i);
                // StringMute 0 means the string sounds. The range is tested first, so the model is
                // not asked about an invalid string.
                const bool played = d >= 1 && d <= 6 && model.StringMute(d) == 0;
                if (played) {
                    if (newCell) {
                        newCell = false;
                        // The old chord rings on until the first sounding pick of a cell with
                        // another chord. The notes-off is due before this pick's own delay is
                        // added, and is handed over ahead of the new note.
                        if (model.CellChordNumber(cell) != previousChord) {
                            if (!WaitForHandOver(due)) break;
                            m_composed = AllNotesOffMessage();
                            SendShortMessageAt(due);
                        }
                    }
                    due += Msec(delay);
                    if (!WaitForHandOver(due)) break;
                    // Picks less than 1 ms apart count as struck together and stay lit together; a
                    // delay of 1 ms or more first clears the strings lit before.
                    if (std::trunc(delay) != 0) {
                        for (int s = 1; s <= 6; ++s) {
                            ShowLine(s, false);
                            if (StrumPracticeActive && m_blackMarker[s] >= 0) {
                                Show([&] {
                                    m_listener->SetPickMarkerBlack(m_blackMarker[s], false);
                                });
                                m_blackMarker[s] = -1;
                            }
                        }
                    }
                    if (limit != 0) {
                        ShowLine(d, true);
                        if (StrumPracticeActive) {
                            Show([&] { m_listener->SetPickMarkerBlack(i, true); });
                            m_blackMarker[d] = i;
                        }
                        // MidiVolume is read for each pick, so a change is heard while playing: at
                        // volume 80, a pick volume of 0.75 gives velocity 60.
                        const int velocity =
                            static_cast<int>(RoundHalfEven(MidiVolume * model.PickVolume(i)));
                        m_composed = NoteOnMessage(model.StringNote(d), velocity);
                        SendShortMessageAt(due);
                    }
                }
            }

            // Advance.
            if (i >= limit) {
                // The pass over this cell is complete: next cell.
                previousChord = model.CellChordNumber(cell);
                ++DemoFlag;
                // Wraps around the selection: cells 3 to 5 play as 3, 4, 5, 3 and so on.
                model.SetCurrentCell(cell < finish ? cell + 1 : start);
                cell = model.CurrentCell();
                if (active) Show([&] { m_listener->PositionStrumPicture(); });
                model.SetCurrentPointer(model.CellStrumChoice(cell));
                m_carriedDelay = 0;
                AddSkippedDelays(0);
                i = 0;
                newCell = true;
                // A pass that took no time (an empty or silent strum without intervals) would spin.
                if (due == passStart) {
                    due += Msec(kLookAheadMsec);
                    if (!WaitForHandOver(due)) break;
                }
                passStart = due;
            } else {
                // Done only after an interval, once for each group of picks; summing at every pick
                // would count the same muted delays again.
                if (delay < 0) AddSkippedDelays(i + 1);
                ++i;
            }
            if (active && model.CellLimit(cell) == 0) {
                emptyCellEnd = true;
                break;
            }
            if (DemoFlag == -1) m_stopRequest = true;
        }
    } catch (const std::exception&) {
        emptyCellEnd = false;
    }

    if (emptyCellEnd) {
        // With MIDIToggle on, this takes only the stop branch, which resets the captions and
        // cannot start PlayChord again.
        if (MIDIToggle) StartStopStrum();
        m_listener->ShowPlainMessage(Text(285));
    }
    // Finish.
    DemoFlag = 0;
    HideAllLines();
    m_running = false;
    // Must precede the notes-off: notes already handed over with a later due time could otherwise
    // sound after the silence.
    if (MIDIError.empty()) m_output->RemovePending();
    SilenceChord();
    if (active) Show([&] { m_listener->ShowStrumMarker(false); });
    Show([&] { model.ResetPicks(); });
    m_model = savedModel;
}

}  // namespace tonevane
