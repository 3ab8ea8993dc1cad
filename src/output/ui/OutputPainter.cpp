/*
 * Paints the items of an output page through one visitor, Drawer, with an overload for each kind
 * of item. ScreenTextMeasure supplies the text sizes for the layout and sets fonts through the
 * same SetFont as the drawing, so text is drawn in the font it was measured in.
 */
#include "output/ui/OutputPainter.h"

#include <memory>

namespace tonevane {
namespace {

const QString kFontName = QStringLiteral("Arial");

void SetFont(Surface& surface, double points, bool bold, bool italic) {
    surface.SetFontName(kFontName);
    surface.SetFontSize(points);
    surface.SetFontBold(bold);
    surface.SetFontItalic(italic);
}

// Holds references to DrawOutputPage's arguments, so it must not outlive that call.
struct Drawer {
    Surface& surface;
    const QImage& picture;
    double fontFactor;
    const DiagramPainter& drawDiagram;

    void operator()(const OutputPicture& p) const {
        surface.PaintPicture(picture, p.x, p.y, p.width, p.height);
    }
    void operator()(const OutputBox& b) const {
        if (b.filled) {
            surface.FilledBox(b.left, b.top, b.right, b.bottom, ToQColor(b.colour));
        } else {
            surface.SetDrawWidth(b.width);
            surface.Box(b.left, b.top, b.right, b.bottom, ToQColor(b.colour));
        }
    }
    void operator()(const OutputLine& l) const {
        surface.SetDrawWidth(l.width);
        surface.Line(l.x1, l.y1, l.x2, l.y2, ToQColor(l.colour));
    }
    void operator()(const OutputNote& n) const {
        surface.SetDrawWidth(n.width);
        surface.SetFillStyle(FillStyle::Solid);
        surface.SetFillColor(ToQColor(n.fill));
        surface.Circle(n.x, n.y, n.radius, ToQColor(n.border));
        // The solid fill is meant for this note alone, so the style is put back at once.
        surface.SetFillStyle(FillStyle::Transparent);
    }
    void operator()(const OutputText& t) const {
        const QString text = QString::fromStdString(t.text);
        SetFont(surface, t.points, t.bold, t.italic);
        double x = t.x, y = t.y;
        // The size depends on the font, so SetFont has to come first. A bottom-anchored text at y
        // 2000 that is 180 high is printed from 1820.
        if (t.anchor != TextAnchor::TopLeft) y -= surface.TextHeight(text);
        if (t.anchor == TextAnchor::BottomRight) x -= surface.TextWidth(text);
        surface.SetForeColor(Qt::black);
        surface.SetCurrentX(x);
        surface.SetCurrentY(y);
        surface.PrintInline(text);
    }
    void operator()(const OutputDiagram& d) const {
        surface.PaintRegion(d.x, d.y, d.width, d.height, [&](Surface& region) {
            region.SetFontName(kFontName);
            // Calling an empty std::function would throw, so a missing painter is skipped.
            if (drawDiagram) drawDiagram(region, d.request, fontFactor);
        });
    }
};

}  // namespace

TextMeasure ScreenTextMeasure() {
    // Both lambdas share this surface, which lives until the last copy of either is gone. Each
    // sets the font before measuring, because the other may have changed it.
    auto probe = std::make_shared<Surface>(1, 1);
    return TextMeasure{[probe](const std::string& text, double points, bool bold, bool italic) {
                           SetFont(*probe, points, bold, italic);
                           return probe->TextWidth(QString::fromStdString(text));
                       },
                       [probe](double points, bool bold, bool italic) {
                           SetFont(*probe, points, bold, italic);
                           return probe->TextHeight();
                       }};
}

void DrawOutputPage(Surface& surface, const OutputPage& page, const QImage& picture,
                    double fontFactor, const DiagramPainter& drawDiagram) {
    surface.ScaleTwips();
    const Drawer draw{surface, picture, fontFactor, drawDiagram};
    // Items are painted in list order, so a later one covers an earlier one.
    for (const OutputItem& item : page.items) std::visit(draw, item);
    // The last text may have been bold or italic; the caller gets the surface back without either.
    surface.SetFontBold(false);
    surface.SetFontItalic(false);
}

}  // namespace tonevane
