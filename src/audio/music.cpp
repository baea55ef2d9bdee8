/*
 * Plays background music in two ways that share one MusicController. The controller picks a random
 * track when the active scene changes and stops it when the screen is obscured. A
 * SceneMusicLauncher hands its own tracks to the controller and times them itself to know when the
 * next is due.
 */
#include "audio/music.h"

#include "audio/audio_controller_base.h"
#include "framework/scenes/scene_loader_base.h"
#include "framework/utils/utils.h"
#include "platform/prelude.h"
#include "platform/scene/scene_manager.h"

namespace dentwell {

const Registered<MusicController, SceneMusicLauncher> kTypes;

Ref<MusicController> MusicController::Instance() { return InstanceOf<MusicController>(); }

void MusicController::Describe(Fields& fields) {
    fields.Optional("_musicClips", _musicClips);
    fields.Optional("volume", volume);
}

void MusicController::Awake() {
    if (Instance()) return Destroy(gameObject());
    InstanceOf<MusicController>() = this;
    DontDestroyOnLoad(gameObject());
}

void MusicController::Start() {
    // A duplicate that Awake has marked for destruction must not subscribe, or each scene change
    // would start two tracks.
    if (Instance() != this) return;
    SceneManager::OnActiveSceneChanged().Add(this, &MusicController::PlayRandomMusic);
    Zelq::SceneLoaderBase::OnScreenObscured().Add(this, &MusicController::StopMusic);
}

void MusicController::PlayMusicCLip(const Asset<AudioClip>& clip, float clipVolume) {
    StopMusic();
    _playingMusic = Zelq::AudioControllerBase::PlayMusic(clip, clipVolume);
}

// The member is emptied before the stop, so a listener called by it already finds no music held
// here.
void MusicController::StopMusic() { std::exchange(_playingMusic, {}).Stop(); }

void MusicController::PlayRandomMusic() {
    if (_musicClips.empty()) return;
    _playingMusic = Zelq::AudioControllerBase::PlayMusic(Zelq::Utils::GetRandomElement(_musicClips)->Name(), volume);
}

void SceneMusicLauncher::Describe(Fields& fields) {
    fields.Optional("musicClips", musicClips);
    fields.Optional("_volume", _volume);
}

void SceneMusicLauncher::PlayRandomMusic() {
    const auto controller = MusicController::Instance();
    if (!controller || musicClips.empty()) return;
    Zelq::AudioClips others = musicClips;
    // With tracks A and B, A leaves only B to choose from. With A alone nothing is left, so
    // `_curClip` stays and A is played again.
    std::erase(others, _curClip);
    if (!others.empty()) _curClip = Zelq::Utils::GetRandomElement(others);
    _musicTimer = 0;
    controller->PlayMusicCLip(_curClip, _volume);
}

void SceneMusicLauncher::Update() {
    if (!MusicController::Instance() || !_curClip) return;
    _musicTimer += Time::Delta();
    if (_musicTimer >= _curClip->Length()) PlayRandomMusic();
}

}  // namespace dentwell
