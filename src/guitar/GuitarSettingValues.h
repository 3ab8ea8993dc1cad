#pragma once
// The guitar settings as texts from the settings store, turned into values the guitar can use.
// Each gives nothing for a text that is no such value, so the default stands.
#include <cstdint>
#include <optional>
#include <string>

namespace tonevane {

// "Guitar size"/"Scale factor": a number above 0 and at most 10 (larger would need a window
// thousands of pixels wide; 0 or less an empty or inverted guitar).
std::optional<double> ScaleSetting(const std::string& text);

// "Guitar size"/"Left handed": 1 or -1.
std::optional<int16_t> HandSetting(const std::string& text);

// "Background"/"Colour": an RGB value 0..0xFFFFFF written as a whole number.
std::optional<uint32_t> ColourSetting(const std::string& text);

}  // namespace tonevane
