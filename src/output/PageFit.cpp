/*
 * Takes the tighter of the two side ratios, capped by maxScale, and splits the space left over
 * evenly.
 */
#include "output/PageFit.h"

#include <algorithm>

namespace tonevane {

PageFit FitToArea(double contentWidth, double contentHeight, double areaWidth, double areaHeight,
                  double maxScale) {
    PageFit fit;
    // An empty side would make a ratio below meaningless, so the default fit comes back: scale 1
    // at the area's corner.
    if (contentWidth <= 0 || contentHeight <= 0 || areaWidth <= 0 || areaHeight <= 0) return fit;
    fit.scale = std::min({areaWidth / contentWidth, areaHeight / contentHeight, maxScale});
    fit.left = (areaWidth - contentWidth * fit.scale) / 2;
    fit.top = (areaHeight - contentHeight * fit.scale) / 2;
    return fit;
}

}  // namespace tonevane
