/*
 * Paints a chord diagram on a surface in two passes: DrawFretPic clears the picture and draws the
 * empty grid, then DrawDots adds the base-fret number, strokes and circles. DrawDots does not
 * clear, so the grid has to come first. Both take their measures from the surface size, which
 * keeps the dots on the grid lines.
 */
#include "tasks/ChordGraphics.h"

#include <algorithm>

namespace tonevane {

namespace {

constexpr double kNumberHeightInFrets = 1.25;
constexpr double kNumberWidthShare = 0.4;

// The left-handed scale runs x from the full width at the left edge to 0 at the right, so the
// drawing code uses the same layout coordinates for both hands.
void SetCoordinates(Surface& surface, bool leftHanded) {
    if (leftHanded) {
        surface.Scale(surface.WidthTwips(), 0, 0, surface.HeightTwips());
    } else {
        surface.ScaleTwips();
    }
}

}  // namespace

DiagramLayout ChordGraphics::LayoutOf(const Surface& surface) {
    return DiagramLayout(surface.WidthTwips(), surface.HeightTwips());
}

void ChordGraphics::DrawFretPic(Surface& surface, bool leftHanded) {
    const DiagramLayout layout = LayoutOf(surface);
    surface.ScaleTwips();
    surface.SetBackColor(Qt::white);
    surface.Cls();
    SetCoordinates(surface, leftHanded);
    surface.SetDrawWidth(1);
    surface.FilledBox(0, 0, layout.W(), layout.H(), QColor(Qt::white));
    surface.SetForeColor(Qt::black);
    for (const DiagramLine& line : layout.GridLines()) {
        surface.Line(line.x1, line.y1, line.x2, line.y2);
    }
}

void ChordGraphics::DrawDots(Surface& surface, const DiagramRequest& chord, double fontFactor) {
    const DiagramLayout layout = LayoutOf(surface);
    SetCoordinates(surface, chord.leftHanded);
    const DiagramDots dots = LayoutDots(layout, chord.shape, chord.capoFret);

    surface.SetCurrentX(chord.leftHanded ? layout.W() : 0);
    surface.SetCurrentY(0);
    surface.SetForeColor(QColor(255, 0, 0));
    const QString number = QString::number(dots.number);
    const double size = 22 * fontFactor;
    // The full size is set before measuring, because the text height and width below depend on the
    // current font.
    surface.SetFontSize(size);
    // On a small picture a 22-point number would cover most of the box (and run into the next
    // picture): it is held to about the first fret space and to two fifths of the width.
    const double fit =
        std::min({1.0, kNumberHeightInFrets * layout.F() / surface.TextHeight(number),
                  kNumberWidthShare * layout.W() / surface.TextWidth(number)});
    // A number 800 wide on a picture 1000 wide gives 0.4 * 1000 / 800 = 0.5, halving the size; the
    // 1.0 limit stops small numbers from growing.
    if (fit < 1.0) surface.SetFontSize(size * fit);
    surface.Print(number);

    surface.SetForeColor(Qt::black);
    surface.SetFillColor(Qt::black);
    for (const DiagramLine& stroke : dots.strokes) {
        surface.Line(stroke.x1, stroke.y1, stroke.x2, stroke.y2);
    }
    for (const DiagramCircle& circle : dots.circles) {
        surface.SetFillStyle(circle.hollow ? FillStyle::Transparent : FillStyle::Solid);
        surface.Circle(circle.x, circle.y, circle.radius);
    }
    // Ends on a solid fill, since a last open string would otherwise leave the surface
    // transparent.
    surface.SetFillStyle(FillStyle::Solid);
}

}  // namespace tonevane
