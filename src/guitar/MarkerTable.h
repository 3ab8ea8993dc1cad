#pragma once
// The marker positions table of the fretboard: for every fret column its left edge and for every
// string the top of its marker there; -d marks an absent marker, which no pointer can hit.
#include <array>
#include <cstdint>

namespace tonevane {

struct HitResult {
    int fret = 14;
    int string = 6;
    bool onColumn = false;
    bool onString = false;
    bool Hit() const { return onColumn && onString; }
};

class MarkerTable {
  public:
    // [j, 0] column left, [j, i] marker top (i = 1..6), for j = 0..14.
    int32_t Get(int fret, int index) const { return m_pos[fret][index]; }
    void Set(int fret, int index, int32_t value) { m_pos[fret][index] = value; }
    void Fill(int32_t value);

    // The first column j with left < x < left + d, then the first string i with
    // top < y < top + d in it (strict comparisons). A miss gives fret 14 / string 6.
    HitResult HitTest(int32_t x, int32_t y, int32_t d) const;

  private:
    std::array<std::array<int32_t, 7>, 15> m_pos{};
};

}  // namespace tonevane
