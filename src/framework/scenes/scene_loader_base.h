#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "framework/events/safe_event.h"
#include "framework/scenes/scenes.h"
#include "framework/scenes/transition_handler.h"
#include "platform/core/event.h"

/// Every change of scene: fade to dark, consult the offers, work off the loadables, load, fade back.
/// The offers' operations are in scene_offer.h and the loadables' in loadable.h.
namespace dentwell::Zelq::SceneLoaderBase {

inline constexpr std::string_view zero_scene = "InitScene";
inline constexpr std::string_view none_scene = "None";
inline constexpr std::string_view transition_simulation = "Simulation-Scene";

// A transition begins in the next frame. While one runs, another is refused with an error and the running one is
// returned. A target that is not in the build leads to the first scene.
Transition SwitchToScene(std::string target_scene, float fade_duration = kDefaultFade);
Transition SwitchToScene(std::string target_scene, TransitionMethod transition_type,
                         float fade_duration = kDefaultFade);
/// Unloads the current scene before the offers are consulted, so that an ad never shares memory with it.
Transition SwitchViaEmpty(std::string target_scene);
void SwithToFirstScene();
/// Fades without a change of scene. `show_ads` runs in the dark, and must end in the ad being reported hidden.
Transition SimulateTransition(Action on_screen_obscured, Action show_ads, float override_duration = kDefaultFade);
/// The same, consulting the offers as if a scene of that name were being left.
Transition SimulateTransition(std::string name, Action on_screen_obscured, float override_duration = kDefaultFade);
Transition ApplyTransition(Transition handler);

/// True from the request until the fade back begins.
bool IsLoadingLevel();
Transition GetTransitionHandler();

const std::string& GetCurrentSceneName();
inline const std::string& GetStringCurrentScene() { return GetCurrentSceneName(); }
/// The active scene's when no transition runs.
const std::string& GetTargetSceneName();
/// Redirects the running transition.
void SetTargetScene(std::string scene);
/// Where the player was going when an offer led them to its own scene; empty otherwise.
const std::string& GetSuspendedSceneName();
/// The scene left last, not counting the offers' own.
const std::string& GetPreviousSceneName();
/// Ignoring case. The boot scene also counts as "None".
bool IsSceneActive(std::string_view scene_name);

const std::string& first_scene();
float transition_duration();

/// Once in each transition, when the screen has become dark.
SafeEvent<>& OnScreenObscured();
/// In 0..1, once a frame. It starts over while loadables are worked off.
Event<float>& OnLoadProgressChange();

}  // namespace dentwell::Zelq::SceneLoaderBase
