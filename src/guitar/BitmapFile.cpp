/*
 * Decodes uncompressed bitmaps into top-down 0x00RRGGBB pixels and finds the size of a JPEG,
 * working on the whole file in memory. ReadBitmap checks the header, then the colour table, then
 * the extent of the pixel data, and only after that allocates and decodes; the pixel loop relies
 * on those checks and makes no bounds tests on the file bytes. BitmapCutShort reuses the same
 * reader and judges by its error text.
 */
#include "guitar/BitmapFile.h"

#include <algorithm>
#include <string_view>

#include "base/RegularFile.h"

namespace tonevane {
namespace {

// Little-endian read; the caller must make sure that at + 1 is inside the string. The casts to
// uint8_t keep bytes above 127 from being sign-extended where char is signed.
uint32_t U16(const std::string& b, std::size_t at) {
    return static_cast<uint8_t>(b[at]) | (static_cast<uint8_t>(b[at + 1]) << 8);
}

uint32_t U32(const std::string& b, std::size_t at) { return U16(b, at) | (U16(b, at + 2) << 16); }

constexpr std::string_view kCutShort = " is cut short";
// A guitar picture of a few megabytes is large; a bitmap of the largest size read is 4 GB.
constexpr std::size_t kMostPictureBytes = 256u * 1024 * 1024;
// 256 MB of pixels once read.
constexpr uint64_t kMostPixels = 64u * 1024 * 1024;

}  // namespace

std::optional<Bitmap> ReadBitmap(const std::string& path, std::string& error) {
    std::string bytes;
    if (!ReadRegularFile(path, bytes, kMostPictureBytes, &error)) return std::nullopt;
    // 54 bytes are the 14-byte file header and the 40-byte info header, so the fixed offsets read
    // below, the last ending at byte 50, are all present.
    if (bytes.size() < 54 || bytes[0] != 'B' || bytes[1] != 'M') {
        error = path + " is not a bitmap file";
        return std::nullopt;
    }
    const uint32_t dataOffset = U32(bytes, 10);
    const uint32_t headerSize = U32(bytes, 14);
    const int32_t width = static_cast<int32_t>(U32(bytes, 18));
    const int32_t rawHeight = static_cast<int32_t>(U32(bytes, 22));
    const uint32_t bits = U16(bytes, 28);
    const uint32_t compression = U32(bytes, 30);
    const bool topDown = rawHeight < 0;
    // Negated in 64 bits because the lowest 32-bit value has no positive counterpart; the limit
    // below then rejects it.
    const int64_t height = topDown ? -int64_t(rawHeight) : rawHeight;
    if (headerSize < 40 || width <= 0 || height <= 0 || width > 32768 || height > 32768) {
        error = path + ": unusable bitmap header";
        return std::nullopt;
    }
    // The side limits alone would still admit 32768 x 32768, about a thousand million pixels. 8192
    // x 8192 is exactly the most allowed.
    if (static_cast<uint64_t>(width) * static_cast<uint64_t>(height) > kMostPixels) {
        error = path + ": the picture is too large";
        return std::nullopt;
    }
    // BI_RGB, or BI_BITFIELDS with the usual masks for 32 bits.
    if (compression != 0 && !(compression == 3 && bits == 32)) {
        error = path + ": compressed bitmaps are not supported";
        return std::nullopt;
    }
    if (bits != 1 && bits != 4 && bits != 8 && bits != 24 && bits != 32) {
        error = path + ": " + std::to_string(bits) + " bits per pixel are not supported";
        return std::nullopt;
    }
    // Every size below is worked out in 64 bits from 32-bit header fields, so none can wrap.
    std::vector<uint32_t> palette;
    if (bits <= 8) {
        uint64_t colours = U32(bytes, 46);
        // A count of zero stands for the full table, for example 256 colours at 8 bits.
        if (colours == 0) colours = uint64_t{1} << bits;
        const uint64_t at = uint64_t{14} + headerSize;
        if (at + colours * 4 > bytes.size()) {
            error = path + ": the colour table" + std::string(kCutShort);
            return std::nullopt;
        }
        // Entries past 2^bits can never be used by a pixel.
        colours = std::min<uint64_t>(colours, uint64_t{1} << bits);
        for (uint64_t k = 0; k < colours; ++k) {
            // The file stores blue, green, red and a spare byte, so the little-endian read already
            // gives 0x00RRGGBB once the top byte is masked off.
            palette.push_back(U32(bytes, static_cast<std::size_t>(at + k * 4)) & 0xFFFFFF);
        }
    }
    // Rows are padded to whole 4-byte units: 5 pixels at 24 bits are 120 bits, (120 + 31) / 32 = 4
    // units, so 16 bytes.
    const uint64_t stride = ((static_cast<uint64_t>(width) * bits + 31) / 32) * 4;
    if (uint64_t{dataOffset} + stride * static_cast<uint64_t>(height) > bytes.size()) {
        error = path + ": the picture data" + std::string(kCutShort);
        return std::nullopt;
    }
    Bitmap bmp;
    bmp.width = width;
    bmp.height = static_cast<int>(height);
    bmp.pixels.resize(static_cast<std::size_t>(width) * height);
    for (int y = 0; y < bmp.height; ++y) {
        // A bottom-up file holds its last row first: with height 3, output row 0 comes from file
        // row 2.
        const std::size_t row =
            dataOffset + static_cast<std::size_t>(stride) * (topDown ? y : bmp.height - 1 - y);
        for (int x = 0; x < width; ++x) {
            uint32_t pixel = 0;
            if (bits == 24) {
                const std::size_t at = row + static_cast<std::size_t>(x) * 3;
                pixel = static_cast<uint8_t>(bytes[at]) |
                        (static_cast<uint8_t>(bytes[at + 1]) << 8) |
                        (static_cast<uint8_t>(bytes[at + 2]) << 16);
            } else if (bits == 32) {
                pixel = U32(bytes, row + static_cast<std::size_t>(x) * 4) & 0xFFFFFF;
            } else {
                const std::size_t bit = static_cast<std::size_t>(x) * bits;
                const uint8_t byte = static_cast<uint8_t>(bytes[row + bit / 8]);
                // The leftmost pixel sits in the highest bits. At 4 bits, x = 2 starts at bit 8
                // and shifts byte 1 by 4, and x = 3 starts at bit 12 and shifts it by 0.
                const uint32_t index = (byte >> (8 - bits - bit % 8)) & ((1u << bits) - 1);
                // A short colour table is allowed, so an index beyond it gives black.
                pixel = index < palette.size() ? palette[index] : 0;
            }
            bmp.pixels[static_cast<std::size_t>(y) * width + x] = pixel;
        }
    }
    return bmp;
}

// Recognises the case by the end of the message, so both cut-short errors in ReadBitmap must keep
// kCutShort as their last words. Other failures, and a bitmap that reads well, return nothing. The
// whole picture is decoded to find out.
std::optional<std::string> BitmapCutShort(const std::string& path) {
    std::string error;
    if (ReadBitmap(path, error) || !std::string_view(error).ends_with(kCutShort)) {
        return std::nullopt;
    }
    return error;
}

std::optional<std::pair<int, int>> JpegSize(const std::string& path) {
    std::string b;
    if (!ReadRegularFile(path, b, kMostPictureBytes)) return std::nullopt;
    if (b.size() < 4 || static_cast<uint8_t>(b[0]) != 0xFF || static_cast<uint8_t>(b[1]) != 0xD8) {
        return std::nullopt;
    }
    std::size_t at = 2;
    // The furthest byte read in a pass is at + 8, which this bound covers.
    while (at + 9 < b.size()) {
        if (static_cast<uint8_t>(b[at]) != 0xFF) return std::nullopt;
        const uint8_t marker = static_cast<uint8_t>(b[at + 1]);
        const std::size_t length =
            (static_cast<uint8_t>(b[at + 2]) << 8) | static_cast<uint8_t>(b[at + 3]);
        // Start-of-frame markers C0..CF, except C4 (tables), C8 and CC.
        if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 &&
            marker != 0xCC) {
            // The frame header follows the length with one precision byte, then height before
            // width; the pair is returned the other way round.
            const int height =
                (static_cast<uint8_t>(b[at + 5]) << 8) | static_cast<uint8_t>(b[at + 6]);
            const int width =
                (static_cast<uint8_t>(b[at + 7]) << 8) | static_cast<uint8_t>(b[at + 8]);
            return std::make_pair(width, height);
        }
        // The length counts its own two bytes but not the two marker bytes: a segment at 2 with
        // length 16 is followed by one at 20.
        at += 2 + length;
    }
    return std::nullopt;
}

}  // namespace tonevane
