/*
 * Puts the Scenes enum in front of the string-based SceneLoaderBase, converting with EnumName on
 * the way in and Utils::ToEnum on the way out. Interstitial and banner requests go to
 * OnlineServices, and changes of the active scene are raised again as enum pairs.
 */
#include "framework/scenes/scene_loader.h"

#include "framework/hosts/online_services.h"
#include "framework/utils/utils.h"
#include "platform/core/run_state.h"
#include "platform/scene/scene_manager.h"

namespace dentwell::Zelq::SceneLoader {
namespace {

struct SceneChanges {
    Event<Scenes, Scenes> onSceneLoaded;

    SceneChanges() {
        // The handler finds the event through OnSceneLoaded and captures nothing, so it holds no
        // pointer to this object.
        SceneManager::OnActiveSceneChanged().Add([](const std::string& from, const std::string& to) {
            OnSceneLoaded().Raise(Utils::ToEnum<Scenes>(from), Utils::ToEnum<Scenes>(to));
        });
    }
};

}  // namespace

Scenes GetCurrentScene() { return Utils::ToEnum<Scenes>(SceneLoaderBase::GetCurrentSceneName()); }

Transition SwitchToScene(Scenes target_scene, float fade_duration) {
    return SceneLoaderBase::SwitchToScene(EnumName(target_scene), fade_duration);
}

Transition SwitchToScene(Scenes target_scene, TransitionMethod method, float fade_duration) {
    return SceneLoaderBase::SwitchToScene(EnumName(target_scene), method, fade_duration);
}

Transition SimulateTransition(Action on_screen_obscured, bool show_ads, float override_duration) {
    Action showAd;
    // Readiness is asked once, at the time of the request. If no interstitial is ready, the action
    // stays empty.
    if (show_ads && OnlineServices::Current().IsInterstitialReady()) {
        showAd = [] { OnlineServices::Current().ShowInterstitial(); };
    }
    return SceneLoaderBase::SimulateTransition(std::move(on_screen_obscured), showAd, override_duration);
}

void OverrideBannerSettings(std::optional<bool> visible, AdScreenPosition position) {
    OnlineServices::Current().SetBannerPosition(position);
    // Without a value the visibility stays as it is, though the position has been set.
    if (visible) OnlineServices::Current().SetBannerVisible(*visible);
}

Event<Scenes, Scenes>& OnSceneLoaded() { return RunState<SceneChanges>().onSceneLoaded; }

}  // namespace dentwell::Zelq::SceneLoader
