#pragma once
// Measuring the real screen and scaling windows laid out at design positions.
#include "base/ScreenScale.h"

class QWidget;

namespace tonevane {

// The scale of the primary screen (logical pixels, 15 twips each); also made the program-wide
// CurrentScreenScale().
ScreenScale MeasureScreen();

// Scales every child widget of form (all levels) from its design geometry: width and left by X,
// height and top by Y, font size by the font factor. The design geometry is remembered the first
// time, so calling it again (a new screen) scales from the design, never twice.
void ResizeControlsOn(QWidget* form, const ScreenScale& scale = CurrentScreenScale());

// Scales the form itself: width by X and height by Y (the callers' pattern before
// ResizeControlsOn).
void ResizeForm(QWidget* form, const ScreenScale& scale = CurrentScreenScale());

}  // namespace tonevane
