#pragma once

#include <memory>
#include <string>
#include <vector>

#include "audio/audio_handler.h"
#include "framework/events/safe_event.h"

namespace dentwell::Zelq {

class AudioSequenceStream;

/// One source of a group and the sound on it. A pooled stream is taken again once it is idle.
/// The source may be a caller's, and so may be destroyed at any time.
class AudioStream : public Tracked, public std::enable_shared_from_this<AudioStream> {
public:
    /// The new stream belongs to the group.
    static std::shared_ptr<AudioStream> Create(Ref<AudioSource> source, AudioStreamContainer& container);

    /// `firstOnly` plays the request's first clip alone, else all of it as a sequence.
    PlayingSound Play(const AudioHandler& handler, bool firstOnly);
    void Stop();
    void Stop(float fade_duration);
    /// The sound has ended by itself.
    void CompleteStream();
    void Pause(bool pause);

    void SetVolume(float volume);
    /// Runs on real time when the source ignores the listener's pause.
    void SetSmoothVolume(float duration, float target, Action callback);
    void SetPitch(float pitch);
    void SetMute(bool mute);
    void SetLoops(int repetitions);
    void SetOutputMixerGroup(Asset<AudioMixerGroup> group) const;
    void OnGroupVolume(float volume) const;

    void StartSoundStopMonitor();
    void KillSoundStopMonitor() const { sound_stop_monitor.Stop(); }
    /// Over when the source has played its clip out, or is gone. It keeps the pitch up with the time scale.
    Routine WaitForEndAudio();

    float GetTimeLeft() const;
    float GetLength() const;
    int GetLoops() const;
    std::string GetClipName() const;
    /// Ignores case.
    bool IsPlayingClip(std::string_view clip_name, bool searchInWholeSequence) const;
    bool IsAttachedTo(const Ref<GameObject>& object) const { return src && object == &src->gameObject(); }
    bool IsPooled() const;
    bool IsSequence() const { return sequence_playing != nullptr; }
    bool IsPlaying() const { return playing; }
    bool IgnoresPause() const { return src && src->IgnoreListenerPause(); }
    /// Anything but an error is written only when the settings ask for tracing.
    void LogClip(std::string_view msg, bool error = false) const;

    std::vector<Action> OnComplete;
    SafeEvent<> OnStop;

private:
    friend class AudioSequenceStream;
    friend class AudioStreamContainer;
    friend class PlayingSound;

    AudioStream(Ref<AudioSource> source, AudioStreamContainer& group) : src(source), container(group) {}
    void PlaySingle(const AudioHandler& handler);
    static Routine Monitor(std::shared_ptr<AudioStream> stream);
    static Routine Fade(std::shared_ptr<AudioStream> stream, float duration, float target, Action callback);

    Ref<AudioSource> src;
    AudioStreamContainer& container;
    std::uint64_t soundsPlayed = 0;  // lets a handle tell its sound from a later one
    bool playing = false;
    bool paused = false;
    bool mute_self = false;
    float volume_self = 1;
    float pitch_self = 1;
    std::shared_ptr<AudioSequenceStream> sequence_playing;
    RoutineHandle sequenceRoutine;
    RoutineHandle sound_stop_monitor;
    RoutineHandle smooth_volume_change_action;
};

/// How long so many seconds of a clip last at a pitch. A pitch of 0 would never end, and counts as 1.
float SecondsAtPitch(float seconds, float pitch);

}  // namespace dentwell::Zelq
