/*
 * Turns a sequence into pages of text and diagram items, measured in twips. SequenceCells gathers
 * the cells worth drawing, RewrapSequence can narrow their grid, and LayoutSequenceOutput places
 * them on pages. The layout calls the heading, width and rows-per-page functions itself, so a
 * caller that works out a scale from them beforehand must pass the same scene and measure to get
 * matching pages.
 */
#include "output/SequenceOutput.h"

#include <algorithm>
#include <cmath>

#include "base/AsciiText.h"
#include "music/ChordFiler.h"
#include "music/ChordObject.h"
#include "sequencer/SequenceClass.h"
#include "tasks/ChordStoring.h"

namespace tonevane {
namespace {

constexpr double kSongPoints = 21;
constexpr double kTuningPoints = 14;
constexpr double kMargin = 100;

// The distance from the top of one row to the top of the next. The fallback covers a scene whose
// row heights are still 0, which would otherwise stack the rows on each other and divide by zero
// in SequenceRowsPerPage.
double Pitch(const SequenceScene& scene) {
    const double pitch = scene.chordRowHeight + scene.textRowHeight;
    return pitch > 0 ? pitch : scene.pictureHeight;
}

int Columns(const SequenceScene& scene) { return std::max(1, scene.columns); }

void AddHeading(OutputPage& page, const SequenceScene& scene, const TextMeasure& measure) {
    const double songPoints = kSongPoints * scene.fontFactor;
    page.items.push_back(OutputText{kMargin, kMargin, scene.songName, songPoints, true, false});
    // The tuning starts where the measured song line ends, the same sum SequenceHeadingHeight
    // begins with; change both together.
    const double y = kMargin + measure.height(songPoints, true, false);
    page.items.push_back(
        OutputText{kMargin, y, scene.tuning, kTuningPoints * scene.fontFactor, false, true});
}

}  // namespace

std::vector<SequenceScene::Cell> SequenceCells(const SequenceClass& sequence,
                                               const ChordObject& chords, const ChordFiler& filer,
                                               int capoFret, bool leftHanded,
                                               const CellPlace& place) {
    std::vector<SequenceScene::Cell> cells;
    const auto& all = sequence.Cells();
    // Cells count from 1, so entry 0 is passed over. The second bound keeps the loop inside the
    // vector when Last is larger than it.
    for (int n = 1; n <= sequence.Last && n < static_cast<int>(all.size()); ++n) {
        const SequenceCell& cell = all[n];
        // The number is checked against the store before Record is asked for it.
        if (cell.Limit == 0 || cell.ChordNumber < 1 || cell.ChordNumber > chords.Last()) continue;
        const ChordRecord& record = chords.Record(cell.ChordNumber);
        if (record.IsEmpty()) continue;
        const auto [row, column] = place(n);
        cells.push_back({n, DiagramRequest{ShapeOf(record), capoFret, leftHanded},
                         StoredChordLabel(filer, record), row, column});
    }
    return cells;
}

SequenceScene RewrapSequence(SequenceScene scene, int columns) {
    columns = std::max(1, columns);
    if (columns >= Columns(scene)) return scene;
    const int gridColumns = Columns(scene);
    for (SequenceScene::Cell& cell : scene.cells) {
        // The index counts gaps too, which keeps them in place. From 8 columns to 4, row 1 column
        // 2 is index 10 and becomes row 2 column 2.
        const int index = cell.row * gridColumns + cell.column;
        cell.row = index / columns;
        cell.column = index % columns;
    }
    scene.columns = columns;
    return scene;
}

double SequenceHeadingHeight(const SequenceScene& scene, const TextMeasure& measure) {
    return kMargin + measure.height(kSongPoints * scene.fontFactor, true, false) +
           measure.height(kTuningPoints * scene.fontFactor, false, true) +
           std::round(scene.pictureHeight / 2);
}

double SequenceWidth(const SequenceScene& scene, const TextMeasure& measure) {
    const double heading =
        kMargin +
        std::max(measure.width(scene.songName, kSongPoints * scene.fontFactor, true, false),
                 measure.width(scene.tuning, kTuningPoints * scene.fontFactor, false, true));
    // The diagrams start at x 0 but the heading starts at kMargin, so only the heading needs a
    // margin added on its right.
    return std::max(Columns(scene) * scene.pictureWidth, heading + kMargin);
}

int SequenceRowsPerPage(const SequenceScene& scene, double headingHeight, double pageHeight) {
    // The first row needs just one picture height and each further row a whole pitch, hence the 1
    // added below. With a page of 10000, a heading of 2000, a picture of 800 and a pitch of 1000,
    // room is 7200 and 8 rows fit.
    const double room = pageHeight - headingHeight - scene.pictureHeight;
    if (room < 0) return 1;
    return static_cast<int>(std::floor(room / Pitch(scene))) + 1;
}

std::vector<OutputPage> LayoutSequenceOutput(const SequenceScene& scene, const TextMeasure& measure,
                                             double pageHeight) {
    const int columns = Columns(scene);
    const double top = SequenceHeadingHeight(scene, measure);
    const double pitch = Pitch(scene);
    int rows = 0;
    // Counted from the lowest row in use, so empty rows at the end add no page.
    for (const SequenceScene::Cell& cell : scene.cells) rows = std::max(rows, cell.row + 1);
    const int perPage =
        pageHeight > 0 ? SequenceRowsPerPage(scene, top, pageHeight) : std::max(1, rows);
    // Rounds up: 17 rows at 8 a page give 24 / 8 = 3 pages. A sequence without cells still gets
    // one page with its heading.
    const int pageCount = std::max(1, (rows + perPage - 1) / perPage);
    const double width = SequenceWidth(scene, measure);
    const double tallest = top + (perPage - 1) * pitch + scene.pictureHeight + kMargin;

    std::vector<OutputPage> pages(pageCount);
    for (OutputPage& page : pages) {
        page.width = width;
        page.height = pageHeight > 0 ? pageHeight : tallest;
        AddHeading(page, scene, measure);
    }
    for (const SequenceScene::Cell& cell : scene.cells) {
        // A negative row would index before the first page, and a column outside the grid would
        // land beyond the page's width.
        if (cell.row < 0 || cell.column < 0 || cell.column >= columns) continue;
        OutputPage& page = pages[static_cast<size_t>(cell.row / perPage)];
        const double y = top + (cell.row % perPage) * pitch;
        const double x = cell.column * scene.pictureWidth;
        page.items.push_back(
            OutputDiagram{x, y, scene.pictureWidth, scene.pictureHeight, cell.request});
        // Anchored by its bottom at the diagram's top edge, so the name stands above the diagram,
        // in the space the pitch leaves between rows.
        page.items.push_back(
            OutputText{x, y, cell.name, scene.namePoints, false, false, TextAnchor::BottomLeft});
    }
    return pages;
}

}  // namespace tonevane
