// The sequencer's grid window under the offscreen platform: drops land in the cell under the
// pointer however the grid is scrolled, the mouse and Shift with the arrows select ranges, the
// keys and the menu button reach the task, and the window paints names, diagrams and the marker.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QImage>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>

#include <memory>
#include <string>
#include <vector>

#include "base/Twips.h"
#include "tasks/SequencerView.h"
#include "tasks/ui/ChordStripWidget.h"
#include "tasks/ui/SequencerGridWidget.h"

namespace tonevane {
namespace {

// Cells 1..last, every one holding a C chord except those listed as empty.
class FakeSource : public SequencerGridSource {
  public:
    int last = 0;
    std::vector<int> empty;
    int LastCell() const override { return last; }
    // An empty cell gets the default view, with neither name nor diagram set. Index 0 of the shape
    // arrays is unused, so the others hold string 1 unplayed and frets 3, 2, 0, 1, 0 on strings 2
    // to 6.
    SequencerCellView CellView(int cell) const override {
        SequencerCellView view;
        if (std::find(empty.begin(), empty.end(), cell) != empty.end()) return view;
        view.filled = true;
        view.name = "C" + std::to_string(cell);
        view.diagram.shape.fret = {0, 0, 3, 2, 0, 1, 0};
        view.diagram.shape.mute = {0, kStringNoNote, 0, 0, 0, 0, 0};
        return view;
    }
};

// Turns the grid's callbacks into lines of text, so one comparison checks their order, their
// number and their arguments.
class RecordingEvents : public SequencerGridEvents {
  public:
    std::vector<std::string> log;
    void ChordDropped(int index, int cell) override {
        log.push_back("drop " + std::to_string(index) + " on " + std::to_string(cell));
    }
    void CellsSelected(int first, int last) override {
        log.push_back("select " + std::to_string(first) + ".." + std::to_string(last));
    }
    void KeyPressed(SequencerKey key) override {
        // Any key other than Space and Delete is logged as "insert".
        log.push_back(key == SequencerKey::Space    ? "space"
                      : key == SequencerKey::Delete ? "delete"
                                                    : "insert");
    }
    void MenuRequested(int, int) override { log.push_back("menu"); }
    // Entering and resizing leave no entry, so showing the window in SetUp cannot disturb the
    // exact log comparisons.
    void PointerEntered() override {}
    void GridResized() override {}
};

// Holds a grid of known size over the fake source. Tests send Qt events straight to the widget
// through the helpers, then compare the log and the grid's own state.
class GridWindow : public ::testing::Test {
  protected:
    void SetUp() override {
        source.last = 40;
        grid = std::make_unique<SequencerGridWidget>(source, events);
        // Eight columns and four pairs of rows in the window, whatever the scale.
        const StripPictureGeometry p = ChordStripWidget::FirstPictureTwips();
        pitch = (p.width + p.left) / kTwipsPerPixel;
        // A pair is one name row and one diagram row; the term with the factor 2 adds two pixels
        // to the picture's top and height.
        pairHeight = (p.top + p.height + 2 * kTwipsPerPixel) / kTwipsPerPixel;
        const int scrollBar = grid->findChild<QWidget*>("Grid1Scroll")->sizeHint().width();
        // The scroll bar takes its width from the window, so it is added to the eight columns. The
        // two spare pixels make up for the fraction lost in each cast.
        grid->resize(static_cast<int>(8 * pitch) + scrollBar + 2,
                     static_cast<int>(4 * pairHeight) + 2);
        grid->show();
        QApplication::processEvents();
        // The cell numbers in the tests hold only for 8 columns and 4 visible pairs. A fatal
        // failure here makes GoogleTest skip the test body.
        ASSERT_EQ(grid->Grid().GridColumns(), 8);
        ASSERT_EQ(grid->Grid().VisiblePairs(), 4);
    }

    // A point inside the diagram row of the cell in line `line` of the window, column 1..8.
    QPoint At(int line, int column) const {
        // The cast comes after the multiplication, so fractions of the pitch don't add up across
        // columns: column 8 is aimed at 7.5 pitches. The factor 0.7 falls below the name row.
        return QPoint(static_cast<int>((column - 1) * pitch + pitch / 2),
                      static_cast<int>(line * pairHeight + pairHeight * 0.7));
    }

    // Plays a whole drag in Qt's order: enter, move, drop. The events only point to the mime data,
    // so it must live until the last one is sent.
    void Drop(int index, const QPoint& p) {
        std::unique_ptr<QMimeData> data(StoredChordMimeData(index));
        QDragEnterEvent enter(p, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(grid.get(), &enter);
        QDragMoveEvent move(p, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(grid.get(), &move);
        // Read between move and drop, because the drop clears the highlight.
        highlightBeforeDrop = grid->DropHighlight();
        QDropEvent drop(p, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(grid.get(), &drop);
    }

    // Qt reports the buttons still held after the event, hence no button for a release.
    void Mouse(QEvent::Type type, Qt::MouseButton button, const QPoint& p) {
        QMouseEvent e(type, p, grid->mapToGlobal(p), button,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : button, Qt::NoModifier);
        QApplication::sendEvent(grid.get(), &e);
    }

    void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QKeyEvent press(QEvent::KeyPress, key, modifiers);
        QApplication::sendEvent(grid.get(), &press);
    }

    // The grid works on source and events while it lives. Members are destroyed in reverse order,
    // so declaring it after them makes it go first.
    FakeSource source;
    RecordingEvents events;
    std::unique_ptr<SequencerGridWidget> grid;
    double pitch = 0;
    double pairHeight = 0;
    int highlightBeforeDrop = 0;
};

TEST_F(GridWindow, AChordDroppedLandsInTheCellUnderThePointerHoweverTheGridIsScrolled) {
    struct Case {
        int scrollTo;  // a cell scrolled into view first (1: the top)
        int line, column;
        int cell;
    };
    const std::vector<Case> cases = {
        {1, 0, 1, 1},
        {1, 0, 8, 8},
        {1, 1, 1, 9},
        {1, 3, 4, 28},
        // Cell 41 lies on pair 5: the grid scrolls to its last page, pair 2 at the top.
        {41, 0, 1, 17},
        {41, 3, 1, 41},
        {41, 2, 3, 35},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "scrolled to " << c.scrollTo << ", line " << c.line
                                        << " column " << c.column);
        // Going back to the top first makes each case independent of where the previous one left
        // the grid.
        grid->ScrollToCell(1);
        grid->ScrollToCell(c.scrollTo);
        events.log.clear();
        Drop(3, At(c.line, c.column));
        EXPECT_EQ(highlightBeforeDrop, c.cell);
        ASSERT_EQ(events.log.size(), 1u);
        EXPECT_EQ(events.log[0], "drop 3 on " + std::to_string(c.cell));
        EXPECT_EQ(grid->DropHighlight(), 0) << "the highlight goes with the drop";
    }
}

TEST_F(GridWindow, ADropRightOfTheColumnsGoesToTheLastCellOfItsLine) {
    Drop(0, QPoint(static_cast<int>(8 * pitch) + 1, At(1, 1).y()));
    ASSERT_EQ(events.log.size(), 1u);
    EXPECT_EQ(events.log[0], "drop 0 on 16");
}

TEST_F(GridWindow, ADragCarryingNoStoredChordIsRefused) {
    QMimeData text;
    text.setText("C");
    QDragEnterEvent enter(At(0, 1), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(grid.get(), &enter);
    EXPECT_FALSE(enter.isAccepted());
    // Qt would not deliver a drop after a refused enter. Sending one anyway checks that the drop
    // handler itself ignores foreign data.
    QDropEvent drop(At(0, 1), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(grid.get(), &drop);
    EXPECT_TRUE(events.log.empty());
}

// The press fixes one end at cell 11 and the drag moves the other to 2, reported lower cell first.
// Shift+Right moves that end to 3 and Shift+Down adds a row of 8, reaching 11. Plain Left drops
// the range and selects cell 10 alone. The right button's release then asks for the menu and
// leaves the selection as it was.
TEST_F(GridWindow, TheMouseAndShiftWithTheArrowsSelectRangesOfCells) {
    Mouse(QEvent::MouseButtonPress, Qt::LeftButton, At(1, 3));  // cell 11
    Mouse(QEvent::MouseMove, Qt::LeftButton, At(0, 2));         // back to cell 2
    Mouse(QEvent::MouseButtonRelease, Qt::LeftButton, At(0, 2));
    Key(Qt::Key_Right, Qt::ShiftModifier);
    Key(Qt::Key_Down, Qt::ShiftModifier);
    Key(Qt::Key_Left);
    Mouse(QEvent::MouseButtonRelease, Qt::RightButton, At(0, 1));
    EXPECT_EQ(events.log, (std::vector<std::string>{"select 2..11", "select 3..11", "select 11..11",
                                                    "select 10..10", "menu"}));
    EXPECT_EQ(grid->SelectionFirst(), 10);
    EXPECT_EQ(grid->SelectionLast(), 10);
}

TEST_F(GridWindow, SpaceDeleteAndInsertGoToTheTask) {
    Key(Qt::Key_Space);
    Key(Qt::Key_Delete);
    Key(Qt::Key_Insert);
    Key(Qt::Key_Control, Qt::ControlModifier);  // bare Ctrl does nothing
    EXPECT_EQ(events.log, (std::vector<std::string>{"space", "delete", "insert"}));
}

TEST_F(GridWindow, PaintsDiagramsOfFilledCellsAndTheRedMarker) {
    source.empty = {2};
    // The window was first shown with cell 2 filled, so the changed source has to be presented
    // again before the picture is taken.
    grid->ShowSequence();
    grid->ShowMarker(3);
    // The grabbed image is in device pixels while At gives logical ones. At a ratio of 2, the
    // point (100, 50) is read at (200, 100).
    const qreal ratio = grid->devicePixelRatioF();
    const QImage image = grid->grab().toImage();
    const auto inkIn = [&](int cell) {
        int dark = 0;
        const QPoint centre = At(0, cell);
        for (int dy = -15; dy <= 15; ++dy)
            for (int dx = -15; dx <= 15; ++dx)
                dark += qGray(image.pixel(QPoint(centre.x() + dx, centre.y() + dy) * ratio)) < 80;
        return dark;
    };
    EXPECT_GT(inkIn(1), 20) << "the diagram's lines and dots";
    EXPECT_EQ(inkIn(2), 0) << "an empty cell shows nothing";
    // The marker: the top right corner of cell 3's name row.
    const QColor marker = image.pixelColor(QPoint(static_cast<int>(3 * pitch) - 4, 3) * ratio);
    EXPECT_EQ(marker, QColor(255, 0, 0));
    // Cells count from 1, so 0 means no marker. The same pixel is read again to show that the red
    // came from the marker.
    grid->ShowMarker(0);
    const QColor gone =
        grid->grab().toImage().pixelColor(QPoint(static_cast<int>(3 * pitch) - 4, 3) * ratio);
    EXPECT_NE(gone, QColor(255, 0, 0));
}

}  // namespace
}  // namespace tonevane
