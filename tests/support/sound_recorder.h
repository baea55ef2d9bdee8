#pragma once

#include <string>
#include <vector>

#include "platform/sound/audio_clip.h"
#include "support/test_engine.h"

namespace dentwell {

/// What came out of the speakers.
struct Recording {
    std::vector<Vec2> samples;  // left and right

    /// The root mean square of each side, and of both.
    Vec2 Levels() const;
    float Level() const { return Length(Levels()); }
    /// Of a pure tone, in Hz.
    float Frequency() const;
    /// The largest step from one sample to the next; a click is a large one.
    float SteepestStep() const;
};

/// Runs frames and records the mixed output, through a loopback device that stays for the run.
Recording Record(TestEngine& engine, float seconds);
/// The same after the output has settled.
Recording Listen(TestEngine& engine, float seconds = 0.3f);

/// The names of the interface and level sounds that play now.
std::vector<std::string> SoundsPlaying();

/// A sine wave at half of full scale. It lasts as long as the engine's data folder.
Asset<AudioClip> MakeTone(const TestEngine& engine, const std::string& name, float seconds, float frequency = 440);

}  // namespace dentwell
