#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "audio/playing_sound.h"
#include "audio/stream_group.h"

namespace dentwell::Zelq {

class AudioStreamContainer;

using AudioClips = std::vector<Asset<AudioClip>>;

/// A request for a sound: `AudioControllerBase::Play("coin").Volume(0.5f).IgnorePause(true).Start()`.
/// After the start, volume, pitch, loops, mixer group and actions pass on to the sound; the rest is refused.
class AudioHandler {
public:
    AudioHandler() = default;
    explicit AudioHandler(AudioClips clips) : audio_clips(std::move(clips)) {}

    AudioHandler& Group(int index);
    AudioHandler& Group(StreamGroup group) { return Group(static_cast<int>(group)); }
    AudioHandler& SetGroup(StreamGroup group) { return Group(group); }
    AudioHandler& LikeVoice() { return Group(StreamGroup::VOICE); }
    AudioHandler& LikeMusic() { return Group(StreamGroup::MUSIC); }
    /// A negative volume stands for 1.
    AudioHandler& Volume(float value);
    AudioHandler& SetVolume(float value = 1) { return Volume(value); }
    AudioHandler& Loop(bool value) { return Loops(value ? -1 : 0); }
    AudioHandler& SetLoop(bool value = false) { return Loop(value); }
    /// Passes over all the clips; a negative count never ends.
    AudioHandler& Loops(int count);
    AudioHandler& Pitch(float value);
    AudioHandler& SetPitch(float value = 1) { return Pitch(value); }
    /// When false, a request for a clip that the group already plays takes over that sound.
    AudioHandler& AllowDuplicate(bool allow);
    /// Seconds of silence before each clip; one more is a pause after the last.
    AudioHandler& Intervals(std::vector<float> seconds);
    AudioHandler& SetIntervals(std::vector<float> seconds) { return Intervals(std::move(seconds)); }
    AudioHandler& AddIntervals(const std::vector<float>& add);
    AudioHandler& StartTime(float seconds);
    AudioHandler& IgnorePause(bool ignore);
    AudioHandler& SetIgnorePause(bool ignore = false) { return IgnorePause(ignore); }
    AudioHandler& MixerGroup(Asset<AudioMixerGroup> group);
    AudioHandler& SetMixerGroup(Asset<AudioMixerGroup> group) { return MixerGroup(std::move(group)); }
    AudioHandler& OnComplete(Action action);
    AudioHandler& OnStop(Action action);
    /// The end of a single clip goes unnoticed, and its stream stays taken until the caller stops it.
    AudioHandler& DisableManagedStopCall();

    /// On the caller's own source, or without one on a pooled stream.
    PlayingSound Start(Ref<AudioSource> source = {});
    PlayingSound Play(Ref<AudioSource> source = {}) { return Start(source); }
    /// Starts the request unless its sound is playing.
    PlayingSound Playing() { return isSoundStarted() ? playingSound : Start(); }
    dentwell::Wait Wait() { return Playing().Wait(); }
    /// Plays as a voice and tells the speaker's animation when it starts and completes. Empty when voices are muted.
    std::optional<PlayingSound> StartPhrase(Callback<bool> animation);
    /// The seconds left, starting the request if need be.
    explicit operator float();

    bool isSoundStarted() const { return playingSound.IsPlaying(); }
    bool Loop() const { return loop; }
    float Pitch() const { return pitch; }
    float Volume() const { return volume; }
    /// Of one pass, pauses included.
    float CalculateFullLength() const;

private:
    friend class AudioSequenceStream;
    friend class AudioStream;

    bool MayChange(std::string_view label) const;
    PlayingSound InternalStart(Ref<AudioSource> source);
    void TakeOver(const PlayingSound& sound) const;

    AudioClips audio_clips;
    int stream_group_id = 0;
    float volume = 1;
    bool loop = false;
    int repeats = 0;
    float pitch = 1;
    bool duplicates_allowed = true;
    bool ignore_pause = false;
    bool managed_call_stop = true;
    float start_time = 0;
    std::vector<float> intervals;
    Asset<AudioMixerGroup> mixer_group;
    std::vector<Action> complete_action;
    std::vector<Action> stop_action;
    PlayingSound playingSound;
};

}  // namespace dentwell::Zelq
