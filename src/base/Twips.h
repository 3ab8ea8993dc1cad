#pragma once
// Positions and sizes are in twips, 15 to a logical pixel.
#include <cmath>

namespace tonevane {

constexpr int kTwipsPerPixel = 15;
constexpr int kTwipsPerInch = 1440;
constexpr int kTwipsPerPoint = 20;

constexpr double TwipsToPixels(double twips) { return twips / kTwipsPerPixel; }
constexpr double PixelsToTwips(double pixels) { return pixels * kTwipsPerPixel; }
inline int TwipsToPixelsRounded(double twips) {
    return static_cast<int>(std::lround(twips / kTwipsPerPixel));
}

}  // namespace tonevane
