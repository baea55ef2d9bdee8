/*
 * Darkens the screen and clears it again while the current scene stays loaded, then runs the
 * caller's action. One handler can show an ad in the dark; the other can open an offer's scene on
 * top and remove it when the offer is complete. Both build on `Simulation`: `OnDark` decides what
 * happens behind the fade, `WaitInTheDark` holds the darkness, and `CompleteAndCallBack` ends the
 * transition.
 */
#include "framework/ads/ads_interop.h"
#include "framework/hosts/online_services.h"
#include "framework/scenes/loader_state.h"
#include "platform/core/clock.h"
#include "platform/scene/scene_manager.h"
#include "platform/sound/audio_listener.h"

// The transitions that stay in their scene, so that it can be rearranged unseen.
namespace dentwell::Zelq::SceneLoaderBase {
namespace {

class Simulation : public TransitionHandler {
protected:
    Simulation(std::string target, Action onDark, float duration, FadeType fade)
        : TransitionHandler(std::move(target), duration, fade), screen_changed(std::move(onDark)) {
        // Set here as defaults that the caller can still change through the setters, as the fade
        // has yet to begin.
        visible_loading_ui = false;
        fade_color = kBlack;
    }

    virtual void OnDark() = 0;

    Routine WaitInTheDark() {
        // Waiting for loadables counts towards the least time: if they take 0.4 s of an
        // `animation_duration` of 1, `WaitOutAnimation` adds 0.6 s.
        const float startTime = Time::UnscaledNow();
        if (handle_loadables && HasPendingLoadables()) {
            ShowLoading(true);
            co_await LoadResourcesAction();
        }
        co_await WaitOutAnimation(startTime);
        while (!allow_done_transition) co_await NextFrame();
    }

    void CompleteAndCallBack() {
        // Completing first means that the callback finds the loader's `transition_handler` already
        // null. The running routine still holds this object, so `screen_changed` is there to call.
        Complete();
        Trace("Simulation call Screen Changed event");
        TryLogged(ZelqDebug::SceneLoader, "On Screen Changed", screen_changed);
    }

private:
    void PrepareTransition() override {
        Trace("Prepare simulation transition without change scene");
        FadeToDark({this, &Simulation::OnDark});
    }

    Action screen_changed;
};

class SimulationTransitionHandler final : public Simulation {
public:
    // No scene is loaded under this name, but `Accept` refuses an empty target.
    SimulationTransitionHandler(Action onDark, Action showAd, float duration, FadeType fade)
        : Simulation(std::string(transition_simulation), std::move(onDark), duration, fade),
          show_ads(std::move(showAd)) {}

private:
    void OnDark() override {
        AnnounceScreenObscured();
        if (!show_ads || AdsInterop::isFullscreenAdVisible()) return ContinueLoad();
        // Subscribed before the ad is asked for, so that one which closes during the call is still
        // heard. If the call fails, loading goes on directly, and a later notice is turned away by
        // the state check in `ContinueLoad`.
        ContinueAfterAd();
        if (!TryLogged(ZelqDebug::SceneLoader, "offer", show_ads)) ContinueLoad();
    }

    Routine LoadAction() override {
        co_await WaitInTheDark();
        CompleteAndCallBack();
    }

    Action show_ads;
};

/// An offer's scene is opened on top of the current one, and closed again when the offer is complete.
class SimulationTransitionOffersHandler final : public Simulation {
public:
    SimulationTransitionOffersHandler(const std::string& name, Action onDark, float duration, FadeType fade)
        : Simulation(name, std::move(onDark), duration, fade), transition_name(name) {}

    // Darkens the screen over the offer's scene, then lets `LoadAction` unload it. `ContinueLoad`
    // accepts this because showing the offer left the state at `Preparing`.
    void CompleteOffer(ISceneOffer&) override {
        Trace("Complete offer");
        FadeToDark({this, [this] { ContinueLoad(); }});
    }

private:
    void OnDark() override {
        AnnounceScreenObscured();
        const OfferReply reply = CheckAllOffers(transition_name, std::string(transition_simulation));
        // Only `ShownNoAds` opens a scene here; the other replies go on to `LoadAction`, after the
        // ad if there is one.
        if (reply != OfferReply::ShownNoAds) return ContinueAfter(reply);
        ShowLoading(true);
        Trace("Load Offer scene: {}", target_scene);
        auto load = SceneManager::LoadSceneAsync(target_scene, LoadSceneMode::Additive);
        // `Run` is used without `ContinueLoad` so that the state does not advance while the offer
        // is open. A null load drops the offer and finishes the transition.
        load ? Run(ShowOfferScene(std::move(load))) : ContinueLoad();
    }

    Routine ShowOfferScene(std::shared_ptr<SceneOperation> load) {
        co_await WaitOutAnimation(Time::UnscaledNow());
        while (!load->isDone) co_await NextFrame();
        Scene& scene = *SceneManager::FindScene(target_scene);
        // The scene below stays loaded, so the added one gives up its listener before it becomes
        // active.
        SilenceListener(scene);
        SceneManager::SetActiveScene(scene);
        FadeToClear();
    }

    static void SilenceListener(const Scene& scene) {
        // Looks at the root objects and stops at the first listener found.
        for (const Transform* root : scene.Roots()) {
            if (const auto listener = root->GetComponent<AudioListener>()) return listener->SetEnabled(false);
        }
    }

    Routine LoadAction() override {
        // The names differ when `target_scene` was pointed at an offer's scene, which must go
        // before the transition ends. When they are equal there is nothing to unload.
        if (target_scene != transition_name) {
            const auto unload = SceneManager::UnloadSceneAsync(target_scene);
            while (unload && !unload->isDone) co_await NextFrame();
            target_scene = transition_name;
        }
        co_await WaitInTheDark();
        OnlineServices::Current().LogScreen(transition_name);
        CompleteAndCallBack();
    }

    std::string transition_name;
};

}  // namespace

Transition SimulateTransition(Action on_screen_obscured, Action show_ads, float override_duration) {
    // The filling fade is used only when there is an ad action and the audience is children;
    // `GetFadeType` is not asked here, unlike in the overload below.
    const FadeType fade = show_ads && AdsInterop::isChildrenAudience() ? FadeType::FillAmount : FadeType::Standard;
    return ApplyTransition(std::make_shared<SimulationTransitionHandler>(std::move(on_screen_obscured),
                                                                         std::move(show_ads), override_duration, fade));
}

Transition SimulateTransition(std::string name, Action on_screen_obscured, float override_duration) {
    return ApplyTransition(std::make_shared<SimulationTransitionOffersHandler>(name, std::move(on_screen_obscured),
                                                                               override_duration, GetFadeType()));
}

}  // namespace dentwell::Zelq::SceneLoaderBase
