/*
 * Respawns the player's car in timed steps: the fade comes on, the car is moved and repaired, and
 * control returns. RespawnCar starts the routine, and its handle keeps a second one from
 * overlapping. With the two waits of 0.5 and 0.7 seconds, the controls appear 1.2 seconds after
 * the call.
 */
#include "gameplay/cars/car_respawn_manager.h"

#include "platform/physics/rigidbody.h"
#include "platform/prelude.h"
#include "platform/ui/image.h"
#include "player/car/car_model.h"
#include "vehicle/driving/car_controller.h"

namespace dentwell {
namespace {

constexpr float kFadeSeconds = 0.5f;
constexpr float kHoldSeconds = 0.7f;

const Registered<CarRespawnManager> kTypes;

}  // namespace

void CarRespawnManager::Describe(Fields& fields) {
    fields.Required("carModel", carModel);
    fields.Required("fade", fade);
    fields.Required("inputUI", inputUI);
    fields.Operation("RespawnCar", this, &CarRespawnManager::RespawnCar);
}

void CarRespawnManager::RespawnCar() {
    if (!recovering) recovering = StartRoutine(Respawn());
}

Routine CarRespawnManager::Respawn() {
    fade->gameObject().SetActive(true);
    co_await Seconds(kFadeSeconds);

    // Looked up after the first wait, so it is the car in use at the moment of the move.
    const Ref<Rigidbody> body = carModel->CurrentCarController()->RB();
    // Without this the car would bring its old speed and spin to the new place.
    body->SetVelocity({});
    body->SetAngularVelocity({});
    // Physics must not push the car during the hold; it is released when the fade goes.
    body->SetKinematic(true);
    body->SetPosition(carModel->transform().Position());
    body->SetRotation(carModel->transform().Rotation());
    carModel->RecoverCar();
    co_await Seconds(kHoldSeconds);

    body->SetKinematic(false);
    fade->gameObject().SetActive(false);
    inputUI->SetActive(true);
}

}  // namespace dentwell
