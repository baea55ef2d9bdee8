#pragma once

#include <memory>
#include <string_view>

#include "framework/service_ui/service_fade.h"
#include "framework/views/ordered_views_manager.h"
#include "platform/outside/ad_types.h"

namespace dentwell {

/// Decides for each scene whether the banner shows and where. It hides during fades and under every ordered view.
class BaseBannerLifecycle : public Tracked, public Zelq::IFadeCallbackReceiver, public Zelq::IOrderedView {
public:
    /// Makes these the rules in force. They take over the state of the last ones.
    static void Install(std::unique_ptr<BaseBannerLifecycle> rules);

    // Overrides, which last until the screen next begins to get dark.
    void Show();
    void Hide();
    void SetPositionInternal(AdScreenPosition position);
    /// Drops the overrides first.
    void RefreshForCurrentScene();
    /// Applies the rules to the active scene.
    void RestoreImpression();
    bool IsVisible() const { return state.visibleNow; }

    void OnScreenBeganToGetDark() override;
    void OnScreenBecameFullyVisible() override;
    void OnVisibilityChanged(bool visible) override;

protected:
    virtual bool IsVisibleOnScene(std::string_view /*sceneName*/) const { return true; }
    virtual int GetVisibleOrder() const;
    virtual AdScreenPosition GetPositionOnScene(std::string_view /*sceneName*/) const {
        return AdScreenPosition::BottomCenter;
    }
    /// `Undefined` hides it during fades.
    virtual AdScreenPosition GetPositionOnScreenFade() const { return AdScreenPosition::Undefined; }
    virtual void OnPositionChanged(AdScreenPosition) {}

private:
    enum class Override { None, Show, Hide };

    struct State {
        bool visibleNow = false;
        bool shouldVisible = false;  // it stands among the ordered views, perhaps covered
        Override visibleByAPI = Override::None;
        AdScreenPosition positionByAPI = AdScreenPosition::Undefined;
    };

    void ClearOverrides();
    void SetPositionNative(AdScreenPosition position);
    void ShowInternal();
    void HideInternal();
    bool IsAllowedToShow() const;

    State state;
    bool screenIsFaded = false;
};

/// The rules that the ads start with: a banner at the bottom of every scene.
class SmallBannerAdLifecycle : public BaseBannerLifecycle {};

namespace AdsManager {
BaseBannerLifecycle& bannerLifecycle();
}

}  // namespace dentwell
