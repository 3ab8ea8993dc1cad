/*
 * Packs a status byte and two data bytes into one 32-bit value, takes them apart again and prints
 * them as hex. The note-on, program change and all-notes-off builders go through PackShortMessage,
 * so its clamping covers them too.
 */
#include "sound/MidiMessage.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace tonevane {

namespace {
int DataByte(int value) { return std::clamp(value, 0, 127); }
}  // namespace

MidiShortMessage PackShortMessage(int status, int data1, int data2) {
    // The status is masked but the data bytes are clamped: 0x9C, 0x30, 0x50 give 0x50309C, and a
    // velocity of 200 is stored as 127.
    return static_cast<MidiShortMessage>(status & 0xFF) |
           (static_cast<MidiShortMessage>(DataByte(data1)) << 8) |
           (static_cast<MidiShortMessage>(DataByte(data2)) << 16);
}

int MessageStatus(MidiShortMessage message) { return static_cast<int>(message & 0xFF); }
int MessageData1(MidiShortMessage message) { return static_cast<int>((message >> 8) & 0xFF); }
int MessageData2(MidiShortMessage message) { return static_cast<int>((message >> 16) & 0xFF); }

MidiShortMessage NoteOnMessage(int note, int velocity) {
    // The offset is added before the clamp: note 16 becomes key 48, and notes above 95 end as key
    // 127.
    return PackShortMessage(kMidiStatusNoteOn, note + kMidiKeyOffset, velocity);
}

MidiShortMessage ProgramChangeMessage(int program) {
    return PackShortMessage(kMidiStatusProgramChange, program, 0);
}

MidiShortMessage AllNotesOffMessage() {
    return PackShortMessage(kMidiStatusControlChange, kMidiControllerAllNotesOff, 0);
}

std::string FormatMessage(MidiShortMessage message) {
    char text[16];
    const int status = MessageStatus(message);
    // Program change and channel pressure carry one data byte.
    if ((status & 0xF0) == 0xC0 || (status & 0xF0) == 0xD0) {
        std::snprintf(text, sizeof text, "%02X %02X", status, MessageData1(message));
    } else {
        std::snprintf(text, sizeof text, "%02X %02X %02X", status, MessageData1(message),
                      MessageData2(message));
    }
    return text;
}

// Under the default rounding mode 2.5 gives 2 and 3.5 gives 4.
long RoundHalfEven(double value) { return std::lrint(std::nearbyint(value)); }

}  // namespace tonevane
