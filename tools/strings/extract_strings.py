#!/usr/bin/env python3
"""Writes data/Strings.txt from the numbered text table of a design document.

Each table line reads  NNN "text"  and the text is everything between the first and the last
double quote, blanks included, with no escapes. Only the numbers 16..143 and 200..374 are texts
of the program. Run by hand when the table changes; the build only copies the generated file.

usage: extract_strings.py DOCUMENT [OUTPUT]
"""
import re
import sys
from pathlib import Path

LINE = re.compile(r'^(\d+) (".*")\s*$')
RANGES = (range(16, 144), range(200, 375))


def extract(lines):
    texts = {}
    for line in lines:
        m = LINE.match(line.rstrip("\r\n"))
        if not m:
            continue
        number = int(m.group(1))
        if not any(number in r for r in RANGES):
            continue
        quoted = m.group(2)
        text = quoted[quoted.index('"') + 1 : quoted.rindex('"')]
        if number in texts and texts[number] != text:
            raise SystemExit(f"text {number} is given twice with different words")
        texts[number] = text
    return texts


def main(argv):
    if len(argv) not in (2, 3):
        print(__doc__.strip().splitlines()[-1], file=sys.stderr)
        return 2
    source = Path(argv[1])
    output = Path(argv[2]) if len(argv) == 3 else Path(__file__).resolve().parents[2] / "data" / "Strings.txt"
    texts = extract(source.read_text(encoding="utf-8").splitlines())
    if not texts:
        print(f"no numbered texts found in {source}", file=sys.stderr)
        return 1
    body = "".join(f'{n:03d} "{texts[n]}"\n' for n in sorted(texts))
    output.write_text(body, encoding="utf-8", newline="\n")
    print(f"{len(texts)} texts written to {output}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
