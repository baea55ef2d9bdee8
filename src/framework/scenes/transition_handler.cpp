/*
 * Takes one transition from acceptance to its end. `ApplyTransition` stores an accepted handler in
 * the loader, and a frame later `NextFrameInit` calls the derived `PrepareTransition`. From the
 * dark screen the path leads through `ContinueAfter` to `ContinueLoad` and the derived
 * `LoadAction`, and ends in `Complete`. `loadState` only moves forward, and the steps that
 * callbacks can reach late or twice check it before they act.
 */
#include "framework/scenes/transition_handler.h"

#include "framework/ads/ads_interop.h"
#include "framework/events/coroutine_handler.h"
#include "framework/events/next_frame_call.h"
#include "framework/scenes/loader_state.h"
#include "framework/service_ui/service_fade.h"
#include "platform/core/clock.h"
#include "platform/core/text.h"

namespace dentwell::Zelq {

using namespace SceneLoaderBase;

namespace {

float OrDefault(float duration) { return duration < 0 ? transition_duration() : duration; }

// The parameter sits in the coroutine's frame, which keeps the handler alive until the step ends,
// even after `Complete` has emptied the loader.
Routine KeepingAlive([[maybe_unused]] Transition transition, Routine step) { co_await std::move(step); }

}  // namespace

// Returns the loader's current handler, which after a refusal is not the one passed in: setters
// called on the result then reach the transition already running. It may also be null, a case that
// `Stop` checks for.
Transition SceneLoaderBase::ApplyTransition(Transition handler) {
    if (IsLoadingLevel()) {
        Complain("There is still a transition to the scene, so the next transition is impossible!");
    } else if (handler->Accept()) {
        const auto& accepted = *handler;
        Trace("Apply {}: {}", TypeName(typeid(accepted)), accepted.target_scene);
        Loader().transition_handler = std::move(handler);
    }
    return GetTransitionHandler();
}

TransitionHandler::TransitionHandler(std::string target, float duration, FadeType fade)
    : target_scene(std::move(target)),
      fade_out_duration(OrDefault(duration)),
      fade_in_duration(OrDefault(duration)),
      fade_type(fade) {}

TransitionHandler& TransitionHandler::FadeOutDuration(float seconds) {
    fade_out_duration = OrDefault(seconds);
    return *this;
}

TransitionHandler& TransitionHandler::FadeInDuration(float seconds) {
    fade_in_duration = OrDefault(seconds);
    return *this;
}

TransitionHandler& TransitionHandler::AnimationDuration(float seconds) {
    // Not passed through `OrDefault`: zero or less means no least time.
    animation_duration = seconds;
    return *this;
}

TransitionHandler& TransitionHandler::VisibleLoading(bool visible) {
    visible_loading_ui = visible;
    return *this;
}

TransitionHandler& TransitionHandler::FadeColor(Color color) {
    fade_color = color;
    return *this;
}

TransitionHandler& TransitionHandler::HandleILoadable(bool handle) {
    handle_loadables = handle;
    return *this;
}

TransitionHandler& TransitionHandler::AllowScreenObscuredEvent(bool allow) {
    allow_screen_obscured_event = allow;
    Trace("Set Wait of allowance to complete transition");
    return *this;
}

TransitionHandler& TransitionHandler::AllowSceneActivation(bool allow) {
    // The waiting loops read this flag again each frame, so opening the gate takes effect without
    // a further call.
    allow_done_transition = allow;
    Trace("Allow scene activation state changed to {}", allow ? "True" : "False");
    return *this;
}

void TransitionHandler::Stop() {
    // This copy keeps the handler alive while `Complete` drops the loader's.
    const Transition running = GetTransitionHandler();
    if (!running) return;
    Trace("Stop transition action");
    // Stopped first, or the routine would go on and complete the transition a second time.
    running->loadAction.Stop();
    // A load that was left at its gate would hold up every later one.
    running->AllowSceneActivation().FadeOutDuration(0).Complete();
}

bool TransitionHandler::Accept() {
    if (target_scene.empty() || target_scene == none_scene) {
        Complain("Switch to Null scene is impossible!");
        return false;
    }
    if (loadState != LoadState::Created) {
        Complain("The current transition is considered completed and cannot be reused.");
        return false;
    }
    loadState = LoadState::Accepted;
    // Waiting a frame leaves the caller the rest of this one to change settings on the returned
    // handler before `PrepareTransition` uses them.
    NextFrameCall::Add({this, &TransitionHandler::NextFrameInit});
    // The fade begins on the next frame; until then a second press, as Escape on the panel whose button was just
    // tapped, would ask for another transition.
    ServiceFade::Cover();
    return true;
}

void TransitionHandler::NextFrameInit() {
    // `Stop` may have completed the transition since it was accepted.
    if (loadState != LoadState::Accepted) {
        return Trace("The call init the scene transition, was ignored since init already started.");
    }
    loadState = LoadState::Preparing;
    const Transition self = shared_from_this();  // without a fade it may be over before this returns
    PrepareTransition();
}

void TransitionHandler::FadeToDark(Action then) {
    // Holds the handler until the fade ends. If `Stop` came during the fade, `then` is dropped, so
    // no offers are asked for a transition that is over.
    const Action unlessStopped = [self = shared_from_this(), then] {
        if (self->loadState != LoadState::Completed) then();
    };
    if (fade_type == FadeType::FillAmount) {
        // This fade takes no `fade_color`; that setting matters to the other types only.
        ServiceFade::FadeScreenFillAmount(1, fade_in_duration, unlessStopped, visible_loading_ui);
    } else {
        ServiceFade::FadeScreen(1, fade_in_duration, unlessStopped, fade_color);
    }
}

void TransitionHandler::FadeToClear() {
    ShowLoading(false);
    if (fade_type == FadeType::FillAmount) {
        ServiceFade::FadeScreenFillAmount(0, fade_out_duration, {}, visible_loading_ui);
    } else {
        ServiceFade::FadeScreen(0, fade_out_duration, {}, fade_color);
    }
}

void TransitionHandler::AnnounceScreenObscured() const {
    if (!allow_screen_obscured_event) return;
    Trace("Call Screen Obscured event");
    OnScreenObscured().Invoke();
}

void TransitionHandler::ShowLoading(bool show) const {
    if (!visible_loading_ui) return;
    show ? ServiceFade::ShowLoadingUI() : ServiceFade::HideLoadingUI();
}

void TransitionHandler::ContinueAfter(OfferReply reply) {
    reply == OfferReply::ShowWithAds ? ContinueAfterAd() : ContinueLoad();
}

void TransitionHandler::ContinueAfterAd() {
    AdsInterop::OnFullscreenAdVisibilityChanged().Add(this, &TransitionHandler::OnAdVisibilityChanged);
}

void TransitionHandler::OnAdVisibilityChanged(bool visible) {
    if (visible) return;
    // Removed before going on, so one closing ad resumes the transition once.
    AdsInterop::OnFullscreenAdVisibilityChanged().Remove(this, &TransitionHandler::OnAdVisibilityChanged);
    Trace("Continue transition after all offers done");
    ContinueLoad();
}

void TransitionHandler::ContinueLoad() {
    // Offers and ads may both report back. The first moves the state to `Loading`, and a second is
    // only traced.
    if (loadState != LoadState::Preparing) {
        return Trace(
            "The call to continue loading the scene, after processing the Scene Offers, was ignored since the load "
            "already started.");
    }
    loadState = LoadState::Loading;
    Trace("Continue load: {}", target_scene);
    Run(LoadAction());
}

void TransitionHandler::Run(Routine step) {
    const Transition self = shared_from_this();
    // The handle is replaced, so `Stop` reaches only the latest step. A step that starts another,
    // as `EnterEmptyScene` does, must therefore do so as its last act.
    loadAction = CoroutineHandler::Start(KeepingAlive(self, std::move(step)));
}

Routine TransitionHandler::WaitOutAnimation(float startTime) const {
    // With a start at 10, a duration of 2 and the time now 11.5, 0.5 s is left. Unscaled time
    // keeps the wait the same when game time is slowed or paused.
    const float left = startTime + animation_duration - Time::UnscaledNow();
    if (animation_duration > 0 && left > 0) co_await RealSeconds(left);
}

void TransitionHandler::Complete() {
    loadState = LoadState::Completed;
    FadeToClear();
    Trace("Complete {}: {}", TypeName(typeid(*this)), target_scene);
    // Comes last because it may release the last reference to this object. A caller that goes on
    // using the handler must hold its own, as `Stop` and `Run` do.
    Loader().transition_handler = nullptr;
}

}  // namespace dentwell::Zelq
