/*
 * Hangs a poster on a placement while the service runs and there are ads to be had, and turns
 * looks and clicks at it into impressions and opened links. Update drives it: Fill settles whether
 * there is a poster, CountImpression times the view and raises OnImpression on the shared service,
 * and a release over the poster opens the link. The view time and the counted flag belong to one
 * poster, so Fill resets them with each new one.
 */
#include "platform/input/input.h"
#include "platform/outside/in_game_ads.h"
#include "platform/outside/local_ads.h"
#include "platform/prelude.h"
#include "platform/render/camera.h"
#include "platform/ui/rect_transform.h"

namespace dentwell {

namespace {

const Registered<InGameAdPlacement> kTypes;

constexpr float kViewSeconds = 1;          // without a break, for an impression
constexpr float kViewDistanceWidths = 12;  // from further off a poster cannot be read

// What the local network reckons an impression to be worth, in dollars.
constexpr double kPlainRevenue = 0.001;
constexpr double kPersonalisedRevenue = 0.002;

class LocalInGameAds final : public InGameAdService {
public:
    void SetUserConsent(bool consent) override { personalised = consent; }
    void Initialize() override { running = true; }
    void Terminate() override { running = false; }
    bool IsRunning() const override { return running; }

    double Revenue() const { return personalised ? kPersonalisedRevenue : kPlainRevenue; }

private:
    bool running = false;
    bool personalised = false;
};

}  // namespace

InGameAdService& InGameAdService::Get() { return RunState<LocalInGameAds>(); }

void InGameAdPlacement::Describe(Fields& fields) {
    fields.Required("placementId", placementId);
    fields.Optional("size", size);
    fields.Optional("vacant", vacant);
    fields.Optional("clickInteraction", clickInteraction);
}

void InGameAdPlacement::Update() {
    const InGameAdService& service = InGameAdService::Get();
    Fill(service.IsRunning() && LocalAds().HasFill());
    if (!poster) return;
    const Ref<Camera> camera = service.camera ? service.camera : Camera::Main();
    if (!camera) return;
    CountImpression(*camera);
    // On the release, so that whoever switches clicks off for a press has had its turn.
    if (clickInteraction && Input::GetMouseButtonUp() && IsHit(camera->ScreenPointToRay(Input::MousePosition()))) {
        LocalAds().OpenLink();
    }
}

void InGameAdPlacement::Fill(bool filled) {
    // Update calls this every time it runs; only a change may go on, or each call would draw
    // another ad.
    if (filled == static_cast<bool>(poster)) return;
    if (vacant) vacant->SetActive(!filled);
    // The handle is emptied as the poster goes, so Update stops at its check for a poster.
    if (!filled) return Destroy(std::exchange(poster, {}));
    poster = Instantiate(AdInventory::Get().Next(AdKind::Native).view, transform());
    // A layout of 200 by 100 on a placement of 4 by 2 is scaled by 0.02 on both axes.
    const Vec2 scale = size / RectTransform::Of(*poster).Size();
    poster->transform().SetLocalScale({scale, scale.x});
    secondsInView = 0;
    counted = false;
}

void InGameAdPlacement::CountImpression(const Camera& camera) {
    if (counted) return;
    // One frame out of view, or with time held, starts the count again: 0.6 s, a glance away and
    // another 0.6 s make no impression.
    secondsInView = IsInView(camera) && !Time::IsHeld() ? secondsInView + Time::UnscaledDelta() : 0;
    counted = secondsInView >= kViewSeconds;
    if (counted) InGameAdService::Get().OnImpression.Raise({placementId, "USD", RunState<LocalInGameAds>().Revenue()});
}

bool InGameAdPlacement::IsInView(const Camera& camera) const {
    const Vec3 eye = transform().InverseTransformPoint(camera.transform().Position());
    // The viewer must be on the negative z side. The distance is measured in the placement's own
    // space, as its size is, so a width of 2 can be read from less than 24 units.
    return eye.z < 0 && Length(eye) < size.x * kViewDistanceWidths && camera.Sees({transform().Position(), {}});
}

bool InGameAdPlacement::IsHit(const Ray& ray) const {
    const Ray local{transform().InverseTransformPoint(ray.origin), transform().InverseTransformVector(ray.direction)};
    // What passes starts in front of the poster and heads for its plane, so the division below has
    // a positive divisor. An origin at z = -3 with a direction of z = 0.5 meets the plane at 6.
    if (local.origin.z >= 0 || local.direction.z <= 0) return false;
    return Rect{-size / 2.0f, size}.Contains(local.At(-local.origin.z / local.direction.z));
}

}  // namespace dentwell
