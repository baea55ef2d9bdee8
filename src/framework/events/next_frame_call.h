#pragma once

#include "framework/hosts/agent_object.h"
#include "platform/core/callback.h"

namespace dentwell::Zelq {

/// Actions that run on the main thread in the next frame, in order. Any thread may queue one.
class NextFrameCall : public AgentObject<NextFrameCall> {
public:
    static void Add(Action action);
    /// Unless an equal action is already waiting.
    static void AddOneTimeCall(Action action);
    static bool Contains(const Action& action);
    /// However often it is called in a frame, the preferences are saved once.
    static void SavePrefs();

    int ExecutionOrder() const override;

private:
    void Update() override;
};

class MainThreadDispatcher : public NextFrameCall {
public:
    static void Enqueue(Action action) { Add(std::move(action)); }
};

}  // namespace dentwell::Zelq
