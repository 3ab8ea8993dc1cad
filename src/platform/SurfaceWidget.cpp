/*
 * Shows an off-screen Surface in a widget and turns Qt mouse events into signals with integer
 * button and shift codes and a position in the surface's units. Painting, resizing and every call
 * to surface() first bring the surface to the widget's present ratio and size, so drawing code and
 * mouse coordinates work against the same scale. A change in the surface comes back through its
 * handler as an update() of that rectangle; the paint event then copies the image and draws the
 * overlay on top.
 */
#include "platform/SurfaceWidget.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include <cmath>

#include "base/Twips.h"

namespace tonevane {
namespace {

// Buttons other than these three give 0; the press or release signal is still sent with that
// value.
int ButtonOf(Qt::MouseButton b) {
    switch (b) {
        case Qt::LeftButton:
            return kLeftButton;
        case Qt::RightButton:
            return kRightButton;
        case Qt::MiddleButton:
            return kMiddleButton;
        default:
            return 0;
    }
}

// Unlike ButtonOf, this combines all held buttons: left and right together give 1 | 2 = 3.
int ButtonsOf(Qt::MouseButtons b) {
    return ((b & Qt::LeftButton) ? kLeftButton : 0) | ((b & Qt::RightButton) ? kRightButton : 0) |
           ((b & Qt::MiddleButton) ? kMiddleButton : 0);
}

int ShiftOf(Qt::KeyboardModifiers m) {
    return ((m & Qt::ShiftModifier) ? kShiftMask : 0) |
           ((m & Qt::ControlModifier) ? kCtrlMask : 0) | ((m & Qt::AltModifier) ? kAltMask : 0);
}

}  // namespace

SurfaceWidget::SurfaceWidget(QWidget* parent)
    : QWidget(parent), m_surface(std::make_unique<Surface>(1, 1, 1.0)) {
    // Without tracking, Qt sends moves only while a button is held; with it MouseMove also fires
    // with button 0.
    setMouseTracking(true);
    // Qt no longer fills the background before a paint, so the surface image has to cover the
    // whole widget.
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_surface->SetChangedHandler([this](const QRect& r) { update(r); });
}

SurfaceWidget::~SurfaceWidget() = default;

void SurfaceWidget::SetGeometryTwips(double left, double top, double width, double height) {
    // Left and top may be zero or negative, but a width or height that rounds to 0 becomes 1
    // pixel.
    setGeometry(TwipsToPixelsRounded(left), TwipsToPixelsRounded(top),
                std::max(1, TwipsToPixelsRounded(width)),
                std::max(1, TwipsToPixelsRounded(height)));
}

void SurfaceWidget::FollowDevicePixelRatio() {
    const qreal ratio = devicePixelRatioF();
    // This runs on every paint and mouse event, so the surface is touched only when the ratio
    // really differs.
    if (ratio > 0 && ratio != m_surface->DevicePixelRatio()) m_surface->SetDevicePixelRatio(ratio);
}

void SurfaceWidget::FollowSize() {
    const int w = std::max(1, width()), h = std::max(1, height());
    if (w != m_surface->WidthPixels() || h != m_surface->HeightPixels()) m_surface->Resize(w, h);
}

Surface& SurfaceWidget::surface() {
    // A hidden widget gets no resize event, yet may be drawn into (the fretboard is drawn while
    // hidden): it is drawn at the screen's ratio from the start, never enlarged later.
    FollowDevicePixelRatio();
    FollowSize();
    return *m_surface;
}

void SurfaceWidget::PaintOverlay(QPainter& painter) {
    if (m_overlay) m_overlay(painter);
}

void SurfaceWidget::paintEvent(QPaintEvent* event) {
    FollowDevicePixelRatio();
    FollowSize();
    QPainter painter(this);
    painter.setClipRegion(event->region());
    painter.drawImage(QPointF(0, 0), m_surface->Image());
    // The overlay is never stored in the surface, so a change in what it shows needs an update()
    // to become visible.
    PaintOverlay(painter);
}

void SurfaceWidget::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    FollowDevicePixelRatio();
    FollowSize();
}

void SurfaceWidget::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ScreenChangeInternal) {
        FollowDevicePixelRatio();
        update();
    }
}

void SurfaceWidget::mousePressEvent(QMouseEvent* event) {
    m_pressedInside = true;
    QPointF p = surface().FromPixels(event->position());
    emit MouseDown(ButtonOf(event->button()), ShiftOf(event->modifiers()), p.x(), p.y());
}

void SurfaceWidget::mouseReleaseEvent(QMouseEvent* event) {
    QPointF p = surface().FromPixels(event->position());
    emit MouseUp(ButtonOf(event->button()), ShiftOf(event->modifiers()), p.x(), p.y());
    // Qt keeps sending the mouse to the pressed widget, so a release can arrive from outside; the
    // rectangle test then withholds Click.
    if (m_pressedInside && rect().contains(event->position().toPoint())) emit Click();
    m_pressedInside = false;
}

void SurfaceWidget::mouseMoveEvent(QMouseEvent* event) {
    QPointF p = surface().FromPixels(event->position());
    emit MouseMove(ButtonsOf(event->buttons()), ShiftOf(event->modifiers()), p.x(), p.y());
}

void SurfaceWidget::mouseDoubleClickEvent(QMouseEvent* event) {
    // The second press of a quick double click still counts as a press, so fast clicking on
    // different spots loses none of them; DblClick follows it.
    mousePressEvent(event);
    // With the release still to come, a double click gives MouseDown, MouseUp, Click, MouseDown,
    // DblClick, MouseUp, Click.
    emit DblClick();
}

}  // namespace tonevane
