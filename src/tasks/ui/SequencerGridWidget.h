#pragma once

// The sequencer window: a borderless child of the main window painting the grid of chord names
// and diagrams from its source, taking stored chords dropped from the bottom strip, selecting
// ranges of cells with the mouse and the keyboard, and showing the red play marker. The cell
// arithmetic is SequencerGrid's; what the events mean is the task's.

#include <QScrollBar>
#include <QWidget>

#include <map>
#include <memory>

#include "sequencer/SequencerGrid.h"
#include "tasks/SequencerView.h"

namespace tonevane {

class SequencerGridWidget : public QWidget, public SequencerView {
    Q_OBJECT
  public:
    SequencerGridWidget(SequencerGridSource& source, SequencerGridEvents& events,
                        QWidget* parent = nullptr);

    // SequencerView
    void LayOutGrid() override;
    const SequencerGrid& Grid() const override { return m_grid; }
    void ShowSequence() override;
    void SelectCells(int first, int last) override;
    void ScrollToCell(int cell) override;
    int TopPair() const override { return m_topPair; }
    void ShowMarker(int cell) override;
    void ShowGridWindow(bool shown) override;

    // What the window shows, for tests and the printer.
    int SelectionFirst() const { return m_selFirst; }
    int SelectionLast() const { return m_selLast; }
    int MarkerCell() const { return m_markerCell; }
    int DropHighlight() const { return m_dropCell; }
    // The centre of a cell's diagram row in the window's pixels (where a drop lands on it).
    QPoint CellCentre(int cell) const;

  protected:
    // Fills its parent (the main window's client area) and follows its size.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

  private:
    int CellAtPixel(const QPoint& p) const;
    QRectF PixelBox(const GridBox& twips) const;
    const QImage& Diagram(int cell, const SequencerCellView& view, const QSize& size);
    void SetTopPair(int pair);
    void UpdateScrollBar();

    SequencerGridSource& m_source;
    SequencerGridEvents& m_events;
    SequencerGrid m_grid;
    QScrollBar* m_scroll = nullptr;
    int m_topPair = 0;
    int m_selFirst = 0, m_selLast = 0;
    int m_anchor = 0;  // where the mouse or the Shift selection began
    int m_selEnd = 0;  // the end that moves
    bool m_selecting = false;
    int m_markerCell = 0;
    int m_dropCell = 0;
    // Diagrams drawn at the window's own resolution, by cell, until the sequence is shown again.
    struct CachedDiagram {
        QImage image;
        DiagramRequest chord;
    };
    std::map<int, CachedDiagram> m_diagrams;
};

// A grid window in parent (the main window's client area), hidden, held for the task. The
// window belongs to its parent, which may go first at program end; the hold then does nothing.
// Dropping the hold removes the window later, not at once: the task may be left from inside
// one of the window's own handlers (a tab clicked while Space plays the sequence).
std::unique_ptr<SequencerView> MakeSequencerGridWindow(SequencerGridSource& source,
                                                       SequencerGridEvents& events,
                                                       QWidget* parent);

}  // namespace tonevane
