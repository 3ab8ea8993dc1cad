#pragma once

// The arithmetic of the small chord diagrams: fret range of a chord, the finger-span rule,
// the box measures, where every dot, circle and stroke goes, the row of strip pictures and the
// shrinking of a label. All coordinates are twips from the picture's top-left in the diagram's
// own system (string 1 at the left); a left-handed drawing mirrors x as DiagramLayout::ScreenX.

#include <string>
#include <vector>

#include "tasks/ChordTaskWindows.h"

namespace tonevane {

// Outputs of FindMinFret: lowest and highest played fret and the base fret (the first fret
// space of the diagram is fret minplus + 1).
struct FretRange {
    int min = 100;
    int minplus = 100;
    int max = -1;
};

FretRange FindMinFret(const ChordShape& shape, int capoFret);

// True when storing the chord must ask whether the fingers can spread that far (Max - Minplus
// above 4).
bool FingerSpanTooLarge(const ChordShape& shape, int capoFret);

struct DiagramLine {
    double x1, y1, x2, y2;
};

struct DiagramCircle {
    double x, y, radius;
    bool hollow;  // an open string on the nut line
};

// Measures of one picture, taken from the inner size of Picture1(0) in twips. The base-fret
// number has a column of its own at string 1's side (Margin() wide), so it never covers a
// dot, circle or stroke; the grid of six strings and four closed fret spaces takes the rest.
class DiagramLayout {
  public:
    DiagramLayout(double scaleWidth, double scaleHeight);

    double W() const { return m_w; }
    double H() const { return m_h; }
    double Margin() const { return m_w * kMarginShare; }
    double S() const { return (m_w - Margin()) / 6; }
    double X0() const { return Margin() + S() / 2; }
    double D() const { return S() / 3; }
    // The fourth fret space ends half a dot's radius above the bottom edge, so a dot in it
    // lies inside the grid.
    double F() const { return (m_h - 1.5 * D()) / 4; }
    double StringX(int string) const { return X0() + S() * (string - 1); }
    // x on the picture: mirrored (x from W at the left to 0 at the right) for the left hand.
    double ScreenX(double x, bool leftHanded) const { return leftHanded ? m_w - x : x; }

    // The six string lines and the five fret lines (the first is the nut line).
    std::vector<DiagramLine> GridLines() const;

  private:
    static constexpr double kMarginShare = 0.22;
    double m_w;
    double m_h;
};

// What DrawDots draws for one chord.
struct DiagramDots {
    int number = 0;  // the red base-fret number, Minplus + 1
    std::vector<DiagramCircle> circles;
    std::vector<DiagramLine> strokes;  // over strings that are not played
};

DiagramDots LayoutDots(const DiagramLayout& layout, const ChordShape& shape, int capoFret);

// Left edge of strip picture index k (1..15) in a row after Picture1(0) at left L, width W.
double StripPictureLeft(int index, double leftOfFirst, double widthOfFirst);

// Font size that makes a label of labelWidth fit pictureWidth (unchanged when it fits).
double ShrunkFontSize(double fontSize, double labelWidth, double pictureWidth);

}  // namespace tonevane
