#pragma once
// Colours as plain numbers r + 256 g + 65536 b, the form settings and chord colours use.

namespace tonevane {

constexpr long Rgb(int r, int g, int b) {
    return static_cast<long>(r & 255) | (static_cast<long>(g & 255) << 8) |
           (static_cast<long>(b & 255) << 16);
}
constexpr int RedOf(long colour) { return static_cast<int>(colour & 255); }
constexpr int GreenOf(long colour) { return static_cast<int>((colour >> 8) & 255); }
constexpr int BlueOf(long colour) { return static_cast<int>((colour >> 16) & 255); }

}  // namespace tonevane
