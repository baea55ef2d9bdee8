/*
 * Plays the two camera sequences as routines that switch virtual cameras on and off and wait on
 * time or on the dolly cart's position. The start sequence switches its brain off before it calls
 * back; the finish one leaves its last camera running.
 */
#include "modes/race/skill_test/cut_scenes.h"

#include "platform/animation/dolly.h"
#include "platform/animation/virtual_camera.h"
#include "platform/prelude.h"
#include "platform/render/camera.h"

namespace dentwell {
namespace {

const Registered<StartCutScene, FinishCutScene> kTypes;

constexpr float kShareOnPlayer = 0.25f;  // of the start's path
constexpr float kRampSeconds = 2;

// The condition holds a reference to the `Ref` itself, so pass one that outlives the wait, such as
// a member. It tests with >= because a moving cart may step past the exact position.
Wait UntilCartReaches(const Ref<DollyCart>& cart, float position) {
    return Until([&cart, position] { return cart->Position() >= position; });
}

void Cut(VirtualCamera& from, VirtualCamera& to) {
    from.gameObject().SetActive(false);
    to.gameObject().SetActive(true);
}

}  // namespace

void StartCutScene::Describe(Fields& fields) {
    fields.Required("brain", brain);
    fields.Required("levelFocusedCamera", levelFocusedCamera);
    fields.Required("playerFocusedCamera", playerFocusedCamera);
    fields.Required("lastCamera", lastCamera);
    fields.Required("dollyCart", dollyCart);
}

void StartCutScene::Show(Transform& target, Action onComplete) {
    playerFocusedCamera->SetLookAt(target);
    StartRoutine(Play(std::move(onComplete)));
}

Routine StartCutScene::Play(Action onComplete) {
    brain->gameObject().SetActive(true);
    playerFocusedCamera->gameObject().SetActive(true);
    // The first quarter of the path looks at the player, the remaining three quarters at the
    // level.
    co_await UntilCartReaches(dollyCart, kShareOnPlayer);
    Cut(*playerFocusedCamera, *levelFocusedCamera);
    co_await UntilCartReaches(dollyCart, 1);
    // Gives the blend the driving camera's pose to end on, so there is no jump when the brain goes
    // off. Without a main camera, `lastCamera` keeps its own pose.
    if (const auto main = Camera::Main()) lastCamera->transform().SetWorldPose(main->transform().WorldPose());
    Cut(*levelFocusedCamera, *lastCamera);
    // Switching the brain off sooner would cut the blend short.
    co_await Seconds(brain->DefaultBlendTime());
    lastCamera->gameObject().SetActive(false);
    brain->gameObject().SetActive(false);
    onComplete();
}

void FinishCutScene::Describe(Fields& fields) {
    fields.Required("brain", brain);
    fields.Required("finishPfx", finishPfx);
    fields.Required("carFocusedVirtualCamera", carFocusedVirtualCamera);
    fields.Required("platformFocusedVirtualCamera", platformFocusedVirtualCamera);
    fields.Required("dollyCart", dollyCart);
    fields.Optional("crashShowDuration", crashShowDuration);
    fields.Optional("crashCameraSpeed", crashCameraSpeed);
    fields.Optional("orbitalCameraSpeed", orbitalCameraSpeed);
}

void FinishCutScene::SetCameraTarget(Transform& target) { carFocusedVirtualCamera->SetLookAt(target); }

Routine FinishCutScene::Play(Action onComplete) {
    brain->gameObject().SetActive(true);
    carFocusedVirtualCamera->gameObject().SetActive(true);
    finishPfx->SetActive(true);
    dollyCart->gameObject().SetActive(true);
    // The cart already moves during the car's shot: by default 15 m/s for 5 seconds, so 75 m of
    // path are used before the cut.
    dollyCart->SetSpeed(crashCameraSpeed);
    co_await Seconds(crashShowDuration);
    Cut(*carFocusedVirtualCamera, *platformFocusedVirtualCamera);
    co_await GatherSpeed();
    dollyCart->SetSpeed(orbitalCameraSpeed);
    co_await UntilCartReaches(dollyCart, 1);
    onComplete();
}

Routine FinishCutScene::GatherSpeed() {
    const float gain = (orbitalCameraSpeed - crashCameraSpeed) * Time::kFixedStep / crashShowDuration;
    // Rounded because the division may fall just short of a whole number; a step of 0.02 s gives
    // 100 steps.
    for (int steps = RoundToInt(kRampSeconds / Time::kFixedStep); steps > 0; --steps) {
        dollyCart->SetSpeed(dollyCart->Speed() + gain);
        Log::Info("{}", dollyCart->Speed());
        co_await FixedStep();
    }
}

}  // namespace dentwell
