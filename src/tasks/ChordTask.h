#pragma once

// What the four chord tasks share: the environment they work in, held for as long as the task
// lives, so a task that switches tabs inside its own Exec still has its windows and chords.

#include <memory>
#include <utility>

#include "frame/Task.h"
#include "tasks/ChordTaskEnv.h"

namespace tonevane {

class ChordTask : public Task {
  protected:
    explicit ChordTask(std::shared_ptr<ChordTaskEnv> env)
        : m_hold(std::move(env)), m_env(*m_hold) {}

    std::shared_ptr<ChordTaskEnv> m_hold;
    ChordTaskEnv& m_env;
};

}  // namespace tonevane
