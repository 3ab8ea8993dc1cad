#pragma once

// The Standard chords task: up to five standard fingerings of the chosen root and chord type
// from the chord book, shown as diagrams; the selected one is on the guitar.

#include <memory>

#include "app/Task.h"
#include "tasks/ChordTaskEnv.h"

namespace tonevane {

class StandardChordClass : public Task {
  public:
    explicit StandardChordClass(std::shared_ptr<ChordTaskEnv> env)
        : m_hold(std::move(env)), m_env(*m_hold) {}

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

    std::shared_ptr<ChordTaskEnv> m_hold;
    ChordTaskEnv& m_env;
    int m_previousSelected = 0;
};

}  // namespace tonevane
