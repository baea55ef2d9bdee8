/*
 * Gathers the settings of a sound and turns them into a playing one. Start runs InternalStart,
 * which ends in one of four ways: an empty request, a refusal, the takeover of a running sound or
 * a new one on a stream. The result is kept in playingSound, and whether that still plays decides
 * if a later setter fills in a field, passes the value on or is refused.
 */
#include "audio/audio_handler.h"

#include "audio/audio_controller_base.h"
#include "audio/audio_log.h"
#include "audio/audio_stream.h"
#include "audio/audio_stream_container.h"
#include "framework/events/delayed_call_handler.h"
#include "framework/events/next_frame_call.h"
#include "platform/core/clock.h"

namespace dentwell::Zelq {
namespace {

constexpr float kRefusedStopDelay = 1;  // game seconds

}  // namespace

// Guards the fields that are read only at the start. Once the sound has ended they can be set
// again for another start.
bool AudioHandler::MayChange(std::string_view label) const {
    if (isSoundStarted()) AudioLog::Error("Can't be changed {} after start", label);
    return !isSoundStarted();
}

AudioHandler& AudioHandler::Group(int index) {
    if (MayChange("Group")) stream_group_id = index;
    return *this;
}

AudioHandler& AudioHandler::AllowDuplicate(bool allow) {
    if (MayChange("AllowDuplicate")) duplicates_allowed = allow;
    return *this;
}

AudioHandler& AudioHandler::Intervals(std::vector<float> seconds) {
    if (MayChange("Intervals")) intervals = std::move(seconds);
    return *this;
}

AudioHandler& AudioHandler::AddIntervals(const std::vector<float>& add) {
    if (!MayChange("Intervals")) return *this;
    if (intervals.empty()) return Intervals(add);
    // Surplus entries are dropped, as they match no existing pause: {1, 2} plus {0.5, 0.5, 3}
    // gives {1.5, 2.5}.
    for (std::size_t i = 0; i < std::min(intervals.size(), add.size()); ++i) intervals[i] += add[i];
    return *this;
}

AudioHandler& AudioHandler::StartTime(float seconds) {
    if (MayChange("StartTime")) start_time = seconds;
    return *this;
}

AudioHandler& AudioHandler::IgnorePause(bool ignore) {
    if (MayChange("Ignore Pause")) ignore_pause = ignore;
    return *this;
}

AudioHandler& AudioHandler::Volume(float value) {
    volume = value < 0 ? 1 : value;
    if (isSoundStarted()) playingSound.Volume(volume);
    return *this;
}

AudioHandler& AudioHandler::Loops(int count) {
    // Both fields are kept in step because a single clip reads the flag and a sequence the count:
    // Loops(3) gives false and 3, Loops(-1) gives true and -1.
    loop = count < 0;
    repeats = count;
    if (isSoundStarted()) playingSound.Loops(count);
    return *this;
}

AudioHandler& AudioHandler::Pitch(float value) {
    pitch = value;
    if (isSoundStarted()) playingSound.Pitch(value);
    return *this;
}

AudioHandler& AudioHandler::MixerGroup(Asset<AudioMixerGroup> group) {
    mixer_group = std::move(group);
    if (isSoundStarted()) playingSound.MixerGroup(mixer_group);
    return *this;
}

AudioHandler& AudioHandler::OnComplete(Action action) {
    if (isSoundStarted()) {
        playingSound.OnComplete(std::move(action));
    } else if (action) {
        complete_action.push_back(std::move(action));
    }
    return *this;
}

AudioHandler& AudioHandler::OnStop(Action action) {
    if (isSoundStarted()) {
        playingSound.OnStop(std::move(action));
    } else if (action) {
        stop_action.push_back(std::move(action));
    }
    return *this;
}

AudioHandler& AudioHandler::DisableManagedStopCall() {
    managed_call_stop = false;
    return *this;
}

PlayingSound AudioHandler::Start(Ref<AudioSource> source) { return playingSound = InternalStart(source); }

PlayingSound AudioHandler::InternalStart(Ref<AudioSource> source) {
    if (audio_clips.empty()) {
        // An empty request still reports its end, so callers that wait for the sound can go on,
        // but not from inside Start.
        for (const Action& action : complete_action) NextFrameCall::Add(action);
        for (const Action& action : stop_action) NextFrameCall::Add(action);
        return {};
    }
    if (!AudioControllerBase::IsValidPlay()) {
        // Only the stop actions run here, since nothing was played that could complete.
        for (const Action& action : stop_action) {
            if (action) DelayedCallHandler::Invoke(action, kRefusedStopDelay);
        }
        return {};
    }

    AudioStreamContainer& group = AudioControllerBase::GetGroup(stream_group_id);
    // A duplicate is recognised by the first clip's name within this group, so a request for {a,
    // b} can take over a running a without b being queued.
    if (!duplicates_allowed && audio_clips.front()) {
        if (const PlayingSound running = group.GetPlaying(audio_clips.front()->Name())) {
            TakeOver(running);
            return running;
        }
    }
    group.OnPrepareNewSound();
    const auto stream = source ? AudioStream::Create(source, group) : group.GetEmpty();
    // A lone clip without intervals plays directly, even in an endless loop, which the source does
    // by itself. Loops(3) or any interval needs a sequence.
    const PlayingSound sound = stream->Play(*this, audio_clips.size() == 1 && repeats <= 1 && intervals.empty());
    // AudioStream::Play copies these, so starting the same request again does not bring them back.
    // The stop actions stay and are attached to each new start.
    complete_action.clear();
    return sound;
}

// Gives the running sound this request's settings and actions. A sequence takes the number of
// passes, a single clip just the loop flag.
void AudioHandler::TakeOver(const PlayingSound& sound) const {
    for (const Action& action : complete_action) sound.OnComplete(action);
    for (const Action& action : stop_action) sound.OnStop(action);
    sound.Volume(volume).Pitch(pitch).MixerGroup(mixer_group);
    sound.IsSequence() ? sound.Loops(repeats) : sound.Loop(loop);
}

std::optional<PlayingSound> AudioHandler::StartPhrase(Callback<bool> animation) {
    // Group is refused with an error once the sound runs, so the voice group is chosen only before
    // that.
    if (!isSoundStarted()) LikeVoice();
    if (AudioControllerBase::GetGroup(stream_group_id).IsMuted()) return std::nullopt;
    if (animation) {
        animation(true);
        OnComplete([animation] { animation(false); });
    }
    return Playing();
}

AudioHandler::operator float() { return isSoundStarted() ? playingSound.TimeLeft() : Start().Length(); }

float AudioHandler::CalculateFullLength() const {
    float total = kNominalSoundLength;
    for (std::size_t i = 0; i < audio_clips.size(); ++i) {
        if (i < intervals.size()) total += intervals[i];
        // Pitch shortens the clip but not its pause, and a frame is added for noticing the end: 3
        // seconds at pitch 2 after a pause of 1 add 2.5 and a frame.
        if (audio_clips[i]) total += SecondsAtPitch(audio_clips[i]->Length(), pitch) + Time::Delta();
    }
    return total;
}

}  // namespace dentwell::Zelq
