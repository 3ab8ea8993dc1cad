/*
 * Lists what is wrong with a strum file as lines of text, without changing the file. A Checker
 * reads the strum count, then takes the strums in order, walking the riffs of each by element
 * number j as ReadStrumRecord does. That reader clamps bad counts and takes unreadable numbers as
 * 0, so the check looks at the raw text before it trusts a number from it. Where a bad count
 * leaves the place of what follows unknown, the strum or the whole check ends there.
 */
#include "strums/StrumFileCheck.h"

#include <cctype>
#include <cmath>
#include <filesystem>
#include <fstream>

#include "base/PrivateProfile.h"
#include "base/RegularFile.h"
#include "strums/StrumFile.h"

namespace tonevane {

namespace {

// Given as the default in each lookup, so an absent key can be told from one that is there but
// empty.
const std::string kMissing = "\x01";

// The whole text has to match, unlike LeadingValue, which stops at the first character it cannot
// use: " 64" passes, while "64x", "6 4" and an empty text fail.
bool IsWholeNumber(const std::string& text) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
    const std::size_t digits = i;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i;
    while (i < text.size() && text[i] == ' ') ++i;
    return i > digits && i == text.size();
}

// Digits may stand on either side of the point, so ".5" and "5." pass but a lone "." fails.
bool IsNumber(const std::string& text) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
    bool digits = false;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i, digits = true;
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])))
            ++i, digits = true;
    }
    while (i < text.size() && text[i] == ' ') ++i;
    return digits && i == text.size();
}

// Meant for one Run: m_problems gathers lines in the order they are found and is not emptied, so a
// second Run would add to the first one's list.
class Checker {
  public:
    explicit Checker(const std::string& file)
        : m_file(file), m_name(std::filesystem::path(file).filename().string()) {}

    std::vector<std::string> Run() {
        std::string bytes;
        // Only the success of the read counts; bytes is not used again. This tells an unreadable
        // file from one that lacks "Number".
        if (!ReadRegularFile(m_file, bytes)) {
            Problem("", "", "the file cannot be read");
            return m_problems;
        }
        const std::string number = Value("Init", "Number");
        if (number == kMissing || !IsWholeNumber(number)) {
            Problem("Init", "Number", "missing or not a whole number");
            return m_problems;
        }
        const long count = LeadingNumber(number);
        for (long n = 0; n < count; ++n) {
            // One report for a count the file cannot hold, not one per missing strum.
            if (GetPrivateProfileKeys(std::to_string(n), m_file).empty()) {
                Problem(std::to_string(n), "",
                        "missing: the file holds " + std::to_string(n) + " of the " +
                            std::to_string(count) + " strums \"Number\" gives");
                break;
            }
            Strum(static_cast<int>(n), n == 0);
        }
        return m_problems;
    }

  private:
    std::string Value(const std::string& section, const std::string& key) const {
        return GetPrivateProfileString(section, key, kMissing, m_file);
    }

    void Problem(const std::string& section, const std::string& key, const std::string& what) {
        // Empty parts are left out: section "3" and key "D7" of CUSTOM.INI give "CUSTOM.INI [3]
        // D7: missing".
        std::string line = m_name;
        if (!section.empty()) line += " [" + section + "]";
        if (!key.empty()) line += " " + key;
        m_problems.push_back(line + ": " + what);
    }

    // A whole-number key; -1 (reported) when missing or not a number.
    long Whole(const std::string& section, const std::string& key) {
        const std::string v = Value(section, key);
        if (v == kMissing) {
            Problem(section, key, "missing");
            return -1;
        }
        if (!IsWholeNumber(v)) {
            Problem(section, key, "\"" + v + "\" is not a whole number");
            return -1;
        }
        return LeadingNumber(v);
    }

    void Strum(int n, bool first) {
        const std::string section = std::to_string(n);
        const std::string title = Value(section, "Title");
        if (title == kMissing || title.empty()) Problem(section, "Title", "missing or empty");
        const long indent = Whole(section, "Indent");
        // Whole returns -1 for a key it has already reported, so the range test passes over it to
        // avoid a second line.
        if (indent != -1 && indent != 1 && indent != 2) {
            Problem(section, "Indent", "must be 1 (a group) or 2 (an item of a group)");
        }
        if (first && indent == 2) {
            Problem(section, "Indent", "the first strum of a file starts a group (indent 1)");
        }
        const long attack = Whole(section, "Attack");
        if (attack != -1 && (attack < 1 || attack > 128)) {
            Problem(section, "Attack", std::to_string(attack) + " is outside 1..128");
        }
        const long strings = Whole(section, "Strings");
        const long riffs = Whole(section, "Riffs");
        if (riffs == 0) Problem(section, "Riffs", "a strum needs at least one riff");
        if (riffs <= 0) return;
        // Each riff needs at least two keys, its RiffStrings and its interval, so more riffs than
        // keys cannot be right. ReadStrumRecord clamps to the same number; here it is reported.
        const long keys = static_cast<long>(GetPrivateProfileKeys(section, m_file).size());
        if (riffs > keys) {
            Problem(section, "Riffs",
                    std::to_string(riffs) + " riffs but the strum has only " +
                        std::to_string(keys) + " keys");
            return;
        }
        // A riff of 6 picks at j = 0 has its lists under S0, D0 and V0 and its interval under D6;
        // the next riff starts at 7.
        long j = 0;
        for (long k = 1; k <= riffs; ++k) {
            const std::string picksKey = "RiffStrings" + std::to_string(k);
            const long picks = Whole(section, picksKey);
            // Without a usable pick count the keys of later riffs are unknown, so the strum ends
            // here and its "Strings" test is skipped too.
            if (picks < 0) return;
            if (picks > kMostPicksInARiff) {
                Problem(section, picksKey,
                        std::to_string(picks) + " picks are more than a value can hold (" +
                            std::to_string(kMostPicksInARiff) + ")");
                return;
            }
            double picked = 0;
            // A riff may be an interval alone; FormatStrumRecord writes no lists for it, so none
            // are looked for.
            if (picks > 0) {
                picked = Fields(section, j, picks);
            }
            j += picks;
            const std::string key = "D" + std::to_string(j);
            const std::string interval = Value(section, key);
            // Attack scales the delays by attack / 128 but not the interval. At attack 64, delays
            // summing to 1600 last 800 units and outlast an interval of 768, while 1536 gives
            // exactly 768 and passes. An attack below 1 skips this comparison.
            if (interval == kMissing || !IsNumber(interval) || LeadingValue(interval) <= 0) {
                Problem(section, key, "the riff's interval is missing or not a positive number");
            } else if (attack >= 1 && picked * attack / 128 > LeadingValue(interval)) {
                Problem(section, key,
                        "the picks of riff " + std::to_string(k) + " outlast its interval");
            }
            j += 1;
        }
        // By now j has counted what CountElements would: two riffs of 6 picks make 14.
        if (strings != -1 && strings != j) {
            Problem(section, "Strings",
                    std::to_string(strings) + " but the riffs hold " + std::to_string(j) +
                        " elements (picks plus one interval a riff)");
        }
    }

    // Checks the S, D and V values of a riff starting at element j; returns its delays' sum.
    double Fields(const std::string& section, long j, long picks) {
        const std::string sKey = "S" + std::to_string(j), dKey = "D" + std::to_string(j),
                          vKey = "V" + std::to_string(j);
        const std::string s = Value(section, sKey), d = Value(section, dKey),
                          v = Value(section, vKey);
        double sum = 0;
        // The widths repeat constants private to StrumFile.cpp, so a change there must also be
        // made here and in the Field calls below.
        struct Row {
            const std::string* key;
            const std::string* value;
            int width;
        } rows[] = {{&sKey, &s, 1}, {&dKey, &d, 3}, {&vKey, &v, 2}};
        for (const auto& row : rows) {
            if (*row.value == kMissing) {
                Problem(section, *row.key, "missing");
                continue;
            }
            // The comma after the last field may be absent, hence the - 1: 3 delays need 3 * 4 - 1
            // = 11 characters.
            const std::size_t need = static_cast<std::size_t>(picks) * (row.width + 1) - 1;
            if (row.value->size() < need) {
                Problem(section, *row.key,
                        "holds fewer than the riff's " + std::to_string(picks) + " picks");
            }
        }
        // A field past the end of a short value comes back empty and fails its test, so absent
        // picks are reported one by one as well.
        for (long i = 0; i < picks; ++i) {
            const std::string pick = " (pick " + std::to_string(i + 1) + ")";
            if (s != kMissing) {
                const std::string field = Field(s, i, 1);
                if (field.size() != 1 || field[0] < '1' || field[0] > '6') {
                    Problem(section, sKey, "string \"" + field + "\" is not 1..6" + pick);
                }
            }
            if (d != kMissing) {
                const std::string field = Field(d, i, 3);
                if (!IsWholeNumber(field) || LeadingNumber(field) < 0 ||
                    LeadingNumber(field) > kLargestSavedDelay) {
                    Problem(section, dKey,
                            "delay \"" + field + "\" is not a whole number 0..999" + pick);
                } else {
                    // Only delays that pass are added, so a bad one counts as 0 when the riff is
                    // compared with its interval.
                    sum += LeadingNumber(field);
                }
            }
            if (v != kMissing) {
                const std::string field = Field(v, i, 2);
                const double volume = LeadingValue(field);
                // LeadingValue gives 0 for text without a number, which is within the range, so
                // IsNumber has to hold as well.
                if (!IsNumber(field) || volume < 0 || volume > 1) {
                    Problem(section, vKey, "volume \"" + field + "\" is not 0..1" + pick);
                }
            }
        }
        return sum;
    }

    // Returns text, not a number as FieldValue does, so a bad field can be judged and quoted.
    // Padding is cut: field 0 of "10 ,0  ," is "10".
    static std::string Field(const std::string& value, long i, int width) {
        const std::size_t start = static_cast<std::size_t>(i) * (width + 1);
        if (start >= value.size()) return "";
        std::string field = value.substr(start, static_cast<std::size_t>(width));
        while (!field.empty() && field.back() == ' ') field.pop_back();
        while (!field.empty() && field.front() == ' ') field.erase(field.begin());
        return field;
    }

    std::string m_file;
    std::string m_name;
    std::vector<std::string> m_problems;
};

}  // namespace

std::vector<std::string> CheckStrumFile(const std::string& file) { return Checker(file).Run(); }

}  // namespace tonevane
