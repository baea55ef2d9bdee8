#pragma once

#include <memory>
#include <string>

#include "framework/scenes/scenes.h"
#include "platform/core/callback.h"
#include "platform/core/color.h"
#include "platform/scene/routine.h"

namespace dentwell::Zelq {

class ISceneOffer;
class TransitionHandler;
enum class OfferReply : unsigned char;

using Transition = std::shared_ptr<TransitionHandler>;

/// One transition, used once. Its settings may be changed until the step that reads them.
class TransitionHandler : public Tracked, public std::enable_shared_from_this<TransitionHandler> {
public:
    TransitionHandler(std::string target, float duration, FadeType fade);

    /// The fade back to clear.
    TransitionHandler& FadeOutDuration(float seconds);
    /// The fade to dark.
    TransitionHandler& FadeInDuration(float seconds);
    /// The least real time that loading takes.
    TransitionHandler& AnimationDuration(float seconds);
    TransitionHandler& VisibleLoading(bool visible);
    TransitionHandler& FadeColor(Color color);
    TransitionHandler& HandleILoadable(bool handle);
    TransitionHandler& AllowScreenObscuredEvent(bool allow);
    /// While false, the transition stays dark, short of its new scene.
    virtual TransitionHandler& AllowSceneActivation(bool allow = true);
    bool IsSceneActivationAllowed() const { return allow_done_transition; }

    /// Ends the running transition where it is and clears the screen at once.
    static void Stop();

    /// Validates the transition and queues its start.
    bool Accept();
    /// An offer has finished while this transition runs.
    virtual void CompleteOffer(ISceneOffer&) {}

    std::string target_scene;

protected:
    virtual void PrepareTransition() = 0;
    virtual Routine LoadAction() = 0;
    virtual void Complete();

    void FadeToDark(Action then);
    void FadeToClear();
    void AnnounceScreenObscured() const;
    void ShowLoading(bool show) const;
    /// Goes on to `LoadAction`, after the ad if the reply says that one is showing.
    void ContinueAfter(OfferReply reply);
    void ContinueAfterAd();
    void ContinueLoad();
    /// Runs a step as `loadAction`, keeping this transition alive until it ends.
    void Run(Routine step);
    Routine WaitOutAnimation(float startTime) const;

    float fade_out_duration;
    float fade_in_duration;
    float animation_duration = 0;
    bool visible_loading_ui = true;
    bool handle_loadables = true;
    bool allow_screen_obscured_event = true;
    bool allow_done_transition = true;
    Color fade_color = kClear;  // the fade screen's own
    FadeType fade_type;

private:
    enum class LoadState { Created, Accepted, Preparing, Loading, Completed };

    void NextFrameInit();
    void OnAdVisibilityChanged(bool visible);

    LoadState loadState = LoadState::Created;
    RoutineHandle loadAction;
};

}  // namespace dentwell::Zelq
