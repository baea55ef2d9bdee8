#pragma once

#include "dsp.h"
#include "platform/core/random.h"
#include "platform/sound/recipes.h"

namespace dentwell::Bake {

/// One sounding of a layer.
struct Take {
    const SoundLayer& layer;
    std::size_t frames;
    float transposition;  // a factor on the frequency
    float loopLength;     // seconds; 0 for a one-shot
    RandomStream& random;

    /// In a loop, the nearest rate that fits a whole number of times, so that the end meets the start.
    double Fitted(double rate) const;
    /// The course of a wobble, a factor round 1 for each frame.
    Samples Swing(const SoundLayer::Wobble& wobble) const;
};

inline float SecondsAt(std::size_t frame) { return static_cast<float>(frame) / kSampleRate; }

/// The layer's raw wave, before filters and envelope.
Samples RenderWave(const Take& take);

}  // namespace dentwell::Bake
