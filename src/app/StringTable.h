#pragma once
// The numbered texts of the program (16..143 and 200..374), read once from Strings.txt in the
// program folder.
#include <string>

namespace tonevane {

// Text number n exactly as shipped (leading and trailing blanks kept); "" for a number that does
// not exist.
const std::string& Text(int n);

// True when text n exists.
bool HasText(int n);

}  // namespace tonevane
