// Guitar and background pictures as the window-free checker reads them: BMP pixels, the
// cut-short check and the JPEG frame size.
#include "FuzzInput.h"
#include "guitar/BitmapFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace tonevane;
    const fuzz::InputFile file(std::string_view(reinterpret_cast<const char*>(data), size),
                               "picture.bmp");
    std::string error;
    if (const auto bitmap = ReadBitmap(file.Path(), error)) {
        TONEVANE_FUZZ_CHECK(
            bitmap->pixels.size() == static_cast<std::size_t>(bitmap->width) * bitmap->height,
            "pixels for " + std::to_string(bitmap->width) + " x " + std::to_string(bitmap->height));
    }
    BitmapCutShort(file.Path());
    JpegSize(file.Path());
    return 0;
}
