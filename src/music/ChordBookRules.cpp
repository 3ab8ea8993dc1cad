#include "music/ChordBookRules.h"

#include <algorithm>
#include <sstream>

#include "base/AsciiText.h"
#include "base/PrivateProfile.h"
#include "base/RegularFile.h"
#include "music/ChordTypeLine.h"

namespace tonevane {

namespace {

constexpr int kFifthBit = 128;

// How many notes a barre on fret `low` over strings lo..hi holds; 0 when one of those strings is
// muted or fretted below it, so the finger could not lie flat.
int BarreNotes(const ChordShape& f, int lo, int hi, int low) {
    int atLow = 0;
    for (int s = lo; s <= hi; ++s) {
        if (!f.Sounds(s) || f.fret[s] < low) return 0;
        if (f.fret[s] == low) ++atLow;
    }
    return atLow;
}

// The hand with the index finger on the lowest fret (flat or not) and one more finger flat
// across adjacent strings on the highest fret. trebleOnly: the index is not flat and the other
// flat finger lies across the top strings, as in x 3 2 3 3 3 and 0 1 2 3 3 3, which every
// chord needs now and then.
bool SecondBarre(const ChordShape& f, const std::vector<int>& fretted, int low, int high,
                 bool trebleOnly, ShapeAssessment& a) {
    struct Option {
        int lo = 0, hi = 0;  // index barre strings, 0 for none
    };
    std::vector<Option> options{{}};
    for (int lo = 1; lo <= 6 && !trebleOnly; ++lo) {
        for (int hi = lo + 1; hi <= 6; ++hi) {
            if (BarreNotes(f, lo, hi, low) >= 2) options.push_back({lo, hi});
        }
    }
    int best = 99;
    Option bestOption;
    int bestTop = 0, bestBottom = 0;
    for (const Option& o : options) {
        std::vector<int> rest;
        for (int s : fretted) {
            if (!(o.lo && s >= o.lo && s <= o.hi && f.fret[s] == low)) rest.push_back(s);
        }
        for (size_t i = 0; i < rest.size(); ++i) {
            if (f.fret[rest[i]] != high) continue;
            size_t j = i;
            while (j + 1 < rest.size() && rest[j + 1] == rest[j] + 1 && f.fret[rest[j + 1]] == high)
                ++j;
            if (j == i || (trebleOnly && rest[j] != 6)) continue;
            const int fingers =
                (o.lo ? 1 : 0) + static_cast<int>(rest.size()) - static_cast<int>(j - i);
            if (fingers < best) {
                best = fingers;
                bestOption = o;
                bestBottom = rest[i];
                bestTop = rest[j];
            }
        }
    }
    if (best > 4) {
        a.fault = "needs more than four fingers";
        return false;
    }
    a.fingers = best;
    a.barre = bestOption.lo != 0;
    a.secondBarre = true;
    std::vector<int> rest;
    for (int s : fretted) {
        if (a.barre && s >= bestOption.lo && s <= bestOption.hi && f.fret[s] == low)
            a.finger[s] = 1;
        else if (s >= bestBottom && s <= bestTop)
            a.finger[s] = best;
        else
            rest.push_back(s);
    }
    std::stable_sort(rest.begin(), rest.end(), [&](int x, int y) { return f.fret[x] < f.fret[y]; });
    int next = a.barre ? 2 : 1;
    for (int s : rest) a.finger[s] = next++;
    return true;
}

// Fingers needed to hold the fretted notes, with at most one index-finger barre at the lowest
// fretted fret. Returns false when no hand holds it.
bool FindFingers(const ChordShape& f, bool allowSecondBarre, ShapeAssessment& a) {
    std::vector<int> fretted;
    for (int s = 1; s <= 6; ++s) {
        if (f.Sounds(s) && f.fret[s] > 0) fretted.push_back(s);
    }
    a.finger.fill(0);
    if (fretted.empty()) return true;
    int low = 99, high = -1;
    for (int s : fretted) {
        low = std::min(low, f.fret[s]);
        high = std::max(high, f.fret[s]);
    }
    a.lowestFretted = low;
    a.span = high - low;
    if (a.span > 3) {
        a.fault = "fretted notes spread over more than four frets";
        return false;
    }

    // The best barre: a run of strings, all fretted at or above the lowest fret, holding at
    // least two notes on that fret.
    int bestLo = 0, bestHi = 0, bestFingers = static_cast<int>(fretted.size());
    for (int lo = 1; lo <= 6; ++lo) {
        for (int hi = lo + 1; hi <= 6; ++hi) {
            const int atLow = BarreNotes(f, lo, hi, low);
            if (atLow < 2) continue;
            const int fingers = 1 + static_cast<int>(fretted.size()) - atLow;
            if (fingers < bestFingers) {
                bestFingers = fingers;
                bestLo = lo;
                bestHi = hi;
            }
        }
    }
    if (bestFingers > 4) return SecondBarre(f, fretted, low, high, !allowSecondBarre, a);
    if (bestFingers > 4) {
        a.fault = "needs more than four fingers";
        return false;
    }
    a.fingers = bestFingers;
    a.barre = bestLo != 0;
    if (a.barre) {
        for (int s : fretted) {
            if (s < bestLo) ++a.reachBack;
        }
    }

    // Fingers follow the frets (one finger per fret where there are enough of them), lower
    // strings first on the same fret.
    std::vector<int> rest;
    for (int s : fretted) {
        if (a.barre && s >= bestLo && s <= bestHi && f.fret[s] == low)
            a.finger[s] = 1;
        else
            rest.push_back(s);
    }
    std::stable_sort(rest.begin(), rest.end(), [&](int x, int y) { return f.fret[x] < f.fret[y]; });
    const int first = a.barre ? 2 : 1;
    std::vector<int> spread;
    int prev = first - 1;
    for (int s : rest) {
        prev = std::max(prev + 1, f.fret[s] - low + 1);
        spread.push_back(prev);
    }
    const bool fits = spread.empty() || spread.back() <= 4;
    for (size_t i = 0; i < rest.size(); ++i) {
        a.finger[rest[i]] = fits ? spread[i] : first + static_cast<int>(i);
    }
    return true;
}

bool MuteLayoutAccepted(const ChordShape& f, int mask, int root, ShapeAssessment& a) {
    int firstSounding = 0;
    for (int s = 1; s <= 6 && !firstSounding; ++s) {
        if (f.Sounds(s)) firstSounding = s;
    }
    bool bassSideOnly = true;
    for (int s = firstSounding; s <= 6; ++s) {
        if (!f.Sounds(s)) bassSideOnly = false;
    }
    if (bassSideOnly) return true;
    // Power chords are played on the bass strings with the treble damped.
    if (mask == kPowerChordMask) {
        int last = 6;
        while (!f.Sounds(last)) --last;
        bool contiguous = true;
        for (int s = firstSounding; s <= last; ++s) {
            if (!f.Sounds(s)) contiguous = false;
        }
        if (contiguous) return true;
    }
    // The root on the low E with the A string damped by the same finger, the usual grip for
    // four-note chords across the middle strings.
    bool onlyString2 = !f.Sounds(2) && f.Sounds(1);
    for (int s = 3; s <= 6; ++s) {
        if (!f.Sounds(s)) onlyString2 = false;
    }
    if (onlyString2 && NoteCount(mask) >= 4 &&
        RelativeNoteNumber(kStandardOpenStrings[1] + f.fret[1]) == root) {
        a.innerMute = true;
        return true;
    }
    a.fault = "muted string inside the chord";
    return false;
}

}  // namespace

int NoteCount(int mask) {
    int n = 0;
    for (int k = 0; k < 12; ++k) n += (mask >> k) & 1;
    return n;
}

ChordShape FretsOnly(const ChordShape& shape) {
    ChordShape f;
    for (int s = 1; s <= 6; ++s) {
        f.mute[s] = shape.Sounds(s) ? kStringPlayed : kStringMuted;
        f.fret[s] = shape.Sounds(s) ? shape.fret[s] : 0;
    }
    return f;
}

ShapeAssessment AssessShape(const ChordShape& f, int mask, int root) {
    ShapeAssessment a;
    int sounded = 0;
    int bass = 0;
    a.lowestFret = 99;
    for (int s = 1; s <= 6; ++s) {
        if (!f.Sounds(s)) continue;
        const int pc = RelativeNoteNumber(kStandardOpenStrings[s] + f.fret[s]);
        if (!bass) bass = pc;
        sounded |= 1 << ((pc - root + 24) % 12);
        ++a.sounding;
        a.lowestFret = std::min(a.lowestFret, f.fret[s]);
    }
    a.exactNotes = sounded == mask;
    // Only chords of four or more notes keep their name without the fifth; a triad would be two
    // notes.
    a.withoutFifth = (mask & kFifthBit) && NoteCount(mask) >= 4 && sounded == (mask & ~kFifthBit);
    a.rootInBass = bass == root;

    for (int s = 1; s <= 6; ++s) {
        if (f.Sounds(s) && (f.fret[s] < 0 || f.fret[s] > kHighestFret)) {
            a.fault = "fret outside 0.." + std::to_string(kHighestFret);
            return a;
        }
    }
    const int needed = NoteCount(mask) >= 4 ? 4 : 3;
    if (a.sounding < needed) {
        a.fault = "only " + std::to_string(a.sounding) + " sounding strings";
        return a;
    }
    if (!MuteLayoutAccepted(f, mask, root, a)) return a;
    if (!FindFingers(f, mask == kSecondBarreMask, a)) return a;
    a.playable = true;
    return a;
}

bool Offerable(const ShapeAssessment& a, bool allowWithoutFifth) {
    return a.playable && (a.exactNotes || (allowWithoutFifth && a.withoutFifth));
}

std::vector<BookFinding> CheckChordBook(const std::string& bookPath,
                                        const std::vector<BookChordType>& types) {
    std::vector<BookFinding> findings;
    for (const auto& type : types) {
        const ChordBookRecord record = ReadChordBookRecord(bookPath, type.recordNumber);
        for (int root = 1; root <= 12; ++root) {
            std::vector<ChordShape> offered;
            const auto order = ShapeOrder(record.order[root]);
            for (int picture = 1; picture <= kShapesOffered; ++picture) {
                const int shapeNumber = order[picture - 1];
                const ChordShape f = FretsOnly(ShapeAtRoot(record, shapeNumber, root));
                const ShapeAssessment a = AssessShape(f, type.mask, root);
                auto report = [&](bool violation, const std::string& why) {
                    findings.push_back(
                        {type.index, root, picture, violation,
                         ShapeText(f) + " (shape " + std::to_string(shapeNumber) + "): " + why});
                };
                if (!a.playable) report(true, a.fault);
                if (a.playable && a.secondBarre)
                    report(false, "a second finger flat across two strings");
                if (!a.exactNotes) {
                    if (a.withoutFifth)
                        report(false, "without the fifth");
                    else
                        report(true, "does not sound exactly the notes of the chord");
                }
                if (std::find(offered.begin(), offered.end(), f) != offered.end()) {
                    report(true, "offered twice for this root");
                }
                offered.push_back(f);
            }
        }
    }
    return findings;
}

std::vector<std::string> ChordBookFindingLines(const std::string& chordsIniPath,
                                               const std::string& bookPath, bool withNotes) {
    const auto types = ReadBookChordTypes(chordsIniPath);
    std::vector<std::string> lines;
    if (types.empty()) {
        lines.push_back("chords.dat: no chord types to check in " + chordsIniPath);
        return lines;
    }
    // Without a book every shape of every type would be reported, thousands of lines for one fault.
    if (!IsRegularFile(bookPath)) {
        lines.push_back("chords.dat: " + bookPath + " is missing or not a regular file");
        return lines;
    }
    for (const auto& f : CheckChordBook(bookPath, types)) {
        if (!f.violation && !withNotes) continue;
        std::string name;
        for (const auto& t : types) {
            if (t.index == f.typeIndex) name = t.shortName;
        }
        lines.push_back(std::string(f.violation ? "chords.dat: " : "note: ") +
                        PitchClassName(f.root) + " " + name + " picture " +
                        std::to_string(f.picture) + ": " + f.text);
    }
    return lines;
}

std::vector<BookChordType> ReadBookChordTypes(const std::string& chordsIniPath) {
    std::vector<BookChordType> types;
    int index = 0;
    for (const ParsedChordType& line : ReadChordTypeLines(chordsIniPath)) {
        const int t = index++;
        if (!line.Faults.empty() || line.Type.Mask < 0 || line.Type.Record < 0) continue;
        types.push_back(BookChordType{t, line.Type.ShortName, line.Type.Mask, line.Type.Record});
    }
    return types;
}

}  // namespace tonevane
