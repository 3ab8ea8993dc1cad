/*
 * Turns a measured screen into the ratios that scale the design layout, and holds the one scale
 * the whole program shares.
 */
#include "base/ScreenScale.h"

#include <algorithm>
#include <cmath>

namespace tonevane {

ScreenScale::ScreenScale(double widthPixels, double heightPixels, double twipsPerPixelX,
                         double twipsPerPixelY) {
    if (widthPixels <= 0 || heightPixels <= 0 || twipsPerPixelX <= 0 || twipsPerPixelY <= 0) {
        return;  // no usable measure: keep the design screen
    }
    // For example, 1920 x 1080 pixels at 15 twips each give 28800 / 12000 = 2.4 and 16200 / 9000 =
    // 1.8, so the uniform factor is 1.8.
    m_widthRatio = widthPixels * twipsPerPixelX / kDesignWidthTwips;
    m_heightRatio = heightPixels * twipsPerPixelY / kDesignHeightTwips;
    m_uniform = std::min(m_widthRatio, m_heightRatio);
    m_pixelX = kTwipsPerPixel / twipsPerPixelX;
    m_pixelY = kTwipsPerPixel / twipsPerPixelY;
}

int ScreenScale::ScaleWidth(double twips) const {
    return static_cast<int>(std::lround(twips * m_uniform));
}

int ScreenScale::ScaleHeight(double twips) const {
    return static_cast<int>(std::lround(twips * m_uniform));
}

namespace {
// Made on first use. Setting assigns into this same object, so references handed out earlier see
// the new scale.
ScreenScale& Current() {
    static ScreenScale scale;
    return scale;
}
}  // namespace

const ScreenScale& CurrentScreenScale() { return Current(); }
void SetCurrentScreenScale(const ScreenScale& scale) { Current() = scale; }

}  // namespace tonevane
