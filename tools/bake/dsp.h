#pragma once

#include <cmath>
#include <span>
#include <vector>

namespace dentwell::Bake {

inline constexpr int kSampleRate = 44100;

using Samples = std::vector<float>;

struct Signal {
    Samples samples;  // interleaved
    int channels = 1;
    int sampleRate = kSampleRate;
};

inline std::size_t FramesIn(double seconds) { return static_cast<std::size_t>(std::llround(seconds * kSampleRate)); }

/// A two-pole filter that stays stable while its frequency sweeps.
class Filter {
public:
    struct Bands {
        float low, band, high;
    };

    static constexpr float kFlat = 0.707f;

    void Tune(float frequency, float q = kFlat);
    Bands Step(float input);

private:
    float tunedTo = 0;
    float warped = 0;
    float damping = 0;
    float first = 0;
    float second = 0;
};

void ScaleToPeak(std::span<float> samples, float peak);
/// Scales to a level like that of a full sine wave, whatever the filters have taken away.
void ScaleToUnitLevel(std::span<float> samples);
/// Rounds off the peaks, which adds grit and loudness. 0 changes nothing.
void Saturate(std::span<float> samples, float drive);
/// Takes out what is too low to hear.
void RemoveOffset(std::span<float> samples);
/// Adds the sound of a room to a mono signal.
void AddReverb(std::span<float> samples, float share);
void FadeIn(std::span<float> samples, std::size_t count);
void FadeOut(std::span<float> samples, std::size_t count);

}  // namespace dentwell::Bake
