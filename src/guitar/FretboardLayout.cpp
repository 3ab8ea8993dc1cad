#include "guitar/FretboardLayout.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace tonevane {

FretboardLayout ComputeLayout(const LayoutInput& in) {
    const GuitarGeometry& g = in.geometry;
    const double s = in.scale;
    const double u = in.screen.u;
    const int16_t h = in.orientation == -1 ? -1 : 1;
    FretboardLayout out;
    out.orientation = h;
    out.middlePosition = g.middlePosition;
    out.nutPosition = g.nutPosition;

    // LoadGuitarPicture: the zoomed picture, and the window at the picture's own size x u,
    // whole pixels as a real window has.
    const double w0 = in.pictureWidthTwips, h0 = in.pictureHeightTwips;
    out.zoomedWidth = w0 * s * u * in.screen.tx;
    out.zoomedHeight = h0 * s * u * in.screen.ty;
    const double tppX = TwipsPerPixel(in.screen.tx), tppY = TwipsPerPixel(in.screen.ty);
    out.windowWidth =
        static_cast<int32_t>(std::lround(Nearest(w0 * u * in.screen.tx / tppX) * tppX));
    if (in.widestWindowTwips > out.windowWidth) {
        const double widest = std::min<double>(in.widestWindowTwips, out.zoomedWidth);
        out.windowWidth = std::max<int32_t>(
            out.windowWidth, static_cast<int32_t>(std::lround(std::floor(widest / tppX) * tppX)));
    }
    out.windowHeight =
        static_cast<int32_t>(std::lround(Nearest(h0 * u * in.screen.ty / tppY) * tppY));
    out.kx = out.zoomedWidth > 0 ? out.windowWidth / out.zoomedWidth : 1;
    out.ky = out.zoomedHeight > 0 ? out.windowHeight / out.zoomedHeight : 1;
    const int32_t V = Nearest(h0 * (1 - out.ky) * s * u * in.screen.ty / 2);
    out.verticalAdjust = V;

    // DrawGuitarPicture: the head end of the zoomed picture, centred vertically.
    const double Ww = out.windowWidth;
    out.pictureDestination = {h == 1 ? 0.0 : Ww - out.kx * out.zoomedWidth, 0.0,
                              out.kx * out.zoomedWidth, out.zoomedHeight * out.ky};
    out.pictureSource = {h == 1 ? 0.0 : (1 - out.kx) * w0, (h0 - h0 * out.ky) / 2, out.kx * w0,
                         h0 * out.ky};

    // SizeMarkers.
    const int32_t C1 = g.C(1), C2 = g.C(2), C3 = g.C(3), C4 = g.C(4), C5 = g.C(5), C6 = g.C(6);
    const int16_t d = static_cast<int16_t>(Nearest((C5 - C3) / 5.0));
    out.shapeWidth = d;

    // A control placed at left = x in the mirrored system starts at Ww - x on the screen.
    auto screenX = [&](double x) { return Nearest(h == 1 ? x : Ww - x); };

    out.capoBar = {screenX(0), C4 - d - V, d, C6 + 2 * d - C4};

    // The run C2 - C1 is held in 32 bits: at high zoom on large screens it passes 32767.
    const int32_t run = C2 - C1;
    auto slopeAt = [&](double x) { return run != 0 ? (x - C1) / run : 0.0; };
    for (int j = 0; j <= 14; ++j) {
        const double x = j == 0 ? C1 : (C1 + g.fret[j - 1] + C1 + g.fret[j]) / 2.0;
        const double yT = C4 + (C3 - C4) * slopeAt(x);
        const double yB = C5 + (C6 - C5) * slopeAt(x);
        const int32_t gap = Nearest((yB - yT) / 5);
        out.columnLeft[j] = screenX(x - h * d / 2.0);
        out.markerTop[j][0] = 0;
        for (int i = 1; i <= 6; ++i) {
            out.markerTop[j][i] = Nearest(yB - (i - 1) * double(gap) - d / 2.0 - V);
        }
    }
    out.capoBar.left = out.columnLeft[0];

    // PlaceStringLetters: beside the nut, stepped by the marker size when there is room,
    // otherwise stacked and centred on the strings' middle.
    const double hl = in.letterHeight, wl = in.letterWidth;
    double step, extra;
    if (6 * hl > C5 - C3) {
        step = hl;
        extra = (6 * hl - (C5 - C3)) / 2;
    } else {
        step = d;
        extra = d - hl / 2;
    }
    for (int i = 1; i <= 6; ++i) {
        const double left = h == 1 ? C1 - d - wl : C1 - d;
        out.letters[i - 1] = {screenX(left), Nearest(C5 + extra - i * step - V), in.letterWidth,
                              in.letterHeight};
    }

    // PlacePegs: the width keeps the hand's sign while the pegs are placed.
    const int32_t pw = Nearest(2.1 * d) * h;
    const int16_t ph = static_cast<int16_t>(Nearest(1.8 * d));
    for (int p = 0; p < 6; ++p) {
        const int32_t Y = g.pegY[p];
        const int32_t top = (Y >= 0 ? Y : std::abs(Y) - ph) - V;
        out.pegs[p] = {screenX(g.pegX[p] - pw / 2.0), top, std::abs(pw), ph};
    }
    return out;
}

}  // namespace tonevane
