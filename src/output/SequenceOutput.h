#pragma once
// The output in the sequencer: the song's name and the tuning, then every cell's diagram with
// its name above it, in the grid's rows and columns one picture width apart. Empty cells are
// gaps; a sequence longer than a page runs over as many pages as it needs, each with the
// heading.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "output/OutputPage.h"

namespace tonevane {

class ChordFiler;
class ChordObject;
class SequenceClass;

struct SequenceScene {
    std::string songName;
    std::string tuning;
    double fontFactor = 1;
    double namePoints = 8;                         // the grid's font size
    int columns = 1;                               // GridColumns
    double chordRowHeight = 0, textRowHeight = 0;  // twips, as the grid measures them
    double pictureWidth = 705, pictureHeight = 800;

    struct Cell {
        int number = 0;  // 1..Last
        DiagramRequest request;
        std::string name;         // root name + chord name
        int row = 0, column = 0;  // 0-based, where the grid shows the cell
    };
    std::vector<Cell> cells;  // the cells that hold a chord, in order
};

// The grid's 0-based row and column of cell n.
using CellPlace = std::function<std::pair<int, int>(int cell)>;

// The cells 1..Last that hold a chord, drawn from the chord store as the stored-chord strip
// shows them, each at the place the grid gives it.
std::vector<SequenceScene::Cell> SequenceCells(const SequenceClass& sequence,
                                               const ChordObject& chords, const ChordFiler& filer,
                                               int capoFret, bool leftHanded,
                                               const CellPlace& place);

// The scene with its cells in fewer columns, in the same reading order and with the same gaps:
// a grid as wide as a big screen would print too small to read on paper. A scene with no more
// columns than that is returned as it is.
SequenceScene RewrapSequence(SequenceScene scene, int columns);

// Where the first row of diagrams starts: below the heading lines and half a picture more.
double SequenceHeadingHeight(const SequenceScene& scene, const TextMeasure& measure);
// The output's width: the columns, or the heading when it is wider.
double SequenceWidth(const SequenceScene& scene, const TextMeasure& measure);
// How many rows of diagrams a page of pageHeight twips holds (at least one).
int SequenceRowsPerPage(const SequenceScene& scene, double headingHeight, double pageHeight);

// The pages. pageHeight 0 gives one page as tall as the sequence (the screen copy).
std::vector<OutputPage> LayoutSequenceOutput(const SequenceScene& scene, const TextMeasure& measure,
                                             double pageHeight);

}  // namespace tonevane
