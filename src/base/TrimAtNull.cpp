/*
 * Cuts text at its first NUL and trims it; without one, npos makes substr keep the whole.
 */
#include "base/TrimAtNull.h"

#include "base/AsciiText.h"

namespace tonevane {

std::string TrimAtNull(const std::string& text) {
    return Trim(std::string_view(text).substr(0, text.find('\0')));
}

}  // namespace tonevane
