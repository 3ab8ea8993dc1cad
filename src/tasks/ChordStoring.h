#pragma once

// Storing chords in the 16 slots and showing them in the strip: the storing half of the
// stored-chords class, used by every chord task and by the chord file.

#include <cstdint>
#include <string>

#include "tasks/ChordDiagram.h"
#include "tasks/ChordTaskEnv.h"

namespace tonevane {

class ChordFiler;
struct ChordRecord;

// The frets and states of a record as the diagrams read them.
ChordShape ShapeOf(const ChordRecord& record);
// A stored chord's name as the strip and the printed sequence show it: the root's name directly
// followed by the chord's name.
std::string StoredChordLabel(const ChordFiler& filer, const ChordRecord& record);

class ChordStoring {
  public:
    explicit ChordStoring(ChordTaskEnv& env) : m_env(env) {}

    // Stores the working chord in the first free slot; known names it after the chord type.
    void SaveSequenceChord(bool known);
    // flag becomes true when a string of the current record is played; otherwise, with flag
    // still false, texts 340/341 are shown.
    void CheckSavedChord(bool& flag);
    // Shows slot ptr (the current record) in the strip.
    void DisplaySavedChord(int ptr, bool known);
    // Deletes every slot 1..LastChord, then Reset.
    void DeleteAll();
    // Empties the chord store, the sequence and the strum table and goes to the Designer chords
    // task (unless a chord file is being opened).
    void Reset();

    // Deletes the current slot from the strip, the sequence and the count.
    void DeleteCurrentSlot();
    // Makes the first slot in use current.
    void SelectFirstSlotInUse();
    // Borders the current slot's picture and shows it on the guitar.
    void ShowCurrentSlot();

  private:
    ChordTaskEnv& m_env;
};

}  // namespace tonevane
