/*
 * Answers queries about the active scene and the running transition from the scene manager and the
 * shared LoaderState. A non-null transition_handler is the one sign that a transition runs, and
 * the target scene, redirection and choice of fade all depend on it.
 */
#include "framework/scenes/scene_loader_base.h"

#include "framework/ads/ads_interop.h"
#include "framework/scenes/loader_state.h"
#include "framework/settings/zelq_settings.h"
#include "platform/core/text.h"
#include "platform/scene/scene_manager.h"

namespace dentwell::Zelq::SceneLoaderBase {

bool IsLoadingLevel() { return Loader().transition_handler != nullptr; }

Transition GetTransitionHandler() { return Loader().transition_handler; }

const std::string& GetCurrentSceneName() { return SceneManager::ActiveScene().Name(); }

const std::string& GetTargetSceneName() {
    // The reference points into the handler or the active scene, so a caller that needs the name
    // beyond a redirection or the end of the transition must copy it.
    return IsLoadingLevel() ? Loader().transition_handler->target_scene : GetCurrentSceneName();
}

void SetTargetScene(std::string scene) {
    if (!IsLoadingLevel()) return Complain("You can set the target scene only when switching the scene transition.");
    Loader().transition_handler->target_scene = std::move(scene);
}

const std::string& GetSuspendedSceneName() { return Loader().suspended_scene; }

const std::string& GetPreviousSceneName() { return Loader().previous_scene; }

bool IsSceneActive(std::string_view scene_name) {
    const Scene& active = SceneManager::ActiveScene();
    // With the scene at build index 0 active, both its own name and "none" match.
    return EqualsIgnoringCase(active.Name(), scene_name) ||
           (active.BuildIndex() == 0 && EqualsIgnoringCase(scene_name, none_scene));
}

const std::string& first_scene() { return ZelqSettings::settings().first_scene_name; }

float transition_duration() { return ZelqSettings::settings().transition_duration; }

SafeEvent<>& OnScreenObscured() { return Loader().screenObscured; }

Event<float>& OnLoadProgressChange() { return Loader().loadProgressChange; }

void ReportProgress(float progress) {
    TryLogged(ZelqDebug::SceneLoader, "OnLoadProgressChange", [progress] { OnLoadProgressChange().Raise(progress); });
}

FadeType GetFadeType() {
    // A request that is about to be refused must not disturb the choice made for the running transition.
    if (!AdsInterop::isChildrenAudience() || IsLoadingLevel()) return FadeType::Standard;
    // The priority is kept because MayAsk later compares the ad-like offers with it. For example,
    // -10 gives the FillAmount fade, while 0, also the result when nothing was found, gives
    // Standard.
    Loader().priority = GetOfferToShow(GetCurrentSceneName(), {});
    return Loader().priority < 0 ? FadeType::FillAmount : FadeType::Standard;
}

}  // namespace dentwell::Zelq::SceneLoaderBase
