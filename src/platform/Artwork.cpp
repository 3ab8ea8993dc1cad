/*
 * Paints the program's icons, logo and about picture with QPainter, laying shapes out as fractions
 * of the rectangle handed in so that they work at different sizes. The functions that take a
 * painter save its state first and restore it at the end, so pens, brushes and rotations don't
 * leak to the caller. The icons draw in a centred square from Square, while RootFace, SmallGuitar
 * and Logo use the whole rectangle. SmallGuitar is shared by GuitarIcon, AboutPicture and AppIcon,
 * so a change to it shows in all three.
 */
#include "platform/Artwork.h"

#include <QFontMetricsF>
#include <QPainterPath>
#include <cmath>

namespace tonevane::artwork {

namespace {

QFont Sized(const QString& family, qreal px, bool bold) {
    QFont f(family);
    // Qt accepts only pixel sizes above 0, so a tiny rectangle still gets 1.
    f.setPixelSize(std::max(1, int(std::lround(px))));
    f.setBold(bold);
    return f;
}

// The square of side s centred in r.
QRectF Square(const QRectF& r, qreal fraction = 1.0) {
    // The shorter side decides, so a wide button doesn't stretch its icon: an area of 40 by 24
    // with fraction 0.9 gives a centred square of 21.6.
    const qreal s = std::min(r.width(), r.height()) * fraction;
    return QRectF(r.center().x() - s / 2, r.center().y() - s / 2, s, s);
}

}  // namespace

void RootFace(QPainter& p, const QRectF& r, const QString& note, bool down) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // A note name in dark blue with a small musical flourish under it.
    const QColor ink = down ? QColor(150, 0, 0) : QColor(20, 30, 110);
    QString shown = note;
    // The replacement is case sensitive, so the note letter B stays and only the lower-case b
    // turns into a sign: "Bb" becomes B with a flat.
    shown.replace("b", QChar(0x266D));  // flat sign
    shown.replace("#", QChar(0x266F));  // sharp sign
    p.setFont(Sized("DejaVu Serif", r.height() * 0.52, true));
    p.setPen(ink);
    // Lifted by 8% of the height to make room for the line below. In a face 50 high the text moves
    // up by 4 and the line lies 8 above the bottom edge.
    p.drawText(r.adjusted(0, -r.height() * 0.08, 0, -r.height() * 0.08), Qt::AlignCenter, shown);
    QPen line(ink, std::max(1.0, r.height() / 22));
    p.setPen(line);
    const qreal y = r.bottom() - r.height() * 0.16;
    p.drawLine(QPointF(r.center().x() - r.width() * 0.22, y),
               QPointF(r.center().x() + r.width() * 0.22, y));
    p.restore();
}

void MidiIcon(QPainter& p, const QRectF& area) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = Square(area, 0.86);
    // A small keyboard: white keys with black keys over them.
    const qreal top = r.top() + r.height() * 0.22, h = r.height() * 0.56;
    const int keys = 5;
    const qreal w = r.width() / keys;
    p.setPen(QPen(QColor(40, 40, 40), 1));
    for (int i = 0; i < keys; ++i) {
        p.setBrush(QColor(255, 255, 250));
        p.drawRect(QRectF(r.left() + i * w, top, w, h));
    }
    p.setBrush(QColor(20, 20, 20));
    // A black key is 0.7 of a white one wide and starts at i + 0.65, so its middle falls on the
    // edge between keys i and i + 1. Leaving out 2 gives the gap between E and F when the five
    // keys are read as C to G. They come after the white keys so as to lie over them.
    for (int i : {0, 1, 3}) p.drawRect(QRectF(r.left() + (i + 0.65) * w, top, w * 0.7, h * 0.58));
    p.restore();
}

void StrumIcon(QPainter& p, const QRectF& area) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = Square(area, 0.9);
    // Three strings and a plectrum crossing them.
    p.setPen(QPen(QColor(90, 90, 90), std::max(1.0, r.width() / 28)));
    for (int i = 0; i < 3; ++i) {
        // The strings stand at 0.28, 0.50 and 0.72 of the width, evenly about the middle.
        const qreal x = r.left() + r.width() * (0.28 + 0.22 * i);
        p.drawLine(QPointF(x, r.top() + r.height() * 0.08),
                   QPointF(x, r.bottom() - r.height() * 0.08));
    }
    QPainterPath pick;
    const QPointF c(r.center().x(), r.center().y() + r.height() * 0.05);
    const qreal s = r.width() * 0.28;
    // The outline runs clockwise from the upper left: across the bulging top, down the right side
    // to the tip at 1.1 s below c, and up the left side. It ends where it began, so the outline
    // has no gap.
    pick.moveTo(c + QPointF(-s, -s * 0.8));
    pick.cubicTo(c + QPointF(-s * 0.3, -s * 1.2), c + QPointF(s * 0.3, -s * 1.2),
                 c + QPointF(s, -s * 0.8));
    pick.cubicTo(c + QPointF(s * 0.9, 0), c + QPointF(s * 0.2, s * 0.9), c + QPointF(0, s * 1.1));
    pick.cubicTo(c + QPointF(-s * 0.2, s * 0.9), c + QPointF(-s * 0.9, 0),
                 c + QPointF(-s, -s * 0.8));
    // The gradient runs diagonally, with the light colour at the upper left.
    QLinearGradient g(c - QPointF(s, s), c + QPointF(s, s));
    g.setColorAt(0, QColor(255, 170, 40));
    g.setColorAt(1, QColor(200, 80, 0));
    p.setBrush(g);
    p.setPen(QPen(QColor(120, 50, 0), 1));
    p.drawPath(pick);
    p.restore();
}

void TunerIcon(QPainter& p, const QRectF& area) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = Square(area, 0.9);
    // A tuning fork.
    const qreal cx = r.center().x();
    const qreal w = r.width();
    QPen steel(QColor(70, 80, 95), std::max(1.5, w / 11), Qt::SolidLine, Qt::RoundCap);
    p.setPen(steel);
    QPainterPath fork;
    // One stroke draws both prongs: down the left one to half height, through two curves that meet
    // in the middle at 0.66, and up the right one. The stem drawn afterwards starts at that
    // meeting point, so the three numbers 0.66 must change together.
    fork.moveTo(cx - w * 0.16, r.top() + r.height() * 0.08);
    fork.lineTo(cx - w * 0.16, r.top() + r.height() * 0.5);
    fork.quadTo(cx - w * 0.16, r.top() + r.height() * 0.66, cx, r.top() + r.height() * 0.66);
    fork.quadTo(cx + w * 0.16, r.top() + r.height() * 0.66, cx + w * 0.16,
                r.top() + r.height() * 0.5);
    fork.lineTo(cx + w * 0.16, r.top() + r.height() * 0.08);
    p.drawPath(fork);
    p.drawLine(QPointF(cx, r.top() + r.height() * 0.66),
               QPointF(cx, r.bottom() - r.height() * 0.04));
    // Sound waves.
    p.setPen(QPen(QColor(0, 120, 200), std::max(1.0, w / 22)));
    // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock. Starting
    // at 60 degrees and spanning 60 ends at 120, which centres the arc over the fork.
    p.drawArc(QRectF(cx - w * 0.46, r.top() + r.height() * 0.05, w * 0.92, r.height() * 0.5),
              60 * 16, 60 * 16);
    p.restore();
}

void SmallGuitar(QPainter& p, const QRectF& r) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // Width and height scale separately, so the caller's rectangle decides how slim the guitar
    // looks.
    const qreal w = r.width(), h = r.height();
    const qreal cx = r.center().x();
    // Body: two overlapping rounded bouts.
    QPainterPath body;
    body.addEllipse(QPointF(cx, r.top() + h * 0.76), w * 0.42, h * 0.22);
    body.addEllipse(QPointF(cx, r.top() + h * 0.52), w * 0.32, h * 0.16);
    // The two ellipses overlap between 0.54 and 0.68 of the height. The default odd-even rule
    // would leave that part unfilled, and simplified() below merges both into one outline, so no
    // line crosses the body.
    body.setFillRule(Qt::WindingFill);
    QLinearGradient wood(r.topLeft(), r.bottomRight());
    wood.setColorAt(0, QColor(240, 190, 110));
    wood.setColorAt(1, QColor(190, 120, 50));
    p.setBrush(wood);
    p.setPen(QPen(QColor(90, 50, 20), std::max(1.0, w / 40)));
    p.drawPath(body.simplified());
    // Sound hole, neck, head, bridge.
    p.setBrush(QColor(40, 25, 10));
    // Both radii come from the width, which keeps the hole round whatever the rectangle's
    // proportions.
    p.drawEllipse(QPointF(cx, r.top() + h * 0.56), w * 0.1, w * 0.1);
    p.setBrush(QColor(110, 60, 25));
    p.drawRect(QRectF(cx - w * 0.05, r.top() + h * 0.1, w * 0.1, h * 0.4));
    p.drawRoundedRect(QRectF(cx - w * 0.09, r.top(), w * 0.18, h * 0.12), 2, 2);
    p.drawRect(QRectF(cx - w * 0.14, r.top() + h * 0.8, w * 0.28, h * 0.035));
    // Strings.
    p.setPen(QPen(QColor(235, 235, 235), std::max(0.5, w / 120)));
    for (int i = 0; i < 6; ++i) {
        // The offsets run from -0.035 to +0.035 of the width, evenly about the centre and inside
        // the neck's 0.05 on either side. The strings end at 0.81 of the height, on the bridge,
        // which begins at 0.8.
        const qreal x = cx - w * 0.035 + i * w * 0.014;
        p.drawLine(QPointF(x, r.top() + h * 0.1), QPointF(x, r.top() + h * 0.81));
    }
    p.restore();
}

void GuitarIcon(QPainter& p, const QRectF& area) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = Square(area, 0.92);
    // A landscape picture frame behind a small guitar: guitar and background.
    QRectF frame(r.left(), r.top() + r.height() * 0.12, r.width(), r.height() * 0.76);
    QLinearGradient sky(frame.topLeft(), frame.bottomLeft());
    sky.setColorAt(0, QColor(130, 180, 255));
    sky.setColorAt(1, QColor(90, 170, 90));
    p.setBrush(sky);
    p.setPen(QPen(QColor(60, 60, 60), 1));
    p.drawRect(frame);
    // The guitar reaches from 0.05 to 0.95 of the square and the frame only from 0.12 to 0.88, so
    // it stands out above and below the picture.
    SmallGuitar(p, QRectF(r.center().x() - r.width() * 0.22, r.top() + r.height() * 0.05,
                          r.width() * 0.44, r.height() * 0.9));
    p.restore();
}

void SpeakerIcon(QPainter& p, const QRectF& area, bool soundOn) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = Square(area, 0.8);
    QPolygonF cone;
    // The outline starts at the upper left: a narrow box up to 0.22 of the width, then a horn that
    // widens to its mouth at 0.5.
    cone << QPointF(r.left(), r.top() + r.height() * 0.36)
         << QPointF(r.left() + r.width() * 0.22, r.top() + r.height() * 0.36)
         << QPointF(r.left() + r.width() * 0.5, r.top() + r.height() * 0.1)
         << QPointF(r.left() + r.width() * 0.5, r.bottom() - r.height() * 0.1)
         << QPointF(r.left() + r.width() * 0.22, r.bottom() - r.height() * 0.36)
         << QPointF(r.left(), r.bottom() - r.height() * 0.36);
    p.setBrush(QColor(50, 50, 60));
    p.setPen(QPen(QColor(20, 20, 20), 1));
    p.drawPolygon(cone);
    const qreal pen = std::max(1.5, r.width() / 14);
    if (soundOn) {
        p.setPen(QPen(QColor(0, 140, 0), pen, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        for (int i = 1; i <= 2; ++i) {
            // The radii are 0.34 and 0.50 of the width around the middle of the mouth, so the
            // outer wave just reaches the square's right edge. The angles open it 45 degrees above
            // and below the horizontal.
            const qreal s = r.width() * (0.18 + 0.16 * i);
            p.drawArc(QRectF(r.left() + r.width() * 0.5 - s, r.center().y() - s, 2 * s, 2 * s),
                      -45 * 16, 90 * 16);
        }
    } else {
        p.setPen(QPen(QColor(200, 0, 0), pen, Qt::SolidLine, Qt::RoundCap));
        // The cross spans 0.36 of the square each way, to the right of the mouth, where the waves
        // would be.
        const qreal x0 = r.left() + r.width() * 0.64, x1 = r.right();
        const qreal y0 = r.top() + r.height() * 0.32, y1 = r.bottom() - r.height() * 0.32;
        p.drawLine(QPointF(x0, y0), QPointF(x1, y1));
        p.drawLine(QPointF(x0, y1), QPointF(x1, y0));
    }
    p.restore();
}

void Logo(QPainter& p, const QRectF& r) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // The name written upwards along the strip, with a weather vane arrow above it.
    const qreal w = r.width();
    QRectF vane(r.left(), r.top(), w, w);
    p.setPen(QPen(QColor(30, 30, 100), std::max(1.0, w / 18)));
    p.drawLine(QPointF(vane.center().x(), vane.top() + w * 0.15),
               QPointF(vane.center().x(), vane.bottom()));
    QPolygonF arrow;
    arrow << QPointF(vane.left() + w * 0.12, vane.top() + w * 0.3)
          << QPointF(vane.right() - w * 0.12, vane.top() + w * 0.3)
          << QPointF(vane.right() - w * 0.3, vane.top() + w * 0.15)
          << QPointF(vane.right() - w * 0.3, vane.top() + w * 0.45);
    p.setBrush(QColor(200, 40, 40));
    p.drawPolygon(arrow);
    // A second save confines the shift and rotation to the name; each save needs its own restore
    // at the end.
    p.save();
    const QRectF text(r.left(), vane.bottom() + w * 0.1, w, r.bottom() - vane.bottom() - w * 0.1);
    p.translate(text.center());
    // After this quarter turn the painter's x axis runs up the strip. The text rectangle is
    // therefore centred on 0 with its sides swapped: the strip's length along x and its width
    // along y.
    p.rotate(-90);
    // As large as the strip allows, the whole name always shown.
    qreal size = w * 0.6;
    QFont f = Sized("DejaVu Sans", size, true);
    f.setLetterSpacing(QFont::PercentageSpacing, 112);
    // Letter spacing is set before the loop, so it is part of the measured length. The unrounded
    // size is kept apart from the font's whole pixels; otherwise 5 * 0.92 = 4.6 would round back
    // to 5 each time and the loop would never end. The limit of 4 stops it for a very short strip.
    while (size > 4 && QFontMetricsF(f).horizontalAdvance("TONEVANE") > text.height() * 0.96) {
        size *= 0.92;
        f.setPixelSize(std::max(1, int(std::lround(size))));
    }
    p.setFont(f);
    p.setPen(QColor(30, 30, 100));
    p.drawText(QRectF(-text.height() / 2, -w / 2, text.height(), w), Qt::AlignCenter, "TONEVANE");
    p.restore();
    p.restore();
}

QImage AboutPicture(int width, int height, const QString& version, qreal dpr) {
    // The image has dpr times as many pixels, and the ratio set next lets the drawing go on in
    // logical units. 400 by 200 at 1.5 makes 600 by 300 pixels, while the coordinates below still
    // run to 400 and 200.
    QImage img(int(width * dpr), int(height * dpr), QImage::Format_ARGB32_Premultiplied);
    img.setDevicePixelRatio(dpr);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const QRectF r(0, 0, width, height);
    QLinearGradient back(r.topLeft(), r.bottomLeft());
    back.setColorAt(0, QColor(150, 150, 255));
    back.setColorAt(1, QColor(110, 110, 230));
    p.fillRect(r, back);
    p.setPen(QPen(QColor(40, 40, 120), 3));
    // A pen 3 wide reaches 1.5 to each side of its line, so this inset keeps the whole border
    // inside the picture.
    p.drawRect(r.adjusted(1.5, 1.5, -1.5, -1.5));
    SmallGuitar(p, QRectF(width * 0.06, height * 0.1, width * 0.26, height * 0.8));
    p.setPen(QColor(255, 255, 255));
    QFont name = Sized("DejaVu Sans", height * 0.2, true);
    // Shrinks a pixel at a time until the name takes at most 0.6 of the width, just under the 0.62
    // of its box, and stops at 6 pixels even if it is still too long.
    while (name.pixelSize() > 6 && QFontMetricsF(name).horizontalAdvance("TONEVANE") > width * 0.6)
        name.setPixelSize(name.pixelSize() - 1);
    p.setFont(name);
    p.drawText(QRectF(width * 0.34, height * 0.12, width * 0.62, height * 0.3),
               Qt::AlignLeft | Qt::AlignVCenter, "TONEVANE");
    p.setPen(QColor(20, 20, 70));
    p.setFont(Sized("DejaVu Sans", height * 0.07, true));
    p.drawText(QRectF(width * 0.34, height * 0.5, width * 0.62, height * 0.14), Qt::AlignLeft,
               version);
    return img;
}

}  // namespace tonevane::artwork

namespace tonevane::artwork {

void AppIcon(QPainter& p, const QRectF& area) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // The hicolor theme's icons leave a small margin so they line up with their neighbours.
    const QRectF r = Square(area, 0.9);
    const qreal s = r.width();
    QLinearGradient back(r.topLeft(), r.bottomLeft());
    back.setColorAt(0, QColor(150, 150, 255));
    back.setColorAt(1, QColor(110, 110, 230));
    p.setBrush(back);
    p.setPen(QPen(QColor(40, 40, 120), std::max(1.0, s / 32)));
    p.drawRoundedRect(r, s * 0.18, s * 0.18);
    // The vane's red arrow in the top corner, pointing the way the guitar's neck leans.
    QPolygonF arrow;
    // The tip comes first, and the third point, level with it, cuts a notch into the tail.
    arrow << QPointF(r.left() + s * 0.40, r.top() + s * 0.21)
          << QPointF(r.left() + s * 0.10, r.top() + s * 0.08)
          << QPointF(r.left() + s * 0.18, r.top() + s * 0.21)
          << QPointF(r.left() + s * 0.10, r.top() + s * 0.34);
    p.setBrush(QColor(200, 40, 40));
    p.setPen(QPen(QColor(110, 20, 20), std::max(0.5, s / 64)));
    p.drawPolygon(arrow);
    // The guitar leans right, neck up, as big as the tile allows.
    p.translate(r.center() + QPointF(s * 0.04, s * 0.02));
    p.rotate(32);
    SmallGuitar(p, QRectF(-s * 0.34, -s * 0.5, s * 0.68, s * 1.0));
    p.restore();
}

}  // namespace tonevane::artwork
