#pragma once
// What the chord store needs of the chord sequence: making a record current goes through the
// sequence's current cell, which then selects that record. SequenceClass implements it; music
// does not depend on the sequencer.
#include <cstdint>

namespace tonevane {

class CurrentCell {
  public:
    virtual ~CurrentCell() = default;
    // The current cell plays stored slot n from now on; selects record n of the chord store.
    virtual void SetChordNumber(std::int16_t n) = 0;
};

}  // namespace tonevane
