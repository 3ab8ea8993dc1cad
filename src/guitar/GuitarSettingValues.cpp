/*
 * Parses setting texts strictly: WholeText accepts a text only if all of it is one number, and
 * each function then applies its own range.
 */
#include "guitar/GuitarSettingValues.h"

#include <charconv>
#include <cmath>

#include "base/AsciiText.h"

namespace tonevane {
namespace {

// The whole text, blanks around it allowed, as a number of type T.
template <class T>
std::optional<T> WholeText(const std::string& text) {
    const std::string trimmed = Trim(text, " \t\r\n");
    const char* begin = trimmed.data();
    const char* end = begin + trimmed.size();
    // from_chars takes a leading minus but no plus.
    if (begin != end && *begin == '+') ++begin;
    T value{};
    const auto result = std::from_chars(begin, end, value);
    // The end pointer test refuses trailing text such as "1.5x"; the error code covers numbers too
    // large for T.
    if (trimmed.empty() || result.ec != std::errc() || result.ptr != end) return std::nullopt;
    return value;
}

}  // namespace

std::optional<double> ScaleSetting(const std::string& text) {
    const auto scale = WholeText<double>(text);
    // from_chars also reads "nan" and "inf", and a NaN would slip through both range comparisons.
    if (!scale || !std::isfinite(*scale) || *scale <= 0 || *scale > 10) return std::nullopt;
    return scale;
}

std::optional<int16_t> HandSetting(const std::string& text) {
    const auto hand = WholeText<long>(text);
    if (!hand || (*hand != 1 && *hand != -1)) return std::nullopt;
    return static_cast<int16_t>(*hand);
}

std::optional<uint32_t> ColourSetting(const std::string& text) {
    const auto colour = WholeText<long long>(text);
    if (!colour || *colour < 0 || *colour > 0xFFFFFF) return std::nullopt;
    return static_cast<uint32_t>(*colour);
}

}  // namespace tonevane
