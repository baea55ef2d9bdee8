#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/core/maths.h"
#include "platform/sound/audio_clip.h"

namespace dentwell {

/// One playback as the listener should hear it in this frame.
struct Voice {
    std::uint64_t id = 0;
    std::shared_ptr<const AudioClip> clip;
    double position = 0;  // seconds
    float gain = 1;
    float pitch = 1;
    bool loop = false;
    Vec3 direction = kForward;  // in the listener's space
};

/// Makes voices heard through OpenAL. It only follows the game: nothing is ever read back from it.
class SoundOutput {
public:
    static constexpr int kLoopbackRate = 44100;
    static constexpr std::size_t kMaxVoices = 64;

    /// Null when there is no sound card.
    static std::unique_ptr<SoundOutput> OpenSoundCard();
    /// An output that `Render` draws its samples from. Throws on failure.
    static std::unique_ptr<SoundOutput> OpenLoopback();
    ~SoundOutput();

    /// Starts the voices that are new, adjusts the others and fades out those no longer listed.
    void Play(std::span<const Voice> voices);
    /// The voice has reached its end on the game's clock: let the device, which lags a little, finish it.
    void LetRingOut(std::uint64_t voice);
    /// Left and right, from a loopback output.
    std::vector<Vec2> Render(int frames);

private:
    struct Device;
    explicit SoundOutput(std::unique_ptr<Device> opened);

    std::unique_ptr<Device> device;
};

}  // namespace dentwell
