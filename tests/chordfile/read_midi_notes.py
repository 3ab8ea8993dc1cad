#!/usr/bin/python3
"""Prints the notes of a MIDI file as an independent reader sees them: one line
"on|off KEY MSEC" per note event, with the time in milliseconds from the start."""
import sys

import mido

midi = mido.MidiFile(sys.argv[1])
msec = 0.0
for message in midi:  # times in seconds, tempo applied
    msec += message.time * 1000.0
    if message.type == "note_on" and message.velocity > 0:
        print("on %d %.3f" % (message.note, msec))
    elif message.type == "note_off" or message.type == "note_on":
        print("off %d %.3f" % (message.note, msec))
    elif message.type == "program_change":
        print("program %d %.3f" % (message.program, msec))
