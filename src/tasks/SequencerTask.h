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

    explicit SequencerTask(std::shared_ptr<ChordTaskEnv> env);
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
    double GridFontSize() const override;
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

    SequenceEditing m_editing;
    std::unique_ptr<SequencerView> m_view;
    int m_selectionState = kSelectionInside;
    int m_pasteTarget = 1;
    bool m_enabled = true;
    bool m_entered = false;
    bool m_stripHidden = false;
};

}  // namespace tonevane
