#pragma once

#include <cstdint>
#include <vector>

#include "platform/content/asset.h"
#include "platform/core/maths.h"
#include "platform/scene/component.h"
#include "platform/sound/audio_clip.h"
#include "platform/sound/audio_mixer_group.h"

namespace dentwell {

struct Voice;

/// Plays its clip, and any number of one-shots over it. Playback runs on the game's unscaled clock, so a source
/// behaves the same with a sound card and without one. Disabling it stops it.
class AudioSource : public Component {
public:
    /// A one-shot at a place in the world, for callers that have no source there.
    static void PlayClipAtPoint(const Asset<AudioClip>& clip, Vec3 point, float volume = 1);

    void Describe(Fields& fields) override;

    /// From the start, or from where `SetTime` has put a stopped source. Does nothing without a clip or while disabled.
    void Play();
    /// Does nothing for an empty clip. The source's volume, pitch and place apply.
    void PlayOneShot(const Asset<AudioClip>& shot, float volumeScale = 1);
    /// Ends the one-shots too, and rewinds.
    void Stop();
    void Pause() { paused = playing || !oneShots.empty(); }
    void UnPause() { paused = false; }
    /// The clip or a one-shot is under way, and `Pause` has not halted it.
    bool IsPlaying() const { return !paused && (playing || !oneShots.empty()); }
    bool IsPaused() const { return paused; }

    /// Seconds into the clip; 0 again once it has ended.
    float Time() const { return static_cast<float>(main.position); }
    void SetTime(float seconds);

    const Asset<AudioClip>& Clip() const { return main.clip; }
    /// Another clip stops the one that plays.
    void SetClip(Asset<AudioClip> clip);
    float Volume() const { return volume; }
    void SetVolume(float value) { volume = Clamp01(value); }
    /// The speed of playback. Its sign is ignored, and 0 stands still.
    float Pitch() const { return pitch; }
    void SetPitch(float value) { pitch = std::isfinite(value) ? value : 1; }
    bool Loop() const { return loop; }
    void SetLoop(bool value) { loop = value; }
    bool Mute() const { return mute; }
    void SetMute(bool value) { mute = value; }
    /// It plays whenever it is enabled.
    void SetPlayOnAwake(bool value) { playOnAwake = value; }
    /// 0 is heard the same everywhere; 1 comes from the object's place.
    float SpatialBlend() const { return spatialBlend; }
    void SetSpatialBlend(float value) { spatialBlend = Clamp01(value); }
    /// Full volume up to the first distance, silence from the second.
    float MinDistance() const { return minDistance; }
    float MaxDistance() const { return maxDistance; }
    void SetDistances(float min, float max);
    bool IgnoreListenerPause() const { return ignoreListenerPause; }
    void SetIgnoreListenerPause(bool value) { ignoreListenerPause = value; }
    const Asset<AudioMixerGroup>& Output() const { return output; }
    void SetOutput(Asset<AudioMixerGroup> group) { output = std::move(group); }

private:
    friend class Mixer;

    /// One run through a clip.
    struct Playback {
        Asset<AudioClip> clip;
        double position = 0;  // seconds
        float volumeScale = 1;
        std::uint64_t id = 0;  // new with every start and seek
    };

    void OnEnable() override;
    void OnDisable() override { Stop(); }
    bool CanPlay() const;
    bool IsFrozen() const;
    void Rewind();
    void Advance(float seconds);
    void ListVoices(const Pose& ear, std::vector<Voice>& voices) const;
    float Attenuation(float distance) const;

    Playback main;
    std::vector<Playback> oneShots;
    Asset<AudioMixerGroup> output;
    float volume = 1;
    float pitch = 1;
    float spatialBlend = 0;
    float minDistance = 8;    // metres; a chase camera stands about this far from its car
    float maxDistance = 150;  // metres
    bool loop = false;
    bool mute = false;
    bool playOnAwake = true;
    bool ignoreListenerPause = false;
    bool playing = false;
    bool paused = false;
    bool mixed = false;  // the mixer has it on its list
};

}  // namespace dentwell
