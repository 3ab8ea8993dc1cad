#pragma once

// The Stored chords task: one stored chord at a time on the guitar, strummed, deleted or all
// deleted. Its storing half is ChordStoring, which the other tasks use as well.

#include <memory>

#include "app/Task.h"
#include "tasks/ChordStoring.h"

namespace tonevane {

class StoredChordClass : public Task {
  public:
    explicit StoredChordClass(std::shared_ptr<ChordTaskEnv> env);
    ~StoredChordClass() override;

    void Exec() override;
    void Initialize() override;
    void ContextMoves(TaskControl control, int index) override;

    ChordStoring& Storing() { return m_storing; }

  private:
    std::shared_ptr<ChordTaskEnv> m_hold;
    ChordTaskEnv& m_env;
    ChordStoring m_storing;
};

}  // namespace tonevane
