#pragma once

#include <optional>

#include "framework/ads/ad_types.h"
#include "framework/scenes/scene_loader_base.h"
#include "platform/core/event.h"

/// `SceneLoaderBase` for the scenes that the game knows by name.
namespace dentwell::Zelq::SceneLoader {

/// `Scenes::None` for a scene that is no member.
Scenes GetCurrentScene();

Transition SwitchToScene(Scenes target_scene, float fade_duration = kDefaultFade);
Transition SwitchToScene(Scenes target_scene, TransitionMethod method, float fade_duration = kDefaultFade);
/// Fades out and in again without leaving the scene, and calls back while the screen is still dark.
Transition SimulateTransition(Action on_screen_obscured, bool show_ads, float override_duration = kDefaultFade);

void OverrideBannerSettings(std::optional<bool> visible, AdScreenPosition position);
/// From and to, on every change of the active scene.
Event<Scenes, Scenes>& OnSceneLoaded();

}  // namespace dentwell::Zelq::SceneLoader
