/*
 * Checks the factors that fit a layout of 12000 by 9000 twips to a screen, and the conversion
 * between twips and pixels. The tests build a scale from a screen size and compare its factors,
 * then the sizes scaled with them.
 */
#include "base/ScreenScale.h"

#include <gtest/gtest.h>

#include "base/Twips.h"

namespace tonevane {
namespace {

TEST(ScreenScaleTest, ScreenSizesGiveTheirFactors) {
    // The layout factor is the smaller of width and height ratio, the font factor the height
    // ratio. For 1280 by 1024 they are 1280 * 15 / 12000 = 1.6 and 1024 * 15 / 9000 = 1.7067. The
    // pixel factor is 15 over the twips per pixel, so 12 gives 1.25.
    struct Case {
        double width, height, twipsPerPixel;
        double x, font, pixel;
    } cases[] = {
        {800, 600, 15, 1.0, 1.0, 1.0},
        {1024, 768, 15, 1.28, 1.28, 1.0},
        {1280, 1024, 15, 1.6, 1024.0 * 15 / 9000, 1.0},  // font about 1.7067
        {1920, 1080, 15, 1.8, 1.8, 1.0},                 // wide: the height ratio limits
        {1366, 768, 15, 1.28, 1.28, 1.0},
        {1000, 750, 12, 1.0, 1.0, 1.25},
    };
    for (const auto& c : cases) {
        ScreenScale s(c.width, c.height, c.twipsPerPixel, c.twipsPerPixel);
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        EXPECT_DOUBLE_EQ(s.X(), c.x);
        // Both axes share one factor, so the layout keeps its proportions.
        EXPECT_DOUBLE_EQ(s.Y(), c.x);
        EXPECT_DOUBLE_EQ(s.FontFactor(), c.font);
        EXPECT_DOUBLE_EQ(s.PixelX(), c.pixel);
        EXPECT_DOUBLE_EQ(s.PixelY(), c.pixel);
    }
    EXPECT_NEAR(ScreenScale(1280, 1024).FontFactor(), 1.7067, 1e-4);
    EXPECT_TRUE(ScreenScale(800, 600).IsUnity());
    EXPECT_FALSE(ScreenScale(1024, 768).IsUnity());
}

TEST(ScreenScaleTest, DesignPositionsScaleToTheScreen) {
    ScreenScale s(1024, 768);
    EXPECT_EQ(s.ScaleWidth(1000), 1280);
    EXPECT_EQ(s.ScaleHeight(9000), 11520);
    EXPECT_DOUBLE_EQ(s.ScaleFont(10), 12.8);
    // On a wide screen the designed 9000 twips fill the height exactly.
    ScreenScale wide(1920, 1080);
    // 9000 * 1.8 = 16200 twips, or 1080 pixels. The width gives 1440, which leaves room at the
    // side.
    EXPECT_EQ(TwipsToPixelsRounded(wide.ScaleHeight(9000)), 1080);
    EXPECT_LE(TwipsToPixelsRounded(wide.ScaleWidth(12000)), 1920);
}

TEST(ScreenScaleTest, NoUsableMeasureKeepsTheDesignScreen) {
    // One zero or negative measure is enough to set all factors back to 1.
    for (auto s : {ScreenScale(0, 600), ScreenScale(800, -1), ScreenScale(800, 600, 0, 15)}) {
        EXPECT_DOUBLE_EQ(s.X(), 1.0);
        EXPECT_DOUBLE_EQ(s.FontFactor(), 1.0);
        EXPECT_DOUBLE_EQ(s.PixelX(), 1.0);
    }
}

TEST(TwipsTest, FifteenTwipsToAPixel) {
    EXPECT_DOUBLE_EQ(TwipsToPixels(1500), 100);
    EXPECT_DOUBLE_EQ(PixelsToTwips(2), 30);
    // 22 / 15 is 1.47 and 23 / 15 is 1.53, so the step lies between them.
    EXPECT_EQ(TwipsToPixelsRounded(22), 1);
    EXPECT_EQ(TwipsToPixelsRounded(23), 2);
}

}  // namespace
}  // namespace tonevane
