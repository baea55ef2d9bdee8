#pragma once

#include "platform/outside/ad_mediation.h"
#include "platform/outside/covering_view.h"

namespace dentwell {

class GameObject;
class Image;
class Text;

/// The root of an interstitial or of a rewarded spot.
class FullScreenAd final : public CoveringView {
public:
    void Describe(Fields& fields) override;
    void ShowCountdown(float secondsLeft, float totalSeconds);

    Event<> OnClicked;

private:
    void Click() { OnClicked.Raise(); }

    // A rewarded spot has these.
    Ref<Image> progress;
    Ref<Text> countdown;
    Ref<GameObject> whileWatching;
    Ref<GameObject> whenEarned;
};

/// A strip on a canvas of its own that changes its creative now and then.
class LocalBannerView final : public BannerView {
public:
    bool IsReady() const override;
    AdScreenPosition Position() const override { return position; }
    void SetPosition(AdScreenPosition newPosition) override;
    Rect RectInPixels() const override;
    void SetActive(bool active) override;

    /// The manager has started and allows banners.
    void SetAllowed(bool allow) { allowed = allow; }

    AdSize size = AdSize::Banner;

private:
    Routine Serve();
    void Present();
    void Place() const;

    AdScreenPosition position = AdScreenPosition::BottomCenter;
    Ref<GameObject> canvas;
    RoutineHandle serving;
    bool allowed = false;
};

}  // namespace dentwell
