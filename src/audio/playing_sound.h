#pragma once

#include <cstdint>

#include "platform/core/callback.h"
#include "platform/scene/routine.h"
#include "platform/sound/audio_source.h"

namespace dentwell::Zelq {

class AudioStream;

/// What the library answers for the length of a sound that is not playing, in seconds.
inline constexpr float kNominalSoundLength = 0.1f;

/// A handle on a started sound, cheap to copy. It lets go for good when the sound stops; after that changes do
/// nothing and queries give their defaults.
class PlayingSound {
public:
    static PlayingSound Empty() { return {}; }

    PlayingSound() = default;
    /// Empty when the stream is idle.
    explicit PlayingSound(AudioStream& playing);

    bool IsPlaying() const { return Stream() != nullptr; }
    explicit operator bool() const { return IsPlaying(); }
    /// All handles without a sound are equal.
    bool operator==(const PlayingSound& other) const { return Stream() == other.Stream(); }
    void Dispose() { stream = {}; }

    /// When the sound ends by itself. Without a sound, both are called at the next frame.
    const PlayingSound& OnComplete(Action action) const;
    /// When it ends or is stopped.
    const PlayingSound& OnStop(Action action) const;

    /// A negative volume stands for 1.
    const PlayingSound& Volume(float volume) const;
    const PlayingSound& Pitch(float pitch) const;
    const PlayingSound& Mute(bool mute) const;
    const PlayingSound& Loop(bool loop) const { return Loops(loop ? -1 : 0); }
    const PlayingSound& Loops(int repetitions) const;
    const PlayingSound& Pause(bool pause) const;
    const PlayingSound& MixerGroup(Asset<AudioMixerGroup> group) const;
    const PlayingSound& Time(float seconds) const;
    const PlayingSound& FadeVolume(float target, float duration, Action callback = {}) const;
    const PlayingSound& Stop() const;
    const PlayingSound& Stop(float fadeDuration) const;

    bool IsPaused() const;
    float Volume() const;
    float Pitch() const;
    bool Mute() const;
    bool Loop() const { return Loops() < 0; }
    int Loops() const;
    bool IgnoreListenerPause() const;
    Asset<AudioClip> Clip() const;
    float Time() const;
    Asset<AudioMixerGroup> MixerGroup() const;
    bool IsSequence() const;
    float TimeLeft() const;
    float Length() const;
    /// Empty unless the sound plays on one of its group's pooled sources.
    Ref<AudioSource> TryGetSource() const;

    /// To `co_await`: over when the sound has stopped and sounds may be played.
    dentwell::Wait Wait() const;

private:
    AudioStream* Stream() const;
    /// The same, noting in the log when the sound is over.
    AudioStream* Allowed() const;

    Ref<AudioStream> stream;
    std::uint64_t sound = 0;  // which of the stream's sounds; 0 when it never had one
};

}  // namespace dentwell::Zelq
