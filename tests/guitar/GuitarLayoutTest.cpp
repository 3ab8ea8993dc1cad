// The geometry reader and the layout arithmetic against values worked out by hand for the
// fixture guitar small.INI (a 100 x 40 pixel picture: w0 = 1500, h0 = 600 twips).
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>

#include "SmallGuitar.h"
#include "base/PrivateProfile.h"
#include "guitar/BitmapFile.h"
#include "guitar/FretboardLayout.h"
#include "guitar/GuitarGeometry.h"
#include "guitar/MarkerTable.h"
#include "support/TestHome.h"

namespace tonevane {
namespace {

using test::SmallGuitarFile;
using test::SmallGuitarInput;

TEST(GuitarGeometry, NearestTakesHalvesToTheEvenNeighbour) {
    const std::pair<double, int32_t> cases[] = {{0.5, 0},    {1.5, 2},     {2.5, 2},     {-0.5, 0},
                                                {-1.5, -2},  {377.5, 378}, {336.5, 336}, {2.49, 2},
                                                {-2.51, -3}, {97.5, 98}};
    for (const auto& [x, expected] : cases) EXPECT_EQ(Nearest(x), expected) << x;
}

TEST(GuitarGeometry, ReadsEveryValueScaledToLayoutLengths) {
    const GuitarGeometry g = ReadGeometry(SmallGuitarFile(), 2.0, 1.2);
    EXPECT_EQ(g.pegX[0], 360);
    EXPECT_EQ(g.pegY[0], 1080);
    EXPECT_EQ(g.pegX[3], 1080);
    EXPECT_EQ(g.pegY[3], -360);
    const int32_t coords[7] = {0, 720, 3120, 360, 480, 960, 1080};
    for (int n = 1; n <= 6; ++n) EXPECT_EQ(g.C(n), coords[n]) << n;
    EXPECT_EQ(g.nutPosition, 720);
    EXPECT_EQ(g.fret[1], 240);
    EXPECT_EQ(g.fret[3], 696);
    EXPECT_EQ(g.fret[14], 2376);
    EXPECT_EQ(g.middlePosition, 660);  // C5 - (C5 - C3) / 2
}

TEST(GuitarGeometry, MissingFileKeysAndNonNumbersReadAsZero) {
    test::TempDir dir;
    const std::string file = (dir.path() / "odd.INI").string();
    std::ofstream(file) << "[Coords]\n1=12.5px\n2=abc\n3=\n[Frets]\n1=-40\n";
    const GuitarGeometry g = ReadGeometry(file, 2.0, 1.0);
    EXPECT_EQ(g.C(1), 25);  // the leading decimal number
    EXPECT_EQ(g.C(2), 0);
    EXPECT_EQ(g.C(3), 0);
    EXPECT_EQ(g.C(4), 0);  // missing key
    EXPECT_EQ(g.fret[1], -80);
    const GuitarGeometry none = ReadGeometry((dir.path() / "absent.INI").string(), 1.8, 1.0);
    EXPECT_EQ(none.C(5), 0);
    EXPECT_EQ(none.pegY[5], 0);
}

TEST(GuitarGeometry, CheckNamesEveryFaultOfABrokenFile) {
    test::TempDir dir;
    const std::string file = (dir.path() / "broken.INI").string();
    std::ofstream(file)
        << "[Pegs]\nX0=1\nY0=1\nX1=1\nY1=1\nX2=1\nY2=1\nX3=1\nY3=1\nX4=1\nY4=1\nX5=1\n"
           "[Coords]\n1=300\n2=200\n3=150\n4=200\n5=oops\n6=450\n[Nut]\nPosition=3\n"
           "[Frets]\n1=100\n2=200\n3=190\n4=380\n5=460\n6=540\n7=610\n8=680\n9=740\n"
           "10=800\n11=850\n12=900\n13=945\n14=990\n";
    const auto problems = CheckGeometryFile(file);
    const std::vector<std::string> expected = {
        "[Pegs] Y5 is missing",
        "[Coords] 5 is not a number: \"oops\"",
        "[Frets] 3 does not lie beyond fret 2",
        "[Coords] 2 must lie beyond the nut line 1",
        "[Coords] the low-E line (5, 6) must lie below the high-E line (4, 3)",
    };
    EXPECT_EQ(problems, expected);
    EXPECT_TRUE(CheckGeometryFile(SmallGuitarFile()).empty());
}

TEST(GuitarGeometry, HugeValuesAreReportedAndHeldWhereTheLayoutStaysDefined) {
    test::TempDir dir;
    const std::string file = (dir.path() / "huge.INI").string();
    std::ifstream in(SmallGuitarFile());
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::ofstream(file) << text << "\n[Coords]\n";
    WritePrivateProfileString("Coords", "5", "2000000000", file);
    WritePrivateProfileString("Frets", "14", "-99999999999999999999999", file);
    EXPECT_EQ(GeometryRangeProblems(file),
              (std::vector<std::string>{
                  "[Coords] 5 is out of range: 2000000000 (at most 900000 either way)",
                  "[Frets] 14 is out of range: -99999999999999999999999 (at most 900000 either "
                  "way)"}));
    const auto all = CheckGeometryFile(file);
    ASSERT_FALSE(all.empty());
    EXPECT_EQ(all.front(), GeometryRangeProblems(file).front());
    EXPECT_TRUE(GeometryRangeProblems(SmallGuitarFile()).empty());

    // Even read unchecked at a wild scale, every length and the layout made of them is defined.
    const GuitarGeometry g = ReadGeometry(file, 1e12, 3.0);
    EXPECT_EQ(g.C(5), static_cast<int32_t>(kLargestLayoutLength));
    LayoutInput layoutIn = SmallGuitarInput(1.0);
    layoutIn.geometry = g;
    const FretboardLayout layout = ComputeLayout(layoutIn);
    EXPECT_NE(layout.markerTop[0][1], 0);
    EXPECT_EQ(Nearest(1e300), INT32_MAX);
    EXPECT_EQ(Nearest(-1e300), INT32_MIN);
    EXPECT_EQ(Nearest(std::nan("")), 0);
}

TEST(BitmapFile, HostilePicturesAreReportedWithoutReadingPastThem) {
    test::TempDir dir;
    const std::string fifo = (dir.path() / "fifo.bmp").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    struct Case {
        std::string path;
        std::string error;
    } cases[] = {
        // A colour count of 0x40000001: four bytes each wrap to 4 in 32 bits.
        {test::Fixture("guitar/colour-count-wraps.bmp").string(), "the colour table is cut short"},
        {fifo, "is not a regular file"},
        {(dir.path() / "absent.bmp").string(), "cannot open"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(ReadBitmap(c.path, error)) << c.path;
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
        EXPECT_FALSE(JpegSize(c.path)) << c.path;
    }
    EXPECT_TRUE(BitmapCutShort(cases[0].path));
}

TEST(FretboardLayout, RightHandedAtScaleOne) {
    const FretboardLayout l = ComputeLayout(SmallGuitarInput(1.0, 1.0, 1, 60));
    EXPECT_EQ(l.windowWidth, 1500);
    EXPECT_EQ(l.windowHeight, 600);
    EXPECT_DOUBLE_EQ(l.kx, 1.0);
    EXPECT_DOUBLE_EQ(l.ky, 1.0);
    EXPECT_EQ(l.verticalAdjust, 0);
    EXPECT_EQ(l.shapeWidth, 50);
    EXPECT_EQ(l.middlePosition, 275);
    EXPECT_DOUBLE_EQ(l.pictureDestination.width, 1500);
    EXPECT_DOUBLE_EQ(l.pictureSource.top, 0);
    EXPECT_DOUBLE_EQ(l.pictureSource.height, 600);

    // Fret 0 sits on the nut line; fret 1 midway between the nut and wire 1; fret 14 between
    // wires 13 and 14. Tops step up from the low-E line by the local spacing.
    EXPECT_EQ(l.columnLeft[0], 275);
    EXPECT_EQ(l.columnLeft[1], 325);
    EXPECT_EQ(l.columnLeft[14], 1242);  // 1267.5 - 25, half to even
    const int32_t fret0[7] = {0, 375, 335, 295, 255, 215, 175};
    const int32_t fret1[7] = {0, 378, 336, 296, 254, 214, 172};
    for (int i = 1; i <= 6; ++i) {
        EXPECT_EQ(l.markerTop[0][i], fret0[i]) << i;
        EXPECT_EQ(l.markerTop[1][i], fret1[i]) << i;
    }
    EXPECT_EQ(l.markerTop[14][1], 423);
    EXPECT_EQ(l.markerTop[14][2], 364);
    EXPECT_EQ(l.markerTop[14][6], 128);

    EXPECT_EQ(l.capoBar.width, 50);
    EXPECT_EQ(l.capoBar.height, 350);
    EXPECT_EQ(l.capoBar.top, 150);
    EXPECT_EQ(l.CapoLeft(3), l.columnLeft[3]);

    // Letters taller than the strings' spread: stacked at their own height round the middle.
    for (int i = 1; i <= 6; ++i) {
        EXPECT_EQ(l.letters[i - 1].top, 455 - 60 * i) << i;
        EXPECT_EQ(l.letters[i - 1].left, 190);
    }

    const int32_t pegLeft[6] = {98, 248, 398, 398, 248, 98};
    for (int p = 0; p < 6; ++p) {
        EXPECT_EQ(l.pegs[p].left, pegLeft[p]) << p;
        EXPECT_EQ(l.pegs[p].top, p < 3 ? 450 : 60) << p;  // Y = -150: bottom edge at 150
        EXPECT_EQ(l.pegs[p].width, 105);
        EXPECT_EQ(l.pegs[p].height, 90);
    }
}

TEST(FretboardLayout, LettersStepByTheMarkerSizeWhenThereIsRoom) {
    const FretboardLayout l = ComputeLayout(SmallGuitarInput(1.0, 1.0, 1, 30));
    for (int i = 1; i <= 6; ++i) {
        // Centred on C5 - (i - 1) d: the low-E line at the nut, then up by d.
        EXPECT_EQ(l.letters[i - 1].top, 435 - 50 * i) << i;
        EXPECT_EQ(l.letters[i - 1].top + 15, 400 - (i - 1) * 50);
        EXPECT_EQ(l.letters[i - 1].left, 220);
    }
}

TEST(FretboardLayout, LeftHandedAtScaleTwoMirrorsEveryX) {
    const FretboardLayout l = ComputeLayout(SmallGuitarInput(2.0, 1.2, -1, 60));
    EXPECT_EQ(l.windowWidth, 1800);
    EXPECT_EQ(l.windowHeight, 720);
    EXPECT_DOUBLE_EQ(l.zoomedWidth, 3600);
    EXPECT_DOUBLE_EQ(l.kx, 0.5);
    EXPECT_DOUBLE_EQ(l.ky, 0.5);
    EXPECT_EQ(l.verticalAdjust, 360);
    EXPECT_EQ(l.shapeWidth, 120);
    // The head end of the picture is its right half; the middle half of its height.
    EXPECT_DOUBLE_EQ(l.pictureDestination.left, 0);
    EXPECT_DOUBLE_EQ(l.pictureDestination.width, 1800);
    EXPECT_DOUBLE_EQ(l.pictureDestination.height, 720);
    EXPECT_DOUBLE_EQ(l.pictureSource.left, 750);
    EXPECT_DOUBLE_EQ(l.pictureSource.top, 150);
    EXPECT_DOUBLE_EQ(l.pictureSource.width, 750);
    EXPECT_DOUBLE_EQ(l.pictureSource.height, 300);

    // Column 0 centred at 1800 - 720 = 1080 on the screen; column 1 at 1800 - 840.
    EXPECT_EQ(l.columnLeft[0], 1020);
    EXPECT_EQ(l.columnLeft[1], 900);
    EXPECT_EQ(l.columnLeft[14], 1800 - 3042 - 60);
    const int32_t fret0[7] = {0, 540, 444, 348, 252, 156, 60};
    const int32_t fret1[7] = {0, 546, 448, 350, 252, 154, 56};
    for (int i = 1; i <= 6; ++i) {
        EXPECT_EQ(l.markerTop[0][i], fret0[i]) << i;
        EXPECT_EQ(l.markerTop[1][i], fret1[i]) << i;
    }
    EXPECT_EQ(l.capoBar.top, 0);
    EXPECT_EQ(l.capoBar.height, 840);

    // Letters right of the nut without the letter-width offset.
    for (int i = 1; i <= 6; ++i) {
        EXPECT_EQ(l.letters[i - 1].left, 1200);
        EXPECT_EQ(l.letters[i - 1].top, 690 - 120 * i);
    }
    EXPECT_EQ(l.pegs[0].left, 1314);
    EXPECT_EQ(l.pegs[0].top, 720);
    EXPECT_EQ(l.pegs[3].left, 594);
    EXPECT_EQ(l.pegs[3].top, -216);
    EXPECT_EQ(l.pegs[0].width, 252);
    EXPECT_EQ(l.pegs[0].height, 216);
}

TEST(FretboardLayout, BothHandsAreMirrorImagesAboutTheWindowCentre) {
    for (double s : {1.0, 1.8, 2.0}) {
        const FretboardLayout r = ComputeLayout(SmallGuitarInput(s, 1.2, 1, 60));
        const FretboardLayout l = ComputeLayout(SmallGuitarInput(s, 1.2, -1, 60));
        ASSERT_EQ(r.windowWidth, l.windowWidth);
        const int32_t d = r.shapeWidth;
        for (int j = 0; j <= 14; ++j) {
            // Each side rounds its own half twips, so they may part by one.
            EXPECT_NEAR(r.columnLeft[j] + d, r.windowWidth - l.columnLeft[j], 1) << s << " " << j;
            for (int i = 1; i <= 6; ++i) EXPECT_EQ(r.markerTop[j][i], l.markerTop[j][i]);
        }
        for (int p = 0; p < 6; ++p) {
            EXPECT_NEAR(r.pegs[p].left + r.pegs[p].width, r.windowWidth - l.pegs[p].left, 1) << s;
            EXPECT_EQ(r.pegs[p].top, l.pegs[p].top);
            EXPECT_EQ(r.letters[p].left + r.letters[p].width, r.windowWidth - l.letters[p].left);
            EXPECT_EQ(r.letters[p].top, l.letters[p].top);
        }
    }
}

TEST(FretboardLayout, AWiderWindowShowsMoreOfTheGuitarAtTheSameZoom) {
    for (int16_t hand : {1, -1}) {
        const FretboardLayout narrow = ComputeLayout(SmallGuitarInput(2.0, 1.2, hand, 60));
        LayoutInput in = SmallGuitarInput(2.0, 1.2, hand, 60);
        in.widestWindowTwips = 2700;
        const FretboardLayout wide = ComputeLayout(in);
        EXPECT_EQ(wide.windowWidth, 2700);
        EXPECT_EQ(wide.windowHeight, narrow.windowHeight);
        EXPECT_EQ(wide.verticalAdjust, narrow.verticalAdjust);
        EXPECT_DOUBLE_EQ(wide.kx, 0.75);
        EXPECT_DOUBLE_EQ(wide.pictureSource.width, 1125);
        EXPECT_DOUBLE_EQ(wide.pictureSource.left, hand == 1 ? 0 : 375);
        // The head end stays where it was: right-handed nothing moves, left-handed everything
        // moves with the right edge.
        const int32_t shift = hand == 1 ? 0 : 900;
        for (int j = 0; j <= 14; ++j) EXPECT_EQ(wide.columnLeft[j], narrow.columnLeft[j] + shift);
        EXPECT_EQ(wide.pegs[2].left, narrow.pegs[2].left + shift);
        EXPECT_EQ(wide.letters[0].left, narrow.letters[0].left + shift);
        // Never wider than the whole zoomed picture, never narrower than its own size.
        in.widestWindowTwips = 99999;
        EXPECT_EQ(ComputeLayout(in).windowWidth, 3600);
        in.widestWindowTwips = 100;
        EXPECT_EQ(ComputeLayout(in).windowWidth, 1800);
    }
}

TEST(MarkerTable, HitTestFindsTheFirstColumnAndStringWithStrictEdges) {
    MarkerTable table;
    table.Fill(-50);
    const FretboardLayout l = ComputeLayout(SmallGuitarInput(1.0, 1.0, 1, 60));
    for (int j = 0; j <= 14; ++j) {
        table.Set(j, 0, l.columnLeft[j]);
        for (int i = 1; i <= 6; ++i) table.Set(j, i, l.markerTop[j][i]);
    }
    struct Case {
        int32_t x, y;
        bool column, string;
        int fret, strng;
    };
    const Case cases[] = {
        {300, 400, true, true, 0, 1},     // centre of the open low E
        {276, 376, true, true, 0, 1},     // just inside the top-left corner
        {275, 400, false, false, 14, 6},  // on the column's left edge: strict
        {300, 375, true, true, 0, 2},     // on string 1's top edge: strict, so string 2 above
        {350, 197, true, true, 1, 6},     // fret 1, high E
        {325, 250, false, false, 14, 6},  // where the nut's column meets fret 1's: in neither
        {300, 100, true, false, 0, 6},    // in a column but above every string
    };
    for (const Case& c : cases) {
        const HitResult hit = table.HitTest(c.x, c.y, 50);
        EXPECT_EQ(hit.onColumn, c.column) << c.x << "," << c.y;
        EXPECT_EQ(hit.onString, c.string) << c.x << "," << c.y;
        EXPECT_EQ(hit.fret, c.fret) << c.x << "," << c.y;
        EXPECT_EQ(hit.string, c.strng) << c.x << "," << c.y;
    }
    // Absent markers (-d) are never hit, even at their old place.
    table.Set(0, 1, -50);
    EXPECT_FALSE(table.HitTest(300, 400, 50).Hit());
}

}  // namespace
}  // namespace tonevane
