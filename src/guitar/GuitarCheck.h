#pragma once
// Checks the files of one guitar in the program folder: the geometry file, the four pictures,
// that each pair has one size, that every marker, letter and peg lies inside the picture, and
// that the fretboard at the default scale shows the head, the nut and frets 0..14.
#include <string>
#include <vector>

namespace tonevane {

// One line per fault (empty when the guitar is usable). guitar is a name such as "\ovat".
std::vector<std::string> CheckGuitarFiles(const std::string& guitar);

}  // namespace tonevane
