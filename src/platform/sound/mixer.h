#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/ref.h"
#include "platform/sound/sound_output.h"

namespace dentwell {

class AudioSource;

/// Runs the sounding sources on the game's clock, and hands the loudest of their voices to the output, if there is one.
class Mixer {
public:
    static Mixer& Get();

    void Add(AudioSource& source);
    std::uint64_t NewVoiceId() { return ++lastVoiceId; }
    void VoiceEnded(std::uint64_t id) const;
    void Advance(float seconds);
    void Mix();

    std::unique_ptr<SoundOutput> output;

private:
    std::vector<Ref<AudioSource>> sounding;
    std::vector<Voice> voices;
    std::uint64_t lastVoiceId = 0;
};

}  // namespace dentwell
