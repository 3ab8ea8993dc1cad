#pragma once

// The Stored chords task: one stored chord at a time on the guitar, strummed, deleted or all
// deleted. Its storing half is ChordStoring, which the other tasks use as well.

#include <memory>

#include "tasks/ChordStoring.h"
#include "tasks/ChordTask.h"

namespace tonevane {

class StoredChordClass : public ChordTask {
  public:
    explicit StoredChordClass(std::shared_ptr<ChordTaskEnv> env);
    ~StoredChordClass() override;

    void Exec() override;
    void Initialize() override;
    void ContextMoves(TaskControl control, int index) override;

    ChordStoring& Storing() { return m_storing; }

  private:
    ChordStoring m_storing;
};

}  // namespace tonevane
