#pragma once

#include <chrono>
#include <cstdint>

namespace dentwell {

/// The engine's side of `Time`. Sums are doubles, so that hours of play lose no step.
struct ClockState {
    void BeginFrame(float realSeconds);
    /// False when this frame has no more fixed steps.
    bool BeginStep();
    double Now() const { return inStep ? stepTime : gameTime; }

    std::chrono::system_clock::time_point startDate;
    double gameTime = 0;
    double realTime = 0;
    double stepTime = 0;
    double sceneLoadTime = 0;
    float gameDelta = 0;
    float realDelta = 0;
    float scale = 1;
    std::int64_t frames = 0;
    std::int64_t steps = 0;
    bool inStep = false;
    bool held = false;
};

/// Rounding must not cost a wait or a step a whole frame.
inline constexpr double kClockTolerance = 1e-5;

}  // namespace dentwell
