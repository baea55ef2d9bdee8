#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "audio/audio_handler.h"

namespace dentwell::Zelq {

using SoundNameList = std::vector<std::string>;

/// The sound library: its groups, the master volume and the way to start a sound.
/// Names are looked up among the current language's voices, then in Sounds/NonLanguage.
namespace AudioControllerBase {

inline constexpr std::string_view main_volume_settings_pref = "ZelqMainVolume";
/// In a list of names, "||0.5" is half a second of silence.
inline constexpr std::string_view PAUSE = "||";

/// These give an unstarted request.
AudioHandler Play(std::string_view name);
AudioHandler Play(const SoundNameList& names);
AudioHandler Play(const Asset<AudioClip>& clip);
AudioHandler Play(const AudioClips& clips);
/// Both throw on an empty list.
AudioHandler PlayRandom(const SoundNameList& names);
AudioHandler PlayRandom(const AudioClips& clips);

/// Asking for what already plays takes over the running sound.
PlayingSound PlayMusic(std::string_view name, float volume = 1, bool loop = true);
PlayingSound PlayMusic(const Asset<AudioClip>& clip, float volume = 1, bool loop = true);
PlayingSound PlayVoice(std::string_view name, float volume_override = 1, bool loop = false);

Asset<AudioClip> GetSound(std::string_view snd_name);
bool IsSoundPlaying(std::string_view snd_name, bool searchInWholeSequence = false);
/// Gives the number of sounds stopped.
int StopSound(std::string_view snd_name, float fade_duration = 0);
void Release(bool leave_music = false);

/// Throws when there is no such group.
AudioStreamContainer& GetGroup(int index);
std::vector<AudioStreamContainer*> GetGroups();
std::vector<AudioStreamContainer*> GetGroups(bool music_like);

/// The master volume. Saving it also mutes or unmutes the ads.
void SetVolume(float volume, bool save_prefs = false);
float GetVolume();
void Mute(bool main_mute, bool save_prefs = false);
bool IsMuted();
void Pause(bool pause);
bool IsPaused();
void SetSoundsVolume(float volume, bool save_prefs = false);
void SetMusicVolume(float volume, bool save_prefs = false);
void MuteAllStreams(bool mute, bool save_prefs = false);
void EnableSounds(bool enable, bool save_prefs = false);
bool IsEnabledSounds();

/// False from the moment a transition has darkened the screen until its load is half done.
bool IsValidPlay();
/// Whether a transition stops the sounds and holds back new ones; it does unless told otherwise.
void ReleaseOnChangeScene(bool enabled);

}  // namespace AudioControllerBase
}  // namespace dentwell::Zelq
