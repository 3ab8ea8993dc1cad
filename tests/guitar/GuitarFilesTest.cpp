// The shipped guitar's pictures agree with its geometry file, and broken guitar files are
// reported, by the check and by tonevane-data guitar-check.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cmath>
#include <cstdlib>
#include <fstream>

#include "base/PrivateProfile.h"
#include "base/ProgramFolder.h"
#include "guitar/BitmapFile.h"
#include "guitar/GuitarCheck.h"
#include "guitar/GuitarGeometry.h"
#include "support/TestHome.h"

namespace tonevane {
namespace {

// Adds the three colour parts, giving 0 for black and 765 for white. The picture tests ask for a
// difference of more than 60 on this scale.
int Brightness(uint32_t pixel) {
    return ((pixel >> 16) & 255) + ((pixel >> 8) & 255) + (pixel & 255);
}

Bitmap Load(const std::string& name) {
    std::string error;
    auto bmp = ReadBitmap(ProgramFile(name), error);
    EXPECT_TRUE(bmp.has_value()) << error;
    // A failed load gives an empty bitmap, whose width of 0 lets a caller stop before it reads any
    // pixels.
    return bmp.value_or(Bitmap{});
}

// A 24-bit bitmap of one pixel value (0x00RRGGBB) everywhere.
void WriteBitmap(const std::string& path, int width, int height, uint32_t pixel) {
    // Bitmap rows are padded to a multiple of 4 bytes: 10 pixels need 30 bytes and take (30 + 3) /
    // 4 * 4 = 32.
    const int stride = (width * 3 + 3) / 4 * 4;
    const uint32_t size = 54 + stride * height;
    // 54 is the 14-byte file header plus the 40-byte info header. The zero fill also supplies the
    // row padding and the header fields not set below, among them the compression field, where 0
    // means uncompressed.
    std::string b(size, '\0');
    // Writes the low byte first, as the format requires whatever the machine's own byte order.
    auto put32 = [&](int at, uint32_t v) {
        for (int k = 0; k < 4; ++k) b[at + k] = static_cast<char>((v >> (8 * k)) & 255);
    };
    b[0] = 'B';
    b[1] = 'M';
    put32(2, size);
    put32(10, 54);
    put32(14, 40);
    put32(18, width);
    put32(22, height);
    // One colour plane and 24 bits per pixel. Both are 16-bit fields whose high bytes stay 0.
    b[26] = 1;
    b[28] = 24;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const int at = 54 + y * stride + x * 3;
            // The file stores blue, green, red. Rows run from the bottom up, which makes no
            // difference when all pixels are alike.
            b[at] = static_cast<char>(pixel & 255);
            b[at + 1] = static_cast<char>((pixel >> 8) & 255);
            b[at + 2] = static_cast<char>((pixel >> 16) & 255);
        }
    }
    std::ofstream(path, std::ios::binary) << b;
}

TEST(ShippedGuitar, PassesTheCheck) {
    test::TestHome home;
    EXPECT_EQ(CheckGuitarFiles("\\ovat"), std::vector<std::string>{});
}

TEST(ShippedGuitar, FretWiresAndStringsLieWhereTheGeometrySays) {
    test::TestHome home;
    const Bitmap picture = Load("ovat.bmp");
    const GuitarGeometry g = ReadGeometry(ProgramFile("\\ovat.INI"), 1.0, 1.0);
    ASSERT_GT(picture.width, 0);
    // The pixel that holds a point given in picture units.
    auto px = [](double units) { return static_cast<int>(std::floor(units / 15.0)); };
    const double c1 = g.C(1), run = g.C(2) - g.C(1);
    // The outer strings are straight lines between the nut line at C(1) and the far line at C(2).
    // The low E goes from height C(5) to C(6), the high E from C(4) to C(3); the other four divide
    // the space between them evenly, hence the division by 5.
    auto lowE = [&](double x) { return g.C(5) + (g.C(6) - g.C(5)) * (x - c1) / run; };
    auto highE = [&](double x) { return g.C(4) + (g.C(3) - g.C(4)) * (x - c1) / run; };
    for (int j = 1; j <= 14; ++j) {
        // Between strings 5 and 6 (clear of strings and inlays) a wire is brighter than the
        // wood halfway to the previous wire.
        const double wire = c1 + g.fret[j];
        const double between = c1 + (g.fret[j - 1] + g.fret[j]) / 2.0;
        const double spacing = (lowE(wire) - highE(wire)) / 5;
        const int y = px(highE(wire) + spacing / 2);
        // Both samples are taken at the same height, so the wire is compared with wood from the
        // same gap between strings.
        EXPECT_GT(Brightness(picture.At(px(wire), y)), Brightness(picture.At(px(between), y)) + 60)
            << "fret " << j;
    }
    // Three frets spread along the neck, so that an error in the slope of the string lines shows
    // as well as one in their height.
    for (int j : {2, 6, 10}) {
        // Each string line is brighter than the wood halfway to the next string.
        const double x = c1 + (g.fret[j - 1] + g.fret[j]) / 2.0;
        const double spacing = (lowE(x) - highE(x)) / 5;
        for (int i = 1; i <= 6; ++i) {
            const double y = lowE(x) - (i - 1) * spacing;
            // Heights grow downwards, so string 1 looks up towards string 2 and the others look
            // down towards the string before. This keeps each wood sample between the two outer
            // strings.
            const double gap = i == 1 ? y - spacing / 2 : y + spacing / 2;  // towards string 1..2
            EXPECT_GT(Brightness(picture.At(px(x), px(y))),
                      Brightness(picture.At(px(x), px(gap))) + 60)
                << "string " << i << " fret " << j;
        }
    }
}

TEST(ShippedGuitar, PairsAreStrictAndTheLeftHandIsTheMirrorImage) {
    test::TestHome home;
    const Bitmap right = Load("ovat.bmp"), rightOverlay = Load("ovatM.bmp");
    const Bitmap left = Load("ovatL.bmp"), leftOverlay = Load("ovatML.bmp");
    ASSERT_EQ(right.pixels.size(), rightOverlay.pixels.size());
    long background = 0, faults = 0, mirrorFaults = 0;
    for (int y = 0; y < right.height; ++y) {
        for (int x = 0; x < right.width; ++x) {
            const uint32_t p = right.At(x, y), o = rightOverlay.At(x, y);
            // White in the picture over black in the overlay marks background. Everywhere else the
            // two must be identical, so a white pixel over a nearly black one counts as a fault.
            if (p == 0xFFFFFF && o == 0) {
                ++background;
            } else if (p != o) {
                ++faults;
            }
            // Column 0 matches the last column of the left-handed picture, and so on inwards;
            // picture and overlay must both be mirrored.
            const int mx = right.width - 1 - x;
            if (left.At(mx, y) != p || leftOverlay.At(mx, y) != o) ++mirrorFaults;
        }
    }
    EXPECT_EQ(faults, 0);
    EXPECT_EQ(mirrorFaults, 0);
    // The corners show the background; the guitar covers a good part of the picture.
    EXPECT_EQ(right.At(0, 0), 0xFFFFFFu);
    // Guards against a picture that is nearly all guitar or nearly all background, which would
    // still pass the checks above.
    EXPECT_GT(background, right.width * right.height / 5);
    EXPECT_LT(background, right.width * right.height * 4 / 5);
}

TEST(BrokenGuitar, EveryFaultIsReported) {
    // Each case damages one fresh copy of the guitar files. spoil is a plain function pointer, so
    // its lambdas can capture nothing and get the test home as an argument.
    struct Case {
        const char* what;
        void (*spoil)(const test::TestHome&);
        const char* expected;  // part of one reported line
    };
    const Case cases[] = {
        {"missing overlay",
         [](const test::TestHome& h) { std::filesystem::remove(h.file("ovatM.bmp")); },
         "cannot open"},
        {"not a bitmap",
         [](const test::TestHome& h) { std::ofstream(h.file("ovatL.bmp")) << "text"; },
         "is not a bitmap file"},
        {"overlay of another size",
         [](const test::TestHome& h) { WriteBitmap(h.file("ovatML.bmp").string(), 10, 10, 0); },
         "differ in size"},
        {"no background anywhere",
         [](const test::TestHome& h) {
             // The same grey in both files keeps the pair equal in size and pixels, so what
             // remains wrong is that no pixel is white over black.
             WriteBitmap(h.file("ovat.bmp").string(), 740, 280, 0x808080);
             WriteBitmap(h.file("ovatM.bmp").string(), 740, 280, 0x808080);
         },
         "no background can show"},
        {"detail of the wrong size",
         [](const test::TestHome& h) {
             // Puts a readable detail picture under the left-handed name; the left pair then
             // shrinks to 100 x 40, which would need a detail of 200 x 80.
             std::filesystem::copy_file(h.file("ovat@2x.jpg"), h.file("ovatL@2x.jpg"),
                                        std::filesystem::copy_options::overwrite_existing);
             WriteBitmap(h.file("ovatL.bmp").string(), 100, 40, 0);
             WriteBitmap(h.file("ovatML.bmp").string(), 100, 40, 0);
         },
         "ovatL@2x.jpg is not twice the size of \\ovatL.bmp"},
        {"a FIFO in the picture's place",
         [](const test::TestHome& h) {
             // mkfifo fails if the name already exists, so the picture has to go first.
             std::filesystem::remove(h.file("ovat.bmp"));
             ::mkfifo(h.file("ovat.bmp").c_str(), 0600);
         },
         "is not a regular file"},
        {"a colour table whose size wraps in 32 bits",
         [](const test::TestHome& h) {
             // A table size that wraps looks small: 0x40000001 colours of 4 bytes come to
             // 0x100000004, of which 32 bits keep only 4.
             std::filesystem::copy_file(test::Fixture("guitar/colour-count-wraps.bmp"),
                                        h.file("ovatM.bmp"),
                                        std::filesystem::copy_options::overwrite_existing);
         },
         "the colour table is cut short"},
        {"a geometry value beyond any picture",
         [](const test::TestHome& h) {
             // The reader accepts at most 900000 either way.
             WritePrivateProfileString("Coords", "5", "2000000000", h.file("ovat.INI").string());
         },
         "[Coords] 5 is out of range"},
        {"frets out of order",
         [](const test::TestHome& h) {
             WritePrivateProfileString("Frets", "5", "10", h.file("ovat.INI").string());
         },
         "[Frets] 5 does not lie beyond fret 4"},
        {"markers below the picture",
         [](const test::TestHome& h) {
             // At 15 units to the pixel, 4500 puts the low-E line at row 300 at the nut, and the
             // marker of string 1 at fret 0 is centred on that line.
             WritePrivateProfileString("Coords", "5", "4500", h.file("ovat.INI").string());
         },
         "the marker of string 1 at fret 0 lies outside the picture"},
    };
    for (const Case& c : cases) {
        // A new home for each case, so that the damage from one does not reach the next.
        test::TestHome home;
        c.spoil(home);
        const auto faults = CheckGuitarFiles("\\ovat");
        bool found = false;
        // One fault can cause several reports, so the expected text may stand in any line.
        for (const auto& f : faults) found = found || f.find(c.expected) != std::string::npos;
        EXPECT_TRUE(found) << c.what << ": " << (faults.empty() ? "(nothing reported)" : faults[0]);
    }
}

TEST(BrokenGuitar, TheDataCommandFailsOnItAndPassesTheShippedOne) {
    test::TestHome home;
    const std::string tool = TONEVANE_DATA_TOOL;
    const std::string out = (home.path() / "out.txt").string();
    EXPECT_EQ(std::system((tool + " guitar-check > " + out).c_str()), 0);
    // Damages the same home that has just passed, so the missing overlay alone accounts for the
    // different result.
    std::filesystem::remove(home.file("ovatML.bmp"));
    const int status = std::system((tool + " guitar-check > " + out).c_str());
    // system returns a raw wait status. The exit code can be read from it only if the command
    // ended normally, hence the ASSERT before WEXITSTATUS.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
    // The redirection emptied the file before the second run, so the text holds only that run's
    // report.
    std::ifstream in(out);
    const std::string text((std::istreambuf_iterator<char>(in)), {});
    EXPECT_NE(text.find("ovatML.bmp"), std::string::npos) << text;
}

}  // namespace
}  // namespace tonevane
