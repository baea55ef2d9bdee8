/*
 * Changes the scene behind a dark screen, either straight to the target or by way of an empty
 * scene, and leaves the boot scene at the start of a run. The switch functions build a handler and
 * give it to `ApplyTransition`. A frame later `PrepareTransition` fades to dark, the offers are
 * asked, and `LoadAction` goes through `LoadTarget`, which both handlers share. The load lives in
 * `operation`, which is null until `StartLoad` has run.
 */
#include "framework/events/coroutine_handler.h"
#include "framework/scenes/loader_state.h"
#include "framework/service_ui/service_fade.h"
#include "framework/service_ui/warning_panel.h"
#include "framework/settings/awake_static.h"
#include "framework/settings/zelq_settings.h"
#include "platform/core/clock.h"
#include "platform/core/enum_names.h"
#include "platform/core/hook.h"
#include "platform/render/graphics.h"
#include "platform/render/video.h"
#include "platform/scene/scene_manager.h"

// The two transitions that change the scene, and the one that leaves the boot scene.
namespace dentwell::Zelq::SceneLoaderBase {
namespace {

constexpr float kFirstProgress = 0.01f;

class SceneChange : public TransitionHandler {
public:
    using TransitionHandler::TransitionHandler;

    TransitionHandler& AllowSceneActivation(bool allow) override {
        // The gate can be moved before the load exists. Then only the base's flag changes, and
        // `StartLoad` passes it on later.
        if (operation) operation->allowSceneActivation = allow;
        return TransitionHandler::AllowSceneActivation(allow);
    }

protected:
    /// The progress it reports is `start + share * the load's own`.
    Routine LoadTarget(float start, float share) {
        // Taken before the loadables, so the time they use counts towards `animation_duration`.
        const float startTime = Time::UnscaledNow();
        if (handle_loadables) co_await LoadResourcesAction();
        if (!StartLoad()) co_return;
        co_await WaitOutAnimation(startTime);
        while (!operation->isDone) {
            // The cap is needed because the parts add up to more than 1: with 0.6 and 0.5, a load
            // at 0.8 already reports 1.0, and at 0.9 it would report 1.05.
            ReportProgress(std::min(start + share * operation->progress, 1.0f));
            co_await NextFrame();
        }
        // The bar is full here, yet the screen clears only when the gate is open and the target is
        // the active scene.
        ReportProgress(1);
        while (!allow_done_transition || !IsSceneActive(target_scene)) co_await NextFrame();
        Complete();
    }

private:
    bool StartLoad() {
        Trace("Load target scene: {}", target_scene);
        // The fallback overwrites `target_scene` itself, because `LoadTarget` later waits for the
        // scene of that name to become active.
        if (!SceneManager::CanLoad(target_scene)) target_scene = first_scene();
        operation = SceneManager::LoadSceneAsync(target_scene);
        if (!operation) {
            Complain("First scene {} are not found.", target_scene);
            WarningPanel::ShowNoConnection(true, true);
            return false;
        }
        operation->allowSceneActivation = allow_done_transition;
        return true;
    }

    std::shared_ptr<SceneOperation> operation;
};

class TransitionHandlerMain final : public SceneChange {
public:
    using SceneChange::SceneChange;

private:
    void PrepareTransition() override {
        Trace("Prepare default transition {}", EnumName(fade_type));
        Graphics::LeaveScene();
        FadeToDark({this, &TransitionHandlerMain::OnDark});
    }

    void OnDark() {
        AnnounceScreenObscured();
        // Offers are asked only once the screen is dark. Loading follows at once, unless the reply
        // is `ShowWithAds`.
        ContinueAfter(CheckAllOffers(GetCurrentSceneName(), target_scene));
    }

    Routine LoadAction() override {
        ShowLoading(true);
        ReportProgress(kFirstProgress);
        co_await LoadTarget(0.05f, 1);
    }
};

class TransitionViaEmpty final : public SceneChange {
public:
    using SceneChange::SceneChange;

private:
    // Unloading fills the bar up to 0.5, so an unload at 0.4 reports 0.2; the target's load goes
    // on from 0.6.
    static constexpr float kUnloadShare = 0.5f;

    void PrepareTransition() override {
        Trace("Prepare transition via empty");
        Graphics::LeaveScene();
        FadeToDark({this, &TransitionViaEmpty::OnDark});
    }

    void OnDark() {
        AnnounceScreenObscured();
        ShowLoading(true);
        ReportProgress(kFirstProgress);
        // The name is read before the empty scene is made, and passed by value so that the routine
        // owns its copy across frames.
        Run(EnterEmptyScene(GetCurrentSceneName()));
    }

    Routine EnterEmptyScene(std::string current_scene) {
        Trace("Load empty scene");
        SceneManager::CreateScene(std::string(none_scene));
        const auto unload = SceneManager::UnloadSceneAsync(current_scene);
        // A null `unload` skips the wait.
        while (unload && !unload->isDone) {
            ReportProgress(unload->progress * kUnloadShare);
            co_await NextFrame();
        }
        const OfferReply reply = CheckAllOffers(current_scene, target_scene);
        // Clears the fade screen from over the ad. `LoadAction` puts it back to 1, so that the
        // load itself stays hidden.
        if (reply == OfferReply::ShowWithAds) ServiceFade::SetAlpha(0);
        ContinueAfter(reply);
    }

    Routine LoadAction() override {
        ServiceFade::SetAlpha(1);
        co_await LoadTarget(0.6f, 0.5f);
    }
};

/// After the splash video, if one is playing, at the end of a frame.
Routine LeaveBootScene() {
    co_await Until([] { return !Video::IsPlaying(); });
    co_await EndOfFrame();
    SwithToFirstScene();
}

void StaticAwake() {
    AwakeStatic::Done();
    // A run that starts in any other scene stays there.
    if (GetCurrentSceneName() == zero_scene) CoroutineHandler::Start(LeaveBootScene());
}

const Hook kBoot{Phase::AfterFirstScene, "SceneLoaderBase", &StaticAwake};

}  // namespace

Transition SwitchToScene(std::string target_scene, float fade_duration) {
    return ApplyTransition(
        std::make_shared<TransitionHandlerMain>(std::move(target_scene), fade_duration, GetFadeType()));
}

Transition SwitchToScene(std::string target_scene, TransitionMethod transition_type, float fade_duration) {
    // Resolved first, since the settings may themselves say `None`, which then gives a fade of 0.
    // With `Tween`, a duration of 0.3 stays 0.3.
    if (transition_type == TransitionMethod::Default) transition_type = ZelqSettings::settings().transition_method;
    return SwitchToScene(std::move(target_scene), transition_type == TransitionMethod::None ? 0 : fade_duration);
}

Transition SwitchViaEmpty(std::string target_scene) {
    return ApplyTransition(std::make_shared<TransitionViaEmpty>(std::move(target_scene), kDefaultFade, GetFadeType()));
}

void SwithToFirstScene() { SwitchToScene(first_scene()); }

}  // namespace dentwell::Zelq::SceneLoaderBase
