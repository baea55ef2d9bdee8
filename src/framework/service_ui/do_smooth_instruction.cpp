/*
 * Steps a value towards its target once a frame and hands each new value to a callback. Settings
 * must be chained before Run, which copies the object into a routine; there Step moves the value,
 * reports it and decides whether another round follows. After the last round the completion
 * actions run in the order they were added.
 */
#include "framework/service_ui/do_smooth_instruction.h"

#include "framework/utils/utils.h"
#include "platform/core/clock.h"

namespace dentwell::Zelq {

DoSmoothInstruction::DoSmoothInstruction(Vec3 from, Vec3 to, float duration, Callback<Vec3> change)
    : startValue(from),
      current(duration > 0 ? from : to),
      target(to),
      multiplier(Utils::CalcMultiplier(from, to, std::max(duration, 0.0f))),
      changeVector(std::move(change)) {}

DoSmoothInstruction::DoSmoothInstruction(float from, float to, float duration, Callback<float> change)
    : DoSmoothInstruction(Vec3(from, 0, 0), Vec3(to, 0, 0), duration, [change](Vec3 value) { change(value.x); }) {}

DoSmoothInstruction& DoSmoothInstruction::SetUnscaleTime(bool unscaled) {
    unscaledTime = unscaled;
    return *this;
}

DoSmoothInstruction& DoSmoothInstruction::SetLoop(int count, bool yoyo) {
    // The first round is not counted as still to come: 3 is stored as 2, while 0 and negative
    // counts stay as they are, and a negative one never runs down.
    loopCount = count > 0 ? count - 1 : count;
    likeYoyo = yoyo;
    return *this;
}

DoSmoothInstruction& DoSmoothInstruction::OnComplete(Action action) {
    complete.push_back(std::move(action));
    return *this;
}

DoSmoothInstruction& DoSmoothInstruction::From() {
    std::swap(current, target);
    return *this;
}

Routine DoSmoothInstruction::Play(DoSmoothInstruction move) {
    while (move.Step()) co_await NextFrame();
    for (const Action& action : move.complete) action();
}

bool DoSmoothInstruction::Step() {
    const float elapsed = unscaledTime ? Time::UnscaledDelta() : Time::Delta();
    current = multiplier == 0 ? target : MoveTowards(current, target, elapsed * multiplier);
    changeVector(current);
    if (current != target) return true;
    if (loopCount == 0) return false;
    if (likeYoyo) {
        // After a way from 0 to 1 the ends become 1 and 0, so the value turns back from where it
        // stands.
        std::swap(startValue, target);
    } else {
        current = startValue;
    }
    if (loopCount > 0) --loopCount;
    return true;
}

}  // namespace dentwell::Zelq
