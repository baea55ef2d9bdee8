/*
 * Turns the PlaySound overloads into one chain of calls on an AudioHandler: Play makes the
 * request, Request sets group, volume and loop, and Start begins it. Overloads that take a source
 * end in StartOn, and return seconds rather than a PlayingSound. The rest mostly finds a group
 * through GetGroup and passes the call on to it, so the groups hold the state and this code keeps
 * none.
 */
#include "audio/audio_controller.h"

#include "audio/audio_stream_container.h"

namespace dentwell::Zelq {
namespace {

using AudioControllerBase::Play;

AudioHandler Request(AudioHandler request, StreamGroup group, float volume, bool loop) {
    return request.Group(group).Volume(volume).Loop(loop);
}

// Gives one interval per name: three names at 0.5 make {0.5, 0.5, 0.5}. Zero or less adds none.
AudioHandler Spaced(const SoundNameList& names, float interval) {
    AudioHandler request = Play(names);
    if (interval > 0) request.AddIntervals(std::vector(names.size(), interval));
    return request;
}

// The time is read straight after the start, so the caller gets what is left at that moment and no
// handle to the sound; stopping it later goes through calls such as StopSound.
float StartOn(Ref<AudioSource> source, AudioHandler request, float pitch, Action onComplete) {
    return request.Pitch(pitch).OnComplete(std::move(onComplete)).Start(source).TimeLeft();
}

}  // namespace

namespace AudioController {

PlayingSound PlaySound(const Asset<AudioClip>& clip, StreamGroup group, float volume_override, bool loop) {
    return Request(Play(clip), group, volume_override, loop).Start();
}

PlayingSound PlaySound(std::string_view snd_name, StreamGroup group, float volume_override, bool loop) {
    return Request(Play(snd_name), group, volume_override, loop).Start();
}

PlayingSound PlaySound(const AudioClips& clips, StreamGroup group, std::vector<float> intervals, float volume_override,
                       bool loop) {
    return Request(Play(clips), group, volume_override, loop).Intervals(std::move(intervals)).Start();
}

PlayingSound PlaySound(const SoundNameList& snd_name, StreamGroup group, float interval, float volume_override,
                       bool loop) {
    return Request(Spaced(snd_name, interval), group, volume_override, loop).Start();
}

float PlaySound(const Asset<AudioClip>& clip, Ref<AudioSource> custom_src, StreamGroup group, float volume_override,
                bool loop, float pitch, Action on_complete) {
    return StartOn(custom_src, Request(Play(clip), group, volume_override, loop), pitch, std::move(on_complete));
}

float PlaySound(std::string_view snd_name, Ref<AudioSource> custom_src, StreamGroup group, float volume_override,
                bool loop, float pitch, Action on_complete) {
    return StartOn(custom_src, Request(Play(snd_name), group, volume_override, loop), pitch, std::move(on_complete));
}

float PlaySound(const AudioClips& clips, Ref<AudioSource> custom_src, StreamGroup group, std::vector<float> intervals,
                float volume_override, bool loop, float pitch, Action on_complete) {
    return StartOn(custom_src, Request(Play(clips), group, volume_override, loop).Intervals(std::move(intervals)),
                   pitch, std::move(on_complete));
}

float PlaySound(const SoundNameList& snd_name, Ref<AudioSource> custom_src, StreamGroup group, float interval,
                float volume_override, bool loop, float pitch, Action on_complete) {
    return StartOn(custom_src, Request(Spaced(snd_name, interval), group, volume_override, loop), pitch,
                   std::move(on_complete));
}

// The enumerator's value is the index into the configured groups, so the two orders must agree; a
// value past the last group throws.
AudioStreamContainer& GetGroup(StreamGroup group) { return GetGroup(static_cast<int>(group)); }
void SetStreamsVolume(StreamGroup group, float volume) { GetGroup(group).SetVolume(volume); }
void SetStreamsVolume(float volume, StreamGroup group) { SetStreamsVolume(group, volume); }
// Reaches all the music-like groups or all the others, while the two overloads above change a
// single group.
void SetStreamsVolume(float volume, bool is_music) { is_music ? SetMusicVolume(volume) : SetSoundsVolume(volume); }
float GetGroupVolume(StreamGroup group) { return GetGroup(group).Volume(); }
void MuteStreams(StreamGroup group, bool param, bool save_settings) { GetGroup(group).Mute(param, save_settings); }
// Switches the MUSIC group alone. Other music-like groups are not muted here, but
// IsGroupSettingsMuted answers for them from this same switch.
void EnableMusic(bool param) { MuteStreams(StreamGroup::MUSIC, !param, true); }
int StopSound(std::string_view snd_name, StreamGroup group) { return GetGroup(group).StopSound(snd_name); }
void Release(StreamGroup group) { GetGroup(group).Release(); }
bool IsSoundPlaying(std::string_view snd_name, StreamGroup group) { return GetGroup(group).IsSoundPlaying(snd_name); }

}  // namespace AudioController

bool Common::IsMusicLikeGroup(StreamGroup group) { return Container(group).IsMusicLike(); }
bool Common::IsSoloGroup(StreamGroup group) { return Container(group).Solo(); }

// The group's own mute flag is not consulted: a second music-like group that is itself muted still
// gives false while MUSIC is on.
bool Common::IsGroupSettingsMuted(StreamGroup group) {
    return Container(IsMusicLikeGroup(group) ? StreamGroup::MUSIC : StreamGroup::FX).IsMuted();
}

void AudioCoreBridge::ChangeHandleTimeScaleForAudio(bool handle) {
    for (auto* group : AudioControllerBase::GetGroups()) group->SetHandleTimeScale(handle);
}

}  // namespace dentwell::Zelq
