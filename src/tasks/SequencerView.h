#pragma once

// The sequencer grid as its task sees it: what the grid shows (read from the task on every
// paint), what the grid reports (drops, selections, keys, the menu button), and what the task
// asks of the grid window. The grid window implements SequencerView; the task implements the
// other two. Window-free, so the task is driven without a window in tests.

#include <string>

#include "sequencer/SequencerGrid.h"
#include "tasks/ChordTaskWindows.h"

namespace tonevane {

// One cell as the grid draws it.
struct SequencerCellView {
    bool filled = false;  // an empty cell shows nothing
    std::string name;     // root and chord name, at most 10 characters
    DiagramRequest diagram;
};

class SequencerGridSource {
  public:
    virtual ~SequencerGridSource() = default;
    virtual int LastCell() const = 0;
    virtual SequencerCellView CellView(int cell) const = 0;
};

// Keys of the grid that carry a command.
enum class SequencerKey { Space, Delete, Insert };

class SequencerGridEvents {
  public:
    virtual ~SequencerGridEvents() = default;
    // Stored-chord picture index (slot - 1) let go over cell.
    virtual void ChordDropped(int pictureIndex, int cell) = 0;
    // The mouse button released, or Shift with an arrow: the cells from first to last (either
    // may lie beyond the end of the sequence).
    virtual void CellsSelected(int first, int last) = 0;
    virtual void KeyPressed(SequencerKey key) = 0;
    // Any button but the left released over the grid, at a point of the screen in pixels.
    virtual void MenuRequested(int globalX, int globalY) = 0;
    virtual void PointerEntered() = 0;
    // The window changed size and laid the grid out again.
    virtual void GridResized() = 0;
};

class SequencerView {
  public:
    virtual ~SequencerView() = default;
    // Takes the measures from the window's present size (LayOutGrid).
    virtual void LayOutGrid() = 0;
    virtual const SequencerGrid& Grid() const = 0;
    // Reads every cell again from the source and grows the grid to hold them.
    virtual void ShowSequence() = 0;
    // Highlights cells first..last (0, 0: none).
    virtual void SelectCells(int first, int last) = 0;
    // Scrolls in whole pairs until the cell is in view.
    virtual void ScrollToCell(int cell) = 0;
    virtual int TopPair() const = 0;
    // The red play marker on the cell (cell 0 hides it).
    virtual void ShowMarker(int cell) = 0;
    virtual void ShowGridWindow(bool shown) = 0;
};

}  // namespace tonevane
