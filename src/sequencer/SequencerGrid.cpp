/*
 * Works out in twips where each cell of the sequencer grid lies, and which cell lies under a
 * point. LayOut has to run before the hit test and the boxes, because the row heights start at 0.
 * It also resets the pair count to what the window shows, so FitCells must follow each layout to
 * make room for longer sequences.
 */
#include "sequencer/SequencerGrid.h"

#include <algorithm>
#include <cmath>

#include "sequencer/SequenceClass.h"

namespace tonevane {

double SequencerGrid::FontPoints(double fontFactor) { return std::max(6.0, 9 * fontFactor); }

void SequencerGrid::LayOut(double windowWidth, double windowHeight,
                           const StripPictureGeometry& picture, double lineWidth) {
    m_line = std::max(0.0, lineWidth);
    m_textRow = std::max(1, static_cast<int>(std::lround(picture.top + m_line)));
    m_chordRow = std::max(1, static_cast<int>(std::lround(picture.height + m_line)));
    const double step = picture.width + picture.left;
    // A window narrower than one picture still shows one column: nothing divides by zero.
    m_columns = step > 0 ? std::max(1, static_cast<int>(std::floor(windowWidth / step))) : 1;
    m_visiblePairs = std::max(1, static_cast<int>(std::floor(windowHeight / PairHeight())));
    m_pairs = m_visiblePairs;
    // The columns stretch to share the window: 6000 twips over 4 columns with a 15 twip line gives
    // a width of 1485 and a pitch of 1500.
    const double columnWidth = std::lround(std::max(windowWidth, 0.0) / m_columns - m_line);
    m_columnPitch = std::max(1, static_cast<int>(columnWidth + m_line));
}

void SequencerGrid::FitCells(int last) {
    last = std::clamp(last, 0, kMaxSequenceCells);
    // With 4 columns, last = 7 needs 2 pairs, but last = 8 needs 3, the third being the free line.
    m_pairs = std::max(m_visiblePairs, last / m_columns + 1);
}

// Cells below 1 count as cell 1. With 5 columns, cell 7 is in pair 1, and ColumnOf gives column 2.
int SequencerGrid::PairOf(int cell) const { return (std::max(cell, 1) - 1) / m_columns; }

int SequencerGrid::ColumnOf(int cell) const { return (std::max(cell, 1) - 1) % m_columns + 1; }

int SequencerGrid::CellAt(int row, int gridColumn) const {
    // Halving the row joins both rows of a pair: with 4 columns, rows 2 and 3 at grid column 1
    // both give cell 6.
    return (row / 2) * m_columns + std::clamp(gridColumn, 0, m_columns - 1) + 1;
}

int SequencerGrid::CellAtPoint(double x, double y, int topPair) const {
    if (x < 0 || y < 0) return 0;
    const int pair = topPair + static_cast<int>(std::floor(y / PairHeight()));
    if (pair >= m_pairs) return 0;
    const int column = std::min(static_cast<int>(std::floor(x / m_columnPitch)), m_columns - 1);
    return CellAt(2 * pair, column);
}

int SequencerGrid::LastTopPair() const { return std::max(0, m_pairs - m_visiblePairs); }

int SequencerGrid::ScrollToShow(int cell, int topPair) const {
    const int pair = PairOf(cell);
    int top = topPair;
    if (pair < top) top = pair;
    // With 3 visible pairs and top 0, a cell in pair 4 scrolls the top to 2, making it the lowest
    // pair shown.
    if (pair >= top + m_visiblePairs) top = pair - m_visiblePairs + 1;
    return std::clamp(top, 0, LastTopPair());
}

GridBox SequencerGrid::NameBox(int cell, int topPair) const {
    // A cell above topPair gets a negative top, which places it outside the view.
    return {static_cast<double>((ColumnOf(cell) - 1) * m_columnPitch),
            static_cast<double>((PairOf(cell) - topPair) * PairHeight()), m_columnPitch - m_line,
            m_textRow - m_line};
}

GridBox SequencerGrid::DiagramBox(int cell, int topPair) const {
    GridBox box = NameBox(cell, topPair);
    box.top += m_textRow;
    box.height = m_chordRow - m_line;
    return box;
}

GridBox SequencerGrid::MarkerBox(int cell, int topPair) const {
    const GridBox name = NameBox(cell, topPair);
    // Measured back from the column's right edge: at a pitch of 1500, column 2 ends at 3000 and
    // the marker starts at 2850.
    return {static_cast<double>(ColumnOf(cell) * m_columnPitch) - kMarkerTwips, name.top,
            kMarkerTwips, kMarkerTwips};
}

}  // namespace tonevane
