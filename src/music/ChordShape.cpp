/*
 * Converts a chord shape to and from one line of six items, string 1 first, each a fret number or
 * x, such as "x 3 2 0 1 0".
 */
#include "music/ChordShape.h"

#include <algorithm>
#include <cctype>
#include <sstream>

namespace tonevane {

std::string ShapeText(const ChordShape& shape) {
    std::string text;
    for (int s = 1; s <= 6; ++s) {
        if (s > 1) text += ' ';
        text += shape.Sounds(s) ? std::to_string(shape.fret[s]) : std::string("x");
    }
    return text;
}

bool ParseShapeText(const std::string& text, ChordShape& out) {
    std::istringstream in(text);
    ChordShape shape;
    std::string item;
    int s = 0;
    while (in >> item) {
        if (++s > 6) return false;
        if (item == "x" || item == "X") {
            shape.mute[s] = kStringMuted;
            continue;
        }
        if (item.empty() || item.size() > 2 || !std::all_of(item.begin(), item.end(), ::isdigit))
            return false;
        // At most two digits get this far, so stoi cannot overflow; 16 to 99 fail the next test.
        shape.fret[s] = std::stoi(item);
        if (shape.fret[s] > 15) return false;
    }
    if (s != 6) return false;
    // Assigned after all six items have passed, so a failed parse leaves the caller's shape
    // unchanged.
    out = shape;
    return true;
}

}  // namespace tonevane
