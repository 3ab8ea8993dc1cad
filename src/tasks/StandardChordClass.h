#pragma once

// The Standard chords task: up to five standard fingerings of the chosen root and chord type
// from the chord book, shown as diagrams; the selected one is on the guitar.

#include <memory>

#include "tasks/ChordTask.h"

namespace tonevane {

class StandardChordClass : public ChordTask {
  public:
    explicit StandardChordClass(std::shared_ptr<ChordTaskEnv> env) : ChordTask(std::move(env)) {}

    void Exec() override;
    void Initialize() override;
    void ContextMoves(TaskControl control, int index) override;
    bool HasHelp() const override { return true; }
    void Help() override;

    // Fills the five pictures (all: a new chord) or moves the selection to the clicked one.
    void SelectAllChordButtons(bool all);

    int PreviousSelected() const { return m_previousSelected; }

  private:
    // False when the user refused to retune (the previous tab is selected again).
    bool CheckTuning();

    int m_previousSelected = 0;
};

}  // namespace tonevane
