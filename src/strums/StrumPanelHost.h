#pragma once
// What the strum panel needs of the rest of the program. The main window implements
// StrumPanelHost; the player side (StrumPlayer) is an adapter over MCI; the strum editor, once it
// exists, implements StrumEditorLink. All window-free, so the panel's behaviour is tested
// without windows.
#include <string>

namespace tonevane {

class ChordObject;
class FretboardModel;
class MainWindowPort;
class PickSequenceClass;
class StrummerClass;
class StrumPlacementHost;

// The strum side of the player (MCI).
class StrumPlayer {
  public:
    virtual ~StrumPlayer() = default;
    virtual bool MIDIToggle() const = 0;
    virtual void SetMIDIToggle(bool on) = 0;
    virtual void StartStopStrum() = 0;
    // Note-on (on) or silence of a note number (the key is note + 32).
    virtual void PlayNote(int note, bool on) = 0;
};

// The strum editor window (practice and customising).
class StrumEditorLink {
  public:
    virtual ~StrumEditorLink() = default;
    virtual bool IsOpen() const = 0;
    virtual bool IsCustomising() const = 0;
    virtual void ShowForPractice() = 0;  // show the window, then StrumEditor.Practice
    virtual void ShowForEdit() = 0;      // show the window, then StrumEditor.Edit
    virtual void OKCustom() = 0;         // saves the custom strum
    virtual void Cancel() = 0;           // closes the editor
    virtual void Unload() = 0;
    virtual void GetPickData() = 0;  // re-takes the picks and redraws
};

class StrumPanelHost {
  public:
    virtual ~StrumPanelHost() = default;

    // Shared objects: the pick store (created on first use), the strum settings (created on
    // first use, released after the panel closes), and the placement side of the sequence.
    virtual PickSequenceClass& Picks() = 0;
    virtual StrummerClass& Strummer() = 0;
    virtual void ReleaseStrummer() = 0;
    virtual StrumPlacementHost& Placement() = 0;
    virtual StrumPlayer& Player() = 0;
    // The chord store (the practice chord goes into its current record).
    virtual ChordObject& Chords() = 0;
    // The computer guitar's model (tuning, capo, hand, markers).
    virtual FretboardModel& Fretboard() = 0;
    // The main window (its control groups, chord heading, root and string buttons).
    virtual MainWindowPort& Window() = 0;
    // The strum editor, or nullptr while there is none.
    virtual StrumEditorLink* Editor() = 0;

    // Application state.
    virtual int CurrentTask() const = 0;  // 1 Standard chords .. 5 Sequencer
    virtual bool SequencerActive() const = 0;
    virtual void ProcessEvents() = 0;
    virtual void RaiseStrumCommand() = 0;  // pending command 13 through the dispatcher
    virtual void InitializeCurrentTask() = 0;

    // The main window. Widths in twips.
    virtual int ClosedPanelWidth() const = 0;   // Picture4's width recorded at start-up
    virtual void SetPanelWidth(int twips) = 0;  // Picture4
    // Left-handed and not in the sequencer: fretboard left = screen width - its width - panel.
    virtual void MoveGuitarBesidePanel(int panelTwips) = 0;
    // Right-handed: the widened panel covers the guitar's body end; moves the guitar left as far
    // as needed for the shown chord's markers to stand clear of it (PositionGuitar puts it back).
    virtual void KeepShownChordInView() = 0;
    virtual void EnableSequencerWindow(bool on) = 0;

    // The chord sequence and the chord store.
    // Cell 0 current, record 0 the current chord record, selection Start = Finish = 0.
    virtual void MakeFreeCellCurrent() = 0;

    // The tutorial box (ExpertClass) and message boxes.
    virtual void TutorialInit(const std::string& idList, int helpContext) = 0;
    virtual void RollHelp() = 0;
    virtual int MsgBox(const std::string& text, int flags, const std::string& title) = 0;
};

}  // namespace tonevane
