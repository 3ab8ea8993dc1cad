#pragma once

// The Unknown chords task: the user clicks notes and is told every chord they form; an
// unlisted shape can be stored under a name of the user's.

#include <memory>

#include "tasks/ChordTask.h"

namespace tonevane {

class UnknownChordClass : public ChordTask {
  public:
    explicit UnknownChordClass(std::shared_ptr<ChordTaskEnv> env) : ChordTask(std::move(env)) {}

    void Exec() override;
    void Initialize() override;
    void ContextMoves(TaskControl control, int index) override;
    bool HasHelp() const override { return true; }
    void Help() override;
    // The naming dialog's Cancel.
    bool HasAbortSave() const override { return true; }
    void AbortSave() override { m_abortSave = true; }

    bool AbortSaveFlag() const { return m_abortSave; }
    bool Found() const { return m_found; }

  private:
    void ResetChord();
    void Store();

    bool m_abortSave = false;
    bool m_found = false;
};

}  // namespace tonevane
