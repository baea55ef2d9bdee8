#pragma once

#include <string>

#include "audio/audio_handler.h"

namespace dentwell {

/// Lives for the whole run and starts a random track in every new scene.
class MusicController : public Component {
public:
    static Ref<MusicController> Instance();

    void Describe(Fields& fields) override;
    void PlayMusicCLip(const Asset<AudioClip>& clip) { PlayMusicCLip(clip, volume); }
    void PlayMusicCLip(const Asset<AudioClip>& clip, float clipVolume);
    void StopMusic();

private:
    void Awake() override;
    void Start() override;
    void PlayRandomMusic();

    Zelq::AudioClips _musicClips;  // played by name, so they must lie in Sounds/NonLanguage
    float volume = 0.8f;
    Zelq::PlayingSound _playingMusic;
};

/// Gives a scene a playlist of its own, which never plays a track twice in a row when it has another.
class SceneMusicLauncher : public Component {
public:
    void Describe(Fields& fields) override;
    void PlayRandomMusic();

private:
    void Start() override { PlayRandomMusic(); }
    void Update() override;

    Zelq::AudioClips musicClips;
    float _volume = 0.8f;
    Asset<AudioClip> _curClip;
    float _musicTimer = 0;  // game seconds
};

}  // namespace dentwell
