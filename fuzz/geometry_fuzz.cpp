// A guitar geometry file: read at the scales the settings allow, laid out for both hands, and
// checked; every length stays defined however large the file's numbers.
#include "FuzzInput.h"
#include "guitar/FretboardLayout.h"
#include "guitar/GuitarGeometry.h"
#include "guitar/MarkerTable.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace tonevane;
    const fuzz::InputFile file(std::string_view(reinterpret_cast<const char*>(data), size),
                               "guitar.INI");
    CheckGeometryFile(file.Path());
    for (const double scale : {0.01, 1.8, 10.0}) {
        for (const int16_t hand : {1, -1}) {
            LayoutInput in;
            in.geometry = ReadGeometry(file.Path(), scale, 1.25);
            in.scale = scale;
            in.screen = ScreenFactors{1.25, 1.0, 1.0};
            in.orientation = hand;
            in.pictureWidthTwips = 740 * 15;
            in.pictureHeightTwips = 280 * 15;
            in.letterWidth = 120;
            in.letterHeight = 180;
            in.widestWindowTwips = 1366 * 15;
            ComputeLayout(in);
        }
    }
    return 0;
}
