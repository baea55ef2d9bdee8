#pragma once

#include "platform/core/maths.h"
#include "platform/outside/ad_types.h"
#include "platform/scene/component.h"

namespace dentwell {

class BoxCollider;
class Camera;
class RectTransform;

/// A scene's own wishes for the banner.
class BannerPosition : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void Start() override;

    bool showBanner = true;
    AdScreenPosition bannerPosition = AdScreenPosition::TopCenter;
};

/// Tells a subclass where the banner is, when it is enabled and whenever the banner comes or goes.
class BannerListener : public Component {
protected:
    /// The size is in pixels, and zero without a banner. The anchor is a share of the screen from its bottom left.
    virtual void BannerUpdated(Vec2 size, Vec2 anchor) = 0;

    void OnEnable() override;
    void OnDisable() override;

private:
    void Report();
};

/// Lays its box collider over the banner, in a flat scene seen by an orthographic camera.
class BannerPannelCollider : public BannerListener {
public:
    void Describe(Fields& fields) override;

private:
    void Awake() override;
    void BannerUpdated(Vec2 size, Vec2 anchor) override;

    float margin = 0.2f;  // of the banner's height
    Ref<BoxCollider> collider2d;
    Ref<Camera> mainCamera;
};

/// Keeps its rectangle, which should fill the screen, clear of the banner.
class BannerSafeArea : public Component {
private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void NoteBannerShown() { _isBannerShown = true; }

    Ref<RectTransform> _rectTrasform;
    Vec2 _minAncor;
    Vec2 _maxAncor;
    bool _isBannerVisible = false;
    bool _isBannerShown = false;
};

}  // namespace dentwell
