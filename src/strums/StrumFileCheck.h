#pragma once
// Validation of a strum file as shipped or saved: counts that agree, picks on strings 1..6,
// delays that survive a save (whole units 0..999), volumes 0..1, attacks 1..128, intervals that
// leave room for their picks.
#include <string>
#include <vector>

namespace tonevane {

// One line per problem, each naming the file's base name, the section and the key;
// empty when the file is sound. A missing file is a problem.
std::vector<std::string> CheckStrumFile(const std::string& file);

}  // namespace tonevane
