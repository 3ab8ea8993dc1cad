#pragma once

// The Sequencer task: entering and leaving it (the fretboard put away and brought back, the
// buttons relabelled Insert, Paste and Copy, the setup locked, the strum list showing the
// sequence's strums, the free cell made ready for the other tasks), the grid's selection and
// drops, the editing commands with their tutorial texts, undo and redo, and playing the
// selection with the marker following the player.

#include <functional>
#include <memory>
#include <string>

#include "sequencer/SequenceEditing.h"
#include "tasks/ChordTask.h"
#include "tasks/SequencerView.h"

namespace tonevane {

// What the Sequencer task needs of the main window beyond what every chord task reaches.
class SequencerFrame {
  public:
    virtual ~SequencerFrame() = default;
    // The fretboard window minimised (entering) or restored and placed (leaving).
    virtual void MinimiseFretboard(bool minimised) = 0;
    // The top panel with the root buttons and the chord heading (SSPanel1).
    virtual void ShowTopPanel(bool shown) = 0;
    // The stored-chord strip and the panel with the tabs and the tutorial box (SSPanel2), hidden
    // while the sequence plays.
    virtual void ShowStripAndTabs(bool shown) = 0;
    // Insert, Paste and Copy on DeleteAll, Saver and Backer (on), or "< Restart" and "Store"
    // back (off).
    virtual void SetSequencerCaptions(bool on) = 0;
    // Insert, Delete and Copy with their menu items and the strum list.
    virtual void EnableSelectionCommands(bool enabled) = 0;
    // Paste (Saver) with the Edit menu's store and paste items.
    virtual void EnablePasteButton(bool enabled) = 0;
    // The Edit menu's undo and redo items.
    virtual void EnableUndoRedo(bool undo, bool redo) = 0;
    // The guitar-and-background button and menu item held off while locked, whatever else
    // enables the setup meanwhile.
    virtual void LockSetupControls(bool locked) = 0;
    // The strum list List1 (green while the sequencer lists its strums in it).
    virtual void SetStrumListColours(bool sequencer) = 0;
    virtual void SetStrumListIndex(int index) = 0;
    virtual int StrumListItemData(int index) const = 0;
    // Fills the strum list with the strums the sequence uses.
    virtual void FillStrumList() = 0;
    // Selects the strum at outline position and applies it (the outline's click): the selection
    // of the sequence takes it.
    virtual void ApplyStrum(int outlinePosition) = 0;
    // The six string buttons of the side panel in grey (entering).
    virtual void GreyStringButtons() = 0;
    // The tab strip white (on) or in the fretboard's background colour.
    virtual void SetTabStripWhite(bool white) = 0;
    // Pops the Edit menu up at a point of the screen.
    virtual void PopUpEditMenu(int globalX, int globalY) = 0;
    // The grid window, made on entering and dropped on leaving.
    virtual std::unique_ptr<SequencerView> MakeGrid(SequencerGridSource& source,
                                                    SequencerGridEvents& events) = 0;
};

class SequencerTask : public ChordTask,
                      public SequencerMembers,
                      public SequencerGridSource,
                      public SequencerGridEvents {
  public:
    // SelectionState: commands on, commands off (the grid selection starts beyond the end of
    // the sequence, or nothing is selected since the last command), the program sets the list.
    static constexpr int kSelectionInside = 0;
    static constexpr int kSelectionOutside = -1;
    static constexpr int kSettingList = 2;

    SequencerTask(std::shared_ptr<ChordTaskEnv> env, SequencerFrame& frame);
    ~SequencerTask() override;

    // Task
    void Exec() override;
    void Initialize() override;
    void ContextMoves(TaskControl control, int index) override;
    bool HasCopy() const override { return true; }
    void Copy() override;
    bool HasPaste() const override { return true; }
    void Paste() override;
    bool HasDeleteChords() const override { return true; }
    void DeleteChords() override;
    SequencerMembers* Sequencer() override { return this; }

    bool HasUndo() const override { return true; }
    void Undo() override;
    void Redo() override;

    void InsertChords();
    // Space on the grid: plays the selection, or stops it.
    void StartStopPlaying();

    // SequencerMembers
    void PositionStrumPicture() override;
    int GridColumns() const override;
    int TextRowHeight() const override;
    int ChordRowHeight() const override;
    int RowFromPointer() const override;
    int ColumnFromPointer() const override;
    int ColumnWidth(int column) const override;
    bool Enabled() const override { return m_enabled; }
    void SetEnabled(bool on) override { m_enabled = on; }
    void ZOrder(int) override {}
    int WindowState() const override { return 0; }
    void SetWindowState(int) override {}
    void SetMousePointer(int) override {}
    int Height() const override;
    void ShowStrumMarker(bool visible) override;
    // The strip and the tabs come back.
    void PlayerStopped() override;

    // SequencerGridSource
    int LastCell() const override;
    SequencerCellView CellView(int cell) const override;

    // SequencerGridEvents
    void ChordDropped(int pictureIndex, int cell) override;
    void CellsSelected(int first, int last) override;
    void KeyPressed(SequencerKey key) override;
    void MenuRequested(int globalX, int globalY) override;
    void PointerEntered() override;
    void GridResized() override;

    int SelectionState() const { return m_selectionState; }
    int PasteTarget() const { return m_pasteTarget; }
    SequencerView* View() { return m_view.get(); }
    SequenceEditing& Editing() { return m_editing; }

  private:
    void Enter();
    void Leave();
    void ApplyClickedStrum();
    void ShowSequencerTutorial(int code);
    void SetSelectionCommands(int state);
    void SetPaste(bool on);
    void AfterEdit(EditOutcome outcome);
    void ShowSelection();
    void UpdateUndoRedo();

    SequencerFrame& m_frame;
    SequenceEditing m_editing;
    std::unique_ptr<SequencerView> m_view;
    int m_selectionState = kSelectionInside;
    int m_pasteTarget = 1;
    bool m_enabled = true;
    bool m_entered = false;
    bool m_stripHidden = false;
};

}  // namespace tonevane
