#include "tasks/ui/ChordGraphics.h"

#include <algorithm>

namespace tonevane {

namespace {

constexpr double kNumberHeightInFrets = 1.25;
constexpr double kNumberWidthShare = 0.4;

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

void ChordGraphics::DrawChord(Surface& surface, const DiagramRequest& chord, double fontFactor) {
    DrawFretPic(surface, chord.leftHanded);
    DrawDots(surface, chord, fontFactor);
}

void ChordGraphics::DrawDots(Surface& surface, const DiagramRequest& chord, double fontFactor) {
    const DiagramLayout layout = LayoutOf(surface);
    SetCoordinates(surface, chord.leftHanded);
    const DiagramDots dots = LayoutDots(layout, chord.shape, chord.capoFret);

    const QString number = QString::number(dots.number);
    const double size = 22 * fontFactor;
    surface.SetFontSize(size);
    // On a small picture a 22-point number would cover most of the box (and run into the next
    // picture): it is held to about the first fret space and to two fifths of the width.
    const double fit =
        std::min({1.0, kNumberHeightInFrets * layout.F() / surface.TextHeight(number),
                  kNumberWidthShare * layout.W() / surface.TextWidth(number)});
    if (fit < 1.0) surface.SetFontSize(size * fit);
    // The number is printed first with a white halo, then the dots, then the number's strokes
    // again over them: a dot of string 1 in the first fret space (every barre) and the number
    // both stay readable.
    const double left = chord.leftHanded ? layout.W() : 0;
    const double pixel = surface.TwipsPerPixel();
    surface.SetForeColor(Qt::white);
    for (int dx = -1; dx <= 1; ++dx) {
        for (int dy = -1; dy <= 1; ++dy) {
            if (dx == 0 && dy == 0) continue;
            surface.SetCurrentX(left + dx * pixel);
            surface.SetCurrentY(dy * pixel);
            surface.Print(number);
        }
    }
    const auto printNumber = [&] {
        surface.SetCurrentX(left);
        surface.SetCurrentY(0);
        surface.SetForeColor(QColor(255, 0, 0));
        surface.Print(number);
    };
    printNumber();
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

    printNumber();
    surface.SetFillStyle(FillStyle::Solid);
}

}  // namespace tonevane
