#pragma once

#include <chrono>
#include <cstdint>

// The game's clocks. They advance only with the frames, so a run can be repeated exactly.
namespace dentwell::Time {

inline constexpr float kFixedStep = 0.02f;
/// A longer frame counts as this long, so that a hitch cannot start a spiral of fixed steps.
inline constexpr float kLongestFrame = 0.1f;

/// Game seconds of this frame; `kFixedStep` inside a fixed step.
float Delta();
float UnscaledDelta();
/// Game seconds since the start of the run; inside a fixed step, that step's time.
float Now();
float UnscaledNow();
float SinceSceneLoad();
std::int64_t FrameCount();
std::int64_t StepCount();
bool InFixedStep();
/// How far this frame lies between the last fixed step and the next, in 0..1.
float StepFraction();

float Scale();
void SetScale(float scale);
/// Stops game time without touching the scale, as a phone does while something covers the application.
void SetHeld(bool held);
bool IsHeld();

/// The calendar: the moment the run began plus the unscaled time.
std::chrono::system_clock::time_point Date();

}  // namespace dentwell::Time
