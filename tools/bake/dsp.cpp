/*
 * Shapes sounds in place, on spans of samples that the caller owns. A two-pole filter keeps its
 * state from one sample to the next and also serves to remove the offset. Levels are set by
 * measuring the whole span first and then scaling it, so these functions need the finished sound
 * and not a piece of it. The reverb sums echoes in a buffer of its own, smears them and mixes them
 * back in.
 */
#include "dsp.h"

#include <numeric>

#include "platform/core/maths.h"

namespace dentwell::Bake {
namespace {

constexpr float kLowestAudible = 22;                                         // Hz
constexpr std::size_t kEchoDelays[] = {1493, 1699, 1931, 2203, 2477, 2731};  // samples; primes, so none coincide
constexpr std::size_t kDiffuserDelays[] = {521, 347, 113};
constexpr float kEchoFeedback = 0.76f;
constexpr float kEchoDulling = 0.35f;
constexpr float kDiffusion = 0.6f;

void Scale(std::span<float> samples, float factor) {
    for (float& sample : samples) sample *= factor;
}

// The line is a ring that returns what was put in delay samples ago, so the first delay samples
// add nothing. The feedback is below 1, so the echoes die away. Needs wet to be at least as long
// as dry.
void AddEchoes(std::span<const float> dry, std::size_t delay, std::span<float> wet) {
    Samples line(delay);
    float dulled = 0;
    for (std::size_t i = 0; i < dry.size(); ++i) {
        float& cell = line[i % delay];
        wet[i] += cell;
        // Keeps 0.35 of the previous value, so every trip round the line loses more of the treble.
        dulled = Lerp(cell, dulled, kEchoDulling);
        cell = dry[i] + dulled * kEchoFeedback;
    }
}

// An all-pass: it spreads the echoes in time while leaving the strength of each frequency alone.
void Diffuse(std::span<float> samples, std::size_t delay) {
    Samples line(delay);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        float& cell = line[i % delay];
        const float fed = samples[i] + cell * kDiffusion;
        samples[i] = cell - fed * kDiffusion;
        cell = fed;
    }
}

}  // namespace

void Filter::Tune(float frequency, float q) {
    // Set before the early return, so that a new q counts even at an unchanged frequency. Only the
    // costly tangent is skipped.
    damping = 1 / q;
    if (frequency == tunedTo) return;
    tunedTo = frequency;
    // The limit of 0.45 keeps the tangent's argument below half pi, where it would run off to
    // infinity.
    warped = std::tan(kPi * Clamp(frequency / kSampleRate, 0, 0.45f));
}

Filter::Bands Filter::Step(float input) {
    // Solves the feedback within the same sample rather than one sample late. The three bands
    // returned add up to the input.
    const float high = (input - (damping + warped) * first - second) / (1 + warped * (warped + damping));
    const float band = warped * high + first;
    const float low = warped * band + second;
    first = band + warped * high;
    second = low + warped * band;
    return {low, band * damping, high};
}

void ScaleToPeak(std::span<float> samples, float peak) {
    float highest = 0;
    for (const float sample : samples) highest = std::max(highest, std::abs(sample));
    // Silence stays as it is; scaling it would divide by zero.
    if (highest > 0) Scale(samples, peak / highest);
}

void ScaleToUnitLevel(std::span<float> samples) {
    const double energy = std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0);
    // A full sine has a mean square of 0.5. A hundred samples of 1 have an energy of 100 and are
    // scaled by sqrt(50 / 100) = 0.707.
    if (energy > 0) Scale(samples, static_cast<float>(std::sqrt(0.5 * static_cast<double>(samples.size()) / energy)));
}

void Saturate(std::span<float> samples, float drive) {
    if (drive <= 0) return;
    // Makes the effect independent of the input's level. With a drive of 2 the highest peak ends
    // at tanh(2) = 0.96.
    ScaleToPeak(samples, drive);
    for (float& sample : samples) sample = std::tanh(sample);
}

void RemoveOffset(std::span<float> samples) {
    Filter filter;
    filter.Tune(kLowestAudible);
    for (float& sample : samples) sample = filter.Step(sample).high;
}

void AddReverb(std::span<float> samples, float share) {
    if (share <= 0) return;
    // The echoes must all read the dry samples, so they gather here first. The tail is cut where
    // the samples end.
    Samples wet(samples.size());
    for (const std::size_t delay : kEchoDelays) AddEchoes(samples, delay, wet);
    for (const std::size_t delay : kDiffuserDelays) Diffuse(wet, delay);
    for (std::size_t i = 0; i < samples.size(); ++i) samples[i] += wet[i] * share / std::size(kDiffuserDelays);
}

void FadeIn(std::span<float> samples, std::size_t count) {
    count = std::min(count, samples.size());
    for (std::size_t i = 0; i < count; ++i) samples[i] *= static_cast<float>(i) / static_cast<float>(count);
}

void FadeOut(std::span<float> samples, std::size_t count) {
    count = std::min(count, samples.size());
    for (std::size_t i = 0; i < count; ++i) {
        // Counts back from the end: with a count of 4 the last sample is multiplied by 0 and those
        // before it by 0.25, 0.5 and 0.75.
        samples[samples.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(count);
    }
}

}  // namespace dentwell::Bake
