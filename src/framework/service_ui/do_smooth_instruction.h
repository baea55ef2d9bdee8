#pragma once

#include <vector>

#include "platform/core/callback.h"
#include "platform/core/maths.h"
#include "platform/scene/routine.h"

namespace dentwell::Zelq {

/// Moves a number or a vector to a target at constant speed:
/// `StartRoutine(DoSmoothInstruction(0, 1, 0.2f, {this, &Lamp::SetGlow}).SetUnscaleTime().Run())`.
class DoSmoothInstruction {
public:
    static constexpr int kForever = -1;

    DoSmoothInstruction(float from, float to, float duration, Callback<float> change);
    DoSmoothInstruction(Vec3 from, Vec3 to, float duration, Callback<Vec3> change);

    DoSmoothInstruction& SetUnscaleTime(bool unscaled = true);
    /// Counts each way as one; 0 plays once too.
    DoSmoothInstruction& SetLoop(int count, bool yoyo);
    DoSmoothInstruction& OnComplete(Action action);
    /// Runs from the target instead.
    DoSmoothInstruction& From();

    Routine Run() const { return Play(*this); }

private:
    static Routine Play(DoSmoothInstruction move);
    /// False once it is over.
    bool Step();

    Vec3 startValue;
    Vec3 current;
    Vec3 target;
    float multiplier = 0;  // units a second
    bool unscaledTime = false;
    int loopCount = 0;  // rounds still to come after this one
    bool likeYoyo = false;
    Callback<Vec3> changeVector;
    std::vector<Action> complete;
};

}  // namespace dentwell::Zelq
