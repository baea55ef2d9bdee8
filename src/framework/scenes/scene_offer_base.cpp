/*
 * Supplies the shared behaviour of offers that have a scene of their own. TryShow applies the
 * common checks, lets OnShow decide and redirects the running transition; OnComplete later notes
 * the time and sends the player on. That time is the start of the interval that the next TryShow
 * checks.
 */
#include "framework/scenes/scene_offer_base.h"

#include "framework/scenes/loader_state.h"
#include "platform/core/clock.h"
#include "platform/device/device.h"
#include "platform/scene/scene_manager.h"

namespace dentwell::Zelq {

using namespace SceneLoaderBase;

void SceneOfferExtension::CompleteOffer(ISceneOffer& offer) {
    if (const Transition running = GetTransitionHandler()) return running->CompleteOffer(offer);
    Trace("Complete Offer and continue load: {}", GetSuspendedSceneName());
    // The parameter is taken by value, so the name outlasts any change to the suspended scene
    // during the new transition.
    SwitchToScene(GetSuspendedSceneName());
}

const std::string& SceneOfferBase::target_scene() { return GetTargetSceneName(); }

bool SceneOfferBase::IsEmpty() { return ScenesList().empty() || !SceneManager::CanLoad(OfferScene()); }

bool SceneOfferBase::CanBeShown(const std::string& current_scene) {
    return Device().reachable && ScenesList().contains(current_scene);
}

bool SceneOfferBase::CanBeShown(const std::string& current_scene, const std::string&) {
    return CanBeShown(current_scene);
}

bool SceneOfferBase::IsDelayShowPassed(const std::string& current_scene) const {
    // The comparison is strict: shown at 100 with an interval of 30, the offer is still held back
    // at exactly 130.
    return Time::Now() > last_show_time + Interval(current_scene);
}

OfferReply SceneOfferBase::TryShow(const std::string& current_scene, const std::string& target_scene) {
    const std::string ownScene = OfferScene();
    if (target_scene == ownScene) {
        Complain("You can't call transition to {}! You must configure offer handler in CustomSettings scripts.",
                 ownScene);
        return OfferReply::Skipped;
    }
    const bool reloading = current_scene == target_scene;
    if (current_scene == ownScene || (reloading && !allowOnSameScene) || !IsDelayShowPassed(current_scene)) {
        return OfferReply::Skipped;
    }
    const OfferReply reply = OnShow(current_scene);
    // Redirecting only after OnShow accepts lets OnShow still read the original destination
    // through target_scene().
    if (reply != OfferReply::Skipped) SetTargetScene(ownScene);
    return reply;
}

void SceneOfferBase::OnComplete() {
    // Noted before the player is sent on, since the transition that follows may consult this offer
    // again.
    last_show_time = Time::Now();
    SceneOfferExtension::CompleteOffer(*this);
    OnClose();
}

}  // namespace dentwell::Zelq
