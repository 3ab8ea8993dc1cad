#pragma once
// The interface through which the main window, the dispatcher and the fretboard drive the
// current task without knowing its class. Members a task kind lacks report so through Has...();
// a caller calls such a member only while the current task has it.
#include <cstdint>

namespace tonevane {

// The controls whose tip the current task chooses when the pointer moves over them.
enum class TaskControl {
    List1,
    DeleteAll,
    Deleter,
    Backer,
    Saver,
    StrummerButton,
    Picture1,  // a stored-chord picture; the index says which
};

// The sequencer's extra members: its strum picture and the grid measures the player and the
// printer read, and the window properties the tuner and the strum editor use.
class SequencerMembers {
  public:
    virtual ~SequencerMembers() = default;
    virtual void PositionStrumPicture() = 0;
    virtual int GridColumns() const = 0;
    virtual int TextRowHeight() const = 0;   // twips
    virtual int ChordRowHeight() const = 0;  // twips
    virtual int RowFromPointer() const = 0;
    virtual int ColumnFromPointer() const = 0;
    virtual int ColumnWidth(int column) const = 0;  // twips
    virtual double GridFontSize() const = 0;        // points, the chord names' size
    virtual bool Enabled() const = 0;
    virtual void SetEnabled(bool on) = 0;
    virtual void ZOrder(int position) = 0;
    virtual int WindowState() const = 0;  // 0 normal, 1 minimised, 2 maximised
    virtual void SetWindowState(int state) = 0;
    virtual void SetMousePointer(int pointer) = 0;  // 0 default, 11 hourglass
    virtual int Height() const = 0;                 // twips
    // The player's marker on the cell playing, shown or hidden.
    virtual void ShowStrumMarker(bool visible) = 0;
    // The player stopped, whatever stopped it.
    virtual void PlayerStopped() = 0;
};

class Task {
  public:
    virtual ~Task() = default;

    // Every task has these three.
    virtual void Exec() = 0;  // carries out the dispatcher's pending command code
    virtual void Initialize() = 0;
    virtual void ContextMoves(TaskControl control, int index) = 0;

    virtual bool HasHelp() const { return false; }
    virtual void Help() {}

    virtual bool HasCopy() const { return false; }
    virtual void Copy() {}

    virtual bool HasPaste() const { return false; }
    virtual void Paste() {}

    // The sequencer's undo and redo of its editing.
    virtual bool HasUndo() const { return false; }
    virtual void Undo() {}
    virtual void Redo() {}

    virtual bool HasDeleteChords() const { return false; }
    virtual void DeleteChords() {}

    virtual bool HasAbortSave() const { return false; }
    virtual void AbortSave() {}

    // Only the sequencer answers these; every other task gives nullptr.
    virtual SequencerMembers* Sequencer() { return nullptr; }
};

}  // namespace tonevane
