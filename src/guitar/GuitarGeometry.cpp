/*
 * Turns the text values of a geometry file into whole layout lengths, and lists the faults of such
 * a file. Reading and checking share RawValue and LeadingDecimal, so both see the same number in
 * the same text. They part after that: ReadGeometry goes through Value, which turns a bad text
 * into 0 and clamps a large one, while the checks look at the unclamped number and can report what
 * the reader would quietly replace. Nothing is kept between calls.
 */
#include "guitar/GuitarGeometry.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>

#include "base/PrivateProfile.h"
#include "base/TrimAtNull.h"

namespace tonevane {
namespace {

// The leading decimal number of a value ("1500", "-300", "12.5 px"); nothing when it has none.
std::optional<double> LeadingDecimal(const std::string& text) {
    std::size_t k = 0;
    while (k < text.size() && std::isspace(static_cast<unsigned char>(text[k]))) ++k;
    double sign = 1;
    if (k < text.size() && (text[k] == '-' || text[k] == '+')) {
        if (text[k] == '-') sign = -1;
        ++k;
    }
    double value = 0;
    bool digits = false;
    // Built up in a double, so a long run of digits grows towards infinity instead of wrapping
    // round, and the callers' limits still catch it. "1500" passes through 1, 15 and 150.
    while (k < text.size() && std::isdigit(static_cast<unsigned char>(text[k]))) {
        value = value * 10 + (text[k++] - '0');
        digits = true;
    }
    if (k < text.size() && text[k] == '.') {
        ++k;
        double place = 0.1;
        while (k < text.size() && std::isdigit(static_cast<unsigned char>(text[k]))) {
            value += (text[k++] - '0') * place;
            place /= 10;
            digits = true;
        }
    }
    // A lone sign or point ends here, while "5." and ".5" count as numbers. Text after the number
    // is ignored.
    if (!digits) return std::nullopt;
    return sign * value;
}

// The key's value as the geometry reader sees it: a 255-character buffer, text up to its NUL.
std::string RawValue(const std::string& file, const std::string& section, const std::string& key) {
    std::string value = GetPrivateProfileString(section, key, "", file);
    // 254 characters and the closing NUL fill the 255-character buffer.
    if (value.size() > 254) value.resize(254);
    return TrimAtNull(value);
}

double Value(const std::string& file, const std::string& section, const std::string& key) {
    const double v = LeadingDecimal(RawValue(file, section, key)).value_or(0);
    return std::clamp(v, -kLargestGeometryValue, kLargestGeometryValue);
}

// Every key of a geometry file, as section and key.
std::vector<std::pair<std::string, std::string>> GeometryKeys() {
    // Gives 33 keys: 12 for the pegs, 6 coordinates, the nut and 14 frets. Their order is the
    // order of the range messages.
    std::vector<std::pair<std::string, std::string>> keys;
    for (int p = 0; p < 6; ++p) {
        keys.emplace_back("Pegs", "X" + std::to_string(p));
        keys.emplace_back("Pegs", "Y" + std::to_string(p));
    }
    for (int n = 1; n <= 6; ++n) keys.emplace_back("Coords", std::to_string(n));
    keys.emplace_back("Nut", "Position");
    for (int j = 1; j <= 14; ++j) keys.emplace_back("Frets", std::to_string(j));
    return keys;
}

}  // namespace

int32_t Nearest(double x) {
    // Tested first because a NaN passes through clamp unchanged, and converting it to an integer
    // is undefined.
    if (std::isnan(x)) return 0;
    x = std::clamp(x, double(std::numeric_limits<int32_t>::min()),
                   double(std::numeric_limits<int32_t>::max()));
    const double below = std::floor(x);
    const double fraction = x - below;
    double r = below;
    if (fraction > 0.5) {
        r = below + 1;
    } else if (fraction == 0.5) {
        // On an exact half the even neighbour wins: 2.5 has below 2 and stays 2, 3.5 goes to 4.
        // For -2.5 below is -3, fmod gives -1, and the result is -2.
        r = std::fmod(below, 2.0) == 0 ? below : below + 1;
    }
    return static_cast<int32_t>(r);
}

GuitarGeometry ReadGeometry(const std::string& file, double scale, double screenFactor) {
    GuitarGeometry g;
    auto layout = [&](const char* section, const std::string& key) {
        // The product is formed in double and held to the limit before rounding. With scale 0.5
        // and screenFactor 1, a value of 1500 becomes 750.
        const double length = scale * screenFactor * Value(file, section, key);
        return Nearest(std::clamp(length, -kLargestLayoutLength, kLargestLayoutLength));
    };
    for (int p = 0; p < 6; ++p) {
        g.pegX[p] = layout("Pegs", "X" + std::to_string(p));
        g.pegY[p] = layout("Pegs", "Y" + std::to_string(p));
    }
    for (int n = 1; n <= 6; ++n) g.coord[n] = layout("Coords", std::to_string(n));
    // Needs coord[3] and coord[5] already filled. Both lie within kLargestLayoutLength, so the
    // integer difference cannot overflow, and dividing by 2.0 keeps a half for Nearest: 100 and
    // 201 give 150.5, which becomes 150.
    g.middlePosition = Nearest(g.coord[5] - (g.coord[5] - g.coord[3]) / 2.0);
    g.nutPosition = layout("Nut", "Position");
    for (int j = 1; j <= 14; ++j) g.fret[j] = layout("Frets", std::to_string(j));
    return g;
}

std::vector<std::string> GeometryRangeProblems(const std::string& file) {
    std::vector<std::string> problems;
    for (const auto& [section, key] : GeometryKeys()) {
        // Value would not do here, since it has already clamped the number. A key without a number
        // is passed over; CheckGeometryFile reports those.
        const auto v = LeadingDecimal(RawValue(file, section, key));
        if (v && std::fabs(*v) > kLargestGeometryValue) {
            problems.push_back("[" + section + "] " + key +
                               " is out of range: " + RawValue(file, section, key) + " (at most " +
                               std::to_string(static_cast<long>(kLargestGeometryValue)) +
                               " either way)");
        }
    }
    return problems;
}

std::vector<std::string> CheckGeometryFile(const std::string& file) {
    std::vector<std::string> problems = GeometryRangeProblems(file);
    // Adds a message for a missing or unreadable key and still returns 0, so the comparisons below
    // run on a complete set of numbers.
    auto need = [&](const std::string& section, const std::string& key) -> double {
        const std::string raw = RawValue(file, section, key);
        const auto v = LeadingDecimal(raw);
        if (raw.empty()) {
            problems.push_back("[" + section + "] " + key + " is missing");
        } else if (!v) {
            problems.push_back("[" + section + "] " + key + " is not a number: \"" + raw + "\"");
        }
        return v.value_or(0);
    };
    for (int p = 0; p < 6; ++p) {
        need("Pegs", "X" + std::to_string(p));
        need("Pegs", "Y" + std::to_string(p));
    }
    double c[7] = {};
    for (int n = 1; n <= 6; ++n) c[n] = need("Coords", std::to_string(n));
    need("Nut", "Position");
    // Starting at 0, the nut line, makes fret 1 need a positive value. A missing fret counts as 0:
    // with 100, nothing, 300, fret 2 gets two messages and fret 3 none, because 300 is compared
    // with 0.
    double previous = 0;
    for (int j = 1; j <= 14; ++j) {
        const double f = need("Frets", std::to_string(j));
        if (f <= previous) {
            problems.push_back("[Frets] " + std::to_string(j) + " does not lie beyond fret " +
                               std::to_string(j - 1));
        }
        previous = f;
    }
    if (c[2] <= c[1]) problems.push_back("[Coords] 2 must lie beyond the nut line 1");
    // Larger values lie lower in the picture. Equal values are faults too.
    if (c[5] <= c[4] || c[6] <= c[3]) {
        problems.push_back("[Coords] the low-E line (5, 6) must lie below the high-E line (4, 3)");
    }
    return problems;
}

}  // namespace tonevane
