#pragma once
// The numbered texts of the program (16..143 and 200..378), read once from Strings.txt in the
// program folder.
#include <string>
#include <vector>

namespace tonevane {

// Text number n exactly as shipped (leading and trailing blanks kept); "" for a number that does
// not exist.
const std::string& Text(int n);

// True when text n exists.
bool HasText(int n);

// The faults of the string table file at path, one a line: the file missing, or the numbers of
// the program's texts (16..143 and 200..378 but 331 and 332) it lacks; empty when every text is
// there.
std::vector<std::string> CheckStringTable(const std::string& path);

}  // namespace tonevane
