#pragma once

#include "audio/audio_controller_base.h"

namespace dentwell::Zelq {

/// The game's way into the sound library: `AudioController::PlaySound("coin")`.
namespace AudioController {

using namespace AudioControllerBase;
using AudioControllerBase::GetGroup;
using AudioControllerBase::IsSoundPlaying;
using AudioControllerBase::Release;
using AudioControllerBase::StopSound;

PlayingSound PlaySound(const Asset<AudioClip>& clip, StreamGroup group = StreamGroup::FX, float volume_override = 1,
                       bool loop = false);
PlayingSound PlaySound(std::string_view snd_name, StreamGroup group = StreamGroup::FX, float volume_override = 1,
                       bool loop = false);
PlayingSound PlaySound(const AudioClips& clips, StreamGroup group = StreamGroup::FX, std::vector<float> intervals = {},
                       float volume_override = 1, bool loop = false);
/// `interval` seconds of silence come before every clip.
PlayingSound PlaySound(const SoundNameList& snd_name, StreamGroup group = StreamGroup::FX, float interval = 0,
                       float volume_override = 1, bool loop = false);

/// The same on the caller's source, or a pooled one when that is empty. They give the seconds left.
float PlaySound(const Asset<AudioClip>& clip, Ref<AudioSource> custom_src, StreamGroup group, float volume_override = 1,
                bool loop = false, float pitch = 1, Action on_complete = {});
float PlaySound(std::string_view snd_name, Ref<AudioSource> custom_src, StreamGroup group = StreamGroup::FX,
                float volume_override = 1, bool loop = false, float pitch = 1, Action on_complete = {});
float PlaySound(const AudioClips& clips, Ref<AudioSource> custom_src, StreamGroup group = StreamGroup::FX,
                std::vector<float> intervals = {}, float volume_override = 1, bool loop = false, float pitch = 1,
                Action on_complete = {});
float PlaySound(const SoundNameList& snd_name, Ref<AudioSource> custom_src, StreamGroup group = StreamGroup::FX,
                float interval = 0, float volume_override = 1, bool loop = false, float pitch = 1,
                Action on_complete = {});

AudioStreamContainer& GetGroup(StreamGroup group);
/// None of the three is saved.
void SetStreamsVolume(StreamGroup group, float volume);
void SetStreamsVolume(float volume, StreamGroup group);
void SetStreamsVolume(float volume, bool is_music);
float GetGroupVolume(StreamGroup group);
inline float GetStreamVolume(StreamGroup group) { return GetGroupVolume(group); }
void MuteStreams(StreamGroup group, bool param, bool save_settings = false);
/// Saved.
void EnableMusic(bool param);
int StopSound(std::string_view snd_name, StreamGroup group);
void Release(StreamGroup group);
bool IsSoundPlaying(std::string_view snd_name, StreamGroup group);

}  // namespace AudioController

inline AudioStreamContainer& Container(StreamGroup type) { return AudioController::GetGroup(type); }

namespace Common {

using AudioController::GetGroupVolume;
bool IsMusicLikeGroup(StreamGroup group);
/// The music switch for a music-like group, the effects switch for any other.
bool IsGroupSettingsMuted(StreamGroup group);
bool IsSoloGroup(StreamGroup group);

}  // namespace Common

namespace AudioCoreBridge {

/// Makes the pitch of every group follow the time scale, for the developer overlay's slider.
void ChangeHandleTimeScaleForAudio(bool handle);

}  // namespace AudioCoreBridge
}  // namespace dentwell::Zelq
