#pragma once

// Registers the chord tasks (Standard, Designer, Unknown and Stored chords, and the Sequencer) with the
// dispatcher. The main window owns one set for as long as its windows live.

#include <memory>

#include "tasks/ChordTaskEnv.h"

namespace tonevane {

class ChordTaskSet {
  public:
    ChordTaskSet(AppContext& ctx, ChordTaskWindows& windows);
    ~ChordTaskSet();
    ChordTaskSet(const ChordTaskSet&) = delete;
    ChordTaskSet& operator=(const ChordTaskSet&) = delete;

    ChordTaskEnv& Env() { return *m_env; }
    std::shared_ptr<ChordTaskEnv> SharedEnv() { return m_env; }

  private:
    std::shared_ptr<ChordTaskEnv> m_env;
};

}  // namespace tonevane
