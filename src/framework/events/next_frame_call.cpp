#include "framework/events/next_frame_call.h"

#include <atomic>
#include <mutex>
#include <thread>

#include "framework/log/zelq_debug.h"
#include "platform/core/hook.h"
#include "platform/core/log.h"
#include "platform/storage/preferences.h"

namespace dentwell::Zelq {
namespace {

constexpr int kBeforeEverything = -32000;

struct Calls {
    const std::thread::id mainThread = std::this_thread::get_id();
    std::mutex lock;
    std::vector<Action> queue;  // guarded by `lock`
    std::atomic<bool> pending = false;
    std::vector<Action> buffer;  // this frame's; main thread only

    bool Holds(const Action& action) const { return std::ranges::find(queue, action) != queue.end(); }
};

void EnsureAgent() {
    TryLogged("NextFrameCall", [] { NextFrameCall::CheckAgent(); });
}

void Queue(Action action, bool once) {
    if (action == Action()) return Log::Error("NextFrameCall Please remove call to empty Action");
    Calls& calls = RunState<Calls>();
    {
        const std::scoped_lock guard(calls.lock);
        if (once && calls.Holds(action)) return;
        calls.queue.push_back(std::move(action));
        calls.pending = true;
    }
    if (std::this_thread::get_id() == calls.mainThread) EnsureAgent();
}

/// Taken as the frame begins, so that what its input and fixed steps queue waits for the next one too.
void TakeDueCalls() {
    Calls& calls = RunState<Calls>();
    if (!calls.pending) return;
    EnsureAgent();
    const std::scoped_lock guard(calls.lock);
    std::ranges::move(calls.queue, std::back_inserter(calls.buffer));
    calls.queue.clear();
    calls.pending = false;
}

// The state must be made on the main thread, before any other can ask for it.
const Hook kCreate{Phase::EngineStart, "NextFrameCall", [] { RunState<Calls>(); }, kBeforeEverything};
const Hook kTake{Phase::Input, "NextFrameCall", &TakeDueCalls, kBeforeEverything};

}  // namespace

void NextFrameCall::Add(Action action) { Queue(std::move(action), false); }

void NextFrameCall::AddOneTimeCall(Action action) { Queue(std::move(action), true); }

bool NextFrameCall::Contains(const Action& action) {
    Calls& calls = RunState<Calls>();
    const std::scoped_lock guard(calls.lock);
    return calls.Holds(action);
}

void NextFrameCall::SavePrefs() { AddOneTimeCall(&Preferences::Save); }

int NextFrameCall::ExecutionOrder() const { return kBeforeEverything; }

void NextFrameCall::Update() {
    std::vector<Action>& buffer = RunState<Calls>().buffer;
    for (const Action& action : buffer) TryLogged("NextFrameCall", action);
    buffer.clear();
}

}  // namespace dentwell::Zelq
