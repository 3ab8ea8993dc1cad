/*
 * Paints the panels, the colour dot and the two-arrow button by hand with QPainter, and turns
 * mouse events on them into signals. Setters store a value and call update(), so drawing happens
 * later, in paintEvent, from the stored fields. DrawBevel gives both Panel3D and SpinButton their
 * edges; swapping its two colours makes a face look raised or sunk. SpinButton keeps the pressed
 * half in m_pressed between press and release, and paintEvent reads it to sink that half.
 */
#include "platform/Panel3D.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

namespace tonevane {

QFont ArialFont(double points, bool bold) {
    QFont f("Arial");
    f.setStyleHint(QFont::SansSerif);
    f.setPointSizeF(std::max(points, 4.0));
    f.setBold(bold);
    return f;
}

// The grey lines come last, so they take the top right and bottom left corner pixels that the
// white lines also touch. QRect's right and bottom are its last pixels, so the edge stays inside
// r.
void PaintRaisedFace(QPainter& p, const QRect& r) {
    p.fillRect(r, kPanelFace);
    p.setPen(QColor(255, 255, 255));
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(QColor(128, 128, 128));
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
}

namespace {

// Draws one ring for each pixel of width, each one pixel further in. The extra half puts the lines
// on pixel centres: in a face 100 wide from 0, the first ring runs from 0.5 to 99.5 and the second
// from 1.5 to 98.5.
void DrawBevel(QPainter& p, const QRectF& r, bool raised, int width) {
    for (int i = 0; i < width; ++i) {
        const QRectF b = r.adjusted(i + 0.5, i + 0.5, -i - 0.5, -i - 0.5);
        p.setPen(raised ? QColor(255, 255, 255) : QColor(128, 128, 128));
        p.drawLine(b.topLeft(), b.topRight());
        p.drawLine(b.topLeft(), b.bottomLeft());
        p.setPen(raised ? QColor(128, 128, 128) : QColor(255, 255, 255));
        p.drawLine(b.bottomLeft(), b.bottomRight());
        p.drawLine(b.topRight(), b.bottomRight());
    }
}
}  // namespace

Panel3D::Panel3D(QWidget* parent) : QWidget(parent) {}

void Panel3D::SetCaption(const QString& caption) {
    m_caption = caption;
    update();
}
void Panel3D::SetOuterBevel(Bevel b) {
    m_outer = b;
    update();
}
void Panel3D::SetBevelWidth(int px) {
    m_bevel = px;
    update();
}
void Panel3D::SetBackColour(const QColor& c) {
    m_back = c;
    update();
}
void Panel3D::SetCaptionColour(const QColor& c) {
    m_captionColour = c;
    update();
}
void Panel3D::SetAlignment(Qt::Alignment a) {
    m_align = a;
    update();
}
void Panel3D::SetFrameStyle(bool frame) {
    m_frame = frame;
    update();
}
// Any negative value becomes -1, no bar, and anything above 100 becomes 100. 0 still counts as a
// bar: paintEvent draws the empty white trough.
void Panel3D::SetFloodPercent(int percent) {
    m_flood = percent < 0 ? -1 : std::min(percent, 100);
    update();
}
void Panel3D::SetFloodColour(const QColor& c) {
    m_floodColour = c;
    update();
}

// The frame style is drawn on its own and returns early, so bevel, flood bar and alignment have no
// effect on it. Otherwise the order is face, flood bar, bevel, then caption, so that the caption
// stays readable over the bar.
void Panel3D::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRectF r = rect();
    const QColor back = m_back.isValid() ? m_back : kPanelFace;
    if (m_frame) {
        // A grouping frame: etched line with the caption set into its top edge.
        p.fillRect(r, back);
        const QFontMetrics fm(font());
        // The frame's top line runs through the middle of the caption: with a font 16 pixels high
        // it lies at 8.
        const qreal top = fm.height() / 2.0;
        QRectF box = r.adjusted(1, top, -1, -1);
        p.setPen(QColor(128, 128, 128));
        p.drawRect(box.adjusted(0, 0, -1, -1));
        p.setPen(QColor(255, 255, 255));
        // The white rectangle is the grey one moved one pixel right and down; the pair reads as an
        // etched groove.
        p.drawRect(box.adjusted(1, 1, 0, 0));
        if (!m_caption.isEmpty()) {
            const int w = fm.horizontalAdvance(m_caption) + 8;
            QRectF cap(8, 0, w, fm.height());
            // Filling behind the caption wipes out the groove there, so this must come after the
            // rectangles and before the text. The 8 extra pixels leave about 4 on each side.
            p.fillRect(cap, back);
            p.setPen(m_captionColour.isValid() ? m_captionColour : QColor(0, 0, 0));
            p.drawText(cap, Qt::AlignCenter | Qt::TextShowMnemonic, m_caption);
        }
        return;
    }
    p.fillRect(r, back);
    // Without a bevel the flood bar and caption may use the space the bevel would take.
    const int inner = m_outer == Bevel::None ? 0 : m_bevel;
    if (m_flood >= 0) {
        const QRectF in = r.adjusted(inner, inner, -inner, -inner);
        p.fillRect(in, QColor(255, 255, 255));
        QRectF bar = in;
        // The bar is measured inside the bevel: 25 percent of an inner width of 200 fills 50
        // pixels from the left.
        bar.setWidth(in.width() * m_flood / 100.0);
        QLinearGradient g(bar.topLeft(), bar.bottomLeft());
        g.setColorAt(0, m_floodColour.lighter(140));
        g.setColorAt(1, m_floodColour);
        p.fillRect(bar, g);
    }
    if (m_outer != Bevel::None) DrawBevel(p, r, m_outer == Bevel::Raised, m_bevel);
    if (!m_caption.isEmpty()) {
        p.setPen(m_captionColour.isValid() ? m_captionColour : QColor(0, 0, 0));
        const QRectF tr = r.adjusted(inner + 3, inner + 1, -inner - 3, -inner - 1);
        p.drawText(tr, static_cast<int>(m_align) | Qt::TextWordWrap | Qt::TextShowMnemonic,
                   m_caption);
    }
}

// The click counts on release, and only inside the panel, so sliding off before letting go cancels
// it.
void Panel3D::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit Clicked();
}

ColourDot::ColourDot(QWidget* parent) : QWidget(parent) {
    // Mouse events pass through the dot to whatever lies beneath it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ColourDot::SetColour(const QColor& c) {
    m_colour = c;
    update();
}

void ColourDot::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The 2 pixels leave room for the outline. A 20 by 14 widget gets a dot 12 across, placed at
    // 4, 1.
    const qreal d = std::min(width(), height()) - 2;
    QRectF r((width() - d) / 2, (height() - d) / 2, d, d);
    // The light centre sits up and left of the middle, which makes the dot look like a ball.
    QRadialGradient g(r.center() - QPointF(d / 5, d / 5), d * 0.7);
    g.setColorAt(0, m_colour.lighter(150));
    g.setColorAt(1, m_colour);
    p.setBrush(g);
    p.setPen(QPen(m_colour.darker(170), 1));
    p.drawEllipse(r);
}

SpinButton::SpinButton(QWidget* parent) : QWidget(parent) {}

void SpinButton::SetHorizontal(bool horizontal) {
    m_horizontal = horizontal;
    update();
}

void SpinButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = rect();
    QRectF a, b;  // a = up (or right), b = down (or left)
    if (m_horizontal) {
        b = QRectF(r.left(), r.top(), r.width() / 2, r.height());
        a = QRectF(r.left() + r.width() / 2, r.top(), r.width() / 2, r.height());
    } else {
        a = QRectF(r.left(), r.top(), r.width(), r.height() / 2);
        b = QRectF(r.left(), r.top() + r.height() / 2, r.width(), r.height() / 2);
    }
    // Draws one half with its arrow; dir 1 points up or right, -1 down or left. Stacked with dir
    // 1, the base lies s below the centre and the tip s above it, as y grows downwards.
    auto half = [&](const QRectF& h, bool pressed, int dir) {
        p.fillRect(h, pressed ? kPanelFace.darker(115) : kPanelFace);
        DrawBevel(p, h, !pressed, 1);
        const QPointF c = h.center();
        const qreal s = std::min(h.width(), h.height()) * 0.28;
        QPolygonF tri;
        if (m_horizontal)
            tri << c + QPointF(-s * dir, -s) << c + QPointF(-s * dir, s) << c + QPointF(s * dir, 0);
        else
            tri << c + QPointF(-s, s * dir) << c + QPointF(s, s * dir) << c + QPointF(0, -s * dir);
        p.setPen(Qt::NoPen);
        p.setBrush(isEnabled() ? QColor(0, 0, 0) : QColor(140, 140, 140));
        p.drawPolygon(tri);
    };
    half(a, m_pressed == 1, 1);
    half(b, m_pressed == -1, -1);
}

// The signal goes out on the press, once, with no repeat while the button is held. The halves must
// split as in paintEvent: right or top is up. Qt's default double-click handler calls this too, so
// quick clicks each count.
void SpinButton::mousePressEvent(QMouseEvent* event) {
    const QPointF pos = event->position();
    const bool up = m_horizontal ? pos.x() >= width() / 2.0 : pos.y() < height() / 2.0;
    m_pressed = up ? 1 : -1;
    update();
    if (up)
        emit SpinUp();
    else
        emit SpinDown();
}

void SpinButton::mouseReleaseEvent(QMouseEvent*) {
    m_pressed = 0;
    update();
}

}  // namespace tonevane
