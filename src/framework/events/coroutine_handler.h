#pragma once

#include <functional>

#include "framework/hosts/agent_object.h"
#include "platform/core/callback.h"

namespace dentwell::Zelq {

/// Runs routines that belong to no component: for the whole run, or until the active scene goes.
class CoroutineHandler : public AgentObject<CoroutineHandler> {
public:
    /// Makes the wait afresh for each round: `[] { return Seconds(2); }`.
    using Instruction = std::function<Wait()>;

    class ForThisScene : public Component {};

    static RoutineHandle Start(Routine routine, bool bindOnScene = false);
    static RoutineHandle Start(Instruction instruction, Action callback, bool bindOnScene, bool repeating = false);
    static RoutineHandle StartOnScene(Routine routine) { return Start(std::move(routine), true); }
    static void Stop(RoutineHandle handle) { handle.Stop(); }
    static void StopAllOnScene();

    /// Waits, then calls back. What the callback throws is logged, and a repeating one goes on.
    static Routine InstructionCallback(Instruction instruction, Action callback, bool repeating);

private:
    void Start() override {}
};

namespace CoroutineExtensions {

inline void Kill(RoutineHandle handle) { handle.Stop(); }
/// Calls back once the target has ended.
RoutineHandle OnComplete(RoutineHandle target, Action complete, bool bindOnScene);

}  // namespace CoroutineExtensions
}  // namespace dentwell::Zelq
