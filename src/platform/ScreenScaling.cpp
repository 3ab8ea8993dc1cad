#include "platform/ScreenScaling.h"

#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QTabBar>
#include <QVariant>
#include <QWidget>

#include <cmath>

#include "base/Twips.h"

namespace tonevane {
namespace {

constexpr const char* kDesignGeometry = "tonevaneDesignGeometry";
constexpr const char* kDesignFontSize = "tonevaneDesignFontSize";

// Children that Qt's own composite widgets make and place themselves (the line edit of a spin
// box, the viewport of a scroll area) are not controls of the form.
bool IsInternal(const QWidget* w) { return w->objectName().startsWith(QLatin1String("qt_")); }

bool PlacesItsOwnChildren(const QWidget* w) {
    return qobject_cast<const QAbstractScrollArea*>(w) || qobject_cast<const QComboBox*>(w) ||
           qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QTabBar*>(w);
}

bool ManagedByLayout(const QWidget* w) {
    const QWidget* parent = w->parentWidget();
    return parent && parent->layout() && parent->layout()->indexOf(const_cast<QWidget*>(w)) >= 0;
}

int Scaled(int value, double factor) { return static_cast<int>(std::lround(value * factor)); }

// Every control of the form, at all levels.
void CollectControls(QWidget* parent, QList<QWidget*>& controls) {
    for (QWidget* child : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child->isWindow()) continue;
        if (!IsInternal(child)) controls << child;
        if (!PlacesItsOwnChildren(child)) CollectControls(child, controls);
    }
}

// Remembers the design geometry and font size the first time, before any font is changed (a
// child inherits its container's font).
void RememberDesign(QWidget* w) {
    if (!w->property(kDesignGeometry).isValid()) w->setProperty(kDesignGeometry, w->geometry());
    if (!w->property(kDesignFontSize).isValid()) {
        w->setProperty(kDesignFontSize, w->font().pointSizeF());
    }
}

void ScaleControl(QWidget* w, const ScreenScale& scale) {
    if (!ManagedByLayout(w)) {
        const QRect g = w->property(kDesignGeometry).toRect();
        w->setGeometry(Scaled(g.x(), scale.X()), Scaled(g.y(), scale.Y()),
                       std::max(1, Scaled(g.width(), scale.X())),
                       std::max(1, Scaled(g.height(), scale.Y())));
    }
    // A font given in pixels has no point size; it is left as it is.
    const double designPoints = w->property(kDesignFontSize).toDouble();
    if (designPoints > 0) {
        QFont f = w->font();
        f.setPointSizeF(designPoints * scale.FontFactor());
        w->setFont(f);
    }
}

}  // namespace

ScreenScale MeasureScreen() {
    ScreenScale scale;
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QSize size = screen->geometry().size();
        scale = ScreenScale(size.width(), size.height(), kTwipsPerPixel, kTwipsPerPixel);
    }
    SetCurrentScreenScale(scale);
    return scale;
}

void ResizeControlsOn(QWidget* form, const ScreenScale& scale) {
    if (!form) return;
    QList<QWidget*> controls;
    CollectControls(form, controls);
    for (QWidget* w : controls) RememberDesign(w);
    for (QWidget* w : controls) ScaleControl(w, scale);
}

void ResizeForm(QWidget* form, const ScreenScale& scale) {
    if (!form) return;
    QVariant design = form->property(kDesignGeometry);
    if (!design.isValid()) {
        design = QRect(form->pos(), form->size());
        form->setProperty(kDesignGeometry, design);
    }
    const QRect g = design.toRect();
    form->resize(std::max(1, Scaled(g.width(), scale.X())),
                 std::max(1, Scaled(g.height(), scale.Y())));
}

}  // namespace tonevane
