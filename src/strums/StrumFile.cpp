/*
 * Turns a numbered section of a strum file into a StrumRecord and back. Reader and writer walk the
 * riffs with the same running element number j: a riff's pick lists stand under S, D and V plus j,
 * its interval under D plus j + picks, and the next riff starts one further on. Both must step j
 * alike, or later riffs are looked up under the wrong keys. Riff and pick counts are clamped when
 * read, delays and volumes when written, and a riff with too many picks is refused before the file
 * is touched.
 */
#include "strums/StrumFile.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>

#include "base/AsciiText.h"
#include "base/PrivateProfile.h"
#include "base/TrimAtNull.h"

namespace tonevane {

namespace {

// Field widths without the comma, which FieldValue adds as one extra character. Reader and writer
// share them, so a change here moves the fields of files already written.
constexpr int kStringsWidth = 1;
constexpr int kDelayWidth = 3;
constexpr int kVolumeWidth = 2;
constexpr std::size_t kTitleWidth = 30;

std::string Key(const char* prefix, int n) { return prefix + std::to_string(n); }

// Whole numbers are written with one leading space, as the program has always written them.
std::string WholeNumber(long n) { return n < 0 ? std::to_string(n) : " " + std::to_string(n); }

std::string LeftAligned(std::string text, std::size_t width) {
    if (text.size() < width) text.append(width - text.size(), ' ');
    return text;
}

// 0, 1 or a tenth without its leading zero (".5").
std::string VolumeText(double volume) {
    // Clamped before rounding, so tenths is 0..10 and the text fits two characters: 0.25 gives
    // 2.5, rounds to 3 and is written ".3".
    const long tenths = std::lround(std::clamp(volume, 0.0, 1.0) * 10);
    if (tenths == 0) return "0";
    if (tenths == 10) return "1";
    return "." + std::to_string(tenths);
}

// An interval keeps its fraction if it has one; trimmed, no leading space.
std::string IntervalText(double interval) {
    // The size test keeps the cast in range. 768.0 is written "768"; 768.5 goes through %.7g as
    // "768.5".
    if (interval == std::floor(interval) && std::fabs(interval) < 1e9) {
        return std::to_string(static_cast<long long>(interval));
    }
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.7g", interval);
    return buffer;
}

}  // namespace

int StrumRecord::CountElements() const {
    int n = 0;
    for (const auto& riff : Riffs) n += riff.Picks() + 1;
    return n;
}

double LeadingValue(const std::string& text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    double sign = 1;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        if (text[i] == '-') sign = -1;
        ++i;
    }
    double value = 0;
    // Set by a digit on either side of the point, so a lone "-" or "." reads as plain 0.
    bool digits = false;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) {
        value = value * 10 + (text[i] - '0');
        digits = true;
        ++i;
    }
    if (i < text.size() && text[i] == '.') {
        ++i;
        double scale = 0.1;
        while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) {
            value += (text[i] - '0') * scale;
            scale /= 10;
            digits = true;
            ++i;
        }
    }
    return digits ? sign * value : 0;
}

double FieldValue(const std::string& value, int i, int width) {
    // With width 3, field 2 starts at 2 * 4 = 8 and takes characters 8..10, leaving out the comma
    // at 11. A negative i wraps here, but the next test returns before start is used.
    const std::size_t start = static_cast<std::size_t>(i) * static_cast<std::size_t>(width + 1);
    if (i < 0 || start >= value.size()) return 0;
    return LeadingValue(value.substr(start, static_cast<std::size_t>(width)));
}

int ReadStrumCount(const std::string& file) {
    return static_cast<int>(GetPrivateProfileInt("Init", "Number", 0, file));
}

StrumRecord ReadStrumRecord(const std::string& file, int number) {
    const std::string section = std::to_string(number);
    StrumRecord record;
    record.Title = TrimAtNull(GetPrivateProfileString(section, "Title", "", file));
    record.Indent = static_cast<int>(GetPrivateProfileInt(section, "Indent", 0, file));
    record.Attack = GetPrivateProfileInt(section, "Attack", 0, file);
    record.Strings = static_cast<int>(GetPrivateProfileInt(section, "Strings", 0, file));
    // Every riff the format writes has keys of its own, and no value holds more pick fields
    // than its cut length allows: absurd counts in a damaged file go no further than that.
    const long keys = static_cast<long>(GetPrivateProfileKeys(section, file).size());
    const int riffs =
        static_cast<int>(std::clamp(GetPrivateProfileInt(section, "Riffs", 0, file), 0L, keys));
    // Two riffs of 3 and 2 picks use S0, D0, V0 with interval D3, then S4, D4, V4 with interval
    // D6.
    int j = 0;
    for (int k = 1; k <= riffs; ++k) {
        StrumRiff riff;
        const int n = static_cast<int>(std::clamp(
            GetPrivateProfileInt(section, Key("RiffStrings", k), 0, file), 0L, kMostPicksInARiff));
        const std::string s = GetPrivateProfileString(section, Key("S", j), "", file);
        const std::string d = GetPrivateProfileString(section, Key("D", j), "", file);
        const std::string v = GetPrivateProfileString(section, Key("V", j), "", file);
        for (int i = 0; i < n; ++i) {
            riff.Strings.push_back(static_cast<int>(FieldValue(s, i, kStringsWidth)));
            riff.Delays.push_back(FieldValue(d, i, kDelayWidth));
            riff.Volumes.push_back(FieldValue(v, i, kVolumeWidth));
        }
        j += n;
        // A missing interval reads as 0 here, not as the struct's default of 768.
        riff.Interval = LeadingValue(GetPrivateProfileString(section, Key("D", j), "", file));
        j += 1;
        record.Riffs.push_back(std::move(riff));
    }
    // Lowers a stored count that claims more than the riffs hold, but does not raise one: with a
    // single riff of 6 picks, 20 becomes 7 and 5 stays 5.
    record.Strings = std::min(record.Strings, record.CountElements());
    return record;
}

std::vector<std::pair<std::string, std::string>> FormatStrumRecord(const StrumRecord& record) {
    std::vector<std::pair<std::string, std::string>> keys;
    keys.emplace_back("Title", LeftAligned(record.Title, kTitleWidth));
    keys.emplace_back("Indent", WholeNumber(record.Indent));
    keys.emplace_back("Attack", WholeNumber(record.Attack));
    // Counted from the riffs, so record.Strings plays no part in what is written.
    keys.emplace_back("Strings", WholeNumber(record.CountElements()));
    keys.emplace_back("Riffs", WholeNumber(static_cast<long>(record.Riffs.size())));
    int j = 0;
    for (std::size_t k = 0; k < record.Riffs.size(); ++k) {
        const StrumRiff& riff = record.Riffs[k];
        keys.emplace_back(Key("RiffStrings", static_cast<int>(k + 1)), WholeNumber(riff.Picks()));
        // Without picks, D plus j is the interval's own key, and an empty delay list would use the
        // same key a second time.
        if (riff.Picks() > 0) {
            std::string s, d, v;
            for (int i = 0; i < riff.Picks(); ++i) {
                // Held to one digit, since a second would push the later fields off the positions
                // FieldValue reads.
                const int string = std::clamp(riff.Strings[i], 0, 9);
                s += std::to_string(string) + ",";
                // Strings sets the number of picks; where Delays or Volumes is shorter, 0 is
                // written.
                const double delay = i < static_cast<int>(riff.Delays.size()) ? riff.Delays[i] : 0;
                const long units =
                    std::clamp(std::lround(delay), 0L, static_cast<long>(kLargestSavedDelay));
                d += LeftAligned(std::to_string(units), kDelayWidth) + ",";
                const double volume =
                    i < static_cast<int>(riff.Volumes.size()) ? riff.Volumes[i] : 0;
                v += LeftAligned(VolumeText(volume), kVolumeWidth) + ",";
            }
            keys.emplace_back(Key("S", j), s);
            keys.emplace_back(Key("D", j), d);
            keys.emplace_back(Key("V", j), v);
        }
        j += riff.Picks();
        keys.emplace_back(Key("D", j), IntervalText(riff.Interval));
        j += 1;
    }
    return keys;
}

std::string StrumRecordProblem(const StrumRecord& record) {
    // Stops at the first riff that is too long. Large delays are no reason to refuse, as
    // FormatStrumRecord holds them to the limit.
    for (std::size_t k = 0; k < record.Riffs.size(); ++k) {
        const int picks = record.Riffs[k].Picks();
        if (picks > kMostPicksInARiff) {
            return "Riff " + std::to_string(k + 1) + " of \"" + Trim(record.Title) + "\" has " +
                   std::to_string(picks) + " picks; a strum file holds at most " +
                   std::to_string(kMostPicksInARiff) + " picks in a riff.";
        }
    }
    return "";
}

bool WriteStrumRecord(const std::string& file, int number, const StrumRecord& record,
                      std::string* why) {
    // Checked before the write, so a refused record leaves the file as it was. why may be null and
    // is set only on failure.
    const std::string problem = StrumRecordProblem(record);
    if (!problem.empty()) {
        if (why) *why = problem;
        return false;
    }
    if (!WritePrivateProfileSection(std::to_string(number), FormatStrumRecord(record), file)) {
        if (why) *why = "The strum could not be saved in " + file + ".";
        return false;
    }
    return true;
}

// CheckStrumFile expects sections 0 to count - 1, so count is one more than the last section
// number. WriteStrumRecord does not update it.
bool WriteStrumCount(const std::string& file, int count) {
    return WritePrivateProfileString("Init", "Number", WholeNumber(count), file);
}

}  // namespace tonevane
