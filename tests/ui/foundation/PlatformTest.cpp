/*
 * Checks that widgets scale from their design geometry to a given screen, that measuring the real
 * screen updates the scale shared by the program, and that description|pattern pairs turn into Qt
 * filter strings. The scaling test runs two screens in turn over the same widgets, so its order
 * matters.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QWidget>

#include "app/ScreenScale.h"
#include "ui/QtDialogs.h"
#include "ui/ScreenScaling.h"

namespace tonevane {
namespace {

TEST(ScreenScalingTest, ControlsGrowFromTheirDesignGeometry) {
    QWidget form;
    form.resize(800, 600);
    auto* panel = new QWidget(&form);
    panel->setGeometry(100, 50, 200, 100);
    QFont f = panel->font();
    f.setPointSizeF(10);
    panel->setFont(f);
    auto* button = new QPushButton("Strum", panel);  // inside a container, inherits its font
    button->setGeometry(10, 20, 50, 30);
    auto* label = new QLabel("Root", &form);
    QFont pixelFont = label->font();
    pixelFont.setPixelSize(13);
    label->setFont(pixelFont);
    label->setGeometry(0, 0, 40, 20);

    const ScreenScale scale(1280, 1024);  // X = Y = 1.6, fonts about 1.7067
    ResizeControlsOn(&form, scale);
    EXPECT_EQ(panel->geometry(), QRect(160, 80, 320, 160));
    // Child geometry is relative to the panel, so 10 * 1.6 gives 16 with no panel offset added.
    EXPECT_EQ(button->geometry(), QRect(16, 32, 80, 48));
    EXPECT_NEAR(panel->font().pointSizeF(), 10 * 1024.0 * 15 / 9000, 0.01);
    // The inherited font must grow once; scaling it again after the panel's would give about 29
    // points.
    EXPECT_NEAR(button->font().pointSizeF(), 10 * 1024.0 * 15 / 9000, 0.01);
    // A font set in pixels has no point size (Qt reports -1), so it stays at 13.
    EXPECT_EQ(label->font().pixelSize(), 13);
    EXPECT_EQ(label->geometry(), QRect(0, 0, 64, 32));

    // Again (another screen): from the design, never on top of the last scaling.
    ResizeControlsOn(&form, ScreenScale(1024, 768));
    // 100 * 1.28 = 128; starting from the scaled 160 would give about 205.
    EXPECT_EQ(panel->geometry(), QRect(128, 64, 256, 128));
    EXPECT_NEAR(button->font().pointSizeF(), 12.8, 0.01);

    ResizeForm(&form, ScreenScale(1024, 768));
    EXPECT_EQ(form.size(), QSize(1024, 768));
}

TEST(ScreenScalingTest, MeasuringTheScreenSetsTheProgramWideScale) {
    ScreenScale s = MeasureScreen();
    EXPECT_GT(s.X(), 0);
    EXPECT_DOUBLE_EQ(CurrentScreenScale().X(), s.X());
    EXPECT_DOUBLE_EQ(s.PixelX(), 1.0);
}

TEST(QtDialogsTest, FilterPairsBecomeQtFilters) {
    EXPECT_EQ(QtFilterFromPairs("Chords(*.tvn)|*.tvn").toStdString(), "Chords (*.tvn)");
    EXPECT_EQ(QtFilterFromPairs("Pictures(*.bmp)|*.bmp").toStdString(), "Pictures (*.bmp)");
    // Semicolons between patterns become spaces, and pairs are joined by Qt's ;; separator.
    EXPECT_EQ(QtFilterFromPairs("Pictures|*.bmp;*.png|All files|*").toStdString(),
              "Pictures (*.bmp *.png);;All files (*)");
}

}  // namespace
}  // namespace tonevane
