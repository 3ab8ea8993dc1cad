#pragma once

// How the task panel's width beyond its 4:3 design width is shared out on wider screens.

namespace tonevane {

struct SpareWidthShares {
    int tutorial = 0;  // added to the tutorial box's width
    int diagrams = 0;  // added to the chord diagrams' panel (and the found-chords list)
};

// Half the spare widens the diagrams' panel, but only up to the width at which its five
// pictures (705 x 800 each) reach the panel's height; the tutorial box takes the rest. A spare
// of 0 or less changes nothing, so the 4:3 layout stays as designed.
SpareWidthShares ShareSpareWidth(int spare, int diagramsWidth, int diagramsHeight);

}  // namespace tonevane
