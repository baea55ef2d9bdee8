/*
 * Lets callers steer a sound through a handle that holds a stream and the number of one sound on
 * it. Each call first checks through Stream() that this very sound is still playing, then passes
 * the work to the stream. Setters give back the same handle so that calls can be chained; they are
 * const because they change the stream and not the handle.
 */
#include "audio/playing_sound.h"

#include "audio/audio_controller_base.h"
#include "audio/audio_log.h"
#include "audio/audio_stream.h"
#include "framework/events/next_frame_call.h"

namespace dentwell::Zelq {

PlayingSound::PlayingSound(AudioStream& playing) : stream(playing), sound(playing.playing ? playing.soundsPlayed : 0) {}

// Streams are reused, so a playing stream is not proof enough. A handle taken for sound 4 gives
// null once the stream is on sound 5, and so cannot touch the later sound.
AudioStream* PlayingSound::Stream() const {
    return stream && stream->playing && stream->soundsPlayed == sound ? stream.Get() : nullptr;
}

// A handle that never had a sound stays silent in the log; only one whose sound is over leaves a
// note.
AudioStream* PlayingSound::Allowed() const {
    AudioStream* held = Stream();
    if (!held && sound != 0) AudioLog::Info("Can not access the stream because it is already completed!");
    return held;
}

const PlayingSound& PlayingSound::OnComplete(Action action) const {
    if (!action) return *this;
    // The action is moved into just one of the two places. The next frame stands in for a sound
    // that is already over, so code waiting for the call still goes on.
    Allowed() ? stream->OnComplete.push_back(std::move(action)) : NextFrameCall::Add(std::move(action));
    return *this;
}

const PlayingSound& PlayingSound::OnStop(Action action) const {
    if (!action) return *this;
    Allowed() ? stream->OnStop.Add(std::move(action)) : NextFrameCall::Add(std::move(action));
    return *this;
}

const PlayingSound& PlayingSound::Volume(float volume) const {
    if (Allowed()) stream->SetVolume(volume < 0 ? 1 : volume);
    return *this;
}

const PlayingSound& PlayingSound::Pitch(float pitch) const {
    if (Allowed()) stream->SetPitch(pitch);
    return *this;
}

const PlayingSound& PlayingSound::Mute(bool mute) const {
    if (Allowed()) stream->SetMute(mute);
    return *this;
}

const PlayingSound& PlayingSound::Loops(int repetitions) const {
    if (Allowed()) stream->SetLoops(repetitions);
    return *this;
}

const PlayingSound& PlayingSound::Pause(bool pause) const {
    if (Allowed()) stream->Pause(pause);
    return *this;
}

const PlayingSound& PlayingSound::MixerGroup(Asset<AudioMixerGroup> group) const {
    if (Allowed()) stream->SetOutputMixerGroup(std::move(group));
    return *this;
}

const PlayingSound& PlayingSound::Time(float seconds) const {
    // The source can be destroyed while the stream still counts as playing, hence the second
    // check.
    if (Allowed() && stream->src) stream->src->SetTime(seconds);
    return *this;
}

const PlayingSound& PlayingSound::FadeVolume(float target, float duration, Action callback) const {
    // Without a sound the callback is dropped, unlike the actions given to OnComplete and OnStop.
    if (Allowed()) stream->SetSmoothVolume(duration, target, std::move(callback));
    return *this;
}

const PlayingSound& PlayingSound::Stop() const {
    // Stopping a sound that is already over is ordinary, so this asks Stream() and leaves no note
    // in the log.
    if (Stream()) stream->Stop();
    return *this;
}

const PlayingSound& PlayingSound::Stop(float fadeDuration) const {
    if (Stream()) stream->Stop(fadeDuration);
    return *this;
}

bool PlayingSound::IsPaused() const { return Allowed() && stream->paused; }
float PlayingSound::Volume() const { return Allowed() ? stream->volume_self : 1; }
float PlayingSound::Pitch() const { return Allowed() ? stream->pitch_self : 1; }
bool PlayingSound::Mute() const { return Allowed() && stream->mute_self; }
int PlayingSound::Loops() const { return Allowed() ? stream->GetLoops() : 0; }
bool PlayingSound::IgnoreListenerPause() const { return Allowed() && stream->IgnoresPause(); }
Asset<AudioClip> PlayingSound::Clip() const { return Allowed() && stream->src ? stream->src->Clip() : nullptr; }
float PlayingSound::Time() const { return Allowed() && stream->src ? stream->src->Time() : 0; }
bool PlayingSound::IsSequence() const { return Allowed() && stream->IsSequence(); }
float PlayingSound::TimeLeft() const { return Allowed() ? stream->GetTimeLeft() : kNominalSoundLength; }
float PlayingSound::Length() const { return Allowed() ? stream->GetLength() : kNominalSoundLength; }
Ref<AudioSource> PlayingSound::TryGetSource() const { return Allowed() && stream->IsPooled() ? stream->src : nullptr; }

Asset<AudioMixerGroup> PlayingSound::MixerGroup() const {
    return Allowed() && stream->src ? stream->src->Output() : nullptr;
}

Wait PlayingSound::Wait() const {
    // The condition holds a copy of the handle, since it may be checked long after a temporary
    // handle is gone.
    return Until([handle = *this] { return !handle.IsPlaying() && AudioControllerBase::IsValidPlay(); });
}

}  // namespace dentwell::Zelq
