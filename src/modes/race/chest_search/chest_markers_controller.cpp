/*
 * Keeps one marker image on the nearest uncollected chest, or at the screen's edge when that chest
 * is out of view. SetTargets takes a wave's chests and subscribes to their collection, which
 * shrinks the list until the marker is switched off. Update then picks the nearest target,
 * projects it and lets PlaceEdgeMarker turn the projection into a screen position.
 */
#include "modes/race/chest_search/chest_markers_controller.h"

#include "modes/race/chest_search/chest.h"
#include "platform/prelude.h"
#include "platform/render/camera.h"
#include "platform/ui/image.h"
#include "services/ads/ads_manager.h"

namespace dentwell {
namespace {

const Registered<ChestMarkersController> kTypes;

bool TopBannerShows() {
    return AdsManager::GetBannerVisible() && AdsManager::GetAdPos() == AdScreenPosition::TopCenter;
}

}  // namespace

Vec3 PlaceEdgeMarker(Vec3 projected, bool behind, Vec2 markerSize, glm::ivec2 screen, std::optional<Vec2> banner) {
    const Vec2 half = markerSize / 2.0f;
    const Vec2 size(screen);
    float x = projected.x, y = projected.y;
    if (behind) {
        // The middle in whole pixels, as the screen counts them.
        const glm::ivec2 middle = screen / 2;
        // The sides swap for a chest behind: on a screen 1920 pixels wide with a 100 pixel marker,
        // a projection at x = 300 is left of 960 and goes to 1870, at the right.
        x = projected.x < static_cast<float>(middle.x) ? size.x - half.x : half.x;
        y = projected.y < static_cast<float>(middle.y) ? size.y - half.y : half.y;
    }
    // std::clamp needs a low bound no higher than the high one, so the marker must not be larger
    // than the screen.
    x = std::clamp(x, half.x, size.x - half.x);
    y = std::clamp(y, half.y, size.y - half.y);
    if (banner) {
        // The banner's box grows by half a marker because the position is the marker's centre. A
        // 600 by 100 banner on 1920 by 1080 with a 100 pixel marker gives top 930, left 610 and
        // right 1310, so a marker at (960, 1030) drops to 930.
        const float top = size.y - banner->y - half.y;
        const float left = (size.x - banner->x) / 2 - half.x, right = (size.x + banner->x) / 2 + half.x;
        if (y > top && left < x && x < right) y -= y - top;
    }
    return {x, y, projected.z};
}

void ChestMarkersController::Describe(Fields& fields) {
    fields.Required("markerImage", markerImage);
    fields.Optional("offset", offset);
}

void ChestMarkersController::Start() {
    _mainCamera = Camera::Main();
    if (!_mainCamera || !_mainCamera->CompareTag("MainCamera")) throw Error("no camera with tag MainCamera found");
}

void ChestMarkersController::SetTargets(const std::vector<Ref<Chest>>& chests) {
    if (TopBannerShows()) bannerSize = AdsManager::GetBannerSizeInPX();
    // The old wave's subscriptions go before the list is replaced; a chest that no longer exists
    // is passed over.
    for (const Ref<Chest>& chest : _targets) {
        if (chest) chest->OnCollect.Remove(this, &ChestMarkersController::RemoveTarget);
    }
    _targets = chests;
    markerImage->gameObject().SetActive(true);
    for (const Ref<Chest>& chest : _targets) chest->OnCollect.Add(this, &ChestMarkersController::RemoveTarget);
}

void ChestMarkersController::RemoveTarget(Chest& chest) {
    chest.OnCollect.Remove(this, &ChestMarkersController::RemoveTarget);
    std::erase_if(_targets, [&](const Ref<Chest>& one) { return one.Get() == &chest; });
    if (_targets.empty()) markerImage->gameObject().SetActive(false);
}

// Needs a non-empty list, since min_element would otherwise return the end iterator; Update checks
// that first.
Chest& ChestMarkersController::Nearest() const {
    const Vec3 eye = _mainCamera->transform().Position();
    const auto distance = [&](const Ref<Chest>& chest) { return Distance(chest->transform().Position(), eye); };
    return **std::ranges::min_element(_targets, {}, distance);
}

void ChestMarkersController::Update() {
    if (_targets.empty() || !_mainCamera) return;
    const Vec3 target = Nearest().transform().Position();
    const Vec3 projected = _mainCamera->WorldToScreenPoint(target + offset);
    const Transform& eye = _mainCamera->transform();
    // A negative dot product means the chest lies more than 90 degrees away from the view
    // direction.
    const bool behind = Dot(target - eye.Position(), eye.Forward()) < 0;
    const RectTransform& marker = RectTransform::Of(markerImage->gameObject());
    const std::optional<Vec2> banner = AdsManager::GetBannerVisible() ? std::optional(bannerSize) : std::nullopt;
    const Vec3 place = PlaceEdgeMarker(projected, behind, marker.ScreenRect().size, _mainCamera->PixelSize(), banner);
    markerImage->transform().SetPosition(place);
}

}  // namespace dentwell
