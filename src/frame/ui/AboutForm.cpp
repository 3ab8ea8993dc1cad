/*
 * Shows a scaled picture in a small frameless window and asks its owner to hide it on a click or
 * on losing activation. The window never hides itself: it calls the stored hide request, if one
 * has been set.
 */
#include "frame/ui/AboutForm.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <cmath>

#include "base/ScreenScale.h"
#include "platform/Artwork.h"

namespace tonevane {

AboutForm::AboutForm(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setWindowTitle("About Tonevane");
    setAttribute(Qt::WA_ShowWithoutActivating);
    const double s = CurrentScreenScale().X();
    // At a scale of 1.25 the box becomes 500 by 263 pixels, as 262.5 rounds up.
    m_size = QSize(int(std::lround(400 * s)), int(std::lround(210 * s)));
    // Load: the window takes the picture's size and is centred on the screen.
    setFixedSize(m_size);
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect g = screen->geometry();
        move(g.center() - QPoint(m_size.width() / 2, m_size.height() / 2));
    }
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(128, 128, 255));
    setPalette(pal);
}

void AboutForm::paintEvent(QPaintEvent*) {
    // Drawn once; again only when the size or the screen's pixel ratio changes.
    if (m_picture.isNull() || m_picture.devicePixelRatio() != devicePixelRatioF() ||
        m_picture.deviceIndependentSize().toSize() != size())
        m_picture = artwork::AboutPicture(width(), height(), TONEVANE_VERSION, devicePixelRatioF());
    QPainter p(this);
    p.drawImage(QPointF(0, 0), m_picture);
}

void AboutForm::mousePressEvent(QMouseEvent*) {
    if (m_hide) m_hide();
}

void AboutForm::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() != QEvent::ActivationChange) return;
    // Only a box that has been active can lose activation. A splash shown without activating
    // therefore stays up through activation changes until it has once become active.
    if (isActiveWindow()) {
        m_wasActive = true;
    } else if (m_wasActive) {
        m_wasActive = false;
        if (m_hide) m_hide();
    }
}

}  // namespace tonevane
