#pragma once
// Reading a whole data file safely: only a regular file is opened for reading (a FIFO or a device
// in its place would block the reader or never end), and only up to a size no file of ours
// comes near.
#include <cstddef>
#include <string>

namespace tonevane {

// Nothing the program reads comes near this; a bigger file is not one of ours.
constexpr std::size_t kMostDataFileBytes = 16 * 1024 * 1024;

// The bytes of path when it is a regular file of at most maxBytes; false otherwise, with the
// reason ("cannot open ...", "... is not a regular file", "... is too large") in why.
bool ReadRegularFile(const std::string& path, std::string& bytes,
                     std::size_t maxBytes = kMostDataFileBytes, std::string* why = nullptr);

// True when path names a regular file (following symbolic links).
bool IsRegularFile(const std::string& path);

}  // namespace tonevane
