#pragma once
// The three kinds of MIDI short message the program sends, always on channel 13, packed as the
// short-message value: status in the lowest byte, first data byte next, second data byte third.
#include <cstdint>
#include <string>

#include "music/NoteNumber.h"  // kMidiKeyOffset: program note n sounds as MIDI key n + 32

namespace tonevane {

using MidiShortMessage = std::uint32_t;

constexpr int kMidiStatusNoteOn = 0x9C;         // note-on, channel 13
constexpr int kMidiStatusProgramChange = 0xCC;  // program change, channel 13
constexpr int kMidiStatusControlChange = 0xBC;  // control change, channel 13
constexpr int kMidiControllerAllNotesOff = 123;

// Data bytes are held within 0..127 so a stray value never turns into a status byte.
MidiShortMessage PackShortMessage(int status, int data1, int data2);
int MessageStatus(MidiShortMessage message);
int MessageData1(MidiShortMessage message);
int MessageData2(MidiShortMessage message);

// Note-on of program note `note`; velocity 0 silences the note (no note-off is ever sent).
MidiShortMessage NoteOnMessage(int note, int velocity);
MidiShortMessage ProgramChangeMessage(int program);
MidiShortMessage AllNotesOffMessage();

// "9C 30 50" (two data bytes) or "CC 19" (program change, one data byte).
std::string FormatMessage(MidiShortMessage message);

// Rounds half to the even neighbour, as the player's velocity and wait arithmetic does.
long RoundHalfEven(double value);

}  // namespace tonevane
