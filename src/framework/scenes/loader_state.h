#pragma once

#include <optional>

#include "framework/log/zelq_debug.h"
#include "framework/scenes/loadable.h"
#include "framework/scenes/scene_loader_base.h"
#include "framework/scenes/scene_offer.h"
#include "platform/core/run_state.h"

// What the files of the scene loader share among themselves.
namespace dentwell::Zelq::SceneLoaderBase {

struct LoaderState {
    Transition transition_handler;
    std::vector<Loadable> loaddable_list;
    std::optional<std::vector<Offer>> offers_list;  // built on first use
    int priority = 0;                               // of the ad offer chosen for a children's audience
    std::string suspended_scene;
    std::string previous_scene{none_scene};
    SafeEvent<> screenObscured;
    Event<float> loadProgressChange;
};

inline LoaderState& Loader() { return RunState<LoaderState>(); }

template <class... Args>
void Trace(fmt::format_string<Args...> format, Args&&... args) {
    if (!ZelqDebugExtensions::IsEnabled(ZelqDebug::SceneLoader)) return;
    ZelqDebugExtensions::Log(ZelqDebug::SceneLoader, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Complain(fmt::format_string<Args...> format, Args&&... args) {
    ZelqDebugExtensions::Error(ZelqDebug::SceneLoader, fmt::format(format, std::forward<Args>(args)...));
}

void ReportProgress(float progress);
/// A children's audience is warned of a coming interstitial by a wipe in place of the fade.
FadeType GetFadeType();

}  // namespace dentwell::Zelq::SceneLoaderBase
