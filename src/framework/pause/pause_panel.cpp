#include "framework/pause/pause_panel.h"

#include "framework/ads/ads_interop.h"
#include "framework/pause/key_listener.h"
#include "framework/pause/pause_manager.h"
#include "framework/scenes/scene_loader_base.h"
#include "platform/prelude.h"

namespace dentwell::Zelq {

const Registered<PausePanel> kTypes;

void PausePanel::Describe(Fields& fields) {
    DialoguePanel::Describe(fields);
    fields.Optional("show_on_esc", show_on_esc);
    fields.Optional("ignore_application_pause", ignore_application_pause);
    fields.Operation("IgnoreApplicationPause", this, &PausePanel::IgnoreApplicationPause);
    fields.Operation("Restart", this, &PausePanel::Restart);
}

void PausePanel::Start() { ShowPannel(PauseManager::IsPaused(), false); }

void PausePanel::OnEnable() {
    DialoguePanel::OnEnable();
    OnPause(PauseManager::IsPaused());
    PauseManager::OnPause().Add(this, &PausePanel::OnPause);
    AdsInterop::OnFullscreenAdVisibilityChanged().Add(this, &PausePanel::CatchUpAfterAd);
    if (show_on_esc) KeyListener::AddKey(KeyCode::Escape, {this, &PausePanel::KeyListener_OnKeyPressed});
}

void PausePanel::OnDisable() {
    DialoguePanel::OnDisable();
    PauseManager::OnPause().Remove(this, &PausePanel::OnPause);
    AdsInterop::OnFullscreenAdVisibilityChanged().Remove(this, &PausePanel::CatchUpAfterAd);
    KeyListener::OnKeyPressed().Remove(this, &PausePanel::KeyListener_OnKeyPressed);
    KeepScreenAwake(false);
    if (PauseManager::IsPaused()) PauseManager::SetPause(false);
}

void PausePanel::OnPause(bool pause) {
    if (!AdsInterop::isFullscreenAdVisible()) ShowPannel(pause, true);
}

// A pause that began during the ad would otherwise leave the game frozen with nothing on the screen to say so.
void PausePanel::CatchUpAfterAd(bool adVisible) {
    if (!adVisible && isVisible() != PauseManager::IsPaused()) ShowPannel(PauseManager::IsPaused(), true);
}

void PausePanel::KeyListener_OnKeyPressed(KeyCode key) {
    if (key == KeyCode::Escape) PauseManager::TogglePause();
}

void PausePanel::OnBlockerClick() { PauseManager::SetPause(false); }

void PausePanel::OnApplicationPause(bool paused) {
    if (paused && !ignore_application_pause && !AdsInterop::isFullscreenAdVisible()) PauseManager::SetPause(true);
}

void PausePanel::ShowPannel(bool show, bool use_tween) {
    DialoguePanel::ShowPannel(show, use_tween);
    KeepScreenAwake(isVisible());
}

void PausePanel::KeepScreenAwake(bool awake) {
    Screen::SleepTimeout& timeout = Screen::Settings().sleepTimeout;
    if (awake && !defaultSleepTimeout) defaultSleepTimeout = std::exchange(timeout, Screen::SleepTimeout::NeverSleep);
    if (!awake && defaultSleepTimeout) timeout = *std::exchange(defaultSleepTimeout, std::nullopt);
}

void PausePanel::Restart() { SceneLoaderBase::SwitchToScene(SceneLoaderBase::GetCurrentSceneName()); }

}  // namespace dentwell::Zelq
