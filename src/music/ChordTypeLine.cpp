/*
 * Turns the chord type lines of the INI file into records, collecting complaints instead of
 * stopping at them. ReadChordTypeLines takes the count from ReadChordCount, fetches the numbered
 * lines through ReadChordsIniValue and hands them to ParseChordTypeLine, which leaves both number
 * fields to ParseNumberField. A bad or absent line still yields an entry, so an entry's position
 * in the result is its type number.
 */
#include "music/ChordTypeLine.h"

#include <charconv>
#include <limits>
#include <set>

#include "base/AsciiText.h"
#include "base/PrivateProfile.h"
#include "base/TrimAtNull.h"

namespace tonevane {

namespace {

// Holds a value to the nearest 16-bit limit instead of letting the cast wrap it: 40000 becomes
// 32767, not -25536.
std::int16_t ToInt16(long value) {
    if (value > std::numeric_limits<std::int16_t>::max()) {
        return std::numeric_limits<std::int16_t>::max();
    }
    if (value < std::numeric_limits<std::int16_t>::min()) {
        return std::numeric_limits<std::int16_t>::min();
    }
    return static_cast<std::int16_t>(value);
}

}  // namespace

bool ParseNumberField(const std::string& field, std::int16_t& value, std::string& fault) {
    const std::string text = Trim(field);
    long number = 0;
    const char* begin = text.data();
    const char* end = text.data() + text.size();
    // from_chars takes a minus sign but no plus, so a leading plus is stepped over first.
    if (!text.empty() && *begin == '+') ++begin;
    const auto result = std::from_chars(begin, end, number);
    // Parsing must reach the end, so "12a" is refused here. A digit string too long for a long is
    // still consumed whole and goes on to the range check.
    if (text.empty() || result.ec == std::errc::invalid_argument || result.ptr != end) {
        fault = "\"" + text + "\" is not a number";
        value = 0;
        return false;
    }
    // On overflow from_chars leaves number at 0, so without the error code a huge value would pass
    // as 0.
    if (result.ec == std::errc::result_out_of_range ||
        number < std::numeric_limits<std::int16_t>::min() ||
        number > std::numeric_limits<std::int16_t>::max()) {
        fault = text + " does not fit in 16 bits";
        value = 0;
        return false;
    }
    value = static_cast<std::int16_t>(number);
    return true;
}

ParsedChordType ParseChordTypeLine(const std::string& value) {
    ParsedChordType parsed;
    const auto first = value.find(',');
    const auto second = first == std::string::npos ? first : value.find(',', first + 1);
    const auto third = second == std::string::npos ? second : value.find(',', second + 1);
    if (third == std::string::npos) {
        // Too few fields: the type keeps its place in the menus but can never be named.
        parsed.Faults.push_back("\"" + value + "\" has fewer than four comma-separated fields");
        parsed.Type.ShortName = Trim(value.substr(0, first));
        if (first != std::string::npos) {
            // With a single comma second is npos, and the oversized count makes substr take the
            // rest of the line.
            parsed.Type.LongName = Trim(value.substr(first + 1, second - first - 1));
        }
        return parsed;
    }
    parsed.Type.ShortName = Trim(value.substr(0, first));
    parsed.Type.LongName = Trim(value.substr(first + 1, second - first - 1));
    std::string fault;
    // For "m7,minor 7,1161,12" the commas sit at 2, 10 and 15, so this takes 4 characters from 11:
    // 1161, bits 0, 3, 7 and 10. A fault here leaves the mask 0 and the record is still parsed.
    if (!ParseNumberField(value.substr(second + 1, third - second - 1), parsed.Type.Mask, fault)) {
        parsed.Faults.push_back("the interval mask " + fault);
    }
    // The last field runs to the end of the line, so a further comma makes it fail as a number.
    if (!ParseNumberField(value.substr(third + 1), parsed.Type.Record, fault)) {
        parsed.Faults.push_back("the chord-book record " + fault);
    }
    return parsed;
}

std::string ReadChordsIniValue(const std::string& section, const std::string& key,
                               const std::string& path) {
    // Every reader passes a default that reads as the empty text.
    return TrimAtNull(GetPrivateProfileString(section, key, " ", path));
}

std::int16_t ReadChordCount(const std::string& key, const std::string& path) {
    return ToInt16(LeadingNumber(ReadChordsIniValue("Total Chords", key, path)));
}

std::vector<ParsedChordType> ReadChordTypeLines(const std::string& path) {
    std::vector<ParsedChordType> lines;
    const int total = ReadChordCount("Total", path);
    // A Total far beyond the lines present would look each missing one up in turn.
    std::set<std::string> present;
    for (const std::string& key : GetPrivateProfileKeys("Chord Types", path)) present.insert(key);
    const ParsedChordType missing = ParseChordTypeLine("");
    for (int t = 0; t < total; ++t) {
        if (!present.count(std::to_string(t))) {
            lines.push_back(missing);
            continue;
        }
        lines.push_back(
            ParseChordTypeLine(ReadChordsIniValue("Chord Types", std::to_string(t), path)));
    }
    return lines;
}

}  // namespace tonevane
