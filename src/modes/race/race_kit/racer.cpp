/*
 * Keeps a racing car's place, driven distance and frozen state, and floats its place number above
 * it. A new place passes from the racer to the billboard's texts. The billboard picks the player's
 * or the rival's look when it is enabled, then turns and scales itself in each late update.
 * Distance adds up in `Update` only while tracking is on.
 */
#include "modes/race/race_kit/racer.h"

#include "platform/physics/rigidbody.h"
#include "platform/prelude.h"
#include "platform/render/camera.h"
#include "platform/ui/text.h"

namespace dentwell {

const Registered<RacePositionBillboard, Racer> kTypes;

void RacePositionBillboard::Describe(Fields& fields) {
    fields.Required("postionText", postionText);
    fields.Optional("rivalLook", rivalLook);
    fields.Optional("ownLook", ownLook);
    fields.Optional("ownText", ownText);
    fields.Optional("size", size);
    fields.Optional("screenShare", screenShare);
}

void RacePositionBillboard::SetPosition(int position) {
    postionText->SetText(std::to_string(position));
    // Both texts are written whichever look is showing, so neither holds an old place.
    if (ownText) ownText->SetText(std::to_string(position));
}

void RacePositionBillboard::Awake() {
    if (const Ref<Camera> camera = Camera::Main()) {
        mainCamera = camera;
        mainCameraTransform = &camera->transform();
    }
}

void RacePositionBillboard::OnEnable() {
    const Ref<Racer> car = GetComponentInParent<Racer>();
    // A player's car without an `ownLook` falls back to the rival's look.
    own = ownLook && car && car->gameObject().Tag() == "Player";
    if (ownLook) ownLook->SetActive(own);
    if (rivalLook) rivalLook->SetActive(!own);
}

void RacePositionBillboard::LateUpdate() {
    // There may be no main camera yet at `Awake`, so the search repeats each frame until one is
    // found.
    if (!mainCameraTransform) {
        Awake();
        return;
    }
    constexpr float kClosest = 0.001f;  // squared metres: right above or below the camera, the last turn stays
    Vec3 toCamera = mainCameraTransform->Position() - transform().Position();
    // Measured before the height is dropped below, so the scale follows the true distance to the
    // camera.
    if (!own) KeepOnScreenShare(Length(toCamera));
    toCamera.y = 0;
    if (SqrLength(toCamera) <= kClosest) return;
    const Quat facing = Euler(0, EulerAngles(LookRotation(toCamera)).y, 0);
    // The parent's rotation is cancelled out, so the car's tilt does not reach the number.
    const Ref<Transform> parent = transform().Parent();
    transform().SetLocalRotation(parent ? Inverse(parent->Rotation()) * facing : facing);
}

// With `size` 1, a 60 degree view and a least share of 0.05, a number 50 m away sees a view 57.7 m
// high and grows to 2.9. At 100 m it would need 5.8 and stops at 4. A `size` of 0 turns the
// scaling off.
void RacePositionBillboard::KeepOnScreenShare(float distance) {
    constexpr float kMostGrowth = 4;  // times its own size, so that a far one never towers over the hills
    if (size <= 0 || !rivalLook || !mainCamera) return;
    const float viewHeight = 2 * distance * std::tan(mainCamera->fieldOfView * kDegToRad / 2);
    const float wanted = Clamp(size, screenShare.x * viewHeight, screenShare.y * viewHeight);
    rivalLook->transform().SetLocalScale(Vec3(std::min(wanted / size, kMostGrowth)));
}

void Racer::Describe(Fields& fields) { fields.Optional("positionBillboard", positionBillboard); }

void Racer::Awake() {
    body = GetComponent<Rigidbody>();
    lastPosition = transform().Position();
}

void Racer::Update() {
    if (!isRaceStarted) return;
    const Vec3 position = transform().Position();
    // Sums the straight steps between frames, so driving backwards adds distance too.
    totalDistanceTraveled += Distance(position, lastPosition);
    lastPosition = position;
}

void Racer::ChangePlace(int place) {
    placeInRace = place;
    if (positionBillboard) positionBillboard->SetPosition(place);
}

void Racer::ShowPlaceBillboard() {
    IsFinished = false;
    if (positionBillboard) positionBillboard->gameObject().SetActive(true);
}

void Racer::HidePlaceBillboard() {
    if (positionBillboard) positionBillboard->gameObject().SetActive(false);
}

void Racer::TurnOffPhysics() {
    if (body) body->SetKinematic(true);
}

void Racer::TurnOnPhysics() {
    if (body) body->SetKinematic(false);
}

void Racer::StartDistanceTracking() {
    // `lastPosition` goes stale while tracking is off; without the reset, the first step would
    // count the whole way from there.
    ResetDistanceTracking();
    isRaceStarted = true;
}

void Racer::ResetDistanceTracking() {
    lastPosition = transform().Position();
    totalDistanceTraveled = 0;
}

void Racer::FinishRace(int place) {
    IsFinished = true;
    ChangePlace(place);
}

}  // namespace dentwell
