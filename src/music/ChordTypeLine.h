#pragma once
// The chord types of Chords.INI as every reader of them sees them: the count in [Total Chords]
// (a 16-bit number, as the menus hold it) and each "Chord Types" line split into its fields.
#include <cstdint>
#include <string>
#include <vector>

namespace tonevane {

struct ChordType {
    std::string ShortName;
    std::string LongName;
    std::int16_t Mask = 0;    // bit k: a note k semitones above the root
    std::int16_t Record = 0;  // record number in the chord book
};

// One "Chord Types" value split into its four fields: the text before the first comma, the
// text up to the second, up to the third, and the rest. Names are trimmed. A number field must
// be a whole number (blanks around it allowed); anything else reads as 0 and is reported.
struct ParsedChordType {
    ChordType Type;
    std::vector<std::string> Faults;  // empty when the line is well formed
};
ParsedChordType ParseChordTypeLine(const std::string& value);

// A whole 16-bit number with blanks around it allowed; false (value 0, the reason in fault) for
// anything else.
bool ParseNumberField(const std::string& field, std::int16_t& value, std::string& fault);

// A value of Chords.INI as the program reads it: up to a NUL, trimmed; "" when missing.
std::string ReadChordsIniValue(const std::string& section, const std::string& key,
                               const std::string& path);

// A count of [Total Chords] ("Total", "NumMajor", ...): its leading number held to 16 bits.
std::int16_t ReadChordCount(const std::string& key, const std::string& path);

// The lines "0".."Total - 1" of [Chord Types], each parsed; none for a negative Total.
std::vector<ParsedChordType> ReadChordTypeLines(const std::string& path);

}  // namespace tonevane
