#pragma once
#include <cstddef>
// Blank trimming and lower case for the plain ASCII texts of our files and settings, kept in one
// place so every reader agrees on what a blank is and how names compare.
#include <string>
#include <string_view>

namespace tonevane {

// The bytes of the UTF-8 character that starts with lead: 1 to 4 (continuation and ASCII bytes
// count as 1, so a damaged text still moves on).
constexpr std::size_t Utf8CharacterLength(unsigned char lead) {
    return lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
}

// `text` without the characters of `blanks` at either end.
std::string Trim(std::string_view text, std::string_view blanks = " \t");

// A-Z turned to a-z and every other byte left alone, so UTF-8 names survive untouched.
std::string Lower(std::string text);

}  // namespace tonevane
