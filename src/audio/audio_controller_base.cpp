/*
 * Keeps the sound library's shared state, and offers calls that act on one group or on many. The
 * state is a Library, reached through Started, whose making restores the stored master volume and
 * unpauses the listener. Scene changes drive a gate, valid_play: it closes when the screen is
 * obscured, reopens past half of the load, and is read through IsValidPlay.
 */
#include "audio/audio_controller_base.h"

#include <deque>

#include "audio/audio_stream_container.h"
#include "framework/ads/ads_interop.h"
#include "framework/hidden_menu/hidden_menu_extension.h"
#include "framework/layout/canvas_constructor.h"
#include "framework/localization/localization_manager.h"
#include "framework/scenes/scene_loader_base.h"
#include "platform/core/hook.h"
#include "platform/prelude.h"
#include "platform/sound/audio_listener.h"
#include "platform/storage/preferences.h"

namespace dentwell::Zelq::AudioControllerBase {
namespace {

constexpr float kAdsMutedBelow = 0.01f;
constexpr float kGateOpensAbove = 0.5f;  // of a transition's load

struct Library : Tracked {
    Library() {
        const float volume = Preferences::GetFloat(main_volume_settings_pref, 1);
        AudioListener::SetVolume(volume);
        AudioListener::SetPaused(false);
        AdsInterop::SetMuteSounds(volume < kAdsMutedBelow);
        for (const AudioGroupSettings& settings : ZelqSettings::settings().audio_groups) {
            // The size before the insertion is the new group's index, so the first group takes the
            // default name for 0.
            groups.emplace_back(settings, GetDefaultNameGroup(static_cast<int>(groups.size())));
        }
        SceneLoaderBase::OnScreenObscured().Add(this, &Library::CloseGate);
        SceneLoaderBase::OnLoadProgressChange().Add(this, &Library::FollowLoad);
    }

    void CloseGate() {
        Release(true);
        valid_play = false;
    }

    // Works both ways: a progress of 0.5 or less closes the gate again, and 0.6 opens it.
    void FollowLoad(float progress) { valid_play = progress > kGateOpensAbove; }

    // Filled in the constructor and not resized after, so the references and pointers that
    // GetGroup and GetGroups hand out stay good as long as the Library does.
    std::deque<AudioStreamContainer> groups;
    bool valid_play = true;
};

/// The first call restores the stored volumes, so whatever reads or sets one must come through here.
Library& Started() { return RunState<Library>(); }

void AddMuteMusicToHiddenMenu(RectTransform& parent) {
    CanvasConstructor::AddToggle(
        parent, "Enable Music", !GetGroup(AudioGroupSettings::MUSIC).IsMuted(),
        [](CanvasConstructor::ChangeToggle&, bool on) { GetGroup(AudioGroupSettings::MUSIC).Mute(!on); });
}

// The scenes' own sources never pass through the library, and must obey the stored master volume too.
const Hook kStart{Phase::AfterFirstScene, "sound library", [] { Started(); }};
const HiddenMenuExtensionAttribute kMusicToggle{
    HiddenMenuExtension::Utility, "AudioControllerBase.AddMuteMusicToHiddenMenu", &AddMuteMusicToHiddenMenu};

}  // namespace

AudioStreamContainer& GetGroup(int index) {
    auto& groups = Started().groups;
    if (index < 0 || index >= std::ssize(groups)) throw Error("There is no sound group {}", index);
    return groups[static_cast<std::size_t>(index)];
}

std::vector<AudioStreamContainer*> GetGroups() {
    std::vector<AudioStreamContainer*> all;
    for (AudioStreamContainer& group : Started().groups) all.push_back(&group);
    return all;
}

std::vector<AudioStreamContainer*> GetGroups(bool music_like) {
    auto groups = GetGroups();
    std::erase_if(groups, [music_like](const auto* group) { return group->IsMusicLike() != music_like; });
    return groups;
}

void SetVolume(float volume, bool save_prefs) {
    // Must come first: making the Library loads the stored volume, which would overwrite the one
    // set below.
    Started();
    AudioListener::SetVolume(volume);
    // An unsaved change leaves the ads' mute state as it was, too.
    if (!save_prefs) return;
    Preferences::SetFloat(main_volume_settings_pref, volume);
    AdsInterop::SetMuteSounds(volume < kAdsMutedBelow);
}

float GetVolume() {
    Started();
    return AudioListener::Volume();
}

// Unmuting goes to full volume, not back to the earlier one: 0.4, muted and then unmuted, ends at
// 1.
void Mute(bool main_mute, bool save_prefs) { SetVolume(main_mute ? 0 : 1, save_prefs); }
bool IsMuted() { return GetVolume() == 0; }

void Pause(bool pause) {
    // A Library made after the pause would unpause the listener again.
    Started();
    AudioListener::SetPaused(pause);
}

bool IsPaused() { return AudioListener::IsPaused(); }

void SetSoundsVolume(float volume, bool save_prefs) {
    for (auto* group : GetGroups(false)) group->SetVolume(volume, save_prefs);
}

void SetMusicVolume(float volume, bool save_prefs) {
    for (auto* group : GetGroups(true)) group->SetVolume(volume, save_prefs);
}

void MuteAllStreams(bool mute, bool save_prefs) {
    for (auto* group : GetGroups()) group->Mute(mute, save_prefs);
}

void EnableSounds(bool enable, bool save_prefs) { MuteAllStreams(!enable, save_prefs); }
// One unmuted group is enough. With no groups at all, all_of is true and the answer is false.
bool IsEnabledSounds() { return !IsMuted() && !std::ranges::all_of(GetGroups(), &AudioStreamContainer::IsMuted); }

Asset<AudioClip> GetSound(std::string_view snd_name) { return LocalizationManager::GetSound(snd_name); }

bool IsSoundPlaying(std::string_view snd_name, bool searchInWholeSequence) {
    return std::ranges::any_of(
        GetGroups(), [&](const auto* group) { return group->IsSoundPlaying(snd_name, searchInWholeSequence); });
}

int StopSound(std::string_view snd_name, float fade_duration) {
    int stopped = 0;
    for (auto* group : GetGroups()) stopped += group->StopSound(snd_name, fade_duration);
    return stopped;
}

void Release(bool leave_music) {
    for (auto* group : leave_music ? GetGroups(false) : GetGroups()) group->Release();
}

bool IsValidPlay() {
    bool& valid = Started().valid_play;
    // The result is stored, so a gate left shut opens at the first call made while no level is
    // loading, and then stays open until a scene event shuts it.
    return valid = valid || !SceneLoaderBase::IsLoadingLevel();
}

void ReleaseOnChangeScene(bool enabled) {
    // Removing first keeps repeated calls from subscribing twice. FollowLoad stays subscribed
    // either way, so early load progress still closes the gate.
    SceneLoaderBase::OnScreenObscured().Remove(&Started(), &Library::CloseGate);
    if (enabled) SceneLoaderBase::OnScreenObscured().Add(&Started(), &Library::CloseGate);
}

}  // namespace dentwell::Zelq::AudioControllerBase
