#pragma once
#include <string>

namespace tonevane {

// The text before its first NUL character, with blanks trimmed at both ends.
std::string TrimAtNull(const std::string& text);

}  // namespace tonevane
