#pragma once
// The chord types, note names and interval names of the program, read from Chords.INI, and
// (later) the chord book's current record.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "music/ChordBook.h"
#include "music/ChordTypeLine.h"

namespace tonevane {

class ChordObject;

class ChordFiler {
  public:
    std::int16_t NumberChordTypes = 0;
    std::int16_t NumberMajor = 0;
    std::int16_t NumberMinor = 0;
    std::int16_t NumberAugmented = 0;
    std::int16_t NumberDiminished = 0;

    // Reads every count, type, note name and interval name of a chord-type file (a path, such
    // as ProgramFile("\\Chords.INI")). A missing file leaves everything empty; a malformed type
    // line keeps its index with what could be read (see ParseChordTypeLine).
    void ReadChordTypeFile(const std::string& path);

    // Type 0..NumberChordTypes-1. Out-of-range indexes throw std::out_of_range.
    const std::string& ShortName(int index) const;
    void SetShortName(int index, const std::string& text);
    const std::string& LongName(int index) const;
    void SetLongName(int index, const std::string& text);
    // ptr 1: interval mask, ptr 2: chord-book record number.
    std::int16_t ChordClassInteger(int ptr, int filePtr) const;
    void SetChordClassInteger(int ptr, int filePtr, std::int16_t value);
    // Pitch class 1..12.
    const std::string& Notes(int index) const;
    void SetNotes(int index, const std::string& text);
    // Degree 1..20.
    const std::string& IntervalName(int interval) const;
    void SetIntervalName(int interval, const std::string& text);

    const std::vector<ChordType>& Types() const { return m_types; }

    // Reads the chord-book record of the current chord type (chords.Subscript) and the shape
    // order for the current record's root.
    void GetChordFile(const ChordObject& chords);
    // Decodes picture chordNo (1..5) of that record into the current record of chords, moved to
    // its root: frets, fingers and states (0 or -2); notes and degrees are left to the fretboard.
    void GetChord(int chordNo, ChordObject& chords) const;
    const ChordBook& Book() const { return m_book; }
    // The chord book read by GetChordFile; empty (the default) means chords.dat of the program
    // folder, looked up at each read.
    void SetChordBookPath(const std::string& path) { m_bookPath = path; }

  private:
    std::vector<ChordType> m_types;
    std::array<std::string, 13> m_notes;
    std::array<std::string, 21> m_intervals;
    ChordBook m_book;
    std::string m_bookPath;
};

// Every fault of a chord-type file, one readable line each; empty when the file is sound.
// Checks the group sizes against the menus (at most 21 major, 9 minor, 10 augmented items, one
// diminished type, at least 4, 2 and 1 for the chord selector), every line's fields, masks with
// the root bit and at most 7 notes, distinct masks, names present, long names of at most 8
// characters, and the note and interval names.
std::vector<std::string> CheckChordTypeFile(const std::string& path);

}  // namespace tonevane
