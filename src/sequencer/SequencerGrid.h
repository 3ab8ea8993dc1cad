#pragma once
// The sequencer grid's arithmetic: rows in pairs (a name row over a diagram row), cells numbered
// across and down, the measures taken from the first stored-chord picture and the window, the
// hit test of a point, scrolling in whole pairs and the play marker's place. Twips throughout.
namespace tonevane {

// Where Picture1(0) stands in the bottom strip, at the screen's scale.
struct StripPictureGeometry {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
};

// A rectangle in twips from the grid's top-left corner.
struct GridBox {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
};

class SequencerGrid {
  public:
    // Side of the square play marker.
    static constexpr double kMarkerTwips = 150;
    // The chord names' font size at the screen's font factor; never too small to read.
    static double FontPoints(double fontFactor);

    // LayOutGrid: the columns that fit the window's width (at least one) and the pairs of rows
    // that fit its height (at least one); lineWidth is the grid line in twips.
    void LayOut(double windowWidth, double windowHeight, const StripPictureGeometry& picture,
                double lineWidth);

    int GridColumns() const { return m_columns; }
    // Rows the grid has: the window's rows, or more when the cells need them (always even).
    int GridRows() const { return 2 * m_pairs; }
    // Pairs of rows the window shows whole.
    int VisiblePairs() const { return m_visiblePairs; }
    int TextRowHeight() const { return m_textRow; }
    int ChordRowHeight() const { return m_chordRow; }
    int PairHeight() const { return m_textRow + m_chordRow; }
    int ColumnWidth() const { return m_columnPitch; }  // the column pitch, line included
    double LineWidth() const { return m_line; }

    // Grows (or shrinks back to the window's rows) so that cells 1..last and a free line after
    // the last full one have rows: a chord can always be dropped after the end.
    void FitCells(int last);

    // The 0-based pair and the 1-based column of cell n (n >= 1).
    int PairOf(int cell) const;
    int ColumnOf(int cell) const;
    // The cell at grid row r (either row of a pair) and 0-based grid column k.
    int CellAt(int row, int gridColumn) const;
    // The cell under a point of the grid scrolled to topPair, or 0 outside the grid's rows.
    // A point in the gap right of the last column belongs to the last column of its row.
    int CellAtPoint(double x, double y, int topPair) const;

    // The top pair that brings cell n into view from topPair: unchanged when the cell's pair is
    // visible, else the fewest pairs scrolled, never past the last page.
    int ScrollToShow(int cell, int topPair) const;
    // The largest top pair (the last page).
    int LastTopPair() const;

    // The name row and the diagram row of cell n with the grid scrolled to topPair.
    GridBox NameBox(int cell, int topPair) const;
    GridBox DiagramBox(int cell, int topPair) const;
    // The play marker: at the top right corner of the cell's name row.
    GridBox MarkerBox(int cell, int topPair) const;

  private:
    int m_columns = 1;
    int m_pairs = 1;
    int m_visiblePairs = 1;
    int m_textRow = 0;
    int m_chordRow = 0;
    int m_columnPitch = 1;
    double m_line = 15;
};

}  // namespace tonevane
