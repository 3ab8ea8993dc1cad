#pragma once
// What the strum player reads of the chord, the chord sequence and the pick store. The program
// binds it to ChordObject, SequenceClass and PickSequenceClass (ModelPlayerSource); tests can give
// a small table of their own.
namespace tonevane {

class PlayerModel {
  public:
    virtual ~PlayerModel() = default;

    // The chord sequence: selection Start..Finish, the current cell, each cell's chord slot, strum
    // (first pick in the pick store) and last element index (0: an empty cell).
    virtual int SelectionStart() = 0;
    virtual int SelectionFinish() = 0;
    virtual int CurrentCell() = 0;
    // Making a cell current also makes its chord the current chord record.
    virtual void SetCurrentCell(int cell) = 0;
    virtual int CellChordNumber(int cell) = 0;
    virtual int CellStrumChoice(int cell) = 0;
    virtual int CellLimit(int cell) = 0;
    // The sequencer task is the current task.
    virtual bool SequencerActive() = 0;

    // The pick store, relative to its current pointer.
    virtual void SetCurrentPointer(int firstPick) = 0;
    virtual double PickDelay(int element) = 0;
    virtual int PickString(int element) = 0;
    virtual double PickVolume(int element) = 0;
    // CurrentPointer back to the current strum.
    virtual void ResetPicks() = 0;

    // The current chord record, strings 1..6: Mute state (0 sounds) and note number.
    virtual int StringMute(int string) = 0;
    virtual int StringNote(int string) = 0;
};

}  // namespace tonevane
