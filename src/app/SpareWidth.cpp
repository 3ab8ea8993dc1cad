/*
 * Splits a positive spare width into two shares that add up to it.
 */
#include "app/SpareWidth.h"

#include <algorithm>

namespace tonevane {

SpareWidthShares ShareSpareWidth(int spare, int diagramsWidth, int diagramsHeight) {
    SpareWidthShares shares;
    if (spare <= 0) return shares;
    // Multiplying before dividing keeps the fraction: a height of 160 gives 705.
    const int widest = 5 * diagramsHeight * 705 / 800;
    shares.diagrams = std::clamp(widest - diagramsWidth, 0, spare / 2);
    shares.tutorial = spare - shares.diagrams;
    return shares;
}

}  // namespace tonevane
