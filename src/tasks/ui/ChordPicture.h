#pragma once

// One small chord picture (a stored chord of the strip or a standard shape): a persistent
// surface with an optional single border, that reports when it is chosen by click or focus.

#include <functional>

#include "platform/SurfaceWidget.h"

namespace tonevane {

// Sets the geometry of a control that its container places itself, already scaled to the
// screen, and records the matching design geometry, so that scaling the form's controls from
// their design geometry (ui/ScreenScaling.h) puts it at the same place instead of scaling twice.
void PlaceScaled(QWidget* control, const QRect& scaledGeometry);

class ChordPicture : public SurfaceWidget {
    Q_OBJECT
  public:
    explicit ChordPicture(int index, QWidget* parent = nullptr);

    int Index() const { return m_index; }
    void SetBorder(bool border);
    bool Border() const { return m_border; }
    // Visible and reachable with the Tab key together.
    void SetShown(bool shown);
    // Called with the index when the picture receives the focus or is clicked.
    void SetChosenHandler(std::function<void(int)> handler) { m_chosen = std::move(handler); }

  protected:
    void PaintOverlay(QPainter& painter) override;
    void focusInEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

  private:
    int m_index;
    bool m_border = false;
    std::function<void(int)> m_chosen;
};

}  // namespace tonevane
