#pragma once
// Where everything of the fretboard window lies for one guitar, scale factor, screen and hand:
// window size, the zoomed picture's rectangles, the 90 markers, the capo bar, the six string
// letters and the six tuning pegs. All lengths are twips of the window (15 twips to a pixel at a
// pixel factor of 1); every x is a screen x, already mirrored for a left-handed guitar.
#include <array>
#include <cstdint>

#include "guitar/GuitarGeometry.h"

namespace tonevane {

struct ScreenFactors {
    double u = 1.0;   // horizontal screen factor of ScreenScale, used in both directions
    double tx = 1.0;  // 15 / twips per pixel, horizontally
    double ty = 1.0;  // the same vertically
};

struct LayoutRect {
    int32_t left = 0, top = 0, width = 0, height = 0;
};

struct LayoutRectF {
    double left = 0, top = 0, width = 0, height = 0;
};

struct LayoutInput {
    GuitarGeometry geometry;  // as ReadGeometry gives it for this scale and screen factor
    double scale = 1.8;       // s
    ScreenFactors screen;
    int16_t orientation = 1;        // 1 right-handed, -1 left-handed
    double pictureWidthTwips = 0;   // w0: picture pixels x twips per pixel
    double pictureHeightTwips = 0;  // h0
    int32_t letterWidth = 0;        // wl, twips
    int32_t letterHeight = 0;       // hl, twips
    // A wider window than the picture's own size, when the main window has the room: it shows
    // more of the zoomed guitar at the same zoom (never more than the whole picture). 0 keeps
    // the picture's own size.
    int32_t widestWindowTwips = 0;
};

struct FretboardLayout {
    int16_t orientation = 1;
    int32_t windowWidth = 0, windowHeight = 0;  // whole pixels, in twips
    double zoomedWidth = 0, zoomedHeight = 0;   // W, H
    double kx = 1, ky = 1;
    int32_t verticalAdjust = 0;  // V
    int16_t shapeWidth = 0;      // d
    int32_t middlePosition = 0;
    int32_t nutPosition = 0;
    LayoutRectF pictureDestination;        // window twips
    LayoutRectF pictureSource;             // picture twips (w0 x h0 is the whole picture)
    LayoutRect capoBar;                    // left at the marker column of fret 0; see CapoLeft
    std::array<int32_t, 15> columnLeft{};  // [j]: left of the markers at fret j
    std::array<std::array<int32_t, 7>, 15> markerTop{};  // [j][i]: top of string i's marker
    std::array<LayoutRect, 6> letters;                   // [i - 1]: the letter of string i
    std::array<LayoutRect, 6> pegs;                      // [p]: the peg of string p + 1

    // The capo bar's left edge for a capo on fret capo: the left of string 1's marker there.
    int32_t CapoLeft(int capo) const { return columnLeft[capo]; }
};

FretboardLayout ComputeLayout(const LayoutInput& in);

// Twips per pixel for a pixel factor (15 / factor).
inline double TwipsPerPixel(double pixelFactor) { return 15.0 / pixelFactor; }

}  // namespace tonevane
