#pragma once
// Blank trimming and lower case for the plain ASCII texts of our files and settings, kept in one
// place so every reader agrees on what a blank is and how names compare.
#include <string>
#include <string_view>

namespace tonevane {

// `text` without the characters of `blanks` at either end.
std::string Trim(std::string_view text, std::string_view blanks = " \t");

// A-Z turned to a-z and every other byte left alone, so UTF-8 names survive untouched.
std::string Lower(std::string text);

}  // namespace tonevane
