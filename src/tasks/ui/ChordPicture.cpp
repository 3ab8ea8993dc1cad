#include "tasks/ui/ChordPicture.h"

#include <QFocusEvent>
#include <QMouseEvent>
#include <QPainter>

#include "base/ScreenScale.h"

namespace tonevane {

namespace {

// The property under which the form scaling keeps a control's design geometry.
constexpr const char* kDesignGeometry = "tonevaneDesignGeometry";

}  // namespace

void PlaceScaled(QWidget* control, const QRect& scaled) {
    const ScreenScale& scale = CurrentScreenScale();
    control->setGeometry(scaled);
    control->setProperty(
        kDesignGeometry,
        QRect(qRound(scaled.x() / scale.X()), qRound(scaled.y() / scale.Y()),
              qRound(scaled.width() / scale.X()), qRound(scaled.height() / scale.Y())));
}

ChordPicture::ChordPicture(int index, QWidget* parent) : SurfaceWidget(parent), m_index(index) {
    setFocusPolicy(Qt::StrongFocus);
}

void ChordPicture::SetBorder(bool border) {
    if (m_border == border) return;
    m_border = border;
    update();
}

void ChordPicture::SetShown(bool shown) {
    // Hiding the focused picture would hand the focus on to the next picture, which would
    // take it as a choice.
    if (!shown && hasFocus()) clearFocus();
    setVisible(shown);
    setFocusPolicy(shown ? Qt::StrongFocus : Qt::NoFocus);
}

void ChordPicture::PaintOverlay(QPainter& painter) {
    SurfaceWidget::PaintOverlay(painter);
    if (!m_border) return;
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(0.5, 0.5, width() - 1.0, height() - 1.0));
}

void ChordPicture::focusInEvent(QFocusEvent* event) {
    SurfaceWidget::focusInEvent(event);
    // A mouse press reports the choice itself, also when the picture has the focus already.
    if (event->reason() != Qt::MouseFocusReason && m_chosen) m_chosen(m_index);
}

void ChordPicture::mousePressEvent(QMouseEvent* event) {
    const bool hadFocus = hasFocus();
    SurfaceWidget::mousePressEvent(event);
    if (event->button() != Qt::LeftButton) return;
    if (!hadFocus) setFocus(Qt::MouseFocusReason);
    if (m_chosen) m_chosen(m_index);
}

}  // namespace tonevane
