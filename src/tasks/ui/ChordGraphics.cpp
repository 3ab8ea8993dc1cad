#include "tasks/ui/ChordGraphics.h"

#include <algorithm>

namespace tonevane {

namespace {

constexpr double kNumberHeightInFrets = 1.1;

// The picture's single border takes one pixel on every side; the diagram is measured and
// drawn inside it, so the border never covers the open-string circles on the nut line.
double FrameTwips(const Surface& surface) { return surface.TwipsPerPixel(); }

}  // namespace

DiagramLayout ChordGraphics::LayoutOf(const Surface& surface) {
    const double frame = FrameTwips(surface);
    return DiagramLayout(surface.WidthTwips() - 2 * frame, surface.HeightTwips() - 2 * frame);
}

void ChordGraphics::SetCoordinates(Surface& surface, bool leftHanded) {
    const DiagramLayout layout = LayoutOf(surface);
    const double frame = FrameTwips(surface);
    if (leftHanded) {
        surface.Scale(layout.W() + frame, -frame, -frame, layout.H() + frame);
    } else {
        surface.Scale(-frame, -frame, layout.W() + frame, layout.H() + frame);
    }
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

    const QString number = QString::number(dots.number);
    const double size = 22 * fontFactor;
    surface.SetFontSize(size);
    // The number is held to its own column and to about the first fret space's height.
    const double column = layout.Margin() - surface.TwipsPerPixel();
    const double fit =
        std::min({1.0, kNumberHeightInFrets * layout.F() / surface.TextHeight(number),
                  column / surface.TextWidth(number)});
    if (fit < 1.0) surface.SetFontSize(size * fit);
    const double width = surface.TextWidth(number);
    const double height = surface.TextHeight(number);
    // Beside the first fret space, against the grid; text always runs to the right on the
    // screen, so in the mirrored system its start lies at the column's far side.
    const double start = layout.Margin() - surface.TwipsPerPixel() - width;
    surface.SetCurrentX(chord.leftHanded ? start + width : start);
    surface.SetCurrentY(std::max(0.0, layout.D() + (layout.F() - height) / 2));
    surface.SetForeColor(QColor(255, 0, 0));
    surface.Print(number);

    surface.SetForeColor(Qt::black);
    surface.SetFillColor(Qt::black);
    for (const DiagramLine& stroke : dots.strokes) {
        surface.Line(stroke.x1, stroke.y1, stroke.x2, stroke.y2);
    }
    for (const DiagramCircle& circle : dots.circles) {
        // An open string's circle is hollow: white inside, so the string line does not cross
        // the "o" on the nut line.
        surface.SetFillColor(circle.hollow ? Qt::white : Qt::black);
        surface.SetFillStyle(FillStyle::Solid);
        surface.Circle(circle.x, circle.y, circle.radius);
    }
    surface.SetFillStyle(FillStyle::Solid);
}

}  // namespace tonevane
