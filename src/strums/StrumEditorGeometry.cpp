/*
 * Converts between the strum's delay units and strings and the window's pixels. The constructor
 * fixes the drawing area and the pixels per unit from the frame; the boxes, grid lines and hit
 * tests then build on those and on the current scroll, so drawing and mouse agree.
 */
#include "strums/StrumEditorGeometry.h"

#include <algorithm>
#include <cmath>

#include "strums/StrumEditorModel.h"

namespace tonevane {

StrumEditorGeometry::StrumEditorGeometry(const StrumEditorFrame& frame) : m_frame(frame) {
    m_toolWidth = frame.toolPanel ? Px(kToolPanelTwips) : 0;
    if (frame.toolPanel && frame.leftHanded) {
        m_drawLeft = 0;
        m_toolLeft = frame.widthPx - m_toolWidth;
        m_drawRight = m_toolLeft;
    } else {
        m_toolLeft = 0;
        m_drawLeft = m_toolWidth;
        m_drawRight = frame.widthPx;
    }
    // Too narrow a window still maps time to some width, so nothing divides by zero.
    const double width = std::max(m_drawRight - m_drawLeft - Px(kMarginTwips), 32.0);
    m_unitWidth = width / kShownUnits;
}

// Stays 0 up to a last item at 1440 units; one at 1536 gives 96.
double StrumEditorGeometry::ScrollRangeUnits(double lastUnits) {
    // A bar's width of room after the last item, so it can be taken hold of and dragged on.
    return std::max(0.0, lastUnits + 96 - kShownUnits);
}

double StrumEditorGeometry::StringY(int string) const {
    // String 6 is on top and string 1 five spacings lower: with the top at 40 and a spacing of 36,
    // string 1 is at 220.
    return m_frame.string6TopPx + m_frame.spacingPx * (6 - string);
}

int StrumEditorGeometry::StringAt(double y) const {
    if (m_frame.spacingPx <= 0) return 1;
    // Undoes StringY: with the same numbers, y 100 is 1.67 steps down, rounds to 2 and gives
    // string 4.
    const double steps = std::nearbyint((y - m_frame.string6TopPx) / m_frame.spacingPx);
    return std::clamp(6 - static_cast<int>(steps), 1, 6);
}

StrumEditorGeometry::Box StrumEditorGeometry::DotBox(double units, int string) const {
    return {X(units), StringY(string) - DotHeight() / 2, DotWidth(), DotHeight()};
}

StrumEditorGeometry::Box StrumEditorGeometry::BarBox(double units) const {
    return {X(units), StringY(6), BarWidth(), StringY(1) - StringY(6)};
}

double StrumEditorGeometry::GridX(int i) const {
    return m_drawLeft + i * (m_drawRight - m_drawLeft - Px(kMarginTwips)) / kGridLines -
           m_scrollUnits * m_unitWidth;
}

int StrumEditorGeometry::PickAt(const std::vector<EditorPick>& picks, double x, double y) const {
    // Searched backwards, because where dots overlap the one drawn last is the one seen.
    for (int i = static_cast<int>(picks.size()) - 1; i >= 0; --i) {
        const EditorPick& pick = picks[static_cast<std::size_t>(i)];
        if (DotBox(pick.Position, pick.String).Contains(x, y)) return i;
    }
    return -1;
}

int StrumEditorGeometry::BarAt(const std::vector<double>& bars, double x, double y) const {
    for (int i = static_cast<int>(bars.size()) - 1; i >= 0; --i) {
        if (BarBox(bars[static_cast<std::size_t>(i)]).Contains(x, y)) return i;
    }
    return -1;
}

}  // namespace tonevane
