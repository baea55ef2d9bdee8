/*
 * Gives a level's buttons their operations for changing scene, pausing and setting the volume.
 * Restart, MainMenu and a NextLevel with a chosen scene go through the scene loader;
 * LoadLevelNumber goes straight to the scene manager.
 */
#include "gameplay/level/load_level.h"

#include "framework/scenes/scene_loader.h"
#include "platform/prelude.h"
#include "platform/scene/scene_manager.h"
#include "platform/sound/audio_listener.h"

namespace dentwell {

const Registered<LoadLevel> kTypes;

void LoadLevel::Describe(Fields& fields) {
    fields.Optional("nextScene", nextScene);
    fields.Operation("Restart", this, &LoadLevel::Restart);
    fields.Operation("MainMenu", this, &LoadLevel::MainMenu);
    fields.Operation("NextLevel", this, &LoadLevel::NextLevel);
    fields.Operation("LoadLevelNumber", this, &LoadLevel::LoadLevelNumber);
    fields.Operation("PauseGame", this, &LoadLevel::PauseGame);
    fields.Operation("AudioRemove", this, &LoadLevel::AudioRemove);
}

void LoadLevel::Restart() { Zelq::SceneLoader::SwitchToScene(Zelq::SceneLoader::GetCurrentScene()); }

void LoadLevel::MainMenu() { Zelq::SceneLoader::SwitchToScene(Zelq::Scenes::MainMenu); }

void LoadLevel::NextLevel() {
    // From the scene with build index 4 this loads index 5, so the order of scenes in the build
    // matters to levels without a nextScene.
    if (nextScene == Zelq::Scenes::None) return LoadLevelNumber(SceneManager::ActiveScene().BuildIndex() + 1);
    Zelq::SceneLoader::SwitchToScene(nextScene);
}

void LoadLevel::LoadLevelNumber(int index) { SceneManager::LoadScene(index); }

// Whole numbers only: 0 halts game time and 1 runs it at normal speed, with no slow motion
// between.
void LoadLevel::PauseGame(int timeScale) { Time::SetScale(static_cast<float>(timeScale)); }

void LoadLevel::AudioRemove(int audio) { AudioListener::SetVolume(static_cast<float>(audio)); }

}  // namespace dentwell
