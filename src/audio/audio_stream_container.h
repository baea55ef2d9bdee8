#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "audio/playing_sound.h"
#include "framework/events/safe_event.h"
#include "framework/settings/zelq_settings.h"
#include "platform/core/event.h"

namespace dentwell::Zelq {

/// "FX", "VOICE", "MUSIC", and "Id 3" from there on.
std::string GetDefaultNameGroup(int index);

/// A sound group: a pool of streams that never shrinks, with a volume and a mute switch that can be stored.
class AudioStreamContainer {
public:
    /// Lets sounds played outside the library be counted. The name is empty when all sounds are meant.
    using CounterCallback = Event<std::string_view, int&>;

    AudioStreamContainer(const AudioGroupSettings& settings, std::string name);

    float Volume() const { return volume; }
    void SetVolume(float value, bool save_prefs = false);
    /// Over so many real seconds.
    void SetVolume(float value, float duration, bool save_prefs);
    float VolumeMultiplierForStreams() const { return volume * group_settings.volume_multiplier; }
    void Mute(bool param, bool save_prefs = false);
    bool IsMuted() const { return mute; }
    bool IsMusicLike() const { return group_settings.isMusicLike; }
    /// A new sound stops the others.
    bool Solo() const { return solo_playing; }
    /// Pitch follows the time scale.
    bool HandleTimeScale() const { return handle_time_scale; }
    void SetHandleTimeScale(bool handle);

    /// Gives the number of sounds stopped.
    int StopSound(std::string_view snd_name, float fade_duration = 0);
    void StopSounds(float fade_duration = 0);
    void Release() { StopSounds(); }
    bool IsSoundPlaying(std::string_view snd_name, bool searchInWholeSequence = false) const;
    bool IsSoundPlayingAny() const;
    /// Searches whole sequences; empty when nothing plays the clip.
    PlayingSound GetPlaying(std::string_view snd_name) const;
    std::vector<PlayingSound> GetAllPlaying() const;

    void OnPrepareNewSound();
    std::shared_ptr<AudioStream> GetEmpty();
    void BindStream(std::shared_ptr<AudioStream> stream) { elements.push_back(std::move(stream)); }
    void UnbindStream(const AudioStream& stream);
    const Ref<GameObject>& PoolObject() const { return src_parent; }

    CounterCallback OnSoundPlayingRequest;  // when no stream answers a query
    CounterCallback OnStopSound;
    Event<float> OnGroupVolumeChanged;  // with the multiplier applied
    SafeEvent<bool> OnGroupMuted;

private:
    using Streams = std::vector<std::shared_ptr<AudioStream>>;

    /// A copy to stop sounds from: stopping changes the list, and listeners may start new sounds.
    std::vector<PlayingSound> Matching(std::string_view snd_name, bool searchInWholeSequence) const;
    int Count(const CounterCallback& event, std::string_view snd_name, int counter) const;
    void StoreVolume(float value) const;
    void SpreadVolume(float value) const;
    Routine FadeVolume(float target, float duration);

    std::string stream_type_name;
    AudioGroupSettings group_settings;
    Ref<GameObject> src_parent;
    Streams elements;
    float volume;
    bool mute;
    bool solo_playing;
    bool handle_time_scale = false;
    RoutineHandle fadeVolumeAction;
};

}  // namespace dentwell::Zelq
