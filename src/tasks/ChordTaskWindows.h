#pragma once

// What the chord tasks need of the windows around them, beyond what the dispatcher's host
// (message boxes, events, the tab strip), GUIClass (the control groups) and ExpertClass (the
// tutorial box) already offer. The main window implements ChordTaskWindows; the two picture groups
// (the stored-chord strip and the standard pictures) are widgets of tv_tasks_ui that the main
// window places and hands back here. Window-free: tests drive the tasks with a recording
// implementation.

#include <array>
#include <string>

namespace tonevane {

// Frets and string states of one chord, strings 1..6 (low E first) at index 0..5.
struct ChordShape {
    std::array<int, 6> fret{};
    std::array<int, 6> mute{-1, -1, -1, -1, -1, -1};  // 0 played, -1 no note, -2 muted
};

// How a diagram is drawn: the chord, the capo fret (0 = none) and the hand.
struct DiagramRequest {
    ChordShape shape;
    int capoFret = 0;
    bool leftHanded = false;
};

// The stored-chord strip Picture2 with its pictures Picture1(0..15). Picture index = slot - 1.
class StoredChordPictures {
  public:
    virtual ~StoredChordPictures() = default;
    // Picture1(0) always exists; the others exist from CreatePicture to RemovePicture.
    virtual bool PictureExists(int index) const = 0;
    // Creates Picture1(index), index 1..15, with the size of Picture1(0) at its place in the row.
    virtual void CreatePicture(int index) = 0;
    virtual void RemovePicture(int index) = 0;
    virtual void SetPictureVisible(int index, bool visible) = 0;
    virtual bool PictureVisible(int index) const = 0;
    virtual void SetPictureBorder(int index, bool border) = 0;
    // Clears the picture and draws the empty grid (DrawFretPic) then the chord (DrawDots).
    virtual void DrawChord(int index, const DiagramRequest& chord) = 0;
    // Prints the label on the strip above the picture, shrunk to the picture's width.
    virtual void PrintLabel(int index, const std::string& label) = 0;
    // Paints the strip light grey over the picture's column (erases its label).
    virtual void EraseLabel(int index) = 0;
};

// The standard-chord panel Panel3d4 with its pictures Standards(0..4).
class StandardChordPictures {
  public:
    virtual ~StandardChordPictures() = default;
    virtual void SetCaption(const std::string& caption) = 0;
    // Visible and tab stop together, as the task switches them.
    virtual void SetPictureVisible(int index, bool visible) = 0;
    virtual bool PictureVisible(int index) const = 0;
    virtual void SetPictureBorder(int index, bool border) = 0;
    // Clears the picture and draws the empty grid only.
    virtual void DrawGrid(int index, bool leftHanded) = 0;
    // Draws the chord's number, dots, circles and strokes over the grid.
    virtual void DrawDots(int index, const DiagramRequest& chord) = 0;
};

class ChordTaskWindows {
  public:
    virtual ~ChordTaskWindows() = default;

    // --- main window ---
    // Chord heading Label3, Panel3D3 caption, Image1 and the colour dots Shape1.
    virtual void WriteNotes(bool known) = 0;
    virtual void SetRootPictureVisible(bool visible) = 0;  // Image1
    // Presses GroupPush3D1(index) and runs its click handling (root = index + 1, code 4, the
    // current task's Exec), also when the button is already down.
    virtual void PressRootButton(int index) = 0;
    // Index of the tuning list Combo1 (0 = "Standard").
    virtual int TuningListIndex() = 0;
    // Sets Combo1 to entry 0; its click handler applies the standard tuning.
    virtual void SelectStandardTuning() = 0;

    // List1, the found-chords list box.
    virtual void List1Clear() = 0;
    virtual int List1ListIndex() = 0;   // the clicked line, -1 when none
    virtual void SetList1Yellow() = 0;  // back colour RGB(255,255,0)
    virtual void EnableList1(bool enabled) = 0;

    // The command buttons.
    virtual void SetSaverCaption(const std::string& caption) = 0;
    virtual void MoveSaverToStrummerLeft() = 0;
    virtual void EnableSaver(bool enabled) = 0;
    // Deleter and DeleteAll with their menu items; captions raised (style 2) when enabled,
    // inset (style 3) when disabled.
    virtual void EnableDeleteButtons(bool enabled) = 0;
    // Caption of DeleteAll (text 225) and of its menu item (text 296).
    virtual void SetDeleteAllCaptions(const std::string& button, const std::string& menuItem) = 0;
    // The tip line Label1.
    virtual void SetTipLine(const std::string& text) = 0;
    // Panel3D3's raised look (outer bevel 2) after the chord selector closes.
    virtual void RaiseChordTypePanel() = 0;

    // --- the strum objects (discarded with the stored chords) ---
    // Drops the pick store (PickSequenceClass) and resets the strum settings (StrummerClass
    // Reset), after Delete all.
    virtual void ResetStrumState() = 0;
    // Drops the strum settings object (StrummerClass); the Stored chords task does it when it is
    // discarded.
    virtual void ReleaseStrummer() = 0;

    // --- the picture groups ---
    virtual StoredChordPictures& Picture1() = 0;
    virtual StandardChordPictures& Standards() = 0;

    // --- the fretboard window (its model is the context's FretboardModel) ---
    virtual void EnableFretboard(bool enabled) = 0;
};

}  // namespace tonevane
