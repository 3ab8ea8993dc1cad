#pragma once
// One printed page or clipboard picture as a list of things to draw, in the order they are
// drawn. Positions are twips of the output (the fretboard window's twips outside the
// sequencer); the window half draws the list on a printer page, a PDF or an image.
#include <cstdint>
#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "tasks/ChordTaskWindows.h"

namespace tonevane {

// The fretboard window's picture (background and guitar) over the box.
struct OutputPicture {
    double x = 0, y = 0, width = 0, height = 0;
};

// A box filled in colour, or only its outline at width pixels.
struct OutputBox {
    double left = 0, top = 0, right = 0, bottom = 0;
    uint32_t colour = 0;  // 0x00BBGGRR
    bool filled = true;
    int width = 1;
};

struct OutputLine {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    uint32_t colour = 0;
    int width = 1;
};

// A chord note on the fretboard: a filled circle around (x, y).
struct OutputNote {
    double x = 0, y = 0, radius = 0;
    uint32_t border = 0, fill = 0;
    int width = 2;
};

enum class TextAnchor {
    TopLeft,     // (x, y) is the text's top left corner
    BottomLeft,  // (x, y) is where its left edge meets its bottom
    BottomRight  // the text ends at x and its bottom is at y
};

struct OutputText {
    double x = 0, y = 0;
    std::string text;
    double points = 8.25;
    bool bold = false;
    bool italic = false;
    TextAnchor anchor = TextAnchor::TopLeft;
};

// A chord diagram drawn as the chord pictures are, filling the box.
struct OutputDiagram {
    double x = 0, y = 0, width = 0, height = 0;
    DiagramRequest request;
};

using OutputItem =
    std::variant<OutputPicture, OutputBox, OutputLine, OutputNote, OutputText, OutputDiagram>;

struct OutputPage {
    double width = 0, height = 0;  // twips
    std::vector<OutputItem> items;
};

// Every output's text is Arial; the window half measures it.
struct TextMeasure {
    std::function<double(const std::string& text, double points, bool bold, bool italic)> width;
    std::function<double(double points, bool bold, bool italic)> height;
};

// "Made with Tonevane" ending at the page's bottom right corner, italic 10.5 points: the mark
// of a screen copy.
void AddCopyMark(OutputPage& page);
inline constexpr const char* kCopyMark = "Made with Tonevane";

}  // namespace tonevane
