#pragma once
// Laying out the program's small dialogs: controls placed at design positions in twips, captions
// that fit their frames, and the tip texts a control shows in the main window's tip line.
#include <QString>

class QGroupBox;
class QWidget;

namespace tonevane {

void PlaceTwips(QWidget* w, int left, int top, int width, int height);

// The scaled font can make a frame's caption wider than the frame (the screen's height ratio
// grows the font faster than the uniform factor grows the frame); shrinks it until it fits.
void FitCaption(QGroupBox* frame);

// The string-table text as a QString.
QString TextQ(int textNumber);

// The tip (and tutorial text, 0 for none) a control offers when the pointer enters it.
void SetTip(QWidget* w, int tip, int tutorial);
// The tip and tutorial numbers set on w; tip 0 when it has none.
int TipOf(const QWidget* w);
int TutorialOf(const QWidget* w);

}  // namespace tonevane
