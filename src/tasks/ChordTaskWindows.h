#pragma once

// What the chord tasks need of the windows around them, beyond what the dispatcher's host
// (message boxes, events, the tab strip), the main window's port (MainWindowPort) and ExpertClass
// (the tutorial box) already offer. The main window implements ChordTaskWindows; the two picture
// groups (the stored-chord strip and the standard pictures) are widgets of tv_tasks_ui that the
// main window places and hands back here. Window-free: tests drive the tasks with a recording
// implementation.

#include <array>
#include <memory>
#include <string>

#include "music/ChordShape.h"

namespace tonevane {

class SequencerView;
class SequencerGridSource;
class SequencerGridEvents;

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

    // --- the tuner's list ---
    // Index of the tuning list Combo1 (0 = "Standard").
    virtual int TuningListIndex() = 0;
    // Sets Combo1 to entry 0; its click handler applies the standard tuning.
    virtual void SelectStandardTuning() = 0;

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
    // Minimised (the sequencer takes the client area) or restored and placed again.
    virtual void MinimiseFretboard(bool minimised) {}

    // --- the sequencer ---
    // List1 filled with the strums the sequence uses.
    virtual void FillStrumList() {}
    // The strum outline's item at outlinePosition selected and applied (its click): the
    // sequence's selection, or the free cell, takes that strum.
    virtual void ApplyStrum(int outlinePosition) {}
    // The sequencer's grid window in the client area, hidden; nullptr where there are no
    // windows.
    virtual std::unique_ptr<SequencerView> MakeSequencerGrid(SequencerGridSource& source,
                                                             SequencerGridEvents& events);
};

}  // namespace tonevane
