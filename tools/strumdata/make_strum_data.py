#!/usr/bin/env python3
"""Writes data/STRUM.INI (the preset strums) and data/CUSTOM.INI (no custom strums yet).

Each strum is a list of riffs. A riff is a run of picks (string 1..6, 1 the thickest; delay
from the previous pick, the first from the riff's start; volume 0..1) closed by a fixed
interval: the distance to the next riff in delay units, 768 to a bar.

Pick delays stretch with the attack, intervals do not. So every beat (or eighth) of a pattern
is a riff of its own: the beat lands on time at any attack and the attack only spreads the
strings of a strum. Accents fall on the beat.

Run from the repository root: python3 tools/strumdata/make_strum_data.py
"""
import os
import sys

BAR = 768
SPREAD = 12  # delay units between the strings of a strum, before the attack halves it


def down(strings=(1, 2, 3, 4, 5, 6), volume=1.0, spread=SPREAD):
    """A down strum: thick string first."""
    return [(s, 0 if i == 0 else spread, volume) for i, s in enumerate(strings)]


def up(strings=(6, 5, 4, 3), volume=0.6, spread=SPREAD):
    """An up strum: thin string first, usually only the top strings."""
    return [(s, 0 if i == 0 else spread, volume) for i, s in enumerate(strings)]


def pick(string, volume=1.0):
    return [(string, 0, volume)]


def pinch(low, high, volume=1.0):
    """Thumb and finger together."""
    return [(low, 0, volume), (high, 0, volume * 0.8)]


def rest():
    return []


def riffs(parts, interval):
    """Riffs of equal length from a list of pick lists."""
    return [(p, interval) for p in parts]


STRUMS = []


def strum(title, indent, attack, riff_list):
    STRUMS.append((title, indent, attack, riff_list))


# --- 4/4 down strums --------------------------------------------------------------------
strum("4/4 Down strums", 1, 64,
      riffs([down(volume=1), down(volume=.7), down(volume=.8), down(volume=.7)], BAR // 4))
strum("4/4 One strum a bar", 2, 64, riffs([down(volume=1)], BAR))
strum("4/4 Half-note strums", 2, 64, riffs([down(volume=1), down(volume=.8)], BAR // 2))

# --- 4/4 down-up and the strums made from it --------------------------------------------
strum("4/4 Down-up eighths", 1, 48,
      riffs([down(volume=1), up(), down(volume=.8), up(), down(volume=.9), up(),
             down(volume=.8), up()], BAR // 8))
strum("4/4 Folk D-DU-UDU", 2, 48,
      riffs([down(volume=1), rest(), down(volume=.8), up(), rest(), up(),
             down(volume=.8), up()], BAR // 8))
strum("4/4 Country boom-chick", 2, 48,
      riffs([pick(1, 1), down((3, 4, 5, 6), .7), pick(3, .9), down((3, 4, 5, 6), .7)],
            BAR // 4))
strum("4/4 Boom-chick-a", 2, 48,
      riffs([pick(1, 1), rest(), down((3, 4, 5, 6), .7), up((6, 5, 4), .5),
             pick(2, .9), rest(), down((3, 4, 5, 6), .7), up((6, 5, 4), .5)], BAR // 8))
strum("4/4 Rock eighths", 2, 32,
      riffs([down((1, 2, 3), 1), down((1, 2, 3), .6), down((1, 2, 3), .9),
             down((1, 2, 3), .6), down((1, 2, 3), 1), down((1, 2, 3), .6),
             down((1, 2, 3), .9), down((1, 2, 3), .6)], BAR // 8))
strum("4/4 Rock push, 2 bars", 2, 32,
      riffs([down(volume=1), rest(), down(volume=.8), up(), rest(), up(),
             down(volume=.8), up(),
             down(volume=1), rest(), down(volume=.8), rest(), down(volume=.9), up(),
             rest(), up(volume=.8)], BAR // 8))

# --- 3/4 and 6/8 (a bar still spans 768 units) ------------------------------------------
strum("3/4 Waltz", 1, 64,
      riffs([pick(1, 1), down((3, 4, 5, 6), .6), down((3, 4, 5, 6), .6)], BAR // 3))
strum("3/4 Waltz down strums", 2, 64,
      riffs([down(volume=1), down(volume=.6), down(volume=.6)], BAR // 3))
strum("3/4 Waltz, 2 bars", 2, 64,
      riffs([pick(1, 1), down((3, 4, 5, 6), .6), down((3, 4, 5, 6), .6),
             pick(3, .9), down((3, 4, 5, 6), .6), down((3, 4, 5, 6), .6)], BAR // 3))
strum("6/8 Strum D-DU-D-DU", 1, 48,
      riffs([down(volume=1), down(volume=.6), up(), down(volume=.9), down(volume=.6), up()],
            BAR // 6))
strum("6/8 Arpeggio", 2, 64,
      riffs([pick(1, 1), pick(4, .6), pick(5, .6), pick(6, .8), pick(5, .6), pick(4, .6)],
            BAR // 6))

# --- reggae: the chord on the off-beat, the beat left silent -----------------------------
strum("Reggae off-beat", 1, 16,
      riffs([rest(), up((4, 5, 6), 1), rest(), up((4, 5, 6), .8), rest(), up((4, 5, 6), 1),
             rest(), up((4, 5, 6), .8)], BAR // 8))

# --- fingerpicking ------------------------------------------------------------------------
strum("Forward roll", 1, 64,
      riffs([pick(1, 1), pick(5, .6), pick(6, .7), pick(2, .8), pick(5, .6), pick(6, .7),
             pick(1, .9), pick(5, .6)], BAR // 8))
strum("Backward roll", 2, 64,
      riffs([pick(6, 1), pick(5, .6), pick(1, .8), pick(6, .7), pick(5, .6), pick(2, .8),
             pick(6, .9), pick(5, .6)], BAR // 8))
strum("Travis picking", 2, 64,
      riffs([pinch(1, 6, 1), pick(5, .6), pick(3, .9), pick(4, .6), pick(1, .9), pick(5, .6),
             pick(3, .9), pick(4, .6)], BAR // 8))
strum("Travis picking, 2 bars", 2, 64,
      riffs([pinch(1, 6, 1), pick(5, .6), pick(3, .9), pick(4, .6), pick(1, .9), pick(5, .6),
             pick(3, .9), pick(4, .6),
             pinch(2, 6, 1), pick(5, .6), pick(3, .9), pick(4, .6), pick(2, .9), pick(5, .6),
             pick(3, .9), pick(6, .7)], BAR // 8))

# --- practice -----------------------------------------------------------------------------
# One riff a bar, so the attack spreads the whole arpeggio: at 128 it fills the bar.
strum("Slow practice arpeggio", 1, 128,
      [([(s, 0 if i == 0 else 72, 1 if i == 0 else .7)
         for i, s in enumerate((1, 2, 3, 4, 5, 6, 5, 4, 3, 2))], BAR)])
strum("Slow practice strums", 2, 128,
      riffs([down(volume=1, spread=24), down(volume=.7, spread=24)], BAR // 2))


def whole(n):
    return " %d" % n


def section(number, title, indent, attack, riff_list):
    lines = ["[%d]" % number,
             "Title=%s" % title.ljust(30),
             "Indent=%s" % whole(indent),
             "Attack=%s" % whole(attack),
             "Strings=%s" % whole(sum(len(p) + 1 for p, _ in riff_list)),
             "Riffs=%s" % whole(len(riff_list))]
    j = 0
    for k, (picks, interval) in enumerate(riff_list, 1):
        lines.append("RiffStrings%d=%s" % (k, whole(len(picks))))
        if picks:
            lines.append("S%d=%s" % (j, "".join("%d," % s for s, _, _ in picks)))
            lines.append("D%d=%s" % (j, "".join("%-3d," % d for _, d, _ in picks)))
            lines.append("V%d=%s" % (j, "".join("%-2s," % volume_text(v) for _, _, v in picks)))
        j += len(picks)
        lines.append("D%d=%d" % (j, interval))
        j += 1
    return lines


def volume_text(v):
    tenths = round(v * 10)
    if tenths <= 0:
        return "0"
    if tenths >= 10:
        return "1"
    return ".%d" % tenths


def check(riff_list, attack):
    assert 1 <= attack <= 128
    for picks, interval in riff_list:
        for s, d, v in picks:
            assert 1 <= s <= 6 and 0 <= d <= 999 and 0 <= v <= 1
        # At the slowest attack the picks must still fit their riff.
        assert sum(d for _, d, _ in picks) < interval


def main():
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
    data = os.path.join(root, "data")
    lines = ["[Init]", "Number=%s" % whole(len(STRUMS))]
    for n, (title, indent, attack, riff_list) in enumerate(STRUMS):
        check(riff_list, attack)
        lines.append("")
        lines.extend(section(n, title, indent, attack, riff_list))
    with open(os.path.join(data, "STRUM.INI"), "w", newline="\n") as f:
        f.write("\n".join(lines) + "\n")
    with open(os.path.join(data, "CUSTOM.INI"), "w", newline="\n") as f:
        f.write("[Init]\nNumber= 0\n")
    print("wrote %d strums" % len(STRUMS), file=sys.stderr)


if __name__ == "__main__":
    main()
