#pragma once
// Reading Windows bitmap files without a window system, for checking guitar pictures from the
// command line: uncompressed 1, 4, 8, 24 and 32 bits per pixel, bottom-up or top-down.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tonevane {

struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;  // 0x00RRGGBB, row by row from the top

    uint32_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

// The picture in path; nothing, with the reason in error, when it is missing or not a bitmap
// this reader understands.
std::optional<Bitmap> ReadBitmap(const std::string& path, std::string& error);

// The reason, when path is a bitmap whose colour table or pixel data ends before its header
// says: such a file still loads in some readers, with whatever memory held for the lost rows.
std::optional<std::string> BitmapCutShort(const std::string& path);

// The pixel size of a JPEG file from its frame header; nothing when it has none.
std::optional<std::pair<int, int>> JpegSize(const std::string& path);

}  // namespace tonevane
