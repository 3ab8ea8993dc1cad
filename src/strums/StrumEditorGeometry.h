#pragma once
// Where the strum editor draws things, in pixels, and what lies under the mouse: the drawing area
// beside the tool panel (left of it for a left-handed guitar), delay units across (two bars fill
// the area less 100 twips), strings at the heights of the strum panel's string lines, and a
// horizontal scroll for strums longer than two bars. Window-free, so it is tested as arithmetic.
#include <vector>

namespace tonevane {

struct EditorPick;

struct StrumEditorFrame {
    double widthPx = 0;
    double heightPx = 0;
    double twipsPerPx = 15;
    bool toolPanel = false;   // edit mode
    bool leftHanded = false;  // the tool panel on the right
    double string6TopPx = 0;  // y of string 6 (top)
    double spacingPx = 36;    // string 6 to string 5
};

class StrumEditorGeometry {
  public:
    static constexpr double kToolPanelTwips = 1545;
    static constexpr double kMarginTwips = 100;
    static constexpr double kDotWidthTwips = 70;
    static constexpr double kDotHeightTwips = 120;
    static constexpr double kBarWidthTwips = 75;
    static constexpr double kShownUnits = 1536;  // two bars
    static constexpr int kGridLines = 32;        // one every 48 units

    explicit StrumEditorGeometry(const StrumEditorFrame& frame);

    double DrawLeft() const { return m_drawLeft; }
    double DrawRight() const { return m_drawRight; }
    double ToolPanelLeft() const { return m_toolLeft; }
    double ToolPanelWidth() const { return m_toolWidth; }
    double UnitWidth() const { return m_unitWidth; }  // pixels per delay unit

    // The first unit shown (the horizontal scroll), and how far it may go for a strum whose
    // picks and bars reach lastUnits: 0 when two bars hold it all.
    void SetScrollUnits(double units) { m_scrollUnits = units; }
    double ScrollUnits() const { return m_scrollUnits; }
    static double ScrollRangeUnits(double lastUnits);

    double X(double units) const { return m_drawLeft + (units - m_scrollUnits) * m_unitWidth; }
    double Units(double x) const { return (x - m_drawLeft) / m_unitWidth + m_scrollUnits; }
    double StringY(int string) const;
    // The nearest string to a dot whose middle is at y, held within 1..6.
    int StringAt(double y) const;
    double BarWidth() const { return Px(kBarWidthTwips); }
    double DotWidth() const { return Px(kDotWidthTwips); }
    double DotHeight() const { return Px(kDotHeightTwips); }
    double BarWidthUnits() const { return BarWidth() / m_unitWidth; }

    struct Box {
        double left = 0, top = 0, width = 0, height = 0;
        bool Contains(double x, double y) const {
            return x >= left && x < left + width && y >= top && y < top + height;
        }
    };
    // A pick's dot: its left edge at its time, centred on its string.
    Box DotBox(double units, int string) const;
    // A bar: its left edge at its position, from string 6 down to string 1.
    Box BarBox(double units) const;
    // The grid line i (1..32) of the two bars shown, at x.
    double GridX(int i) const;

    // The topmost dot under (x, y), or -1; dots are drawn in order, the last on top.
    int PickAt(const std::vector<EditorPick>& picks, double x, double y) const;
    int BarAt(const std::vector<double>& bars, double x, double y) const;

  private:
    double Px(double twips) const { return twips / m_frame.twipsPerPx; }

    StrumEditorFrame m_frame;
    double m_drawLeft = 0;
    double m_drawRight = 0;
    double m_toolLeft = 0;
    double m_toolWidth = 0;
    double m_unitWidth = 1;
    double m_scrollUnits = 0;
};

}  // namespace tonevane
