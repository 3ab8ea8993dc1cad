/*
 * Tests drawing on a surface by reading its pixels back: fills, raster operations, circles, text
 * and lines, then the same calls on a page and inside a widget. Coordinates pass through the
 * surface's scale on their way to the image; by default that is 15 twips to a logical pixel, and a
 * mirrored scale counts from the right edge. Point reads in the same user units, while
 * LogicalImage is indexed in logical pixels, so a test can check the scale with one against the
 * other. Image gives the device pixels, of which there are more when the device pixel ratio is
 * above 1.
 */
#include "platform/Surface.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>

#include "platform/SurfaceWidget.h"

namespace tonevane {
namespace {

QImage Solid(int w, int h, const QColor& c) {
    QImage img(w, h, QImage::Format_RGB32);
    // A new QImage has undefined contents, so it is filled before use.
    img.fill(c);
    return img;
}

// The pixel at logical pixel (x, y).
QColor PixelAt(const Surface& s, int x, int y) { return s.Point(x * 15 + 7, y * 15 + 7); }

// Bounding box of pixels that differ from background, in logical pixels.
QRect InkBox(const Surface& s, const QColor& background) {
    QImage img = s.LogicalImage();
    QRect box;
    for (int y = 0; y < img.height(); ++y) {
        for (int x = 0; x < img.width(); ++x) {
            // The comparison is exact, so a faintly tinted edge pixel counts as ink. The box
            // starts null, and uniting a null rectangle with a pixel gives that pixel; a blank
            // surface therefore returns a null box.
            if (QColor(img.pixel(x, y)) != background) box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

TEST(SurfaceTest, TwipsAreFifteenToAPixelAndClsFillsTheBackColour) {
    Surface s(40, 30);
    EXPECT_DOUBLE_EQ(s.ScaleWidth(), 600);
    EXPECT_DOUBLE_EQ(s.ScaleHeight(), 450);
    s.SetBackColor(QColor(64, 128, 128));
    // Moved away from 0 so that the reset done by Cls can be seen below.
    s.SetCurrentX(100);
    s.Cls();
    EXPECT_EQ(PixelAt(s, 0, 0), QColor(64, 128, 128));
    EXPECT_EQ(PixelAt(s, 39, 29), QColor(64, 128, 128));
    EXPECT_DOUBLE_EQ(s.CurrentX(), 0);
    // The far edge is exclusive: 300 twips is where pixel 20 begins, so pixel 19 is the last one
    // painted.
    s.FilledBox(150, 150, 300, 300, QColor(255, 0, 0));  // pixels 10..19
    EXPECT_EQ(PixelAt(s, 10, 10), QColor(255, 0, 0));
    EXPECT_EQ(PixelAt(s, 19, 19), QColor(255, 0, 0));
    EXPECT_EQ(PixelAt(s, 9, 10), QColor(64, 128, 128));
    EXPECT_EQ(PixelAt(s, 20, 19), QColor(64, 128, 128));
    EXPECT_EQ(s.Point(-1, 0), QColor());  // outside
}

TEST(SurfaceTest, RasterOperationsCombineColourBits) {
    struct Case {
        RasterOp op;
        QColor source, destination, expected;
    } cases[] = {
        {RasterOp::And, QColor(0xF0, 0x0F, 0xFF), QColor(0x3C, 0x3C, 0x00),
         QColor(0x30, 0x0C, 0x00)},
        {RasterOp::And, Qt::white, QColor(10, 20, 30), QColor(10, 20, 30)},
        {RasterOp::And, Qt::black, QColor(10, 20, 30), Qt::black},
        {RasterOp::Or, QColor(0xF0, 0x0F, 0x00), QColor(0x3C, 0x3C, 0x01),
         QColor(0xFC, 0x3F, 0x01)},
        {RasterOp::Or, Qt::black, QColor(10, 20, 30), QColor(10, 20, 30)},
        {RasterOp::Copy, QColor(1, 2, 3), QColor(200, 200, 200), QColor(1, 2, 3)},
    };
    // In the first row the channels give F0 AND 3C = 30, 0F AND 3C = 0C and FF AND 00 = 00. The
    // rows with white under And and black under Or leave the destination as it was, which is what
    // masked drawing depends on.
    for (const auto& c : cases) {
        Surface s(20, 20);
        s.SetBackColor(c.destination);
        s.Cls();
        s.PaintPicture(Solid(4, 4, c.source), 0, 0, 150, 150, c.op);  // 10 x 10 pixels
        EXPECT_EQ(PixelAt(s, 5, 5), c.expected)
            << int(c.op) << " " << c.source.name().toStdString();
        // Pixel 12 lies outside the 10 x 10 picture, so the operation must not reach it.
        EXPECT_EQ(PixelAt(s, 12, 12), c.destination);
    }
}

TEST(SurfaceTest, MaskAndThenSpriteOrLeavesTheBackgroundShowingAroundIt) {
    // The mask is black where the sprite is, white around it; the sprite is black around.
    QImage mask = Solid(4, 4, Qt::white), sprite = Solid(4, 4, Qt::black);
    // The sprite takes source pixels 1 and 2 in both directions. Stretched to twice the size, they
    // land on pixels 2 to 5, which is why the checks below sit at 1, 2, 5 and 6.
    for (int y = 1; y <= 2; ++y) {
        for (int x = 1; x <= 2; ++x) {
            mask.setPixel(x, y, qRgb(0, 0, 0));
            sprite.setPixel(x, y, qRgb(255, 255, 0));
        }
    }
    Surface s(8, 8);
    s.SetBackColor(QColor(64, 128, 128));
    s.Cls();
    // And has to come first: it blackens the sprite's place and keeps the rest, and Or then adds
    // yellow to black. In the reverse order the mask would wipe out the sprite just drawn.
    s.PaintPicture(mask, 0, 0, 120, 120, RasterOp::And);  // stretched 2x
    s.PaintPicture(sprite, 0, 0, 120, 120, RasterOp::Or);
    EXPECT_EQ(PixelAt(s, 0, 0), QColor(64, 128, 128));
    // Pixels 1 and 2 come from neighbouring source pixels and must show pure colours, so the
    // stretch may not blend them.
    EXPECT_EQ(PixelAt(s, 1, 1), QColor(64, 128, 128));
    EXPECT_EQ(PixelAt(s, 2, 2), QColor(255, 255, 0));
    EXPECT_EQ(PixelAt(s, 5, 5), QColor(255, 255, 0));
    EXPECT_EQ(PixelAt(s, 6, 6), QColor(64, 128, 128));
}

TEST(SurfaceTest, RasterOperationsHoldAtDevicePixelRatioTwo) {
    Surface s(10, 10, 2.0);
    s.SetBackColor(QColor(0x3C, 0x3C, 0x3C));
    s.Cls();
    // 75 twips are 5 logical pixels, or 10 image pixels at ratio 2. The loop below visits all 100
    // of them, since an operation worked out per logical pixel could leave gaps.
    s.PaintPicture(Solid(1, 1, QColor(0xF0, 0x0F, 0xFF)), 0, 0, 75, 75, RasterOp::And);
    const QImage& img = s.Image();
    EXPECT_EQ(img.width(), 20);
    for (int y = 0; y < 10; ++y) {
        for (int x = 0; x < 10; ++x) ASSERT_EQ(QColor(img.pixel(x, y)), QColor(0x30, 0x0C, 0x3C));
    }
    EXPECT_EQ(QColor(img.pixel(10, 10)), QColor(0x3C, 0x3C, 0x3C));
}

TEST(SurfaceTest, MirroredScaleRunsFromTheRightEdge) {
    Surface s(100, 50);
    s.Scale(1500, 0, 0, 750);  // x = 1500 at the left edge
    EXPECT_TRUE(s.IsMirrored());
    EXPECT_DOUBLE_EQ(s.ToPixels(1500, 0).x(), 0);
    EXPECT_DOUBLE_EQ(s.ToPixels(0, 0).x(), 100);
    // 25 pixels are 375 units, and counting down from 1500 at the left edge gives 1125.
    EXPECT_DOUBLE_EQ(s.FromPixels(QPointF(25, 10)).x(), 1125);
    // Units 0 to 150 are pixels 90 to 99 here. Point(75, 75) therefore reads pixel 95, the same
    // one that LogicalImage is asked for directly.
    s.FilledBox(0, 0, 150, 150, QColor(255, 0, 0));  // the right-most 10 pixels
    EXPECT_EQ(s.Point(75, 75), QColor(255, 0, 0));
    EXPECT_EQ(s.LogicalImage().pixelColor(95, 5), QColor(255, 0, 0));
    EXPECT_EQ(s.LogicalImage().pixelColor(85, 5), QColor(Qt::white));
}

TEST(SurfaceTest, CirclesAreFilledAndBorderedOnTheirMirroredCentre) {
    for (bool mirrored : {false, true}) {
        Surface s(60, 60);
        s.SetBackColor(Qt::white);
        s.Cls();
        if (mirrored) s.Scale(900, 0, 0, 900);
        // The mirrored centre is 675, and (900 - 675) / 15 is again pixel 15, so both passes share
        // the same expected pixels.
        const double cx = mirrored ? 900 - 225 : 225;  // 15 pixels from the left edge
        s.SetFillStyle(FillStyle::Solid);
        s.SetFillColor(QColor(0, 255, 0));
        s.SetForeColor(QColor(255, 0, 0));
        s.Circle(cx, 450, 150);  // radius 10 pixels around (15, 30)
        QImage img = s.LogicalImage();
        SCOPED_TRACE(mirrored ? "mirrored" : "plain");
        EXPECT_EQ(img.pixelColor(15, 30), QColor(0, 255, 0));
        EXPECT_EQ(img.pixelColor(15, 22), QColor(0, 255, 0));
        EXPECT_EQ(img.pixelColor(15, 19), QColor(Qt::white));
        EXPECT_EQ(img.pixelColor(15, 41), QColor(Qt::white));
        // Pixel 45 is where the circle would land if the mirrored scale were ignored.
        EXPECT_EQ(img.pixelColor(45, 30), QColor(Qt::white));
        // Ten pixels on either side of the centre plus the centre itself make 21, from 5 to 25
        // across and from 20 to 40 down.
        EXPECT_EQ(InkBox(s, Qt::white), QRect(5, 20, 21, 21));
        // The border is drawn in the fore colour.
        int red = 0;
        // Row 30 runs through the centre and crosses the border on the left and on the right,
        // hence at least two red pixels.
        for (int x = 0; x < 30; ++x) red += img.pixelColor(x, 30) == QColor(255, 0, 0);
        EXPECT_GE(red, 2);
    }
    Surface t(40, 40);
    t.SetFillStyle(FillStyle::Transparent);
    t.Circle(300, 300, 150, QColor(0, 0, 255));
    // The centre is at 300 / 15 = 20 and the radius is 10 pixels, so the blue border is met at row
    // 10 while the centre keeps the background.
    EXPECT_EQ(t.LogicalImage().pixelColor(20, 20), QColor(Qt::white));  // not filled
    EXPECT_EQ(t.LogicalImage().pixelColor(20, 10), QColor(0, 0, 255));
}

TEST(SurfaceTest, TextReadsLeftToRightFromTheCurrentPositionAlsoWhenMirrored) {
    for (bool mirrored : {false, true}) {
        Surface s(200, 60);
        if (mirrored) s.Scale(3000, 0, 0, 900);
        s.SetFontSize(12);
        s.SetFontBold(true);
        s.SetForeColor(Qt::black);
        s.SetCurrentX(mirrored ? 3000 - 300 : 300);  // 20 pixels from the left edge
        s.SetCurrentY(150);
        const double width = s.TextWidth(std::string("Wide"));
        s.PrintInline(std::string("Wide"));
        QRect ink = InkBox(s, Qt::white);
        SCOPED_TRACE(mirrored ? "mirrored" : "plain");
        // The first glyph may start a little to the right of the print position, so up to 3 pixels
        // of space are accepted.
        EXPECT_GE(ink.left(), 20);
        EXPECT_LE(ink.left(), 23);
        // TextWidth measures how far the position advances, including the space around the glyphs,
        // so the ink may differ from it by a few pixels.
        EXPECT_NEAR(ink.right() + 1 - 20, width / 15, 4);
        EXPECT_GE(ink.top(), 10);
        // The current position moved right on screen by the text's width.
        EXPECT_NEAR(s.ToPixels(s.CurrentX(), 0).x(), 20 + width / 15, 0.01);
        // Glyphs are not mirrored: the left stem of W comes before its right stem either way,
        // so the ink is the same picture in both scales.
    }
    // Both positions are pixel 20: 300 / 15 in the plain scale and (3000 - 2700) / 15 in the
    // mirrored one. The images can then be compared whole.
    Surface a(200, 60), b(200, 60);
    b.Scale(3000, 0, 0, 900);
    a.SetCurrentX(300);
    b.SetCurrentX(2700);
    a.PrintInline(std::string("Tonevane"));
    b.PrintInline(std::string("Tonevane"));
    EXPECT_EQ(a.Image(), b.Image());
}

TEST(SurfaceTest, TextSizeIsTheSameInTwipsAtDevicePixelRatiosOneAndTwo) {
    Surface one(300, 100, 1.0), two(300, 100, 2.0);
    for (Surface* s : {&one, &two}) {
        s->SetFontSize(22);
        s->SetFontName("DejaVu Sans");
    }
    const double w1 = one.TextWidth(std::string("12 Frets")),
                 w2 = two.TextWidth(std::string("12 Frets"));
    const double h1 = one.TextHeight(std::string("12")), h2 = two.TextHeight(std::string("12"));
    EXPECT_GT(w1, 0);
    // Glyph measures can be rounded to device pixels, which are finer at ratio 2, so the sizes
    // agree closely rather than exactly.
    EXPECT_NEAR(w2, w1, w1 * 0.03);
    EXPECT_NEAR(h2, h1, h1 * 0.03);
    // 22 points at 20 twips a point: a line is somewhat more than 440 twips high.
    EXPECT_GT(h1, 440);
    EXPECT_LT(h1, 440 * 1.5);
    // The drawn ink has the same logical extent at both ratios.
    for (Surface* s : {&one, &two}) {
        s->SetCurrentX(150);
        s->SetCurrentY(150);
        s->Print(std::string("12 Frets"));
    }
    QRect ink1 = InkBox(one, Qt::white), ink2 = InkBox(two, Qt::white);
    EXPECT_NEAR(ink2.left(), ink1.left(), 2);
    EXPECT_NEAR(ink2.width(), ink1.width(), ink1.width() * 0.05 + 2);
    EXPECT_NEAR(ink2.height(), ink1.height(), 3);
    // Print moved to the next line at the scale's left.
    EXPECT_DOUBLE_EQ(one.CurrentX(), 0);
    // Print advances by the line height, which belongs to the font and not to the text, so the
    // height measured for "12" also fits "12 Frets".
    EXPECT_NEAR(one.CurrentY(), 150 + h1, 0.01);
}

TEST(SurfaceTest, LinesMoveTheCurrentPositionAndUseTheDrawWidth) {
    Surface s(50, 50);
    // User units are now pixels, so the numbers below are pixel positions.
    s.ScalePixels();
    s.SetDrawWidth(3);
    s.Line(10, 25, 40, 25, QColor(0, 0, 255));
    EXPECT_DOUBLE_EQ(s.CurrentX(), 40);
    QImage img = s.LogicalImage();
    // A width of 3 is centred on the line and covers rows 24 to 26.
    EXPECT_EQ(img.pixelColor(25, 25), QColor(0, 0, 255));
    EXPECT_EQ(img.pixelColor(25, 24), QColor(0, 0, 255));
    EXPECT_EQ(img.pixelColor(25, 26), QColor(0, 0, 255));
    EXPECT_EQ(img.pixelColor(25, 28), QColor(Qt::white));
    s.SetDrawWidth(1);
    s.Box(5, 5, 15, 15, QColor(255, 0, 0));
    // The earlier image is a copy taken before the box was drawn, so it is fetched again.
    img = s.LogicalImage();
    EXPECT_EQ(img.pixelColor(5, 10), QColor(255, 0, 0));
    EXPECT_EQ(img.pixelColor(10, 10), QColor(Qt::white));  // outline only
}

TEST(SurfaceTest, ResizeKeepsTheDrawingAndTwipsFollowTheSize) {
    Surface s(20, 20);
    s.SetBackColor(QColor(1, 2, 3));
    s.FilledBox(0, 0, 150, 150, Qt::red);
    // Pixel (30, 25) did not exist before this call. It must come up in the back colour, although
    // Cls was not called, while the red box stays.
    s.Resize(40, 30);
    EXPECT_EQ(PixelAt(s, 5, 5), QColor(Qt::red));
    EXPECT_EQ(PixelAt(s, 30, 25), QColor(1, 2, 3));
    EXPECT_DOUBLE_EQ(s.ScaleWidth(), 600);
    // With a scale of the caller's own, Resize changes how many pixels a unit covers and not the
    // number of units. In the default scale above, the width went to 40 * 15 = 600.
    s.Scale(0, 0, 100, 100);
    s.Resize(80, 30);
    EXPECT_DOUBLE_EQ(s.ScaleWidth(), 100);  // a user scale stays
}

TEST(PageSurfaceTest, APageIsTheSameApiInRealTwips) {
    // A 2 x 1 inch device at 100 dots per inch, drawn at 200.
    QImage device(200, 100, QImage::Format_RGB32);
    // 3937 dots per metre are 100 dots per inch, so 200 pixels are 2 inches or 2880 twips.
    device.setDotsPerMeterX(3937);
    device.setDotsPerMeterY(3937);
    device.fill(Qt::gray);
    {
        PageSurface page(device, 200);
        EXPECT_NEAR(page.WidthTwips(), 2 * 1440, 1);
        EXPECT_NEAR(page.HeightTwips(), 1440, 1);
        // 720 twips are 50 device pixels: (40, 40) falls inside the square and (60, 60) outside
        // it.
        page.FilledBox(0, 0, 720, 720, QColor(0, 0, 255));  // half an inch square
        page.PaintPicture(Solid(1, 1, QColor(0xF0, 0xFF, 0xFF)), 0, 0, 360, 360, RasterOp::And);
        // The page is finished and its block left before the device is read, so the checks see the
        // completed drawing.
        page.EndDoc();
        EXPECT_FALSE(page.Failed());
    }
    EXPECT_EQ(device.pixelColor(40, 40), QColor(0, 0, 255));
    EXPECT_EQ(device.pixelColor(10, 10), QColor(0, 0, 255));  // blue AND F0FFFF is still blue
    // The device was filled with grey, so a white pixel here shows that the page lays down its own
    // white background.
    EXPECT_EQ(device.pixelColor(60, 60), QColor(Qt::white));
    EXPECT_EQ(device.pixelColor(150, 80), QColor(Qt::white));
}

TEST(SurfaceWidgetTest, MouseComesInUserUnitsAndDrawingPersists) {
    SurfaceWidget w;
    w.resize(100, 50);
    w.surface().Scale(1500, 0, 0, 750);  // mirrored
    std::vector<std::string> events;
    QObject::connect(&w, &SurfaceWidget::MouseDown, [&](int b, int sh, double x, double y) {
        events.push_back("down " + std::to_string(b) + " " + std::to_string(sh) + " " +
                         std::to_string(int(x)) + " " + std::to_string(int(y)));
    });
    QObject::connect(&w, &SurfaceWidget::MouseUp, [&](int b, int, double, double) {
        events.push_back("up " + std::to_string(b));
    });
    QObject::connect(&w, &SurfaceWidget::Click, [&] { events.push_back("click"); });
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(25, 10), QPointF(25, 10), Qt::RightButton,
                      Qt::RightButton, Qt::ShiftModifier);
    // The last button argument is the state after the event, so a release of the one pressed
    // button carries none.
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(25, 10), QPointF(25, 10),
                        Qt::RightButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&w, &press);
    QCoreApplication::sendEvent(&w, &release);
    // The right button reports as 2 and Shift as 1. Pixel (25, 10) becomes 1500 - 375 = 1125 and
    // 150, and the click follows the release.
    EXPECT_EQ(events, (std::vector<std::string>{"down 2 1 1125 150", "up 2", "click"}));

    w.surface().FilledBox(1500, 0, 1350, 150, QColor(255, 0, 0));
    // Grabbing makes the widget paint itself. Nothing draws the box again before either grab, so
    // the widget has to repaint from what its surface kept, also after the resize.
    QImage shown = w.grab().toImage();
    EXPECT_EQ(shown.pixelColor(3, 3), QColor(255, 0, 0));
    w.resize(120, 60);
    shown = w.grab().toImage();
    EXPECT_EQ(shown.pixelColor(3, 3), QColor(255, 0, 0));
}

TEST(ColourTest, NumbersAndQColorsConvertBothWays) {
    // Red is the lowest byte, then green, then blue: 255 + 256 * 128 has red 255, green 128 and no
    // blue.
    EXPECT_EQ(ToQColor(255 + 256 * 128), QColor(255, 128, 0));
    EXPECT_EQ(FromQColor(QColor(64, 128, 128)), 64 + 128 * 256 + 128 * 65536);
}

}  // namespace
}  // namespace tonevane
