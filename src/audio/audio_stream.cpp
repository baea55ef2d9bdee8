/*
 * Runs one audio source on behalf of a group. Play starts a clip or a sequence, and coroutines
 * then watch for its end or move its volume, holding the stream so that it outlives them. Stop is
 * the common way out, and CompleteStream goes through it before reporting completion. The sound's
 * own volume, pitch and mute are kept apart from the group's influence and combined when passed to
 * the source, which may disappear at any time and is therefore tested before use.
 */
#include "audio/audio_stream.h"

#include "audio/audio_log.h"
#include "audio/audio_sequence_stream.h"
#include "audio/audio_stream_container.h"
#include "framework/events/coroutine_handler.h"
#include "framework/utils/utils.h"
#include "platform/core/text.h"
#include "platform/prelude.h"

namespace dentwell::Zelq {

// Pitch is playback speed, so 3 seconds at pitch 2 or -2 last 1.5. Zero would divide by nothing
// and leaves the length as it is.
float SecondsAtPitch(float seconds, float pitch) { return pitch == 0 ? seconds : seconds / std::abs(pitch); }

std::shared_ptr<AudioStream> AudioStream::Create(Ref<AudioSource> source, AudioStreamContainer& container) {
    std::shared_ptr<AudioStream> stream(new AudioStream(source, container));
    source->SetPlayOnAwake(false);
    container.BindStream(stream);
    return stream;
}

PlayingSound AudioStream::Play(const AudioHandler& handler, bool firstOnly) {
    if (!src) {
        AudioLog::Error("Play is called on a missing source");
        return {};
    }
    // The actions are replaced, not added to, so those of the stream's previous sound cannot run
    // for this one.
    OnComplete = handler.complete_action;
    OnStop.Clear();
    for (const Action& action : handler.stop_action) OnStop.Add(action);

    ++soundsPlayed;
    playing = true;
    paused = false;
    src->Stop();
    src->SetIgnoreListenerPause(handler.ignore_pause);
    SetOutputMixerGroup(handler.mixer_group);
    SetPitch(handler.pitch);
    SetMute(false);
    SetVolume(handler.volume);
    // A sequence must not loop at the source, or its first clip would never end; it counts its own
    // passes.
    src->SetLoop(firstOnly && handler.loop);

    if (firstOnly) {
        PlaySingle(handler);
    } else {
        sequence_playing = std::make_shared<AudioSequenceStream>(handler);
        sequenceRoutine = CoroutineHandler::Start(AudioSequenceStream::Run(sequence_playing, shared_from_this()));
        AudioLog::Info("Playing sequence {}", Utils::ConvertToString(sequence_playing->ClipNames()));
    }
    return PlayingSound(*this);
}

void AudioStream::PlaySingle(const AudioHandler& handler) {
    const Asset<AudioClip>& clip = handler.audio_clips.front();
    src->SetClip(clip);
    // The start wraps around the clip: 7 seconds into a clip of 3 begins at 1.
    if (clip && handler.start_time > 0) src->SetTime(std::fmod(handler.start_time, clip->Length()));
    src->Play();
    // A loop has no end to watch for, and without managed stopping the end is left to the caller.
    if (!handler.loop && handler.managed_call_stop) StartSoundStopMonitor();
    LogClip("Play");
}

void AudioStream::Stop() {
    if (!playing) return;
    const auto kept = shared_from_this();  // the group is about to let go of a caller's stream
    smooth_volume_change_action.Stop();
    sequenceRoutine.Stop();
    sequence_playing.reset();
    // A pooled stream stays with its group for further sounds; one on a caller's source is let go.
    if (!IsPooled()) container.UnbindStream(*this);
    KillSoundStopMonitor();
    sound_stop_monitor = {};
    playing = false;
    paused = false;
    if (src) {
        LogClip("Stopped");
        src->Stop();
        src->SetClip({});
    } else {
        AudioLog::Info("Stop is called on a missing source");
    }
    // A stopped sound must not report completion. The stop actions come last, when playing is
    // already false, so a Stop called from one of them returns at once.
    OnComplete.clear();
    OnStop.InvokeAndClear();
}

void AudioStream::Stop(float fade_duration) {
    if (!playing) return;
    if (!src) return Stop();
    // A sound that ends by itself cannot fade for longer than it lasts: 5 seconds with 2 left
    // become 2.
    if (!src->Loop()) fade_duration = std::min(fade_duration, GetTimeLeft());
    SetSmoothVolume(fade_duration, 0, {this, [this] { Stop(); }});
}

void AudioStream::CompleteStream() {
    if (!playing) return;
    // Taken out first because Stop clears the list. They run after the stop actions, when the
    // stream has already been given up.
    const std::vector<Action> completions = std::move(OnComplete);
    LogClip("Completed");
    Stop();
    for (const Action& completion : completions) TryLogged("Audio On Complete", completion);
}

void AudioStream::Pause(bool pause) {
    if (!src) return AudioLog::Error("Pause is called on a missing source");
    if (!playing) return AudioLog::Error("Pause is called on non-playing AudioStream");
    // Asking for the state it is already in does not reach the source.
    if (std::exchange(paused, pause) == pause) return;
    pause ? src->Pause() : src->UnPause();
}

void AudioStream::SetVolume(float volume) {
    volume_self = volume;
    OnGroupVolume(container.VolumeMultiplierForStreams());
}

void AudioStream::OnGroupVolume(float volume) const {
    // Keeping the sound's own volume lets a group change be applied afresh: 0.5 in a group at 0.4
    // plays at 0.2.
    if (src) src->SetVolume(volume_self * volume);
}

void AudioStream::SetSmoothVolume(float duration, float target, Action callback) {
    // Two fades would pull the volume in different directions, so the newer one replaces the
    // older, whose callback is then not called.
    smooth_volume_change_action.Stop();
    if (duration <= 0) {
        SetVolume(target);
        return callback();
    }
    const auto kept = shared_from_this();
    // A fade with nothing to do is over at once, and its callback may have begun the next.
    const RoutineHandle fade = CoroutineHandler::Start(Fade(kept, duration, Clamp01(target), std::move(callback)));
    if (fade) smooth_volume_change_action = fade;
}

Routine AudioStream::Fade(std::shared_ptr<AudioStream> stream, float duration, float target, Action callback) {
    // The speed is fixed at the outset: from 1 to 0.2 in 2 seconds is 0.4 a second. The exact
    // comparison below relies on MoveTowards landing on the target.
    const float speed = std::abs(stream->volume_self - target) / duration;
    while (stream->volume_self != target) {
        const float elapsed = stream->IgnoresPause() ? Time::UnscaledDelta() : Time::Delta();
        stream->SetVolume(MoveTowards(stream->volume_self, target, speed * elapsed));
        co_await NextFrame();
    }
    callback();
}

void AudioStream::SetPitch(float pitch) {
    // Stored without the time scale, so that it can be applied anew as the scale changes: 1.2 at
    // half speed plays at 0.6.
    pitch_self = pitch;
    if (src) src->SetPitch(container.HandleTimeScale() && !IgnoresPause() ? pitch * Time::Scale() : pitch);
}

void AudioStream::SetMute(bool mute) {
    mute_self = mute;
    // Either mute silences the source, so lifting the sound's own does not override the group's.
    if (src) src->SetMute(mute || container.IsMuted());
}

void AudioStream::SetLoops(int repetitions) {
    if (src) src->SetLoop(!sequence_playing && repetitions < 0);
    if (sequence_playing) {
        // Read when a pass ends, so the current one is included: 2 means this pass and one more.
        sequence_playing->repeats = repetitions;
    } else if (repetitions < 0) {
        KillSoundStopMonitor();
    } else {
        if (repetitions > 1) {
            LogClip(
                "Set repetitions not supported for started single play. "
                "Try set number of repetitions before Start playback.",
                true);
        }
        // With the loop flag now off the clip will run out, and the monitor is what completes the
        // stream then.
        StartSoundStopMonitor();
    }
}

int AudioStream::GetLoops() const {
    if (sequence_playing) return sequence_playing->repeats;
    return src && src->Loop() ? -1 : 0;
}

void AudioStream::SetOutputMixerGroup(Asset<AudioMixerGroup> group) const {
    if (src) src->SetOutput(std::move(group));
}

void AudioStream::StartSoundStopMonitor() {
    if (!sound_stop_monitor) sound_stop_monitor = CoroutineHandler::Start(Monitor(shared_from_this()));
}

Routine AudioStream::Monitor(std::shared_ptr<AudioStream> stream) {
    co_await stream->WaitForEndAudio();
    stream->CompleteStream();
}

Routine AudioStream::WaitForEndAudio() {
    // At least one frame passes even without a clip, so an endless sequence of missing clips
    // cannot spin in place. A paused source does not count as finished.
    do {
        co_await NextFrame();
        if (container.HandleTimeScale()) SetPitch(pitch_self);
    } while (src && (src->IsPlaying() || src->IsPaused()));
}

float AudioStream::GetTimeLeft() const {
    if (!playing) return kNominalSoundLength;
    if (sequence_playing) return sequence_playing->length;
    // At 4 seconds into a clip of 10, pitch 2 leaves 3 seconds.
    return src && src->Clip() ? SecondsAtPitch(src->Clip()->Length() - src->Time(), pitch_self) : 0;
}

float AudioStream::GetLength() const {
    if (sequence_playing) return sequence_playing->length;
    return src && src->Clip() ? SecondsAtPitch(src->Clip()->Length(), pitch_self) : 0;
}

std::string AudioStream::GetClipName() const { return src && src->Clip() ? src->Clip()->Name() : ""; }

bool AudioStream::IsPlayingClip(std::string_view clip_name, bool searchInWholeSequence) const {
    // A missing clip also has an empty name, which an empty search would match.
    if (!playing || clip_name.empty()) return false;
    const auto matches = [clip_name](const std::string& name) { return EqualsIgnoringCase(name, clip_name); };
    if (searchInWholeSequence && sequence_playing) return std::ranges::any_of(sequence_playing->ClipNames(), matches);
    return matches(GetClipName());
}

bool AudioStream::IsPooled() const { return IsAttachedTo(container.PoolObject()); }

void AudioStream::LogClip(std::string_view msg, bool error) const {
    // Errors are written whatever the debug setting.
    if (!error && !ZelqSettings::settings().audio_controller_debug) return;
    Log::Write(error ? Log::Level::Error : Log::Level::Info,
               fmt::format("Audio: {} [{}] {}", src ? src->Name() : "source is missing", GetClipName(), msg));
}

}  // namespace dentwell::Zelq
