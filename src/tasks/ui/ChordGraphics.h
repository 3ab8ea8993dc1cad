#pragma once

// Draws the small chord diagrams into a drawing surface: the empty box (DrawFretPic) and the
// chord's base-fret number, dots, open-string circles and strokes (DrawDots). The surface is
// held at the screen's device pixel ratio, so the diagram is drawn at device resolution.

#include "platform/Surface.h"
#include "tasks/ChordDiagram.h"

namespace tonevane {

class ChordGraphics {
  public:
    // Clears the surface and draws the grid over its whole size, mirrored for the left hand.
    static void DrawFretPic(Surface& surface, bool leftHanded);
    // The number is printed at 22 points times fontFactor (the screen's font factor), smaller
    // where the picture is too small for it.
    static void DrawDots(Surface& surface, const DiagramRequest& chord, double fontFactor);
    // The whole picture of a chord: DrawFretPic, then DrawDots.
    static void DrawChord(Surface& surface, const DiagramRequest& chord, double fontFactor);

    // The layout of a surface: its whole size less the one-pixel frame of the border.
    static DiagramLayout LayoutOf(const Surface& surface);
    // The diagram's coordinates on the surface (twips from the top-left inside the frame,
    // mirrored for the left hand).
    static void SetCoordinates(Surface& surface, bool leftHanded);
};

}  // namespace tonevane
