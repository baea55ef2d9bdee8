/*
 * Passes a scene's wishes to the banner and fits scene objects around it, all through AdsManager.
 * The wishes go in once, at Start. In the other direction, a listener turns three events into one
 * report of size and anchor, while the safe area waits for a first banner and then compares
 * visibility each frame.
 */
#include "services/ads/banner_followers.h"

#include "platform/device/application.h"
#include "platform/outside/ad_mediation.h"
#include "platform/physics/collider.h"
#include "platform/prelude.h"
#include "platform/render/camera.h"
#include "platform/ui/rect_transform.h"
#include "services/ads/ads_manager.h"

namespace dentwell {

namespace {
const Registered<BannerPosition, BannerPannelCollider, BannerSafeArea> kTypes;
}

void BannerPosition::Describe(Fields& fields) {
    fields.Optional("showBanner", showBanner);
    fields.Optional("bannerPosition", bannerPosition);
}

void BannerPosition::Start() {
    // Only hiding is forced: with showBanner true, the banner's rules still decide whether it
    // shows.
    if (!showBanner) AdsManager::HideSmallBanner();
    AdsManager::SetBannerPosition(bannerPosition);
}

void BannerListener::OnEnable() {
    // Reports at once, so a banner that is already up is not missed.
    Report();
    AdsManager::OnAdsEnabled().Add(this, &BannerListener::Report);
    AdsManager::OnBannerShown().Add(this, &BannerListener::Report);
    AdsManager::OnBannerHidden().Add(this, &BannerListener::Report);
}

void BannerListener::OnDisable() {
    AdsManager::OnAdsEnabled().Remove(this, &BannerListener::Report);
    AdsManager::OnBannerShown().Remove(this, &BannerListener::Report);
    AdsManager::OnBannerHidden().Remove(this, &BannerListener::Report);
}

void BannerListener::Report() {
    if (!AdsManager::GetBannerVisible()) return BannerUpdated({}, ScreenAnchorOf(AdScreenPosition::BottomCenter));
    const AdScreenPosition position = AdsManager::GetAdPos();
    const bool atEdge = IsAtTop(position) || IsAtBottom(position);
    BannerUpdated(AdsManager::GetBannerSizeInPX(), atEdge ? ScreenAnchorOf(position) : Vec2());
}

void BannerPannelCollider::Describe(Fields& fields) { fields.Optional("margin", margin); }

void BannerPannelCollider::Awake() {
    collider2d = GetComponent<BoxCollider>();
    mainCamera = Camera::Main();
}

void BannerPannelCollider::BannerUpdated(Vec2 size, Vec2 anchor) {
    if (!collider2d) return;
    const auto toWorld = [this](Vec2 pixels) {
        return mainCamera ? Vec2(mainCamera->ScreenToWorldPoint({pixels, 0})) : Vec2();
    };
    // The subtraction cancels the camera's position and leaves a pure size. If 100 pixels span 1
    // world unit, a 600 by 100 banner gives (6, 1), and a margin of 0.2 makes the box 6.2 by 1.2.
    const Vec2 worldSize = toWorld(size) - toWorld({});
    collider2d->SetSize({worldSize + worldSize.y * margin, collider2d->Size().z});
    // The object stands at the anchor's point on the screen. For anchor (0.5, 0) and size (6, 1)
    // the center is (0, 0.5), half a banner above the bottom edge.
    collider2d->SetCenter({(0.5f - anchor) * worldSize, 0});
    transform().SetPosition({toWorld(anchor * Vec2(Screen::Size())), 0});
}

void BannerSafeArea::Awake() {
    _rectTrasform = RectTransform::Of(*this);
    _minAncor = _rectTrasform->AnchorMin();
    _maxAncor = _rectTrasform->AnchorMax();
}

void BannerSafeArea::OnEnable() { AdsManager::OnBannerShown().Add(this, &BannerSafeArea::NoteBannerShown); }

void BannerSafeArea::OnDisable() { AdsManager::OnBannerShown().Remove(this, &BannerSafeArea::NoteBannerShown); }

void BannerSafeArea::Update() {
    if (!_isBannerShown || _isBannerVisible == AdsManager::GetBannerVisible()) return;
    _isBannerVisible = !_isBannerVisible;
    // Starting from the anchors saved in Awake keeps insets from adding up. A banner 150 pixels
    // high on a screen of 1500 has a share of 0.1, so max.y becomes 0.9 or min.y 0.1.
    Vec2 min = _minAncor;
    Vec2 max = _maxAncor;
    if (_isBannerVisible) {
        const float share = AdsManager::GetBannerSizeInPX().y / static_cast<float>(Screen::Height());
        if (IsAtTop(AdsManager::GetAdPos())) max.y = 1 - share;
        if (IsAtBottom(AdsManager::GetAdPos())) min.y = share;
    }
    _rectTrasform->SetAnchors(min, max);
}

}  // namespace dentwell
