/*
 * Paints the chord sequence as a scrolling grid, each cell a name above a diagram, and turns
 * mouse, keyboard and drops into calls on SequencerGridEvents. Cell contents come from
 * SequencerGridSource at each paint, while m_grid does the geometry in twips and the widget
 * converts to and from pixels. Cells count from 1, with 0 for none, and scrolling goes by pairs of
 * a name row and a diagram row. After a change in the sequence or the size, m_grid is fitted
 * first, then the scroll bar, then the widget is repainted. Outside callers reach the widget
 * through GridHold, which tolerates its deletion.
 */
#include "tasks/ui/SequencerGridWidget.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QWheelEvent>

#include <algorithm>

#include "base/ScreenScale.h"
#include "base/Twips.h"
#include "sequencer/SequenceClass.h"
#include "tasks/ui/ChordGraphics.h"
#include "tasks/ui/ChordStripWidget.h"

namespace tonevane {

namespace {

const QColor kGridLine(192, 192, 192);
const QColor kMarkerRed(255, 0, 0);
const QColor kDropFrame(0, 120, 215);
constexpr double kLineTwips = kTwipsPerPixel;  // one pixel

// Decides whether a cached diagram may be used again. Anything else that comes to affect the
// drawing has to be compared here as well, or a cell would keep its old picture.
bool SameChord(const DiagramRequest& a, const DiagramRequest& b) {
    return a.shape.fret == b.shape.fret && a.shape.mute == b.shape.mute &&
           a.capoFret == b.capoFret && a.leftHanded == b.leftHanded;
}

}  // namespace

SequencerGridWidget::SequencerGridWidget(SequencerGridSource& source, SequencerGridEvents& events,
                                         QWidget* parent)
    : QWidget(parent), m_source(source), m_events(events) {
    setObjectName("Sequencer");
    setAcceptDrops(true);
    setFocusPolicy(Qt::StrongFocus);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, p.color(QPalette::Base));
    setPalette(p);
    m_scroll = new QScrollBar(Qt::Vertical, this);
    m_scroll->setObjectName("Grid1Scroll");
    m_scroll->setFocusPolicy(Qt::NoFocus);
    connect(m_scroll, &QScrollBar::valueChanged, this, [this](int v) { SetTopPair(v); });
    if (parent) {
        // The grid covers its whole parent without a layout, so it watches the parent's resize
        // events and follows them in eventFilter.
        parent->installEventFilter(this);
        setGeometry(parent->rect());
    }
    LayOutGrid();
}

bool SequencerGridWidget::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parent() && event->type() == QEvent::Resize) setGeometry(parentWidget()->rect());
    return QWidget::eventFilter(watched, event);
}

void SequencerGridWidget::LayOutGrid() {
    // The scroll bar's strip is taken off the width before the columns are laid out; the floor of
    // 0 covers a widget narrower than the bar.
    const double widthTwips = PixelsToTwips(std::max(0, width() - m_scroll->sizeHint().width()));
    m_grid.LayOut(widthTwips, PixelsToTwips(height()), ChordStripWidget::FirstPictureTwips(),
                  kLineTwips);
    // Fitting the cells comes after LayOut and before UpdateScrollBar, which reads the resulting
    // number of pairs.
    m_grid.FitCells(m_source.LastCell());
    m_scroll->setGeometry(width() - m_scroll->sizeHint().width(), 0, m_scroll->sizeHint().width(),
                          height());
    UpdateScrollBar();
    update();
}

void SequencerGridWidget::UpdateScrollBar() {
    m_scroll->setRange(0, m_grid.LastTopPair());
    m_scroll->setPageStep(m_grid.VisiblePairs());
    // A shorter sequence can leave the view past its end: with a top pair of 9 and a last top pair
    // of 6 the view moves to 6. The scroll bar may already have signalled this through SetTopPair
    // when its range shrank, with the same result.
    m_topPair = std::clamp(m_topPair, 0, m_grid.LastTopPair());
    m_scroll->setValue(m_topPair);
}

void SequencerGridWidget::SetTopPair(int pair) {
    pair = std::clamp(pair, 0, m_grid.LastTopPair());
    if (pair == m_topPair) return;
    // Stored before the scroll bar is set, because setValue signals back into this method; the
    // second call then finds the pair unchanged and stops.
    m_topPair = pair;
    m_scroll->setValue(pair);
    update();
}

void SequencerGridWidget::ShowSequence() {
    m_grid.FitCells(m_source.LastCell());
    UpdateScrollBar();
    update();
}

// Sets the painted range only, with the ends in either order. m_anchor and m_selEnd are left to
// the mouse and key handlers, and no event is sent, so a caller is not called back for its own
// selection.
void SequencerGridWidget::SelectCells(int first, int last) {
    m_selFirst = std::min(first, last);
    m_selLast = std::max(first, last);
    update();
}

void SequencerGridWidget::ScrollToCell(int cell) {
    if (cell < 1) return;
    SetTopPair(m_grid.ScrollToShow(cell, m_topPair));
}

void SequencerGridWidget::ShowMarker(int cell) {
    if (cell == m_markerCell) return;
    m_markerCell = cell;
    update();
}

void SequencerGridWidget::ShowGridWindow(bool shown) {
    setVisible(shown);
    if (shown) raise();
}

QRectF SequencerGridWidget::PixelBox(const GridBox& b) const {
    return QRectF(TwipsToPixels(b.left), TwipsToPixels(b.top), TwipsToPixels(b.width),
                  TwipsToPixels(b.height));
}

int SequencerGridWidget::CellAtPixel(const QPoint& p) const {
    // The scroll bar's column belongs to no cell, hence 0.
    if (p.x() >= m_scroll->x()) return 0;
    return m_grid.CellAtPoint(PixelsToTwips(p.x()), PixelsToTwips(p.y()), m_topPair);
}

QPoint SequencerGridWidget::CellCentre(int cell) const {
    return PixelBox(m_grid.DiagramBox(cell, m_topPair)).center().toPoint();
}

// Keeps one image for each cell and draws it again only when the chord, the size or the device
// pixel ratio differs, as after a move to another screen. The reference points into the cache, so
// use it before asking for the next diagram.
const QImage& SequencerGridWidget::Diagram(int cell, const SequencerCellView& view,
                                           const QSize& size) {
    auto found = m_diagrams.find(cell);
    const qreal ratio = devicePixelRatioF();
    if (found != m_diagrams.end() && SameChord(found->second.chord, view.diagram) &&
        found->second.image.deviceIndependentSize().toSize() == size &&
        found->second.image.devicePixelRatio() == ratio) {
        return found->second.image;
    }
    // Drawn afresh at this window's size and device ratio, so it stays crisp at any scale.
    Surface surface(size.width(), size.height(), ratio);
    ChordGraphics::DrawFretPic(surface, view.diagram.leftHanded);
    ChordGraphics::DrawDots(surface, view.diagram, CurrentScreenScale().FontFactor());
    CachedDiagram& cached = m_diagrams[cell];
    cached.image = surface.Image();
    cached.chord = view.diagram;
    return cached.image;
}

void SequencerGridWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Base));
    const int columns = m_grid.GridColumns();
    const int last = m_source.LastCell();
    const StripPictureGeometry picture = ChordStripWidget::FirstPictureTwips();
    QFont font("Arial");
    font.setPointSizeF(SequencerGrid::FontPoints(CurrentScreenScale().FontFactor()));
    painter.setFont(font);
    const int firstPair = m_topPair;
    // One pair beyond the fully visible ones is painted, for the part that shows at the bottom.
    // With a top pair of 3 and 4 visible, pairs 3 to 7 are painted, unless the grid ends sooner.
    // GridRows is halved because a pair takes two rows.
    const int lastPair = std::min(m_grid.GridRows() / 2, m_topPair + m_grid.VisiblePairs() + 1);
    for (int pair = firstPair; pair < lastPair; ++pair) {
        for (int column = 1; column <= columns; ++column) {
            // Numbers run along the row from 1: in a grid of 8 columns, pair 2 and column 3 give
            // cell 19.
            const int cell = pair * columns + column;
            const QRectF name = PixelBox(m_grid.NameBox(cell, m_topPair));
            const QRectF diagram = PixelBox(m_grid.DiagramBox(cell, m_topPair));
            const QRectF whole = name.united(diagram);
            // A first cell of 0 means that nothing is selected. The highlight goes down before
            // lines, name and diagram, so that they stay readable on it.
            if (cell >= m_selFirst && cell <= m_selLast && m_selFirst > 0) {
                QColor highlight = palette().color(QPalette::Highlight);
                highlight.setAlpha(70);
                painter.fillRect(whole, highlight);
            }
            painter.setPen(kGridLine);
            painter.drawRect(whole.adjusted(0, 0, 0.5, 0.5));
            painter.drawLine(name.bottomLeft(), name.bottomRight());
            // Cells past the end of the sequence keep their empty frame, and the source is not
            // asked about them.
            if (cell > last) continue;
            const SequencerCellView view = m_source.CellView(cell);
            if (!view.filled) continue;
            painter.setPen(Qt::black);
            painter.drawText(name.adjusted(3, 0, -3, 0), Qt::AlignLeft | Qt::AlignVCenter,
                             QString::fromStdString(view.name));
            // The diagram is no wider than a strip picture even in a wide column, and at least one
            // pixel each way, so that a tiny window still gives a valid surface.
            const QSize size(std::max(1, std::min(TwipsToPixelsRounded(picture.width),
                                                  static_cast<int>(diagram.width()))),
                             std::max(1, static_cast<int>(diagram.height())));
            const QImage& image = Diagram(cell, view, size);
            // Centres the picture in its column: 47 pixels in a box of 60 leave 6.5 on each side.
            const double left = diagram.left() + (diagram.width() - size.width()) / 2;
            painter.drawImage(QPointF(left, diagram.top()), image);
        }
    }
    if (m_dropCell > 0) {
        const QRectF box = PixelBox(m_grid.NameBox(m_dropCell, m_topPair))
                               .united(PixelBox(m_grid.DiagramBox(m_dropCell, m_topPair)));
        painter.setPen(QPen(kDropFrame, 3));
        painter.setBrush(Qt::NoBrush);
        // Half the pen's width of 3 is taken off each side, which keeps the frame inside the cell.
        painter.drawRect(box.adjusted(1.5, 1.5, -1.5, -1.5));
    }
    if (m_markerCell > 0) {
        const int pair = m_grid.PairOf(m_markerCell);
        // The same range of pairs as painted above, so a marker scrolled out of view is not drawn.
        if (pair >= m_topPair && pair < m_topPair + m_grid.VisiblePairs() + 1) {
            painter.fillRect(PixelBox(m_grid.MarkerBox(m_markerCell, m_topPair)), kMarkerRed);
        }
    }
}

void SequencerGridWidget::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    LayOutGrid();
    // Reported after the new layout, so that the listener reads the grid at its new size.
    m_events.GridResized();
}

void SequencerGridWidget::mousePressEvent(QMouseEvent* event) {
    // Any button takes the focus, but only the left one starts a selection.
    setFocus(Qt::MouseFocusReason);
    if (event->button() != Qt::LeftButton) return;
    const int cell = CellAtPixel(event->position().toPoint());
    if (cell < 1) return;
    m_anchor = m_selEnd = cell;
    m_selecting = true;
    SelectCells(cell, cell);
}

void SequencerGridWidget::mouseMoveEvent(QMouseEvent* event) {
    if (!m_selecting || !(event->buttons() & Qt::LeftButton)) return;
    const int cell = CellAtPixel(event->position().toPoint());
    // Over the scroll bar or outside the cells the last cell reached stands, and moving within one
    // cell causes no repaint.
    if (cell < 1 || cell == m_selEnd) return;
    m_selEnd = cell;
    SelectCells(m_anchor, m_selEnd);
}

void SequencerGridWidget::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        if (!m_selecting) return;
        m_selecting = false;
        // The selection is reported once, on release, and in ascending order: a drag from cell 9
        // back to cell 4 gives 4 and 9.
        m_events.CellsSelected(std::min(m_anchor, m_selEnd), std::max(m_anchor, m_selEnd));
        return;
    }
    // Any button other than the left asks for the menu, in screen coordinates.
    const QPoint global = event->globalPosition().toPoint();
    m_events.MenuRequested(global.x(), global.y());
}

void SequencerGridWidget::keyPressEvent(QKeyEvent* event) {
    const int columns = m_grid.GridColumns();
    int step = 0;
    switch (event->key()) {
        case Qt::Key_Space:
            // Holding the key down counts as one press.
            if (event->isAutoRepeat()) return;
            m_events.KeyPressed(SequencerKey::Space);
            return;
        case Qt::Key_Delete:
            m_events.KeyPressed(SequencerKey::Delete);
            return;
        case Qt::Key_Insert:
            m_events.KeyPressed(SequencerKey::Insert);
            return;
        case Qt::Key_Left:
            step = -1;
            break;
        case Qt::Key_Right:
            step = 1;
            break;
        case Qt::Key_Up:
            step = -columns;
            break;
        case Qt::Key_Down:
            step = columns;
            break;
        default:
            QWidget::keyPressEvent(event);
            return;
    }
    // The arrows move the current cell; with Shift they stretch the selection from its anchor.
    const int cellsInGrid = std::min(m_grid.GridRows() / 2 * columns, kMaxSequenceCells);
    // Without a current cell the arrows start from cell 1, so a first Right goes to cell 2, while
    // a first Left stays on 1 and selects it.
    if (m_selEnd < 1) m_anchor = m_selEnd = 1;
    const int moved = m_selEnd + step;
    // A step off the grid is dropped, not shortened: with 8 columns, Up from cell 5 would give -3
    // and stays on 5. Left from cell 9 goes to 8, the end of the row above.
    if (moved >= 1 && moved <= cellsInGrid) m_selEnd = moved;
    // Without Shift the anchor moves along, which makes the selection a single cell again.
    if (!(event->modifiers() & Qt::ShiftModifier)) m_anchor = m_selEnd;
    SelectCells(m_anchor, m_selEnd);
    ScrollToCell(m_selEnd);
    m_events.CellsSelected(std::min(m_anchor, m_selEnd), std::max(m_anchor, m_selEnd));
}

void SequencerGridWidget::wheelEvent(QWheelEvent* event) {
    // Qt counts 120 units for a usual wheel notch, positive away from the user: a delta of 240 at
    // top pair 5 scrolls up to pair 3. SetTopPair keeps the result in range.
    const int notches = event->angleDelta().y() / 120;
    if (notches != 0) SetTopPair(m_topPair - notches);
    event->accept();
}

void SequencerGridWidget::enterEvent(QEnterEvent* event) {
    QWidget::enterEvent(event);
    m_events.PointerEntered();
}

void SequencerGridWidget::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    // Ends a drag selection when the focus goes elsewhere, so a later release reports nothing; the
    // cells stay highlighted.
    m_selecting = false;
}

void SequencerGridWidget::dragEnterEvent(QDragEnterEvent* event) {
    // Only a drag carrying a stored chord is accepted; for others the event is left alone and no
    // frame appears.
    if (!StoredChordIndex(*event->mimeData())) return;
    event->acceptProposedAction();
    m_dropCell = CellAtPixel(event->position().toPoint());
    update();
}

void SequencerGridWidget::dragMoveEvent(QDragMoveEvent* event) {
    if (!StoredChordIndex(*event->mimeData())) return;
    const int cell = CellAtPixel(event->position().toPoint());
    if (cell < 1) {
        event->ignore();
    } else {
        event->acceptProposedAction();
    }
    // Repaints only when the pointer crosses into another cell, as move events come far more often
    // than that.
    if (cell != m_dropCell) {
        m_dropCell = cell;
        update();
    }
}

void SequencerGridWidget::dragLeaveEvent(QDragLeaveEvent*) {
    m_dropCell = 0;
    update();
}

void SequencerGridWidget::dropEvent(QDropEvent* event) {
    const std::optional<int> index = StoredChordIndex(*event->mimeData());
    const int cell = CellAtPixel(event->position().toPoint());
    // Cleared before the checks below, so the frame disappears even when the drop is turned down.
    m_dropCell = 0;
    update();
    if (!index || cell < 1) return;
    event->acceptProposedAction();
    // The keys (Space to play) go to the grid the chord went into.
    setFocus(Qt::OtherFocusReason);
    m_events.ChordDropped(*index, cell);
}

namespace {

// The handle through which other code drives the grid. The widget also belongs to its Qt parent,
// which may delete it first; the QPointer then turns null and the calls do nothing or return a
// neutral value.
class GridHold : public SequencerView {
  public:
    explicit GridHold(SequencerGridWidget* grid) : m_grid(grid) {}
    ~GridHold() override {
        if (!m_grid) return;
        // Hidden at once, because deleteLater waits for the event loop and the grid would stay on
        // screen until then.
        m_grid->hide();
        m_grid->deleteLater();
    }

    void LayOutGrid() override {
        if (m_grid) m_grid->LayOutGrid();
    }
    // A grid that was never laid out stands in once the widget is gone, so the returned reference
    // stays valid as long as this handle.
    const SequencerGrid& Grid() const override { return m_grid ? m_grid->Grid() : m_none; }
    void ShowSequence() override {
        if (m_grid) m_grid->ShowSequence();
    }
    void SelectCells(int first, int last) override {
        if (m_grid) m_grid->SelectCells(first, last);
    }
    void ScrollToCell(int cell) override {
        if (m_grid) m_grid->ScrollToCell(cell);
    }
    int TopPair() const override { return m_grid ? m_grid->TopPair() : 0; }
    void ShowMarker(int cell) override {
        if (m_grid) m_grid->ShowMarker(cell);
    }
    void ShowGridWindow(bool shown) override {
        if (!m_grid) return;
        m_grid->ShowGridWindow(shown);
        // Gives the grid the keyboard, so that Space, Delete and the arrows work without a click
        // first.
        if (shown) m_grid->setFocus();
    }

  private:
    QPointer<SequencerGridWidget> m_grid;
    SequencerGrid m_none;
};

}  // namespace

std::unique_ptr<SequencerView> MakeSequencerGridWindow(SequencerGridSource& source,
                                                       SequencerGridEvents& events,
                                                       QWidget* parent) {
    auto* grid = new SequencerGridWidget(source, events, parent);
    // Stays hidden until ShowGridWindow(true). Destroying the returned handle also removes the
    // widget, so the caller has to keep it for as long as the grid is wanted.
    grid->hide();
    return std::make_unique<GridHold>(grid);
}

}  // namespace tonevane
