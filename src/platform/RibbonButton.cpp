/*
 * Draws a push button from its state and keeps groups of such buttons to one pressed at a time.
 * Qt's checked flag holds the down state. A user's click, SetValue and Press all end in the
 * clicked signal, which PushGroup listens to; SetValueQuietly changes the state without it. The
 * group corrects its buttons only through the quiet call, so its own changes never come back to it
 * as clicks.
 */
#include "platform/RibbonButton.h"

#include <QPainter>
#include <QPainterPath>

#include "platform/Panel3D.h"

namespace tonevane {

RibbonButton::RibbonButton(QWidget* parent) : QAbstractButton(parent) {
    setFocusPolicy(Qt::StrongFocus);
    // Makes Qt repaint when the pointer enters or leaves, which the lighter hover face in
    // paintEvent relies on.
    setAttribute(Qt::WA_Hover);
}

void RibbonButton::SetTwoState(bool on) { setCheckable(on); }

void RibbonButton::SetValue(bool down) {
    if (isChecked() == down) return;
    SetValueQuietly(down);
    // As a user's click would; also while the window is disabled (click() would do nothing).
    emit clicked(down);
}

// Unlike SetValue this has no early return, so in a group Pressed is emitted again for a button
// that is already down.
void RibbonButton::Press() {
    SetValueQuietly(true);
    emit clicked(true);
}

void RibbonButton::SetValueQuietly(bool down) {
    // Qt ignores setChecked on a button that is not checkable. The button stays checkable
    // afterwards.
    if (!isCheckable()) setCheckable(true);
    // Holds back Qt's toggled signal too. The earlier blocking state is put back, so a caller that
    // had already blocked signals keeps them blocked.
    const bool blocked = blockSignals(true);
    setChecked(down);
    blockSignals(blocked);
    update();
}

void RibbonButton::SetFaceColour(const QColor& c) {
    m_face = c;
    update();
}

void RibbonButton::SetCaptionColour(const QColor& c) {
    m_captionColour = c;
    update();
}

void RibbonButton::SetPicturePainter(std::function<void(QPainter&, const QRectF&, bool)> paint) {
    m_picture = std::move(paint);
    update();
}

void RibbonButton::SetCaptionStyle(int style) {
    m_captionStyle = style;
    update();
}

void RibbonButton::SetBold(bool bold) {
    QFont f = font();
    f.setBold(bold);
    setFont(f);
}

QSize RibbonButton::sizeHint() const { return {80, 26}; }

void RibbonButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, true);
    // Covers both a button held under the mouse and a two-state button that stays down.
    const bool down = isDown() || isChecked();
    const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QColor face = m_face.isValid() ? m_face : kPanelFace;
    if (!isEnabled()) face = face.lighter(108);
    if (underMouse() && isEnabled() && !down) face = face.lighter(106);

    // Face with a soft vertical shade; pressed buttons look sunk.
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, down ? face.darker(118) : face.lighter(112));
    g.setColorAt(1, down ? face.darker(104) : face.darker(108));
    QPainterPath path;
    path.addRoundedRect(r, 3, 3);
    p.fillPath(path, g);
    p.setPen(QPen(QColor(70, 70, 70), 1));
    p.drawPath(path);
    // Bevel lines inside the border.
    const QRectF in = r.adjusted(1.5, 1.5, -1.5, -1.5);
    QPen light(down ? QColor(0, 0, 0, 70) : QColor(255, 255, 255, 200), 1);
    QPen dark(down ? QColor(255, 255, 255, 120) : QColor(0, 0, 0, 60), 1);
    p.setPen(light);
    p.drawLine(in.topLeft(), in.topRight());
    p.drawLine(in.topLeft(), in.bottomLeft());
    p.setPen(dark);
    p.drawLine(in.bottomLeft(), in.bottomRight());
    p.drawLine(in.topRight(), in.bottomRight());
    if (hasFocus()) {
        p.setPen(QPen(QColor(40, 60, 160, 160), 1, Qt::DotLine));
        p.drawRoundedRect(r.adjusted(3, 3, -3, -3), 2, 2);
    }

    // Picture and caption move one pixel right and down with the pressed face.
    const QPointF shift = down ? QPointF(1, 1) : QPointF(0, 0);
    if (m_picture) {
        // The picture function may change pen, brush or transform; restoring the painter keeps the
        // veil below in place.
        p.save();
        p.translate(shift);
        m_picture(p, r.adjusted(2, 2, -2, -2), down);
        p.restore();
        // A disabled picture is greyed by a half-transparent veil in the button's rounded shape.
        if (!isEnabled()) p.fillPath(path, QColor(230, 230, 230, 130));
        return;
    }
    QString caption = text();
    QRectF tr = r.translated(shift);
    const int flags = Qt::AlignCenter | Qt::TextShowMnemonic | Qt::TextWordWrap;
    if (!isEnabled() || m_captionStyle == 3) {
        // The inset look is a white copy one pixel right and down with the grey text over it, so
        // white must be drawn first.
        p.setPen(QColor(255, 255, 255));
        p.drawText(tr.translated(1, 1), flags, caption);
        p.setPen(QColor(128, 128, 128));
        p.drawText(tr, flags, caption);
        return;
    }
    p.setPen(m_captionColour.isValid() ? m_captionColour : QColor(0, 0, 0));
    p.drawText(tr, flags, caption);
}

// The position in the list is the number Pressed later reports, so the order of the Add calls
// matters. The group keeps plain pointers and does not own the buttons.
void PushGroup::Add(RibbonButton* button) {
    const int index = static_cast<int>(m_buttons.size());
    m_buttons.push_back(button);
    button->SetTwoState(true);
    connect(button, &QAbstractButton::clicked, this, [this, index] { OnClicked(index); });
}

void PushGroup::ReleaseAll() {
    for (auto* b : m_buttons) b->SetValueQuietly(false);
}

// Runs after the button has changed, so Value() is already the new state. With button 1 down, a
// click on 2 releases 0 and 1 and emits Pressed(2). SetValue(false) on the button that is down
// also arrives here, and it goes down again unless all may be up.
void PushGroup::OnClicked(int index) {
    RibbonButton* b = m_buttons[index];
    if (!b->Value()) {
        // A click on the button that was down: up only when the group allows all up.
        if (!m_allowAllUp) b->SetValueQuietly(true);
        return;
    }
    for (int i = 0; i < Count(); ++i)
        if (i != index) m_buttons[i]->SetValueQuietly(false);
    emit Pressed(index);
}

}  // namespace tonevane
