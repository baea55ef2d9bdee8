/*
 * Links the car, the clock and the map button to the mini map. At Start the controller creates an
 * icon that follows the current car in each physics step. A click on the button opens or closes
 * the map panel, with the button locked until the panel's animation reports back. The timer's half
 * and low events go to the button's hint, which pulses it in a routine.
 */
#include "modes/race/chest_search/mini_map.h"

#include "platform/animation/animator.h"
#include "platform/prelude.h"
#include "platform/ui/button.h"
#include "player/car/car_model.h"
#include "player/hud/timer_display.h"
#include "player/widgets/panels.h"
#include "vehicle/driving/car_controller.h"

namespace dentwell {
namespace {

using Self = MiniMapController;

const Registered<MiniMapObject, MapButtonHint, MiniMapController> kTypes;

constexpr int kPulseLoops = 4;  // grow, shrink, grow, shrink

}  // namespace

void MiniMapObject::FixedUpdate() {
    if (!_target) return;
    // The height is added along kUp and not along the car's own up, so a tilted car still has its
    // icon straight above it: a car at height 2 puts it at 12.
    transform().SetPosition(_target->Position() + kUp * kHeight);
    transform().SetRotation(_target->Rotation());
}

void MapButtonHint::Describe(Fields& fields) {
    fields.Required("glowAnimator", glowAnimator);
    fields.Required("buttonTransfrom", buttonTransfrom);
    fields.Optional("scaleCoefficient", scaleCoefficient);
    fields.Optional("scaleDuration", scaleDuration);
    fields.Optional("loopDelay", loopDelay);
    fields.Optional("loosCount", loosCount);
}

void MapButtonHint::Awake() {
    // Read before the first pulse, so that every pulse grows from the true size and not from a
    // half-grown one.
    _defaultButtonScale = buttonTransfrom->LocalScale();
    glowAnimator->gameObject().SetActive(false);
}

void MapButtonHint::Hint() {
    // Ends a pulse that is still running, so that the next one does not start from a size in
    // between.
    _scaleTween.Complete();
    StartRoutine(HintRoutine());
}

// With the defaults a pulse lasts 0.3 * 4 = 1.2 s, and three pulses with two pauses of 1 s take
// 5.6 s. The number of Yoyo loops must stay even for the button to end at its default size.
Routine MapButtonHint::HintRoutine() {
    glowAnimator->gameObject().SetActive(true);
    for (int pulse = 0; pulse < loosCount; ++pulse) {
        _scaleTween = TweenScale(*buttonTransfrom, _defaultButtonScale * scaleCoefficient, scaleDuration)
                          .SetLoops(kPulseLoops, LoopType::Yoyo);
        co_await Seconds(scaleDuration * kPulseLoops);
        if (pulse + 1 < loosCount) co_await Seconds(loopDelay);
    }
    glowAnimator->gameObject().SetActive(false);
}

void MiniMapController::Describe(Fields& fields) {
    fields.Required("carModelLoader", carModelLoader);
    fields.Required("carminiMapObjectPrefab", carminiMapObjectPrefab);
    fields.Required("mapPanel", mapPanel);
    fields.Required("mapButton", mapButton);
    fields.Required("fade", fade);
    fields.Required("timer", timer);
    fields.Required("mapButtonHint", mapButtonHint);
}

void MiniMapController::Start() { Init(*carModelLoader->CurrentCarController()); }

// Each call creates another icon, and Start already makes one for the current car.
void MiniMapController::Init(Vorn::CarController& controller) {
    const Ref<GameObject> icon = Instantiate(carminiMapObjectPrefab);
    const Ref<MiniMapObject> follower = icon->GetComponent<MiniMapObject>();
    if (!follower) throw Error("the car's map icon needs a MiniMapObject");
    follower->SetTarget(controller.transform());
}

void MiniMapController::OnEnable() {
    mapButton->onClick.Add(this, &Self::MapButtonClick);
    timer->OnLowTime.Add(this, &Self::HintMapButton);
    timer->OnHalfTime.Add(this, &Self::HintMapButton);
}

// The button and the timer may be gone before this component when the scene is torn down, hence
// the checks.
void MiniMapController::OnDisable() {
    if (mapButton) mapButton->onClick.Remove(this, &Self::MapButtonClick);
    if (timer) {
        timer->OnLowTime.Remove(this, &Self::HintMapButton);
        timer->OnHalfTime.Remove(this, &Self::HintMapButton);
    }
}

// The lock keeps a second click from reversing a panel in mid-animation; both paths end in
// ActivateMapButton, which lifts it.
void MiniMapController::MapButtonClick() {
    mapButton->SetInteractable(false);
    if (mapPanel->IsShown()) {
        mapPanel->Hide({this, &Self::HideComplete});
        return;
    }
    fade->gameObject().SetActive(true);
    mapPanel->Show({this, &Self::ActivateMapButton});
}

void MiniMapController::HideComplete() {
    // The fade stays on until the panel has gone, mirroring the opening, where it comes on first.
    fade->gameObject().SetActive(false);
    ActivateMapButton();
}

void MiniMapController::ActivateMapButton() { mapButton->SetInteractable(true); }

void MiniMapController::HintMapButton() { mapButtonHint->Hint(); }

}  // namespace dentwell
