#pragma once
// How an output meets the paper: one scale for both directions, so nothing is stretched.
namespace tonevane {

struct PageFit {
    double scale = 1;  // paper twips per output twip
    double left = 0;   // paper twips from the printable area's left edge
    double top = 0;
};

// The largest scale at which content fits the area (at most maxScale), centred in the area.
PageFit FitToArea(double contentWidth, double contentHeight, double areaWidth, double areaHeight,
                  double maxScale);

}  // namespace tonevane
