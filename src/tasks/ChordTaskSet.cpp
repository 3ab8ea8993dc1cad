/*
 * Registers one factory per chord task with the dispatcher, all built on a single shared
 * environment. A factory makes a new task at each call and passes it that environment, so the
 * tasks see the same pending command, naming dialog and file-opening flag.
 */
#include "tasks/ChordTaskSet.h"

#include "base/CommandCodes.h"
#include "tasks/DesignChordClass.h"
#include "tasks/SequencerTask.h"
#include "tasks/StandardChordClass.h"
#include "tasks/StoredChordClass.h"
#include "tasks/UnknownChordClass.h"

namespace tonevane {

namespace {

template <class T>
TaskFactory FactoryOf(const std::shared_ptr<ChordTaskEnv>& env) {
    // The capture is by value: the factory owns a share of the environment, which therefore
    // outlives the set if need be.
    return [env]() -> std::shared_ptr<Task> { return std::make_shared<T>(env); };
}

}  // namespace

ChordTaskSet::ChordTaskSet(AppContext& ctx, ChordTaskWindows& windows)
    : m_env(std::make_shared<ChordTaskEnv>(ctx, windows)) {
    TaskDispatcher& dispatcher = ctx.Dispatcher();
    dispatcher.RegisterTaskFactory(kTaskStandard, FactoryOf<StandardChordClass>(m_env));
    dispatcher.RegisterTaskFactory(kTaskDesigner, FactoryOf<DesignChordClass>(m_env));
    dispatcher.RegisterTaskFactory(kTaskUnknown, FactoryOf<UnknownChordClass>(m_env));
    dispatcher.RegisterTaskFactory(kTaskStored, FactoryOf<StoredChordClass>(m_env));
    dispatcher.RegisterTaskFactory(kTaskSequencer, FactoryOf<SequencerTask>(m_env));
}

// Factories or tasks may still hold the environment, so it is marked instead of destroyed;
// Attached() then tells them that windows and context are out of use.
ChordTaskSet::~ChordTaskSet() { m_env->Detach(); }

}  // namespace tonevane
