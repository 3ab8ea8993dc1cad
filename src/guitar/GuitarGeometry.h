#pragma once
// The geometry file of a guitar (G + ".INI"): where the nut, the frets, the outer strings and the
// tuning pegs lie on the right-handed picture, in picture units (15 per picture pixel).
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace tonevane {

// x converted to the nearest integer, a half going to the even neighbour; held to the 32-bit
// range (a NaN gives 0).
int32_t Nearest(double x);

// The largest value, either way, a geometry file may hold: a picture of 60000 pixels.
constexpr double kLargestGeometryValue = 900000;
// The largest layout length, either way: a few of them still add up within 32 bits.
constexpr double kLargestLayoutLength = 1 << 28;

struct GuitarGeometry {
    std::array<int32_t, 6> pegX{};   // peg p belongs to string p + 1
    std::array<int32_t, 6> pegY{};   // >= 0 top edge; -y: the bottom edge lies at y
    std::array<int32_t, 7> coord{};  // coord[1..6] = C1..C6; coord[0] unused
    int32_t nutPosition = 0;
    std::array<int32_t, 15> fret{};  // fret[1..14] = F1..F14 from the nut line; fret[0] = 0
    int32_t middlePosition = 0;      // Ymid, the string centre line

    int32_t C(int n) const { return coord[n]; }
};

// Reads file and converts every value v to the layout length Nearest(s * u * v). A missing file
// or key, an empty value or one that is not a number gives 0; values are held to
// kLargestGeometryValue and lengths to kLargestLayoutLength.
GuitarGeometry ReadGeometry(const std::string& file, double scale, double screenFactor);

// The values of a geometry file beyond kLargestGeometryValue, one line each; such a geometry
// places nothing where the picture shows it.
std::vector<std::string> GeometryRangeProblems(const std::string& file);

// What is wrong with a geometry file, one line each (empty when it is usable): missing or
// non-numeric keys, values out of range, frets that do not increase, outer strings that cross.
std::vector<std::string> CheckGeometryFile(const std::string& file);

}  // namespace tonevane
