#pragma once

// The Designer chords task: the user builds a fingering of the chosen chord on the guitar and
// is told, degree by degree, which strings sound which chord note.

#include <cstdint>

#include <memory>

#include "tasks/ChordTask.h"

namespace tonevane {

class DesignChordClass : public ChordTask {
  public:
    explicit DesignChordClass(std::shared_ptr<ChordTaskEnv> env) : ChordTask(std::move(env)) {}

    void Exec() override;
    void Initialize() override;
    void ContextMoves(TaskControl control, int index) override;
    bool HasHelp() const override { return true; }
    void Help() override;

    bool Complete() const { return m_complete; }
    int IncompleteCount() const { return m_incompleteCount; }
    int CompleteCount() const { return m_completeCount; }

  private:
    void StartDesignAgain();
    void Store();

    bool m_complete = false;
    int m_incompleteCount = 0;
    std::int16_t m_completeCount = 0;
};

// The tips of the Designer, Unknown and Standard chords tasks share their first entries.
void ChordTaskTip(MainWindowPort& window, TaskControl control, bool withBacker, bool withList);

}  // namespace tonevane
