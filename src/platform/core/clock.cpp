/*
 * Keeps game time, real time and fixed-step time in one ClockState per run, which the Time
 * functions read. A frame calls BeginFrame once, then BeginStep until it returns false. Meanwhile
 * `inStep` makes Delta and Now answer for the step instead of the frame.
 */
#include "platform/core/clock.h"

#include "platform/core/clock_state.h"
#include "platform/core/maths.h"
#include "platform/core/run_state.h"

namespace dentwell {
namespace {

ClockState& Clock() { return RunState<ClockState>(); }

}  // namespace

void ClockState::BeginFrame(float realSeconds) {
    ++frames;
    realDelta = realSeconds;
    // The cap comes before the scale: a frame of 0.5 s at scale 2 adds 0.2 s of game time, while
    // real time gets the full 0.5.
    gameDelta = held ? 0 : std::min(realSeconds, Time::kLongestFrame) * scale;
    realTime += realDelta;
    gameTime += gameDelta;
}

bool ClockState::BeginStep() {
    // From a step time of 0, a game time of 0.05 allows steps at 0.02 and 0.04; 0.06 is too far,
    // so `inStep` turns false.
    inStep = stepTime + Time::kFixedStep <= gameTime + kClockTolerance;
    if (inStep) {
        stepTime += Time::kFixedStep;
        ++steps;
    }
    return inStep;
}

namespace Time {

float Delta() { return Clock().inStep ? kFixedStep : Clock().gameDelta; }
float UnscaledDelta() { return Clock().realDelta; }
float Now() { return static_cast<float>(Clock().Now()); }
float UnscaledNow() { return static_cast<float>(Clock().realTime); }
float SinceSceneLoad() { return static_cast<float>(std::max(Clock().Now() - Clock().sceneLoadTime, 0.0)); }
std::int64_t FrameCount() { return Clock().frames; }
std::int64_t StepCount() { return Clock().steps; }
bool InFixedStep() { return Clock().inStep; }
// The tolerance in BeginStep can put the step time slightly ahead of game time, hence the clamp.
// Game time 0.05 after a step at 0.04 gives 0.5.
float StepFraction() { return Clamp01(static_cast<float>(Clock().gameTime - Clock().stepTime) / kFixedStep); }
float Scale() { return Clock().scale; }
void SetScale(float scale) { Clock().scale = std::max(0.0f, scale); }
void SetHeld(bool held) { Clock().held = held; }
bool IsHeld() { return Clock().held; }

std::chrono::system_clock::time_point Date() {
    const std::chrono::duration<double> elapsed(Clock().realTime);
    return Clock().startDate + std::chrono::duration_cast<std::chrono::system_clock::duration>(elapsed);
}

}  // namespace Time
}  // namespace dentwell
