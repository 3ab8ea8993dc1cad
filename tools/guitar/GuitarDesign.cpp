/*
 * Paints a guitar with QPainter from the measurements in a Design and writes the matching geometry
 * as text. DrawGuitar runs the part painters from back to front on one transparent image, so their
 * order decides what covers what. MakePair then turns that drawing into two opaque images, and
 * GeometryText puts the same Design's pegs, strings, nut and frets into numbers. The painters and
 * the text share Design's position methods, which keeps picture and numbers in step. Many body,
 * rosette and head coordinates are fixed numbers here, so a changed Design does not move them.
 */
#include "GuitarDesign.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QTextStream>
#include <cmath>
#include <cstdint>

namespace tonevane::guitar_design {
namespace {

// A small fixed-seed generator, so the wood grain is the same in every build.
class Grain {
  public:
    // The seed is the whole state. Each painter that needs grain makes its own Grain, so an extra
    // draw in one painter shifts its later values but leaves the others alone.
    explicit Grain(uint32_t seed) : m_state(seed) {}
    // One linear congruential step, wrapping modulo 2^32 through unsigned arithmetic. The low 8
    // bits, the least random ones, are dropped; the other 24 are divided by 2^24, so the result
    // can be 0 but stays below 1.
    double Next() {  // 0..1
        m_state = m_state * 1664525u + 1013904223u;
        return (m_state >> 8) / double(1u << 24);
    }
    double Range(double a, double b) { return a + (b - a) * Next(); }

  private:
    uint32_t m_state;
};

// Blends channel by channel: t = 0 gives a and t = 1 gives b. Keep t within 0..1 so the channels
// stay in range. The result is opaque whatever alpha the inputs had.
QColor Mix(const QColor& a, const QColor& b, double t) {
    return QColor::fromRgbF(a.redF() + (b.redF() - a.redF()) * t,
                            a.greenF() + (b.greenF() - a.greenF()) * t,
                            a.blueF() + (b.blueF() - a.blueF()) * t, 1.0);
}

// Half the head's width at x (between its tip and the nut).
double HeadHalfWidth(const Design& d, double x) {
    // t runs from 0 at the nut to 1 at x = 14, and the clamp also keeps the square root from a
    // negative argument. The root widens the head fastest near the nut: half width 26 at t = 0,
    // already 33 at t = 0.25, and 40 at t = 1.
    const double t = std::clamp((d.nutX - x) / (d.nutX - 14), 0.0, 1.0);
    return 26 + 14 * std::sqrt(t);
}

// Interpolates the string spread as StringY does, then adds 4.5, so the board's edge stays that
// far outside the outer strings at every x.
double BoardHalfWidth(const Design& d, double x) {
    return (d.spreadAtNut + (d.spreadAtSaddle - d.spreadAtNut) * (x - d.nutX) / d.scaleLength) / 2 +
           4.5;
}

QPainterPath BodyPath(const Design& d) {
    const double cy = d.centreY;
    // The upper half from the neck to the tail, then the same mirrored back.
    struct Seg {
        QPointF c1, c2, p;
    };
    // The x values are absolute, while the y values are offsets from the centre line, negative
    // upwards. That lets the lower half reuse them with the sign of y turned.
    const QPointF start(374, -50);
    const Seg upper[] = {
        {{378, -86}, {405, -99}, {440, -99}},
        {{474, -99}, {498, -81}, {530, -81}},
        {{566, -81}, {598, -133}, {652, -133}},
        {{708, -133}, {734, -82}, {734, 0}},
    };
    QPainterPath path;
    path.moveTo(start.x(), cy + start.y());
    for (const auto& s : upper) {
        path.cubicTo(s.c1.x(), cy + s.c1.y(), s.c2.x(), cy + s.c2.y(), s.p.x(), cy + s.p.y());
    }
    // Back along the lower half: the segments reversed and mirrored.
    QPointF prev[] = {start, upper[0].p, upper[1].p, upper[2].p};
    // A cubic runs backwards when its control points are swapped and it ends where it used to
    // start. For k = 3 the path leaves (734, 0), uses offsets (734, 82) and (708, 133), and ends
    // at (652, 133), the mirror of the third segment's end. The last upper point lies on the
    // centre line, so the halves meet without a gap.
    for (int k = 3; k >= 0; --k) {
        const auto& s = upper[k];
        path.cubicTo(s.c2.x(), cy - s.c2.y(), s.c1.x(), cy - s.c1.y(), prev[k].x(),
                     cy - prev[k].y());
    }
    // Closes the neck end with a shallow curve from offset +50 back to the start at -50.
    path.cubicTo(368, cy + 30, 368, cy - 30, start.x(), cy + start.y());
    path.closeSubpath();
    return path;
}

void DrawBody(QPainter& p, const Design& d) {
    const double cy = d.centreY;
    const QPainterPath body = BodyPath(d);
    // Spruce top: honey base, then grain along the length, then shading towards the rim.
    p.fillPath(body, QColor(226, 188, 128));
    // The clip set next holds only until restore(). The binding is stroked after that, because the
    // clip would cut away the outer half of its pen.
    p.save();
    p.setClipPath(body);
    Grain grain(17);
    // The band of 140 either side covers the body's greatest half width of 133. Each pass moves
    // down by at least 1.2, so the loop ends.
    for (double y = cy - 140; y < cy + 140;) {
        const double w = grain.Range(0.25, 0.9);
        const QColor c = Mix(QColor(226, 188, 128), QColor(176, 128, 70), grain.Range(0.15, 0.55));
        p.setPen(QPen(c, w));
        const double wobble = grain.Range(-1.5, 1.5);
        QPainterPath line;
        // The lines run from 360 to 740, a little past both ends of the body, and the clip trims
        // them.
        line.moveTo(360, y);
        line.cubicTo(480, y + wobble, 600, y - wobble, 740, y + wobble / 2);
        p.drawPath(line);
        y += grain.Range(1.2, 3.4);
    }
    // The focal point sits up and left of the centre, which puts the glow off centre. The stops
    // are translucent so the grain shows through, and alpha 0 at 0.55 separates the light middle
    // from the dark rim.
    QRadialGradient shade(QPointF(560, cy), 190, QPointF(520, cy - 30));
    shade.setColorAt(0.0, QColor(255, 245, 220, 40));
    shade.setColorAt(0.55, QColor(255, 240, 210, 0));
    shade.setColorAt(0.85, QColor(120, 60, 20, 70));
    shade.setColorAt(1.0, QColor(80, 35, 10, 150));
    p.fillPath(body, shade);
    p.restore();
    // Binding: a cream line inside a dark rim.
    p.setBrush(Qt::NoBrush);
    // Both strokes follow the same path. The 1.6 cream pen covers the middle of the 3.2 dark pen
    // and leaves 0.8 of dark on each side.
    p.setPen(QPen(QColor(60, 30, 15), 3.2));
    p.drawPath(body);
    p.setPen(QPen(QColor(238, 228, 204), 1.6));
    p.drawPath(body);
}

void DrawPickguard(QPainter& p, const Design& d) {
    const double cy = d.centreY;
    // A teardrop on the treble side, hugging the rosette and kept well inside the binding.
    QPainterPath guard;
    guard.moveTo(450, cy - 24);
    guard.cubicTo(452, cy - 60, 478, cy - 76, 510, cy - 77);
    guard.cubicTo(540, cy - 78, 566, cy - 70, 570, cy - 54);
    guard.cubicTo(574, cy - 40, 556, cy - 30, 542, cy - 24);
    guard.cubicTo(532, cy - 19, 528, cy - 14, 527, cy - 8);
    // This corner is the sound hole's centre. The subtraction below removes it and leaves a
    // concave edge that follows the rosette.
    guard.lineTo(486, cy);
    guard.closeSubpath();
    QPainterPath hole;
    // Radius 46.5 against the rosette's 46 leaves a gap of 0.5 between guard and rosette.
    hole.addEllipse(QPointF(486, cy), 46.5, 46.5);
    guard = guard.subtracted(hole).intersected(BodyPath(d));
    p.fillPath(guard, QColor(92, 38, 16));
    p.save();
    p.setClipPath(guard);
    // Tortoiseshell: many small soft flecks of amber and near-black.
    Grain grain(5);
    p.setPen(Qt::NoPen);
    // Flecks are scattered over a rectangle round the guard, and the clip drops what falls
    // outside. Their low alpha lets overlapping flecks build up into uneven patches.
    for (int k = 0; k < 420; ++k) {
        const QPointF c(grain.Range(445, 580), grain.Range(cy - 82, cy - 5));
        const bool light = grain.Next() < 0.45;
        p.setBrush(light ? QColor(168, 82, 28, 70) : QColor(34, 12, 4, 80));
        const double r = grain.Range(0.8, 3.2);
        p.drawEllipse(c, r * grain.Range(1.0, 2.2), r);
    }
    QLinearGradient gloss(QPointF(455, cy - 80), QPointF(560, cy - 20));
    gloss.setColorAt(0, QColor(255, 255, 255, 60));
    gloss.setColorAt(0.45, QColor(255, 255, 255, 0));
    p.fillPath(guard, gloss);
    p.restore();
    p.setBrush(Qt::NoBrush);
    // The outline is stroked after restore(), so its full width shows.
    p.setPen(QPen(QColor(40, 15, 5), 0.8));
    p.drawPath(guard);
}

void DrawSoundHole(QPainter& p, const Design& d) {
    const QPointF c(486, d.centreY);
    // Rosette: rings of dark and cream purfling round a band of herringbone.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(45, 25, 12));
    p.drawEllipse(c, 46, 46);
    p.setBrush(QColor(232, 220, 190));
    p.drawEllipse(c, 44.6, 44.6);
    p.setBrush(QColor(70, 40, 20));
    p.drawEllipse(c, 43.4, 43.4);
    for (int k = 0; k < 120; ++k) {
        // The 120 ticks stand 3 degrees apart, about 0.052 radians. The outer end is turned 0.06
        // further, so each tick leans by slightly more than one step. Radii 39.8 to 43.2 keep them
        // inside the band between 39.6 and 43.4.
        const double a = k * 2 * M_PI / 120;
        p.setPen(QPen(k % 2 ? QColor(230, 215, 180) : QColor(60, 30, 15), 1.3));
        p.drawLine(c + QPointF(std::cos(a) * 39.8, std::sin(a) * 39.8),
                   c + QPointF(std::cos(a + 0.06) * 43.2, std::sin(a + 0.06) * 43.2));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(232, 220, 190));
    p.drawEllipse(c, 39.6, 39.6);
    p.setBrush(QColor(45, 25, 12));
    p.drawEllipse(c, 38.4, 38.4);
    // The hole itself: dark, lighter towards the far edge where the inside of the back shows.
    QRadialGradient inside(c + QPointF(4, 6), 38);
    // The gradient's centre is shifted by (4, 6) from the hole's, so the lighter patch sits off
    // centre. The disc of 36.6 leaves 1.8 of the dark ring beneath it visible.
    inside.setColorAt(0, QColor(58, 34, 18));
    inside.setColorAt(0.75, QColor(22, 12, 6));
    inside.setColorAt(1, QColor(8, 4, 2));
    p.setBrush(inside);
    p.drawEllipse(c, 36.6, 36.6);
}

void DrawBridge(QPainter& p, const Design& d) {
    const double cy = d.centreY;
    // The bridge reaches 12 before the saddle and 22 behind it, which leaves room for the pins at
    // 11 behind.
    const double x0 = d.saddleX() - 12, x1 = d.saddleX() + 22;
    QPainterPath bridge;
    bridge.moveTo(x0, cy - 40);
    bridge.cubicTo(x0, cy - 54, x0 + 4, cy - 58, x0 + 10, cy - 58);
    bridge.lineTo(x1 - 8, cy - 58);
    bridge.cubicTo(x1, cy - 58, x1, cy - 50, x1, cy - 40);
    bridge.lineTo(x1, cy + 40);
    bridge.cubicTo(x1, cy + 50, x1, cy + 58, x1 - 8, cy + 58);
    bridge.lineTo(x0 + 10, cy + 58);
    bridge.cubicTo(x0 + 4, cy + 58, x0, cy + 54, x0, cy + 40);
    bridge.closeSubpath();
    // The shadow is filled first, and the wood then covers all of it but the offset edge.
    p.fillPath(bridge.translated(1.5, 2), QColor(40, 20, 5, 90));
    QLinearGradient wood(QPointF(x0, 0), QPointF(x1, 0));
    wood.setColorAt(0, QColor(58, 32, 20));
    wood.setColorAt(0.4, QColor(92, 54, 34));
    wood.setColorAt(1, QColor(44, 24, 14));
    p.fillPath(bridge, wood);
    p.setPen(QPen(QColor(25, 12, 6), 0.8));
    p.setBrush(Qt::NoBrush);
    p.drawPath(bridge);
    // Saddle of bone.
    QLinearGradient bone(QPointF(d.saddleX() - 1.8, 0), QPointF(d.saddleX() + 1.8, 0));
    bone.setColorAt(0, QColor(200, 192, 170));
    bone.setColorAt(0.5, QColor(250, 246, 232));
    bone.setColorAt(1, QColor(180, 170, 150));
    p.setPen(Qt::NoPen);
    p.setBrush(bone);
    // The saddle extends 7 beyond each outer string. The height is positive because the low E has
    // the larger y.
    p.drawRoundedRect(QRectF(d.saddleX() - 1.8, d.HighEY(d.saddleX()) - 7, 3.6,
                             d.LowEY(d.saddleX()) - d.HighEY(d.saddleX()) + 14),
                      1.2, 1.2);
    // Bridge pins.
    for (int i = 1; i <= 6; ++i) {
        // The pins sit 11 behind the saddle at the height each string has there. DrawStrings ends
        // its strings at the same point, so change both together.
        const QPointF c(d.saddleX() + 11, d.StringY(i, d.saddleX()));
        QRadialGradient pin(c - QPointF(0.8, 0.8), 3.2);
        pin.setColorAt(0, QColor(250, 246, 236));
        pin.setColorAt(1, QColor(170, 160, 140));
        p.setBrush(pin);
        p.setPen(QPen(QColor(40, 25, 15), 0.5));
        p.drawEllipse(c, 2.9, 2.9);
        p.setBrush(QColor(40, 25, 15));
        p.setPen(Qt::NoPen);
        p.drawEllipse(c, 0.9, 0.9);
    }
}

void DrawFingerboard(QPainter& p, const Design& d) {
    const double cy = d.centreY;
    // The board ends 5 past the 20th fret, the last one drawn below.
    const double endX = d.nutX + d.FretDistance(20) + 5;
    QPolygonF board;
    // Four corners make a board that widens from nut to end. It starts 1 before the nut line,
    // where the nut painted by DrawHead hides the joint.
    board << QPointF(d.nutX - 1, cy - BoardHalfWidth(d, d.nutX))
          << QPointF(endX, cy - BoardHalfWidth(d, endX))
          << QPointF(endX, cy + BoardHalfWidth(d, endX))
          << QPointF(d.nutX - 1, cy + BoardHalfWidth(d, d.nutX));
    // The neck's shadow on the top.
    QPolygonF shadow = board.translated(2.5, 3);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(50, 25, 5, 80));
    p.drawPolygon(shadow);
    QLinearGradient across(QPointF(0, cy - 30), QPointF(0, cy + 30));
    across.setColorAt(0, QColor(44, 24, 16));
    across.setColorAt(0.3, QColor(82, 46, 30));
    across.setColorAt(0.55, QColor(92, 54, 36));
    across.setColorAt(1, QColor(36, 19, 12));
    p.setBrush(across);
    p.drawPolygon(board);
    QPainterPath clip;
    clip.addPolygon(board);
    p.save();
    p.setClipPath(clip);
    Grain grain(99);
    // Streaks may start 20 before the nut or run past the end of the board; the clip cuts them to
    // its shape.
    for (int k = 0; k < 70; ++k) {
        const double y = grain.Range(cy - 32, cy + 32);
        const double x = grain.Range(d.nutX - 20, endX);
        const double len = grain.Range(30, 160);
        const QColor c = grain.Next() < 0.6 ? QColor(25, 12, 8, 110) : QColor(130, 80, 50, 70);
        p.setPen(QPen(c, grain.Range(0.3, 0.9)));
        p.drawLine(QPointF(x, y), QPointF(x + len, y + grain.Range(-0.8, 0.8)));
    }
    p.restore();
    // Inlay dots of mother of pearl.
    auto dot = [&](double x, double y) {
        QRadialGradient pearl(QPointF(x - 0.8, y - 0.8), 3.4);
        pearl.setColorAt(0, QColor(255, 255, 250));
        pearl.setColorAt(0.6, QColor(226, 232, 228));
        pearl.setColorAt(1, QColor(190, 196, 205));
        p.setPen(Qt::NoPen);
        p.setBrush(pearl);
        p.drawEllipse(QPointF(x, y), 3.1, 3.1);
    };
    for (int n : {3, 5, 7, 9, 15, 17}) {
        // A dot sits halfway between fret n - 1 and fret n. For n = 3 these lie at 0.109 and 0.159
        // of the scale length, so the dot is at 0.134.
        dot(d.nutX + (d.FretDistance(n - 1) + d.FretDistance(n)) / 2, cy);
    }
    const double x12 = d.nutX + (d.FretDistance(11) + d.FretDistance(12)) / 2;
    // A quarter of the outer strings' spread either side of the centre puts the two dots between
    // strings 2 and 3 and between strings 4 and 5, since those lie at 0.3 and 0.1 of the spread.
    const double quarter = (d.LowEY(x12) - d.HighEY(x12)) / 4;
    dot(x12, cy - quarter);
    dot(x12, cy + quarter);
    // Fret wires of nickel silver: a shadow, the wire and its highlight.
    for (int n = 1; n <= 20; ++n) {
        const double x = d.nutX + d.FretDistance(n);
        // The half width is taken anew at each fret because the board widens towards the body.
        const double h = BoardHalfWidth(d, x);
        p.setPen(QPen(QColor(20, 10, 5, 160), 1.0));
        p.drawLine(QPointF(x + 0.9, cy - h + 0.5), QPointF(x + 0.9, cy + h));
        // Gradient points are in drawing coordinates, not relative to the line, so each wire needs
        // its own gradient round its x.
        QLinearGradient wire(QPointF(x - 0.8, 0), QPointF(x + 0.8, 0));
        wire.setColorAt(0, QColor(150, 150, 150));
        wire.setColorAt(0.4, QColor(245, 245, 240));
        wire.setColorAt(1, QColor(120, 120, 118));
        // The flat cap ends the wire exactly at the board's edges.
        p.setPen(QPen(QBrush(wire), 1.5, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(QPointF(x, cy - h), QPointF(x, cy + h));
    }
    // The end of the board: a thin light edge.
    p.setPen(QPen(QColor(20, 10, 5), 0.8));
    p.drawLine(QPointF(endX, cy - BoardHalfWidth(d, endX)),
               QPointF(endX, cy + BoardHalfWidth(d, endX)));
}

void DrawHead(QPainter& p, const Design& d) {
    const double cy = d.centreY;
    QPainterPath head;
    head.moveTo(d.nutX + 1, cy - HeadHalfWidth(d, d.nutX));
    // The edge is sampled every 2 units because the width follows a square root. The last sample
    // lies at 14 or just above it, and the curve round the tip starts from there.
    for (double x = d.nutX; x >= 14; x -= 2) head.lineTo(x, cy - HeadHalfWidth(d, x));
    head.cubicTo(4, cy - 40, 6, cy - 14, 6, cy);
    head.cubicTo(6, cy + 14, 4, cy + 40, 14, cy + HeadHalfWidth(d, 14));
    for (double x = 14; x <= d.nutX; x += 2) head.lineTo(x, cy + HeadHalfWidth(d, x));
    head.lineTo(d.nutX + 1, cy + HeadHalfWidth(d, d.nutX));
    head.closeSubpath();
    // The keys' shafts come out of the head's edges.
    for (int i = 1; i <= 6; ++i) {
        const double x = d.PostX(i);
        // The shaft starts 2 inside the head's edge. The head is filled after this loop and covers
        // that end, so the keys have to be drawn first.
        const double edge = cy + (d.KeyBelow(i) ? 1 : -1) * (HeadHalfWidth(d, x) - 2);
        const double key = d.KeyY(i);
        QLinearGradient metal(QPointF(x - 2.5, 0), QPointF(x + 2.5, 0));
        metal.setColorAt(0, QColor(120, 120, 125));
        metal.setColorAt(0.45, QColor(240, 240, 245));
        metal.setColorAt(1, QColor(90, 90, 95));
        p.setPen(Qt::NoPen);
        p.setBrush(metal);
        // For a key above the strings key is smaller than edge, so min and abs give a rectangle of
        // positive height on either side.
        p.drawRect(QRectF(x - 2.2, std::min(edge, key), 4.4, std::abs(key - edge)));
        // Key: a chromed button seen from above. The fretboard window draws its peg button
        // over it (the geometry file's peg is the whole key), so the key is drawn a little
        // inside that, or its rim would ring the button as a dark halo.
        const QRectF face =
            QRectF(x - d.keyWidth / 2, key - d.keyHeight / 2, d.keyWidth, d.keyHeight)
                .adjusted(1.5, 1.5, -1.5, -1.5);
        QRadialGradient chrome(face.center() - QPointF(3, 3), d.keyWidth * 0.7);
        chrome.setColorAt(0, QColor(255, 255, 255));
        chrome.setColorAt(0.35, QColor(205, 208, 215));
        chrome.setColorAt(0.8, QColor(120, 124, 132));
        chrome.setColorAt(1, QColor(70, 72, 78));
        p.setBrush(chrome);
        p.setPen(QPen(QColor(50, 50, 55), 0.8));
        p.drawRoundedRect(face, 5, 5);
        p.setPen(QPen(QColor(255, 255, 255, 140), 0.8));
        p.drawLine(QPointF(face.left() + 4, face.top() + 3),
                   QPointF(face.right() - 4, face.top() + 3));
    }
    // The head's shadow also falls on the shafts and keys, since they are already painted.
    p.fillPath(head.translated(2, 2.5), QColor(40, 20, 5, 90));
    QLinearGradient veneer(QPointF(0, cy - 40), QPointF(0, cy + 40));
    veneer.setColorAt(0, QColor(30, 18, 14));
    veneer.setColorAt(0.35, QColor(70, 42, 30));
    veneer.setColorAt(0.5, QColor(84, 52, 36));
    veneer.setColorAt(1, QColor(26, 15, 10));
    p.fillPath(head, veneer);
    QLinearGradient gloss(QPointF(10, cy - 40), QPointF(60, cy + 10));
    gloss.setColorAt(0, QColor(255, 255, 255, 60));
    gloss.setColorAt(0.6, QColor(255, 255, 255, 0));
    p.fillPath(head, gloss);
    p.setPen(QPen(QColor(232, 222, 200), 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawPath(head);
    // A small pearl ornament near the tip.
    QPainterPath diamond;
    diamond.moveTo(14, cy);
    diamond.lineTo(22, cy - 5);
    diamond.lineTo(30, cy);
    diamond.lineTo(22, cy + 5);
    diamond.closeSubpath();
    p.fillPath(diamond, QColor(225, 232, 230));
    // The truss-rod cover: a small black bell with a cream edge and two screws.
    QPainterPath bell;
    bell.moveTo(d.nutX - 3, cy - 9);
    bell.cubicTo(d.nutX - 12, cy - 9, d.nutX - 20, cy - 6, d.nutX - 24, cy);
    bell.cubicTo(d.nutX - 20, cy + 6, d.nutX - 12, cy + 9, d.nutX - 3, cy + 9);
    bell.closeSubpath();
    p.setPen(QPen(QColor(225, 214, 190), 0.8));
    p.setBrush(QColor(18, 12, 10));
    p.drawPath(bell);
    for (double y : {cy - 5.0, cy + 5.0}) {
        p.setPen(QPen(QColor(60, 60, 64), 0.4));
        p.setBrush(QColor(200, 200, 206));
        p.drawEllipse(QPointF(d.nutX - 8, y), 1.2, 1.2);
    }
    // String posts with their washers.
    for (int i = 1; i <= 6; ++i) {
        // DrawStrings starts each string at this same point, so the strings come to lie over the
        // posts.
        const QPointF c(d.PostX(i), d.PostY(i));
        p.setPen(QPen(QColor(60, 60, 65), 0.6));
        p.setBrush(QColor(170, 172, 178));
        p.drawEllipse(c, 4.2, 4.2);
        QRadialGradient post(c - QPointF(0.8, 0.8), 3);
        post.setColorAt(0, QColor(255, 255, 255));
        post.setColorAt(1, QColor(120, 122, 130));
        p.setBrush(post);
        p.drawEllipse(c, 2.6, 2.6);
    }
    // The nut of bone.
    const double h = BoardHalfWidth(d, d.nutX);
    QLinearGradient bone(QPointF(d.nutX - 3.5, 0), QPointF(d.nutX + 0.8, 0));
    bone.setColorAt(0, QColor(200, 190, 165));
    bone.setColorAt(0.5, QColor(250, 246, 232));
    bone.setColorAt(1, QColor(205, 196, 175));
    p.setPen(QPen(QColor(120, 110, 90), 0.5));
    p.setBrush(bone);
    // The nut spans nutX - 3.5 to nutX + 0.8 and covers the seam where head and fingerboard
    // overlap.
    p.drawRect(QRectF(d.nutX - 3.5, cy - h, 4.3, 2 * h));
}

void DrawStrings(QPainter& p, const Design& d) {
    // Index 0 is a filler, as strings count from 1, the thick low E, to 6, the thin high E.
    const double width[7] = {0, 2.3, 1.95, 1.6, 1.3, 0.9, 0.75};
    for (int i = 1; i <= 6; ++i) {
        const QPointF post(d.PostX(i), d.PostY(i));
        const QPointF nut(d.nutX, d.StringY(i, d.nutX));
        const QPointF saddle(d.saddleX(), d.StringY(i, d.saddleX()));
        const QPointF pin(d.saddleX() + 11, d.StringY(i, d.saddleX()));
        QPainterPath path;
        // The string bends only at the nut. From nut to saddle one straight line is exact, because
        // StringY is linear in x, and the last piece runs level to the pin.
        path.moveTo(post);
        path.lineTo(nut);
        path.lineTo(saddle);
        path.lineTo(pin);
        const double w = width[i];
        p.setBrush(Qt::NoBrush);
        // Shadow on the wood below.
        p.setPen(QPen(QColor(10, 5, 0, 110), w * 0.9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(path.translated(0.6, 1.6));
        // Strings 1 to 4 are wound and bronze coloured; 5 and 6 are plain steel.
        const bool wound = i <= 4;
        const QColor base = wound ? QColor(176, 138, 82) : QColor(200, 202, 208);
        p.setPen(QPen(base, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(path);
        if (wound) {
            // The winding: fine dark turns along the string.
            QPen turns(QColor(92, 66, 34), w, Qt::CustomDashLine, Qt::FlatCap);
            // Qt measures dashes in pen widths, so the winding scales with the string: at width
            // 2.3 a dark turn of 0.41 repeats every 1.15. The flat cap matters, as other caps
            // would lengthen each dash by half a width at both ends and close the gaps.
            turns.setDashPattern({0.18, 0.32});
            p.setPen(turns);
            p.drawPath(path);
        }
        const QColor shine = wound ? QColor(246, 222, 170) : QColor(255, 255, 255);
        p.setPen(QPen(shine, w * 0.35, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        // Moved up by 0.22 of the width, the highlight reaches 0.395 from the string's middle and
        // so stays within its half width of 0.5.
        p.drawPath(path.translated(0, -w * 0.22));
    }
}

}  // namespace

// Distance from the nut in equal temperament: each fret shortens the sounding length by a factor
// of 2^(1/12). Fret 0 gives 0 and fret 12 half the scale length.
double Design::FretDistance(int n) const { return scaleLength * (1 - std::pow(2.0, -n / 12.0)); }

// t is 0 at the nut and 1 at the saddle, and is not clamped. String 1 lies half the spread below
// the centre and string 6 half above, with five equal gaps between. At a spread of 50 the offsets
// are 25, 15, 5, -5, -15 and -25.
double Design::StringY(int i, double x) const {
    const double t = (x - nutX) / scaleLength;
    const double spread = spreadAtNut + (spreadAtSaddle - spreadAtNut) * t;
    return centreY + spread / 2 - (i - 1) * spread / 5;
}

double Design::PostX(int i) const {
    // D and G nearest the nut, the two E strings at the tip.
    static const double x[7] = {0, 30, 52, 74, 74, 52, 30};
    // i must be 1 to 6; entry 0 is a filler.
    return x[i];
}

double Design::PostY(int i) const {
    // The post stands 7 inside the head's edge at its own x, so it follows the outline if that
    // changes.
    const double off = HeadHalfWidth(*this, PostX(i)) - 7;
    return KeyBelow(i) ? centreY + off : centreY - off;
}

// All keys share one distance from the centre line. The head's half width is at most 40, so a
// key's centre lies at least 14 outside it.
double Design::KeyY(int i) const { return KeyBelow(i) ? centreY + 54 : centreY - 54; }

const Design& Ovat() {
    // Built on the first call and kept until the program ends, so callers may hold the reference.
    static const Design design;
    return design;
}

QImage DrawGuitar(const Design& d, int factor) {
    QImage image(d.width * factor, d.height * factor, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels, so it must be filled. Transparent ground is also what
    // MakePair uses to tell guitar from background.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The painters work in Design units; this scale maps them to the enlarged image, so factor
    // changes the resolution and not the layout.
    p.scale(factor, factor);
    DrawBody(p, d);
    DrawPickguard(p, d);
    DrawSoundHole(p, d);
    DrawBridge(p, d);
    DrawFingerboard(p, d);
    DrawHead(p, d);
    DrawStrings(p, d);
    // Painting is finished before the image is handed to the caller.
    p.end();
    return image;
}

void MakePair(const QImage& drawing, QImage& picture, QImage& overlay) {
    // DrawGuitar's format stores colours multiplied by alpha. Converting undoes that, so a half
    // covered edge pixel keeps its full colour: white at alpha 128 is stored as 128 per channel
    // and comes back as 255.
    const QImage argb = drawing.convertToFormat(QImage::Format_ARGB32);
    // RGB32 has four bytes per pixel, which is what lets the rows below be written as QRgb.
    picture = QImage(argb.size(), QImage::Format_RGB32);
    overlay = QImage(argb.size(), QImage::Format_RGB32);
    for (int y = 0; y < argb.height(); ++y) {
        const QRgb* src = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        QRgb* pic = reinterpret_cast<QRgb*>(picture.scanLine(y));
        QRgb* ovl = reinterpret_cast<QRgb*>(overlay.scanLine(y));
        for (int x = 0; x < argb.width(); ++x) {
            // The alpha becomes a yes or no: 127 is background, 128 is guitar. Background is white
            // in the picture and black in the overlay; guitar pixels are the same in both. The
            // head's shadow, alpha 90, drops out where it lies alone on the transparent ground.
            if (qAlpha(src[x]) < 128) {
                pic[x] = qRgb(255, 255, 255);
                ovl[x] = qRgb(0, 0, 0);
            } else {
                pic[x] = ovl[x] = qRgb(qRed(src[x]), qGreen(src[x]), qBlue(src[x]));
            }
        }
    }
}

QString GeometryText(const Design& d) {
    // Lengths are written as whole numbers, 15 to a drawing unit, rounded to the nearest: 10.5
    // becomes 158.
    auto units = [](double px) { return QString::number(std::lround(px * 15)); };
    QString text;
    QTextStream out(&text);
    out << "[Pegs]\r\n";
    for (int p = 0; p < 6; ++p) {
        // The text counts pegs from 0, while Design counts strings from 1.
        const int i = p + 1;
        const double top = d.KeyY(i) - d.keyHeight / 2;
        const double bottom = d.KeyY(i) + d.keyHeight / 2;
        out << "X" << p << "=" << units(d.PostX(i)) << "\r\n";
        // Keys above the strings give their bottom edge as a negative number.
        out << "Y" << p << "=" << (d.KeyBelow(i) ? units(top) : "-" + units(bottom)) << "\r\n";
    }
    const double ref = d.referenceX();
    // The four corners of the string area: 1 and 2 are the x of the nut and of the reference line,
    // 3 and 4 the high E's y at the reference and at the nut, 5 and 6 the low E's y at the nut and
    // at the reference.
    out << "[Coords]\r\n";
    out << "1=" << units(d.nutX) << "\r\n";
    out << "2=" << units(ref) << "\r\n";
    out << "3=" << units(d.HighEY(ref)) << "\r\n";
    out << "4=" << units(d.HighEY(d.nutX)) << "\r\n";
    out << "5=" << units(d.LowEY(d.nutX)) << "\r\n";
    out << "6=" << units(d.LowEY(ref)) << "\r\n";
    out << "[Nut]\r\n";
    out << "Position=" << units(d.nutX) << "\r\n";
    out << "[Frets]\r\n";
    // These are distances from the nut, unlike the absolute x under [Nut]. Each is rounded from
    // its exact value, so rounding errors do not add up. The list stops at 14, though 20 frets are
    // drawn.
    for (int n = 1; n <= 14; ++n) out << n << "=" << units(d.FretDistance(n)) << "\r\n";
    return text;
}

}  // namespace tonevane::guitar_design
