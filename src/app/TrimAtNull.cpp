/*
 * Cuts a text at its first NUL, then strips blanks and tabs from both ends of the rest.
 */
#include "app/TrimAtNull.h"

namespace tonevane {

std::string TrimAtNull(const std::string& text) {
    std::string s = text.substr(0, text.find('\0'));
    size_t b = s.find_first_not_of(" \t");
    if (b == std::string::npos) return {};
    size_t e = s.find_last_not_of(" \t");
    return s.substr(b, e - b + 1);
}

}  // namespace tonevane
