#pragma once
// The one-line tips of the main window's and the fretboard's controls, as the tip line shows them.
#include <string>

namespace tonevane {

// Main-window controls with a fixed tip (the controls of the task's ContextMoves are not here).
enum class TipControl {
    Label2,
    Standards,
    Panel3d2,
    Panel3D3,
    Command3D2,
    Command3D3,
    Command3d4,
    Command3D5,
    Command3D6,
    Frame3d2,
    Frame3d6,
    Outline1,
    Frame1,
    Frame2,
    SSFrame1,
    SSCommand1,
    SSCommand2,
    SSPanel1,  // the cleared ones
    SSPanel4,
    Panel3d4,
    Picture5,
};

// The tip of a control of the table; "" for the cleared ones.
std::string ControlTip(TipControl control);
// String button i (0 = low E): text 92 followed by the number 6 - i.
std::string StringButtonTip(int i);
// Root button i: text 137 followed by the name of note i + 1.
std::string RootButtonTip(const std::string& noteName);
// The Sound button: text 140 followed by the Sound menu item's caption in lower case ("&" removed).
std::string SoundButtonTip(const std::string& soundMenuCaption);
// The tab strip, by the selected tab (0..4), wherever the pointer is on it.
std::string TabStripTip(int selectedTab);

// Fretboard tips, only while the current task is neither Standard nor Stored chords.
bool FretboardTipsShown(int currentTaskNumber);
// A string letter: 109 when it shows "X", else 110.
std::string StringLetterTip(bool showsX);
// Over a fret position: 107 for frets 1 and up, 108 for the open position.
std::string FretPositionTip(int fret);

}  // namespace tonevane
