#pragma once
// Draws an output page onto a surface whose twips are the page's twips: the screen copy's image,
// or a region of a printer page scaled to the paper.
#include <QImage>
#include <functional>

#include "output/OutputPage.h"
#include "platform/Surface.h"

namespace tonevane {

// Arial text measured as a screen surface measures it (a point is 20 twips everywhere).
TextMeasure ScreenTextMeasure();

// Draws one chord diagram over a whole surface, as the chord pictures are drawn; the program
// hands in the chord pictures' own drawing.
using DiagramPainter =
    std::function<void(Surface& surface, const DiagramRequest& chord, double fontFactor)>;

// picture is the fretboard window's picture for an OutputPicture; fontFactor sizes the diagrams'
// numbers as on screen.
void DrawOutputPage(Surface& surface, const OutputPage& page, const QImage& picture,
                    double fontFactor, const DiagramPainter& drawDiagram);

}  // namespace tonevane
