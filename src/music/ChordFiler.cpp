/*
 * Loads the chord types, note names and interval names from the chord-type file and hands
 * chord-book shapes to a ChordObject. ReadChordTypeFile fills the tables that the checked
 * accessors share; GetChordFile uses them to turn the object's chord type into a book record, and
 * GetChord copies one picture of that record into the object, so the three are called in that
 * order. CheckChordTypeFile stands apart: it loads a file into a filer of its own and returns a
 * list of everything it finds wrong.
 */
#include "music/ChordFiler.h"

#include <bit>
#include <charconv>
#include <filesystem>
#include <limits>
#include <map>
#include <set>
#include <stdexcept>

#include "base/AsciiText.h"
#include "base/PrivateProfile.h"
#include "base/ProgramFolder.h"
#include "base/TrimAtNull.h"
#include "music/ChordObject.h"

namespace tonevane {

namespace {

constexpr const char* kTotals = "Total Chords";
constexpr const char* kTypes = "Chord Types";
constexpr const char* kNotes = "Notes";
constexpr const char* kIntervals = "Intervals";

std::string ReadValue(const std::string& section, const std::string& key, const std::string& path) {
    return ReadChordsIniValue(section, key, path);
}

std::int16_t ReadCount(const std::string& key, const std::string& path) {
    return ReadChordCount(key, path);
}

// Index checked against first..size-1 (the note and interval tables start at 1).
template <class Table>
auto& At(Table& table, int index, const char* what, int first = 0) {
    // For the tables that start at 1, index 0 throws just like one past the end. The reference
    // returned is const when the table is, so the getters and setters share this one check.
    if (index < first || static_cast<std::size_t>(index) >= table.size()) {
        throw std::out_of_range(std::string("ChordFiler: ") + what + " index " +
                                std::to_string(index));
    }
    return table[static_cast<std::size_t>(index)];
}

}  // namespace

void ChordFiler::ReadChordTypeFile(const std::string& path) {
    NumberChordTypes = ReadCount("Total", path);
    NumberMajor = ReadCount("NumMajor", path);
    NumberMinor = ReadCount("NumMinor", path);
    NumberAugmented = ReadCount("NumAugmented", path);
    NumberDiminished = ReadCount("NumDiminished", path);

    m_types.clear();
    // A negative Total counts as 0 from here on, and CheckChordTypeFile reports it as 0 too.
    if (NumberChordTypes < 0) NumberChordTypes = 0;
    // Lines with faults are kept as well: dropping one would shift the index of every type after
    // it. The accessors check against the number of lines loaded here, not against
    // NumberChordTypes.
    for (const ParsedChordType& line : ReadChordTypeLines(path)) m_types.push_back(line.Type);
    for (int n = 1; n <= 12; ++n) m_notes[n] = ReadValue(kNotes, std::to_string(n), path);
    for (int d = 1; d <= 20; ++d) m_intervals[d] = ReadValue(kIntervals, std::to_string(d), path);
}

const std::string& ChordFiler::ShortName(int index) const {
    return At(m_types, index, "chord type").ShortName;
}
void ChordFiler::SetShortName(int index, const std::string& text) {
    At(m_types, index, "chord type").ShortName = text;
}
const std::string& ChordFiler::LongName(int index) const {
    return At(m_types, index, "chord type").LongName;
}
void ChordFiler::SetLongName(int index, const std::string& text) {
    At(m_types, index, "chord type").LongName = text;
}

// Column 1 is the note mask and column 2 the chord-book record number; filePtr is the chord type's
// index, from 0. The index is checked before the column, and either one out of range throws.
std::int16_t ChordFiler::ChordClassInteger(int ptr, int filePtr) const {
    const ChordType& type = At(m_types, filePtr, "chord type");
    if (ptr == 1) return type.Mask;
    if (ptr == 2) return type.Record;
    throw std::out_of_range("ChordFiler: chord-class column " + std::to_string(ptr));
}

// Changes the table in memory only. A new record number takes effect at the next GetChordFile,
// since m_book keeps the record it has already read.
void ChordFiler::SetChordClassInteger(int ptr, int filePtr, std::int16_t value) {
    ChordType& type = At(m_types, filePtr, "chord type");
    if (ptr == 1) {
        type.Mask = value;
    } else if (ptr == 2) {
        type.Record = value;
    } else {
        throw std::out_of_range("ChordFiler: chord-class column " + std::to_string(ptr));
    }
}

const std::string& ChordFiler::Notes(int index) const { return At(m_notes, index, "note", 1); }
void ChordFiler::SetNotes(int index, const std::string& text) {
    At(m_notes, index, "note", 1) = text;
}
const std::string& ChordFiler::IntervalName(int interval) const {
    return At(m_intervals, interval, "interval", 1);
}
void ChordFiler::SetIntervalName(int interval, const std::string& text) {
    At(m_intervals, interval, "interval", 1) = text;
}

void ChordFiler::GetChordFile(const ChordObject& chords) {
    // A path set in m_bookPath wins over the chords.dat of the program folder.
    const std::string path = m_bookPath.empty() ? ProgramFile("\\chords.dat") : m_bookPath;
    // Without that chord type (a missing or damaged chord-type file) there is no record to
    // read, and the book reads as the all-zero record a missing one gives.
    const bool known = chords.Subscript >= 0 && chords.Subscript < static_cast<int>(m_types.size());
    // Record number 0 is below the first record, so ReadChordBookRecord returns zeros without
    // opening the file. The range test on Subscript also keeps ChordClassInteger from throwing
    // here.
    m_book.GetChordFile(path, known ? ChordClassInteger(2, chords.Subscript) : 0, chords.Root());
}

// The shape order was fixed by the root at the last GetChordFile, while the frets are moved to the
// root the object has now. After a change of root or chord type, GetChordFile has to run again
// first, or the picture is chosen by the old root's order. The finger values are passed on as the
// raw bits DecodeShape leaves.
void ChordFiler::GetChord(int chordNo, ChordObject& chords) const {
    const ChordShape shape = m_book.GetChord(chordNo, chords.Root());
    for (int s = 1; s <= 6; ++s) {
        chords.SetFret(s, shape.fret[s]);
        chords.SetFinger(s, shape.finger[s]);
        chords.SetMute(s, shape.mute[s]);
    }
}

// An empty result means no fault was found. Apart from a missing file, a fault does not end the
// check, so one run lists them all.
std::vector<std::string> CheckChordTypeFile(const std::string& path) {
    std::vector<std::string> faults;
    const std::string file = std::filesystem::path(path).filename().string();
    auto fault = [&](const std::string& text) { faults.push_back(file + ": " + text); };

    std::error_code error;
    // The overload with an error code returns false when the path cannot be examined, where the
    // other one would throw.
    if (!std::filesystem::is_regular_file(path, error)) {
        fault("the file is missing");
        return faults;
    }

    // Supplies the counts, notes and intervals. The type lines are parsed again further down,
    // because m_types keeps neither their keys nor their faults.
    ChordFiler filer;
    filer.ReadChordTypeFile(path);

    // The counts themselves must be numbers.
    for (const char* key : {"Total", "NumMajor", "NumMinor", "NumAugmented", "NumDiminished"}) {
        // The counts in filer are bare numbers, so the text is read again to tell an absent key
        // from one that does not parse, and to say why.
        const std::string value = ReadValue(kTotals, key, path);
        std::int16_t number = 0;
        std::string why;
        if (value.empty()) {
            fault(std::string("[") + kTotals + "] " + key + " is missing");
        } else if (!ParseNumberField(value, number, why)) {
            fault(std::string("[") + kTotals + "] " + key + ": " + why);
        }
    }

    struct Group {
        const char* name;
        int size, least, most;
    };
    // Smallest and largest size of each group. NumMajor = 25 gives "NumMajor is 25, the menus need
    // 4 to 21"; where both limits are equal, only one number is printed.
    const Group groups[] = {{"NumMajor", filer.NumberMajor, 4, 21},
                            {"NumMinor", filer.NumberMinor, 2, 9},
                            {"NumAugmented", filer.NumberAugmented, 1, 10},
                            {"NumDiminished", filer.NumberDiminished, 1, 1}};
    for (const Group& g : groups) {
        if (g.size < g.least || g.size > g.most) {
            fault(std::string(g.name) + " is " + std::to_string(g.size) + ", the menus need " +
                  (g.least == g.most ? std::to_string(g.least)
                                     : std::to_string(g.least) + " to " + std::to_string(g.most)));
        }
    }
    // The diminished group counts as 1 whatever the file says, so a wrong NumDiminished is
    // reported by the range check above and does not upset the sum as well. With 10 major, 5 minor
    // and 4 augmented types, Total must be 20.
    const int groupSum = filer.NumberMajor + filer.NumberMinor + filer.NumberAugmented + 1;
    if (groupSum != filer.NumberChordTypes) {
        fault("Total is " + std::to_string(filer.NumberChordTypes) +
              " but the groups (major, minor, augmented and one diminished) hold " +
              std::to_string(groupSum));
    }

    // Maps each mask to the first key that used it.
    std::map<int, int> maskOwner;
    // Runs of missing keys as one line, so a Total far too large gives one line, not thousands.
    int missingFrom = -1;
    // Closes the current run, with end as the first key after it; does nothing when no run is
    // open. A run from 3 closed at 6 reads "keys 3..5: missing", closed at 4 "key 3: missing".
    auto reportMissing = [&](int end) {
        if (missingFrom < 0) return;
        fault(std::string("[") + kTypes + "] key" +
              (end - 1 == missingFrom
                   ? " " + std::to_string(missingFrom)
                   : "s " + std::to_string(missingFrom) + ".." + std::to_string(end - 1)) +
              ": missing");
        missingFrom = -1;
    };
    std::set<std::string> present;
    for (const std::string& key : GetPrivateProfileKeys(kTypes, path)) present.insert(key);
    for (int t = 0; t < filer.NumberChordTypes; ++t) {
        const std::string where = std::string("[") + kTypes + "] key " + std::to_string(t) + ": ";
        const std::string key = std::to_string(t);
        // A key the section does not list counts as empty without a lookup; one listed with no
        // value ends up in the same run of missing keys.
        const std::string value = present.count(key) ? ReadValue(kTypes, key, path) : "";
        if (value.empty()) {
            if (missingFrom < 0) missingFrom = t;
            continue;
        }
        // The run before this key is closed first, so the faults come out in key order.
        reportMissing(t);
        const ParsedChordType parsed = ParseChordTypeLine(value);
        for (const std::string& why : parsed.Faults) fault(where + why);
        const ChordType& type = parsed.Type;
        if (type.ShortName.empty()) fault(where + "the short name is empty");
        if (type.LongName.empty()) fault(where + "the long name is empty");
        if (type.LongName.size() > 8) {
            fault(where + "the long name \"" + type.LongName + "\" is longer than 8 characters");
        }
        // The numbers of a line that did not parse mean nothing, so they are not judged, and its
        // mask is not entered in maskOwner, where it could make a good line look like a duplicate.
        if (!parsed.Faults.empty()) continue;
        const int mask = type.Mask;
        // One bit per semitone makes twelve, so 0xFFF is the largest mask. The triad with notes 0,
        // 4 and 7 has the mask 1 + 16 + 128 = 145.
        if (mask < 0 || mask > 0xFFF) {
            fault(where + "the mask " + std::to_string(mask) + " has bits beyond the octave");
        } else {
            if ((mask & 1) == 0) {
                fault(where + "the mask " + std::to_string(mask) + " lacks the root (bit 0)");
            }
            if (std::popcount(static_cast<unsigned>(mask)) > 7) {
                fault(where + "the mask " + std::to_string(mask) + " has more than 7 notes");
            }
        }
        // emplace leaves an existing entry alone, so a third type with the same mask is still
        // reported against the first key.
        auto [owner, fresh] = maskOwner.emplace(mask, t);
        if (!fresh) {
            fault(where + "the mask " + std::to_string(mask) + " is the same as that of key " +
                  std::to_string(owner->second));
        }
        if (type.Record < 1) {
            fault(where + "the chord-book record " + std::to_string(type.Record) +
                  " is not a record number");
        }
    }
    // A run that reaches the last key has no later key to close it.
    reportMissing(filer.NumberChordTypes);
    for (const std::string& key : GetPrivateProfileKeys(kTypes, path)) {
        std::int16_t number = -1;
        std::string why;
        // The loop above looks keys up by their plain decimal text, so a key has to be in range
        // and also spelled that way: "07" is reported, because 7 is written back as "7".
        if (!ParseNumberField(key, number, why) || number < 0 || number >= filer.NumberChordTypes ||
            std::to_string(number) != Trim(key)) {
            fault(std::string("[") + kTypes + "] key \"" + key + "\" is never read (Total is " +
                  std::to_string(filer.NumberChordTypes) + ")");
        }
    }
    // Note and interval names are checked from the loaded tables, over the same ranges
    // ReadChordTypeFile fills, so an absent key and an empty value look alike here.
    for (int n = 1; n <= 12; ++n) {
        if (filer.Notes(n).empty()) {
            fault(std::string("[") + kNotes + "] " + std::to_string(n) + " is missing");
        }
    }
    for (int d = 1; d <= 20; ++d) {
        if (filer.IntervalName(d).empty()) {
            fault(std::string("[") + kIntervals + "] " + std::to_string(d) + " is missing");
        }
    }
    return faults;
}

}  // namespace tonevane
