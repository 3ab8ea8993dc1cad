/*
 * Checks the files of one guitar and collects each fault as a line of text, so an empty list means
 * that all checks passed. The geometry file comes first, then the four pictures singly and in
 * pairs, then the optional double-size JPEGs. The layout is computed last, and only if no fault
 * was found, because it builds on the geometry values and the picture size.
 */
#include "guitar/GuitarCheck.h"

#include <filesystem>
#include <optional>

#include "base/ProgramFolder.h"
#include "base/Twips.h"
#include "guitar/BitmapFile.h"
#include "guitar/FretboardLayout.h"
#include "guitar/GuitarGeometry.h"

namespace tonevane {
namespace {

constexpr double kDefaultScale = 1.8;
// The letters' size at the design screen, for placing them.
constexpr int32_t kLetterTwips = 195;

// Touching the far edge counts as inside: left 100 with width 50 fits a width of 150.
bool Inside(const LayoutRect& r, double width, double height) {
    return r.left >= 0 && r.top >= 0 && r.left + r.width <= width && r.top + r.height <= height;
}

}  // namespace

std::vector<std::string> CheckGuitarFiles(const std::string& guitar) {
    std::vector<std::string> faults;
    const std::string geometryFile = ProgramFile(guitar + ".INI");
    for (const auto& problem : CheckGeometryFile(geometryFile)) {
        faults.push_back(geometryFile + ": " + problem);
    }

    std::optional<Bitmap> pictures[4];
    // Each picture at an even index is followed by its overlay, which is why the pair loops step
    // by 2.
    const char* suffixes[4] = {".bmp", "M.bmp", "L.bmp", "ML.bmp"};
    for (int k = 0; k < 4; ++k) {
        std::string error;
        pictures[k] = ReadBitmap(ProgramFile(guitar + suffixes[k]), error);
        // A picture that fails to read stays empty and later checks pass over it, so it is
        // reported once.
        if (!pictures[k]) faults.push_back(error);
    }
    auto sameSize = [](const Bitmap& a, const Bitmap& b) {
        return a.width == b.width && a.height == b.height;
    };
    for (int k = 0; k < 4; k += 2) {
        if (pictures[k] && pictures[k + 1] && !sameSize(*pictures[k], *pictures[k + 1])) {
            faults.push_back(guitar + suffixes[k] + " and its overlay " + guitar + suffixes[k + 1] +
                             " differ in size");
        }
    }
    // Only the first picture's size enters the layout below, so its result holds for the other
    // pair only if the sizes agree.
    if (pictures[0] && pictures[2] && !sameSize(*pictures[0], *pictures[2])) {
        faults.push_back(guitar + ".bmp and " + guitar + "L.bmp differ in size");
    }
    // The pair rule: where the background shows the picture is white and the overlay black;
    // anywhere else the overlay must not add light the picture removed.
    for (int k = 0; k < 4; k += 2) {
        // One index runs through both pixel arrays, so unequal sizes would read past the shorter
        // one.
        if (!pictures[k] || !pictures[k + 1] || !sameSize(*pictures[k], *pictures[k + 1])) continue;
        long background = 0;
        for (std::size_t n = 0; n < pictures[k]->pixels.size(); ++n) {
            if (pictures[k]->pixels[n] == 0xFFFFFF && pictures[k + 1]->pixels[n] == 0) ++background;
        }
        // A single background pixel is enough to pass.
        if (background == 0) {
            faults.push_back(guitar + suffixes[k] +
                             ": no pixel is white with a black overlay, so "
                             "no background can show");
        }
    }
    // The optional double-size details must be exactly twice their picture.
    for (int k = 0; k < 4; k += 2) {
        const std::string name = guitar + (k == 0 ? "@2x.jpg" : "L@2x.jpg");
        const std::string path = ProgramFile(name);
        // A missing detail picture is no fault. One that exists must match exactly: a 400 x 300
        // picture needs 800 x 600.
        if (!pictures[k] || !std::filesystem::exists(path)) continue;
        const auto size = JpegSize(path);
        if (!size) {
            faults.push_back(name + " is not a JPEG picture");
        } else if (size->first != 2 * pictures[k]->width ||
                   size->second != 2 * pictures[k]->height) {
            faults.push_back(name + " is not twice the size of " + guitar + suffixes[k]);
        }
    }
    // The first test also guards the dereference below.
    if (!pictures[0] || !faults.empty()) return faults;

    // Every marker, letter and peg inside the picture at scale 1, and the markers of frets 0..14
    // inside the window at the default scale.
    const Bitmap& picture = *pictures[0];
    for (double scale : {1.0, kDefaultScale}) {
        // Orientation, screen factors and widest window keep their defaults, so this tests the
        // right-handed layout at the picture's own window size.
        LayoutInput in;
        in.geometry = ReadGeometry(geometryFile, scale, 1.0);
        in.scale = scale;
        in.pictureWidthTwips = PixelsToTwips(picture.width);
        in.pictureHeightTwips = PixelsToTwips(picture.height);
        in.letterWidth = in.letterHeight = kLetterTwips;
        const FretboardLayout layout = ComputeLayout(in);
        const double w = layout.windowWidth, h = layout.windowHeight;
        const std::string where =
            scale == 1.0 ? " lies outside the picture" : " lies outside the window at scale 1.8";
        for (int j = 0; j <= 14; ++j) {
            for (int i = 1; i <= 6; ++i) {
                const LayoutRect marker{layout.columnLeft[j], layout.markerTop[j][i],
                                        layout.shapeWidth, layout.shapeWidth};
                if (!Inside(marker, w, h)) {
                    faults.push_back("the marker of string " + std::to_string(i) + " at fret " +
                                     std::to_string(j) + where);
                }
            }
        }
        // Letters and pegs are tested at both scales. Pegs are reported by index and letters by
        // string, so peg 0 belongs to string 1.
        for (int p = 0; p < 6; ++p) {
            if (!Inside(layout.pegs[p], w, h)) faults.push_back("peg " + std::to_string(p) + where);
            if (!Inside(layout.letters[p], w, h)) {
                faults.push_back("the letter of string " + std::to_string(p + 1) + where);
            }
        }
    }
    return faults;
}

}  // namespace tonevane
