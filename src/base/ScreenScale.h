#pragma once
// The factors that scale the layout designed for a 12000 x 9000 twip screen (800 x 600 pixels)
// to the real screen. Fixed when made; ui/ScreenScaling.h measures the screen and scales
// controls.
#include "base/Twips.h"

namespace tonevane {

class ScreenScale {
  public:
    static constexpr double kDesignWidthTwips = 12000;
    static constexpr double kDesignHeightTwips = 9000;

    ScreenScale() = default;  // the design screen: every factor 1
    // A screen of widthPixels x heightPixels logical pixels at twipsPerPixel twips each.
    ScreenScale(double widthPixels, double heightPixels, double twipsPerPixelX = kTwipsPerPixel,
                double twipsPerPixelY = kTwipsPerPixel);

    // One uniform factor for both directions: min(width ratio, height ratio), so the layout
    // keeps its proportions and fits on wide screens too.
    double X() const { return m_uniform; }
    double Y() const { return m_uniform; }
    double PixelX() const { return m_pixelX; }
    double PixelY() const { return m_pixelY; }
    // Font sizes follow the height ratio.
    double FontFactor() const { return m_heightRatio; }
    double WidthRatio() const { return m_widthRatio; }
    double HeightRatio() const { return m_heightRatio; }
    bool IsUnity() const { return m_uniform == 1.0; }

    // A design measure in twips scaled to this screen, rounded to whole twips.
    int ScaleWidth(double twips) const;
    int ScaleHeight(double twips) const;
    double ScaleFont(double points) const { return points * m_heightRatio; }

  private:
    double m_widthRatio = 1;
    double m_heightRatio = 1;
    double m_uniform = 1;
    double m_pixelX = 1;
    double m_pixelY = 1;
};

// The program-wide scale, set once at start-up (ui/ScreenScaling.h's MeasureScreen) and read
// by every window that lays itself out. Until set, the design screen.
const ScreenScale& CurrentScreenScale();
void SetCurrentScreenScale(const ScreenScale& scale);

}  // namespace tonevane
