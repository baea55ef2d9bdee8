/*
 * Turns scene rules, overrides and screen fades into one decision about the banner. A single rules
 * object is in force at a time. To show, it registers itself as an ordered view, and
 * OnVisibilityChanged then switches the real banner on or off; hiding withdraws the view and
 * switches the banner off directly. While the screen is dark, overrides are only recorded, and
 * RestoreImpression applies them once it is fully visible.
 */
#include "services/ads/banner_lifecycle.h"

#include <limits>

#include "framework/scenes/scene_loader_base.h"
#include "platform/device/device.h"
#include "platform/outside/ad_mediation.h"
#include "platform/scene/scene_manager.h"
#include "services/ads/ads_log.h"
#include "services/ads/ads_manager.h"

namespace dentwell {

namespace {

std::unique_ptr<BaseBannerLifecycle>& RulesInForce() { return RunState<std::unique_ptr<BaseBannerLifecycle>>(); }

/// Null when nothing stands in the way.
const char* ReasonNotToShow() {
    if (!Device().mobile) return "current runtime platform not supported!";
    if (!AdsManager::bannerView()) return "Mediation Ad view not created yet.";
    if (AdMediation::Get().SceneHasOwnBanner()) return "found BannerComponent on scene.";
    if (!AdsManager::IsAdsEnabled(AdTypeFlags::Small)) return "Mediation manager is disabled!";
    return nullptr;
}

}  // namespace

BaseBannerLifecycle& AdsManager::bannerLifecycle() {
    // The default rules come in only on first use, so rules installed earlier are kept.
    if (!RulesInForce()) BaseBannerLifecycle::Install(std::make_unique<SmallBannerAdLifecycle>());
    return *RulesInForce();
}

void BaseBannerLifecycle::Install(std::unique_ptr<BaseBannerLifecycle> rules) {
    // The rules must not be null, as they are dereferenced at once. The old ones stay alive in
    // this local until the function ends, long enough to be withdrawn from both registries.
    const std::unique_ptr<BaseBannerLifecycle> previous = std::exchange(RulesInForce(), std::move(rules));
    BaseBannerLifecycle& installed = *RulesInForce();
    if (previous) {
        Zelq::ServiceFade::RemoveReceiver(previous.get());
        installed.state = previous->state;
        // The new view is added before the old one is removed, so the banner's place among the
        // views is not left empty in between.
        if (installed.state.shouldVisible) installed.ShowInternal();
        Zelq::OrderedViewsManager::RemoveView(previous.get());
    }
    Zelq::ServiceFade::AddReceiver(&installed);
}

// The lowest possible order, so a view of any higher order covers the banner.
int BaseBannerLifecycle::GetVisibleOrder() const { return std::numeric_limits<int>::min(); }

void BaseBannerLifecycle::Show() {
    state.visibleByAPI = Override::Show;
    AdsLog::Info("Force show banner until end of scene");
    // During a fade the override is only stored. A scene that calls this behind the dark screen
    // gets its wish when the fade ends.
    if (!screenIsFaded) ShowInternal();
}

void BaseBannerLifecycle::Hide() {
    state.visibleByAPI = Override::Hide;
    AdsLog::Info("Force hide banner until end of scene");
    if (!screenIsFaded) HideInternal();
}

void BaseBannerLifecycle::SetPositionInternal(AdScreenPosition position) {
    state.positionByAPI = position;
    AdsLog::Info(fmt::format("Force change banner position to {} until end of scene", EnumName(position)));
    if (!screenIsFaded) SetPositionNative(position);
}

void BaseBannerLifecycle::RefreshForCurrentScene() {
    ClearOverrides();
    RestoreImpression();
}

void BaseBannerLifecycle::RestoreImpression() {
    if (screenIsFaded) return;
    const std::string& scene = SceneManager::ActiveScene().Name();
    if (state.visibleByAPI == Override::Hide) {
        AdsLog::Info("Banner not visible: lifecycle is overridden until end of scene.");
        return HideInternal();
    }
    const bool allowedHere = scene != Zelq::SceneLoaderBase::zero_scene && IsVisibleOnScene(scene);
    // A forced show passes both the zero scene and the scene rules; a forced hide has already
    // returned above.
    if (state.visibleByAPI == Override::None && !allowedHere) {
        AdsLog::Info(fmt::format("Banner not visible: Scene {} in lifecycle black list", scene));
        return HideInternal();
    }
    const bool placedByRules = state.positionByAPI == AdScreenPosition::Undefined;
    const AdScreenPosition position = placedByRules ? GetPositionOnScene(scene) : state.positionByAPI;
    AdsLog::Info("Banner can be visible with position " + EnumName(position));
    // Placed first, so that the banner does not appear in its former position.
    SetPositionNative(position);
    ShowInternal();
}

void BaseBannerLifecycle::OnScreenBeganToGetDark() {
    // Dropped as the fade starts and not as it ends, so that overrides set by the next scene
    // during the dark survive.
    ClearOverrides();
    screenIsFaded = true;
    const AdScreenPosition position = GetPositionOnScreenFade();
    if (position == AdScreenPosition::Undefined) {
        AdsLog::Info("Banner Hidden on screen began to get dark");
        HideInternal();
    } else if (IsAllowedToShow()) {
        SetPositionNative(position);
        AdsManager::SetBannerActiveInternal(true);
    }
}

void BaseBannerLifecycle::OnScreenBecameFullyVisible() {
    screenIsFaded = false;
    RestoreImpression();
}

void BaseBannerLifecycle::OnVisibilityChanged(bool visible) {
    // A covered banner keeps shouldVisible, so a later call with true brings it back.
    if (!state.shouldVisible || visible == state.visibleNow) return;
    if (!AdsManager::bannerView()) {
        // Returns before visibleNow is recorded, so a repeated request is not taken for a
        // duplicate.
        return AdsLog::Warning("Banner requested to show, but Mediation Ad view not created yet.");
    }
    state.visibleNow = visible;
    AdsLog::Info(visible ? "Banner request to show Mediation View"
                         : "Banner not visible: found view with higher order");
    AdsManager::SetBannerActiveInternal(visible);
}

void BaseBannerLifecycle::ClearOverrides() {
    state.visibleByAPI = Override::None;
    state.positionByAPI = AdScreenPosition::Undefined;
}

void BaseBannerLifecycle::SetPositionNative(AdScreenPosition position) {
    if (const Ref<BannerView> view = AdsManager::bannerView()) view->SetPosition(position);
    Zelq::TryLogged(AdsLog::kChannel, "On position changed", [&] { OnPositionChanged(position); });
}

void BaseBannerLifecycle::ShowInternal() {
    // Set first, because OnVisibilityChanged ignores calls while it is false. It stays set even if
    // the banner is not allowed now, and Install then tries again with the new rules.
    state.shouldVisible = true;
    if (IsAllowedToShow()) Zelq::OrderedViewsManager::AddView(this, GetVisibleOrder());
}

void BaseBannerLifecycle::HideInternal() {
    // Cleared before the view is removed, so that a visibility call arriving during the removal is
    // ignored.
    state.visibleNow = state.shouldVisible = false;
    Zelq::OrderedViewsManager::RemoveView(this);
    AdsManager::SetBannerActiveInternal(false);
}

bool BaseBannerLifecycle::IsAllowedToShow() const {
    const char* reason = ReasonNotToShow();
    if (reason) AdsLog::Info(fmt::format("Banner not visible: {}", reason));
    return !reason;
}

}  // namespace dentwell
