/*
 * Supplies the default for implementations without windows: no grid is made, and SequencerTask
 * runs with a null view.
 */
#include "tasks/ChordTaskWindows.h"

#include "tasks/SequencerView.h"

namespace tonevane {

std::unique_ptr<SequencerView> ChordTaskWindows::MakeSequencerGrid(SequencerGridSource&,
                                                                   SequencerGridEvents&) {
    return nullptr;
}

}  // namespace tonevane
