/*
 * Plays MIDI messages through an ALSA sequencer client that is subscribed to one destination port.
 * Open finds that port, connects our own port to it and stores the finished Impl in m_impl last,
 * so a non-null m_impl means a connected port. Send and SendAt both build their events with
 * FillEvent: Send delivers at once, SendAt by way of the queue started in Open, falling back to
 * Send when there is no queue or the time has passed. Without a successful Open, messages are
 * dropped.
 */
#include "sound/AlsaSeqOutput.h"

#include <alsa/asoundlib.h>

#include <cstring>

#include "sound/MidiBackends.h"

namespace tonevane {

namespace {

struct PortAddress {
    int client = -1;
    int port = -1;
    std::string name;
};

// The first port that takes output: not the system client, not our own, not "Midi Through"
// (which only passes the notes on to whatever else is listening, usually nothing).
std::optional<PortAddress> FirstOutputPort(snd_seq_t* seq) {
    const int self = snd_seq_client_id(seq);
    snd_seq_client_info_t* client;
    snd_seq_port_info_t* port;
    snd_seq_client_info_alloca(&client);
    snd_seq_port_info_alloca(&port);
    // The query moves on to the next higher id, so -1 makes it start with the very first client;
    // the port loop below restarts the same way for each client.
    snd_seq_client_info_set_client(client, -1);
    while (snd_seq_query_next_client(seq, client) >= 0) {
        const int id = snd_seq_client_info_get_client(client);
        const char* clientName = snd_seq_client_info_get_name(client);
        if (id == SND_SEQ_CLIENT_SYSTEM || id == self) continue;
        if (clientName && std::strcmp(clientName, "Midi Through") == 0) continue;
        snd_seq_port_info_set_client(port, id);
        snd_seq_port_info_set_port(port, -1);
        while (snd_seq_query_next_port(seq, port) >= 0) {
            const unsigned caps = snd_seq_port_info_get_capability(port);
            // Both bits are needed: WRITE lets events in, and SUBS_WRITE permits the subscription
            // that Open makes.
            const unsigned wanted = SND_SEQ_PORT_CAP_WRITE | SND_SEQ_PORT_CAP_SUBS_WRITE;
            if ((caps & wanted) != wanted) continue;
            if (caps & SND_SEQ_PORT_CAP_NO_EXPORT) continue;
            const char* portName = snd_seq_port_info_get_name(port);
            return PortAddress{id, snd_seq_port_info_get_port(port), portName ? portName : ""};
        }
    }
    return std::nullopt;
}

std::string NoSequencerText(int err) {
    return std::string("The ALSA sequencer is not available (") + snd_strerror(err) +
           "): no MIDI port can be reached. Load the snd-seq kernel module, or choose the "
           "built-in synthesiser.";
}

const char* const kNoPortText =
    "No MIDI output port was found: no synthesiser or MIDI device is connected to the ALSA "
    "sequencer. Connect one (or start a software synthesiser), or choose the built-in "
    "synthesiser.";

}  // namespace

// Owns the sequencer handle and the queue. Open's early returns destroy a half-built Impl, so the
// destructor copes with a missing handle or queue.
struct AlsaSeqOutput::Impl {
    snd_seq_t* seq = nullptr;
    int ourPort = -1;
    int queue = -1;
    ~Impl() {
        if (!seq) return;
        if (queue >= 0) {
            // The stop is itself an event in the output buffer, so it must be drained before the
            // queue is freed and the handle closed.
            snd_seq_stop_queue(seq, queue, nullptr);
            snd_seq_drain_output(seq);
            snd_seq_free_queue(seq, queue);
        }
        snd_seq_close(seq);
    }
};

AlsaSeqOutput::AlsaSeqOutput() { SilenceAlsaErrors(); }

AlsaSeqOutput::~AlsaSeqOutput() { Close(); }

std::string AlsaSeqOutput::Open(int deviceId) {
    // Closing comes before the id check, so even a failed Open ends the previous connection.
    Close();
    if (deviceId != kFirstMidiPortDevice) {
        return "MIDI device " + std::to_string(deviceId) + " does not exist.";
    }
    auto impl = std::make_unique<Impl>();
    const int err = snd_seq_open(&impl->seq, "default", SND_SEQ_OPEN_OUTPUT, 0);
    if (err < 0) {
        impl->seq = nullptr;
        return NoSequencerText(err);
    }
    snd_seq_set_client_name(impl->seq, "Tonevane");
    const auto dest = FirstOutputPort(impl->seq);
    if (!dest) return kNoPortText;
    // READ and SUBS_READ make this port a source that others can subscribe to, which the
    // connection below relies on.
    impl->ourPort = snd_seq_create_simple_port(
        impl->seq, "Tonevane out", SND_SEQ_PORT_CAP_READ | SND_SEQ_PORT_CAP_SUBS_READ,
        SND_SEQ_PORT_TYPE_MIDI_GENERIC | SND_SEQ_PORT_TYPE_APPLICATION);
    if (impl->ourPort < 0) return NoSequencerText(impl->ourPort);
    const int connected = snd_seq_connect_to(impl->seq, impl->ourPort, dest->client, dest->port);
    if (connected < 0) {
        return "The MIDI port " + dest->name + " refused the connection (" +
               snd_strerror(connected) + ").";
    }
    impl->queue = snd_seq_alloc_named_queue(impl->seq, "Tonevane");
    // Failing to get a queue does not fail Open: SendAt then sends each message immediately. The
    // start event needs the drain to leave the buffer, or the queue would stand still and
    // scheduled events would never fall due.
    if (impl->queue >= 0) {
        snd_seq_start_queue(impl->seq, impl->queue, nullptr);
        snd_seq_drain_output(impl->seq);
    }
    m_impl = std::move(impl);
    return "";
}

namespace {
// An event from our port to its subscribers; false for a message the sequencer is not sent.
bool FillEvent(snd_seq_event_t& ev, MidiShortMessage message, int port) {
    snd_seq_ev_clear(&ev);
    snd_seq_ev_set_source(&ev, port);
    snd_seq_ev_set_subs(&ev);
    // The low four bits hold the channel and the high four the kind: status 0x93 is a note-on
    // (0x90) for channel 3.
    const int status = MessageStatus(message);
    const int channel = status & 0x0F;
    const int data1 = MessageData1(message);
    const int data2 = MessageData2(message);
    switch (status & 0xF0) {
        case 0x90:
            snd_seq_ev_set_noteon(&ev, channel, data1, data2);
            return true;
        case 0x80:
            snd_seq_ev_set_noteoff(&ev, channel, data1, data2);
            return true;
        case 0xB0:
            snd_seq_ev_set_controller(&ev, channel, data1, data2);
            return true;
        case 0xC0:
            snd_seq_ev_set_pgmchange(&ev, channel, data1);
            return true;
        default:
            return false;
    }
}
}  // namespace

void AlsaSeqOutput::Send(MidiShortMessage message) {
    if (!m_impl) return;
    snd_seq_event_t ev;
    if (!FillEvent(ev, message, m_impl->ourPort)) return;
    // Direct events bypass the queue, and the direct output call bypasses the library's buffer, so
    // no drain is needed.
    snd_seq_ev_set_direct(&ev);
    snd_seq_event_output_direct(m_impl->seq, &ev);
}

void AlsaSeqOutput::SendAt(MidiShortMessage message, MidiTime due) {
    if (!m_impl) return;
    const auto ahead = std::chrono::duration_cast<std::chrono::nanoseconds>(due - MidiClock::now());
    // A message that is due now or overdue goes out at once, since a negative offset cannot be
    // expressed in the unsigned fields below.
    if (m_impl->queue < 0 || ahead.count() <= 0) {
        Send(message);
        return;
    }
    snd_seq_event_t ev;
    if (!FillEvent(ev, message, m_impl->ourPort)) return;
    snd_seq_real_time_t when;
    // Splits the offset into whole seconds and the rest: 1.5 s ahead is 1500000000 ns, giving
    // tv_sec 1 and tv_nsec 500000000.
    when.tv_sec = static_cast<unsigned int>(ahead.count() / 1000000000);
    when.tv_nsec = static_cast<unsigned int>(ahead.count() % 1000000000);
    snd_seq_ev_schedule_real(&ev, m_impl->queue, 1, &when);  // relative to the queue's now
    snd_seq_event_output(m_impl->seq, &ev);
    // The offset counts from the moment the sequencer receives the event, so leaving it in the
    // buffer would make it late.
    snd_seq_drain_output(m_impl->seq);
}

// Drops output that has not been sent yet, then removes what still waits on the queue. The
// condition does not exempt note-offs, so a note already sounding can lose its scheduled end.
void AlsaSeqOutput::RemovePending() {
    if (!m_impl || m_impl->queue < 0) return;
    snd_seq_drop_output(m_impl->seq);
    snd_seq_remove_events_t* remove;
    if (snd_seq_remove_events_malloc(&remove) < 0) return;
    snd_seq_remove_events_set_queue(remove, m_impl->queue);
    snd_seq_remove_events_set_condition(remove, SND_SEQ_REMOVE_OUTPUT);
    snd_seq_remove_events(m_impl->seq, remove);
    snd_seq_remove_events_free(remove);
}

void AlsaSeqOutput::Close() { m_impl.reset(); }

// Opens a short-lived client of its own, so it works without Open and leaves m_impl alone. The
// name is a std::string copy and outlives the handle.
std::optional<std::string> AlsaSeqOutput::ProductName(int deviceId) {
    if (deviceId != kFirstMidiPortDevice) return std::nullopt;
    snd_seq_t* seq = nullptr;
    if (snd_seq_open(&seq, "default", SND_SEQ_OPEN_OUTPUT, 0) < 0) return std::nullopt;
    const auto dest = FirstOutputPort(seq);
    snd_seq_close(seq);
    if (!dest) return std::nullopt;
    return dest->name;
}

}  // namespace tonevane
