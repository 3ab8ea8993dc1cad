#pragma once
// The fixture guitar small.INI (a 100 x 40 pixel picture: w0 = 1500, h0 = 600 twips), so the
// layout, fretboard and tuner tests lay out one and the same guitar.
#include <cstdint>
#include <string>

#include "guitar/FretboardLayout.h"
#include "guitar/GuitarGeometry.h"
#include "support/TestHome.h"

namespace tonevane::test {

inline std::string SmallGuitarFile() { return Fixture("guitar/small.INI").string(); }

// At scale s and screen factor u, for either hand, with square letters of `letter` twips.
inline LayoutInput SmallGuitarInput(double s = 1.0, double u = 1.0, int16_t hand = 1,
                                    int32_t letter = 60) {
    LayoutInput in;
    in.geometry = ReadGeometry(SmallGuitarFile(), s, u);
    in.scale = s;
    in.screen = ScreenFactors{u, 1.0, 1.0};
    in.orientation = hand;
    in.pictureWidthTwips = 1500;
    in.pictureHeightTwips = 600;
    in.letterWidth = in.letterHeight = letter;
    return in;
}

}  // namespace tonevane::test
