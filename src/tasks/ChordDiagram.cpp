/*
 * Works out the geometry of a chord diagram without drawing anything. FindMinFret reduces a shape
 * to its fret range, which both the finger-span test and LayoutDots build on. LayoutDots combines
 * that range with the box measures to place circles and strokes on the grid that GridLines
 * describes.
 */
#include "tasks/ChordDiagram.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace tonevane {

namespace {

// The diagram's measures are 16-bit integers where they were converted; conversion rounds to
// the nearest even value at a half, as the original integer conversion did.
int ToInteger16(double value) { return static_cast<std::int16_t>(std::nearbyint(value)); }

}  // namespace

FretRange FindMinFret(const ChordShape& shape, int capoFret) {
    FretRange r;
    for (int s = 1; s <= 6; ++s) {
        if (!shape.Sounds(s)) continue;
        const int f = shape.fret[s];
        r.min = std::min(r.min, f);
        r.max = std::max(r.max, f);
        // Fret 0 counts towards min but not minplus, so open strings do not pull the base down.
        if (f > 0) r.minplus = std::min(r.minplus, f);
    }
    // With capo 0, frets 0 to 3 give minplus 0, while frets 5 to 7 give 5 - 1 = 4, so the diagram
    // starts at fret 5.
    if (r.min == capoFret && r.max - r.min < 5) {
        r.minplus = capoFret;
    } else {
        r.minplus -= 1;
    }
    return r;
}

bool FingerSpanTooLarge(const ChordShape& shape, int capoFret) {
    const FretRange r = FindMinFret(shape, capoFret);
    // Frets 3 to 6 give 6 - 2 = 4 and pass; frets 3 to 7 give 5 and are too large. With nothing
    // played, -1 - 99 is negative and passes.
    return r.max - r.minplus > 4;
}

DiagramLayout::DiagramLayout(double scaleWidth, double scaleHeight)
    : m_w(std::fabs(scaleWidth)), m_h(ToInteger16(scaleHeight)) {}

std::vector<DiagramLine> DiagramLayout::GridLines() const {
    std::vector<DiagramLine> lines;
    const double bottom = D() + 4 * F();
    for (int s = 1; s <= 6; ++s) lines.push_back({StringX(s), 0, StringX(s), bottom});
    for (int k = 0; k <= 4; ++k) {
        const double y = D() + F() * k;
        lines.push_back({StringX(1), y, StringX(6), y});
    }
    return lines;
}

DiagramDots LayoutDots(const DiagramLayout& layout, const ChordShape& shape, int capoFret) {
    const FretRange r = FindMinFret(shape, capoFret);
    const double d = layout.D();
    const double f = layout.F();
    const int c = capoFret;
    DiagramDots dots;
    dots.number = r.minplus + 1;
    for (int i = 1; i <= 6; ++i) {
        const double x = layout.StringX(i);
        if (shape.mute[i] < 0) {
            dots.strokes.push_back({x - d, 0, x + d, 2 * d});
            continue;
        }
        const int fret = shape.fret[i];
        int base;
        int offset;
        bool hollow = false;
        // Offset 0 puts y at d, exactly on the nut line.
        if (fret == c && r.min == c) {
            base = c;
            offset = 0;
            hollow = true;
        } else if (r.max - r.min < 4 && r.min == c) {
            base = c;
            // Both filled cases centre the dot in its space: with base 0, fret 2 lies at 2f - f/2
            // = 1.5f below the nut line.
            offset = ToInteger16(-f / 2);
        } else {
            base = r.minplus + 1;
            offset = ToInteger16(f / 2);
        }
        dots.circles.push_back({x, f * (fret - base) + d + offset, d, hollow});
    }
    return dots;
}

double StripPictureLeft(int index, double leftOfFirst, double widthOfFirst) {
    // The gap between pictures equals the first left margin: left 100 and width 900 put index 1 at
    // 1100 and index 2 at 2100.
    return (index + 1) * leftOfFirst + index * widthOfFirst;
}

double ShrunkFontSize(double fontSize, double labelWidth, double pictureWidth) {
    if (labelWidth > pictureWidth && labelWidth > 0) return fontSize * pictureWidth / labelWidth;
    return fontSize;
}

}  // namespace tonevane
