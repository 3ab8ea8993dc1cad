#pragma once
// A picture box: a widget showing a persistent Surface, reporting the mouse in the surface's
// user units. The surface follows the widget's size and the screen's device pixel ratio and
// keeps its drawing.
#include <QWidget>

#include <functional>
#include <memory>

#include "platform/Surface.h"

namespace tonevane {

// Mouse buttons and shift state as the handlers expect them.
constexpr int kLeftButton = 1;
constexpr int kRightButton = 2;
constexpr int kMiddleButton = 4;
constexpr int kShiftMask = 1;
constexpr int kCtrlMask = 2;
constexpr int kAltMask = 4;

class SurfaceWidget : public QWidget {
    Q_OBJECT
  public:
    explicit SurfaceWidget(QWidget* parent = nullptr);
    ~SurfaceWidget() override;

    // The surface at the widget's present size (also before the widget is first shown).
    Surface& surface();
    const Surface& surface() const { return const_cast<SurfaceWidget*>(this)->surface(); }

    // Drawn over the surface on every paint, in logical pixels (markers, capo bar and other
    // shapes whose state the owner keeps).
    void SetOverlay(std::function<void(QPainter&)> paint) { m_overlay = std::move(paint); }

    // Positions and sizes in twips (15 to a logical pixel), relative to the parent.
    void SetGeometryTwips(double left, double top, double width, double height);

  signals:
    void MouseDown(int button, int shift, double x, double y);
    void MouseUp(int button, int shift, double x, double y);
    void MouseMove(int button, int shift, double x, double y);
    void Click();     // after MouseUp, when the press and release were both inside
    void DblClick();  // after the MouseDown of the second press

  protected:
    // Subclasses draw their shapes here; the default calls the overlay function.
    virtual void PaintOverlay(QPainter& painter);

    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

  private:
    void FollowDevicePixelRatio();
    void FollowSize();

    std::unique_ptr<Surface> m_surface;
    std::function<void(QPainter&)> m_overlay;
    bool m_pressedInside = false;
};

}  // namespace tonevane
