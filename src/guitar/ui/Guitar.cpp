/*
 * Draws the fretboard's moving parts (capo bar, markers, string letters and pegs) over the surface
 * picture and turns mouse input into calls on the FretboardModel. The model holds the positions in
 * twips and decides what a click means; the widget hit-tests through it and converts to pixels
 * only for painting and for the centre queries. It is also the model's listener, so calls run both
 * ways: a click goes to the model, which can call back here for repaints, tips, string buttons or
 * the peg timer. The dispatcher, main window and output surface may be null, and calls that need
 * them then do nothing or return a neutral value.
 */
#include "guitar/ui/Guitar.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPushButton>
#include <QRadialGradient>

#include "base/ScreenScale.h"
#include "base/Twips.h"
#include "frame/MainWindowPort.h"
#include "frame/TaskDispatcher.h"
#include "platform/Surface.h"

namespace tonevane {
namespace {

// A string letter is designed 195 x 195 twips with 8.25-point bold text.
constexpr double kLetterDesignTwips = 195;
constexpr double kLetterFontPoints = 8.25;

// Painting and the centre queries share this conversion, so both agree on where a part lies.
QRectF PixelRect(int32_t left, int32_t top, int32_t width, int32_t height) {
    return QRectF(TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width),
                  TwipsToPixels(height));
}

// A plectrum with its point at the hot spot, drawn once.
QCursor MakeFretPointer() {
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath pick;
    pick.moveTo(2, 2);
    pick.cubicTo(10, 1, 26, 6, 27, 16);
    pick.cubicTo(28, 24, 22, 28, 16, 27);
    pick.cubicTo(6, 26, 1, 10, 2, 2);
    QLinearGradient shell(QPointF(2, 2), QPointF(27, 27));
    shell.setColorAt(0, QColor(250, 190, 90));
    shell.setColorAt(1, QColor(170, 70, 20));
    p.fillPath(pick, shell);
    p.setPen(QPen(QColor(40, 15, 5), 1.2));
    p.drawPath(pick);
    p.setPen(QPen(QColor(255, 240, 200, 170), 1.5));
    p.drawLine(QPointF(8, 8), QPointF(17, 11));
    p.end();
    // The hot spot repeats the path's starting point (2, 2); if the tip of the drawing moves, this
    // has to move with it, or clicks land beside the point.
    return QCursor(pixmap, 2, 2);
}

}  // namespace

// The widget registers itself with the model, which is held by reference and must outlive it,
// because the destructor uses it again.
Guitar::Guitar(FretboardModel& model, QWidget* parent)
    : SurfaceWidget(parent), m_model(model), m_fretPointer(MakeFretPointer()) {
    m_model.SetListener(this);
    setMouseTracking(true);
    // Qt does not clear the background before painting with this attribute, so the surface has to
    // cover the whole widget.
    setAttribute(Qt::WA_OpaquePaintEvent);
    surface().SetBackColor(QColor(128, 128, 255));
    surface().Cls();
    // A single shot of 1 ms lets PegTurned go out from the event loop, after the mouse handling
    // that started the timer has returned.
    m_timer1.setSingleShot(true);
    m_timer1.setInterval(1);
    connect(&m_timer1, &QTimer::timeout, this, [this] { emit PegTurned(); });
    m_demoButton = new QPushButton(this);
    m_demoButton->setGeometry(0, 0, 24, 24);
    m_demoButton->hide();
    m_demoButton->installEventFilter(this);
    connect(this, &SurfaceWidget::MouseMove, this, &Guitar::OnMouseMove);
    connect(this, &SurfaceWidget::MouseDown, this, &Guitar::OnMouseDown);
}

// Without this the model would keep calling a destroyed listener.
Guitar::~Guitar() { m_model.SetListener(nullptr); }

int32_t Guitar::LetterWidthTwips() { return CurrentScreenScale().ScaleWidth(kLetterDesignTwips); }

int32_t Guitar::LetterHeightTwips() { return CurrentScreenScale().ScaleHeight(kLetterDesignTwips); }

// The flag decides both whether OnMouseDown turns a peg and which colours DrawPeg uses, hence the
// repaint.
void Guitar::SetPegsEnabled(bool on) {
    m_pegsEnabled = on;
    update();
}

// The result is in this widget's pixels, although the model stores the marker in twips.
QPointF Guitar::MarkerCentre(int fret, int string) const {
    const MarkerLook& m = m_model.Marker(FretboardModel::ShapeFromFretString(fret, string));
    return PixelRect(m.left, m.top, m.size, m.size).center();
}

QPointF Guitar::LetterCentre(int string) const {
    const PlacedControl& l = m_model.Letter(string);
    return PixelRect(l.left, l.top, l.width, l.height).center();
}

// LetterBox measures with this font and PaintOverlay draws with it; they must stay the same or the
// captions no longer fit their boxes.
QFont Guitar::LetterFont() {
    QFont font(QStringLiteral("Arial"));
    font.setBold(true);
    font.setPointSizeF(kLetterFontPoints * CurrentScreenScale().FontFactor());
    return font;
}

// Only the painted box grows; the model's letter keeps its size. For a box from 100 to 113 and a
// caption 18 pixels wide, 22 are needed: orientation -1 gives 100 to 122, otherwise 91 to 113.
QRectF Guitar::LetterBox(int string) const {
    const PlacedControl& l = m_model.Letter(string);
    QRectF r = PixelRect(l.left, l.top, l.width, l.height);
    // Two-letter names (Ab, C#) are wider than the designed box: the box grows towards the head,
    // away from the nut's markers, so the white text never stands on bare wood.
    const QString caption = QString::fromStdString(m_model.LetterCaption(string));
    const double needed = QFontMetricsF(LetterFont()).horizontalAdvance(caption) + 4;
    if (needed > r.width()) {
        if (m_model.Orientation() == -1)
            r.setRight(r.left() + needed);
        else
            r.setLeft(r.right() - needed);
    }
    return r;
}

// Gives the middle of one half of the peg, matching the split in OnMouseDown: for a peg 40 high
// starting at 100, the halves are centred at 110 and 130 and meet at 120.
QPointF Guitar::PegCentre(int string, bool upperHalf) const {
    const PlacedControl& p = m_model.Peg(string);
    const QRectF r = PixelRect(p.left, p.top, p.width, p.height);
    return QPointF(r.center().x(),
                   upperHalf ? r.top() + r.height() / 4 : r.bottom() - r.height() / 4);
}

// ---- events ----

void Guitar::OnMouseMove(int, int, double x, double y) {
    const int32_t tx = static_cast<int32_t>(x), ty = static_cast<int32_t>(y);
    if (const int letter = m_model.LetterAt(tx, ty)) {
        setCursor(m_fretPointer);
        m_model.LetterHover(letter);
        return;
    }
    if (m_model.PegAt(tx, ty)) {
        unsetCursor();
        return;
    }
    m_model.PointerMove(tx, ty);
}

void Guitar::OnMouseDown(int button, int, double x, double y) {
    const int32_t tx = static_cast<int32_t>(x), ty = static_cast<int32_t>(y);
    const bool left = button == kLeftButton;
    if (const int letter = m_model.LetterAt(tx, ty)) {
        m_model.LetterClick(letter, left);
        return;
    }
    if (const int peg = m_model.PegAt(tx, ty)) {
        // A click on a disabled peg, or one with another button, ends here; it must not fall
        // through to the fretboard under the peg.
        if (!m_pegsEnabled || !left) return;
        const PlacedControl& p = m_model.Peg(peg);
        // The upper half turns up and the lower half down. For a peg at top 600 with height 300, a
        // click at 749 turns it up and one at 750 turns it down.
        if (ty < p.top + p.height / 2) {
            m_model.PegSpinUp(peg);
        } else {
            m_model.PegSpinDown(peg);
        }
        update();
        return;
    }
    // The click acts on what the hit test under the pointer found.
    m_model.PointerMove(tx, ty);
    m_model.MouseDown(left);
}

// The press is only observed: it goes on to the base class, so the button still reacts as usual.
// The signal carries the height within the button in twips, not pixels.
bool Guitar::eventFilter(QObject* watched, QEvent* event) {
    // The tour calibrates itself from where within the button the pointer went down.
    if (watched == m_demoButton && event->type() == QEvent::MouseButtonPress) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        emit DemoButtonPressed(static_cast<int>(PixelsToTwips(mouse->position().y())));
    }
    return SurfaceWidget::eventFilter(watched, event);
}

void Guitar::leaveEvent(QEvent* event) {
    SurfaceWidget::leaveEvent(event);
    unsetCursor();
}

// ---- FretboardListener ----

int Guitar::CurrentTask() { return m_dispatcher ? m_dispatcher->CurrentTaskNumber : 0; }

void Guitar::CallTaskHelp() {
    if (m_dispatcher) m_dispatcher->HelpCurrentTask();
}

void Guitar::ShowTip(const std::string& text) {
    if (m_window) m_window->ShowTip(text);
}

void Guitar::SetCustomPointer(bool custom) {
    if (custom) {
        setCursor(m_fretPointer);
    } else {
        unsetCursor();
    }
}

void Guitar::SetStringButton(int string, uint32_t colour, bool enabled) {
    if (m_window) m_window->SetStringButton(string, colour, enabled);
}

// Only schedules a paint, and Qt merges several such requests into one. Repaint below draws before
// it returns, for when the model needs the new state on screen at once.
void Guitar::Changed() { update(); }

void Guitar::Repaint() {
    if (isVisible()) repaint();
}

// Other handlers, mouse and timer ones included, can run inside this call, so the model's state
// may have changed when it returns.
void Guitar::LetPendingEventsRun() { QCoreApplication::processEvents(); }

// Starting a running timer begins its interval again, so several requests before it fires end in
// one PegTurned.
void Guitar::StartPegTimer() { m_timer1.start(); }

bool Guitar::OutputCopyActive() { return m_output != nullptr; }

// The positions are twips and the pen width is in pixels, so half the pen is converted before it
// is taken off: a 2 pixel pen at 15 twips per pixel turns a radius of 100 into 85.
void Guitar::DrawOutputNote(uint32_t foreColour, uint32_t fillColour, double centreX,
                            double centreY, double radius) {
    if (!m_output) return;
    m_output->SetForeColor(ToQColor(foreColour));
    m_output->SetFillColor(ToQColor(fillColour));
    m_output->SetFillStyle(FillStyle::Solid);
    // The circle's pen lies inside the marker's outline.
    m_output->Circle(centreX, centreY,
                     radius - m_output->DrawWidth() * m_output->TwipsPerPixel() / 2);
}

// ---- drawing ----

void Guitar::PaintOverlay(QPainter& painter) {
    painter.setRenderHint(QPainter::Antialiasing);
    const FretboardModel& model = m_model;

    if (model.CapoBarVisible()) {
        const PlacedControl& c = model.CapoBar();
        // The inset is half of the 3 pixel pen, which keeps the outline inside the bar's
        // rectangle.
        const QRectF r = PixelRect(c.left, c.top, c.width, c.height).adjusted(1.5, 1.5, -1.5, -1.5);
        painter.setPen(QPen(Qt::black, 3));
        painter.setBrush(Qt::white);
        const double radius = std::min(r.width(), r.height()) / 3;
        painter.drawRoundedRect(r, radius, radius);
    }

    for (int m = 0; m < 90; ++m) {
        const MarkerLook& look = model.Marker(m);
        // A visible marker can still have size 0; it is skipped because the inset below would turn
        // its rectangle inside out.
        if (!look.visible || look.size <= 0) continue;
        const double w = look.borderWidth;
        // The border lies inside the marker's square, as an inside-solid outline does.
        const QRectF r = PixelRect(look.left, look.top, look.size, look.size)
                             .adjusted(w / 2, w / 2, -w / 2, -w / 2);
        if (look.solid) {
            // The highlight sits a fifth of the width up and to the left of the centre. A marker
            // 40 pixels wide gets it 8 pixels off centre, fading to the plain fill colour over 25.
            QRadialGradient shine(r.center() - QPointF(r.width() / 5, r.height() / 5),
                                  r.width() / 1.6);
            const QColor fill = ToQColor(look.fillColour);
            shine.setColorAt(0, fill.lighter(150));
            shine.setColorAt(1, fill);
            painter.setBrush(shine);
        } else {
            painter.setBrush(Qt::NoBrush);
        }
        // A faint dark halo keeps light rings readable on light wood.
        painter.setPen(QPen(QColor(0, 0, 0, 90), w + 1.5));
        painter.drawEllipse(r);
        // The ring goes over the wider halo: with a 2 pixel border the halo pen is 3.5 wide, so
        // 0.75 pixel of it shows on each side.
        painter.setPen(QPen(ToQColor(look.borderColour), w));
        painter.drawEllipse(r);
    }

    painter.setFont(LetterFont());
    for (int i = 1; i <= 6; ++i) {
        // A letter without a width has no place on the board. The check must come before
        // LetterBox, which would widen even an empty box to fit its caption.
        if (model.Letter(i).width <= 0) continue;
        const QRectF r = LetterBox(i);
        const QString caption = QString::fromStdString(model.LetterCaption(i));
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::black);
        painter.drawRect(r);
        painter.setPen(Qt::white);
        painter.drawText(r, Qt::AlignCenter, caption);
    }

    for (int i = 1; i <= 6; ++i) {
        if (model.Peg(i).width > 0) DrawPeg(painter, model.Peg(i));
    }
}

void Guitar::DrawPeg(QPainter& painter, const PlacedControl& peg) const {
    const QRectF r =
        PixelRect(peg.left, peg.top, peg.width, peg.height).adjusted(0.5, 0.5, -0.5, -0.5);
    const double radius = r.height() / 3;
    // The two middle stops lie close together, at 0.45 and 0.55, so the shade changes quickly at
    // half height, where the dividing line is drawn.
    QLinearGradient metal(r.topLeft(), r.bottomLeft());
    if (m_pegsEnabled) {
        // The tutorial speaks of "the green tuning pegs": a turnable peg is green metal.
        metal.setColorAt(0, QColor(200, 250, 200));
        metal.setColorAt(0.45, QColor(70, 190, 70));
        metal.setColorAt(0.55, QColor(40, 150, 40));
        metal.setColorAt(1, QColor(110, 210, 110));
    } else {
        metal.setColorAt(0, QColor(250, 250, 252));
        metal.setColorAt(0.45, QColor(196, 200, 208));
        metal.setColorAt(0.55, QColor(160, 164, 172));
        metal.setColorAt(1, QColor(215, 218, 224));
    }
    painter.setPen(QPen(QColor(45, 45, 50), 1));
    painter.setBrush(metal);
    painter.drawRoundedRect(r, radius, radius);
    painter.setPen(QPen(QColor(90, 90, 96), 1));
    painter.drawLine(QPointF(r.left() + 2, r.center().y()), QPointF(r.right() - 2, r.center().y()));
    // Up and down arrows, dark while the peg can be turned.
    const QColor arrow = m_pegsEnabled ? QColor(20, 60, 20) : QColor(140, 140, 146);
    // The arrows are limited by both sides of the peg. At 30 by 40 pixels they are 10 wide (30 /
    // 3, less than 40 / 2.2) and 9 high (40 / 4 - 1).
    const double aw = std::min(r.width() / 3, r.height() / 2.2);
    const double ah = r.height() / 4 - 1;
    const QPointF c = r.center();
    painter.setPen(Qt::NoPen);
    painter.setBrush(arrow);
    // Each arrow starts 2 pixels from the centre line, leaving the line free, and points away from
    // it into the half that turns the peg that way.
    const QPointF up[3] = {
        {c.x() - aw / 2, c.y() - 2}, {c.x() + aw / 2, c.y() - 2}, {c.x(), c.y() - 2 - ah}};
    const QPointF down[3] = {
        {c.x() - aw / 2, c.y() + 2}, {c.x() + aw / 2, c.y() + 2}, {c.x(), c.y() + 2 + ah}};
    painter.drawPolygon(up, 3);
    painter.drawPolygon(down, 3);
}

}  // namespace tonevane
