/*
 * Drives the props and effects of a downhill track: camera cuts in slow motion, stacks that
 * scatter, a random pick among variants and a screen tint. The slow-motion zone and the stack
 * follow one pattern: a PlayerDetectTrigger calls a handler, which changes the scene at once and
 * starts a routine that ends the change after a wait. The camera rotations and prop poses needed
 * for that are noted in Awake. Both keep the handle of their routine, so that a new start can stop
 * the old one.
 */
#include "modes/race/dead_end_run/downhill_props.h"

#include "gameplay/level/player_detect_trigger.h"
#include "platform/animation/virtual_camera.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/prelude.h"
#include "platform/render/camera.h"
#include "platform/ui/image.h"

namespace dentwell {

const Registered<SlowMotionZone, StackedProp, StackedPropActivator, RandomObjectActivator, UnderWaterMask> kTypes;

void SlowMotionZone::Describe(Fields& fields) {
    fields.Required("playerDetectTrigger", playerDetectTrigger);
    fields.Required("carVirtualCamera", carVirtualCamera);
    fields.Required("zoneVirtualCameras", zoneVirtualCameras);
    fields.Optional("slowMoTimeScale", slowMoTimeScale);
    fields.Optional("slowMoDuration", slowMoDuration);
    fields.Optional("cameraBlendDuration", cameraBlendDuration);
}

// Following the car turns a zone camera, so its authored rotation is kept here, by camera, for
// EndCut to put back.
void SlowMotionZone::Awake() {
    for (const Ref<VirtualCamera>& camera : zoneVirtualCameras) {
        defaultVirtualCameraRotations[camera.Get()] = camera->transform().Rotation();
    }
}

void SlowMotionZone::Start() {
    const Ref<Camera> main = Camera::Main();
    if (!main) return;
    Ref<CameraBrain> brain = main->GetComponent<CameraBrain>();
    if (!brain) brain = main->gameObject().AddComponent<CameraBrain>();
    brain->SetDefaultBlend(cameraBlendDuration, Ease::InOutSine);
    // The car's virtual camera takes the main camera's parent and local pose, so that the blend
    // after a cut ends where the view normally sits. The parent is set first because the pose is
    // relative to it.
    Transform& car = carVirtualCamera->transform();
    car.SetParent(main->transform().Parent());
    car.SetLocalPose(main->transform().LocalPose());
}

void SlowMotionZone::OnEnable() { playerDetectTrigger->OnPlayerDetected.Add(this, &SlowMotionZone::OnPlayerDetected); }

void SlowMotionZone::OnDisable() {
    if (playerDetectTrigger) playerDetectTrigger->OnPlayerDetected.Remove(this, &SlowMotionZone::OnPlayerDetected);
}

void SlowMotionZone::OnDestroy() {
    // A zone destroyed in the middle of a cut can't leave the speed to its routine. Outside a cut
    // the scale is left alone, as something else may have set it.
    if (slowing) Time::SetScale(1);
}

void SlowMotionZone::OnPlayerDetected(Collider& collider) {
    // A second entry during a cut: the camera of the first must let go, or the view would stay on it for good.
    if (currentZoneVirtualCamera) EndCut();
    const Vec3 car = collider.transform().Position();
    Ref<VirtualCamera> farthest;
    // Starts below any real distance, so even a camera at the car's own position can be chosen.
    // The strict comparison keeps the first of equals: among 12, 30 and 30 metres the second
    // camera wins.
    float farthestDistance = -1;
    for (const Ref<VirtualCamera>& camera : zoneVirtualCameras) {
        const float distance = Distance(camera->transform().Position(), car);
        if (distance > farthestDistance) {
            farthest = camera;
            farthestDistance = distance;
        }
    }
    currentZoneVirtualCamera = farthest;
    farthest->SetLookAt(&collider.transform());
    farthest->SetEnabled(true);
    farthest->gameObject().SetActive(true);
    // An earlier routine still waiting would end the new cut at its own time, so it is stopped
    // first.
    slowMoRoutine.Stop();
    slowMoRoutine = StartRoutine(SlowMotion());
}

Routine SlowMotionZone::SlowMotion() {
    slowing = true;
    Time::SetScale(slowMoTimeScale);
    // Real time keeps the scale from stretching the cut: 1 second at 0.5 covers half a second of
    // game time.
    co_await RealSeconds(slowMoDuration);
    Time::SetScale(1);
    slowing = false;
    EndCut();
    // The zone camera has just let go, so the view can blend to this one, which stays on only as
    // long as the blend takes. The speed is normal again by now, so this wait isn't stretched.
    carVirtualCamera->gameObject().SetActive(true);
    co_await Seconds(cameraBlendDuration);
    carVirtualCamera->gameObject().SetActive(false);
}

// Does nothing when no cut is open. The rotation is put back after the camera is switched off, so
// the turn isn't seen, and the cleared reference marks the cut as closed.
void SlowMotionZone::EndCut() {
    if (!currentZoneVirtualCamera) return;
    currentZoneVirtualCamera->gameObject().SetActive(false);
    currentZoneVirtualCamera->transform().SetRotation(defaultVirtualCameraRotations[currentZoneVirtualCamera.Get()]);
    currentZoneVirtualCamera = nullptr;
}

void StackedProp::Describe(Fields& fields) { fields.Optional("body", body); }

void StackedProp::Awake() {
    if (!body) body = GetComponent<Rigidbody>();
    // Local values let a prop return to its place in the stack even if the parent has moved since.
    defaultPosition = transform().LocalPosition();
    defaultRotation = transform().LocalRotation();
}

void StackedProp::HandleCollision(Transform& collisionTransform, float forceValue) {
    gameObject().SetActive(true);
    // A kinematic body ignores forces, so it is released before the push. With a force of 0 or
    // less the prop is only let loose, to fall by itself.
    body->SetKinematic(false);
    if (forceValue <= 0) return;
    const Vec3 away = body->Position() - collisionTransform.Position();
    constexpr float kSamePlace = 0.00001f;  // metres: no way to tell which way is away
    // Dividing by the length makes the push equally strong at any distance: an offset of (3, 0, 4)
    // and a force of 10 give an impulse of (6, 0, 8).
    if (Length(away) > kSamePlace) body->AddForce(away / Length(away) * forceValue, ForceMode::Impulse);
}

void StackedProp::RestoreToDefault(bool isActive) {
    gameObject().SetActive(isActive);
    body->SetKinematic(true);
    transform().SetLocalPosition(defaultPosition);
    transform().SetLocalRotation(defaultRotation);
    // The body needs the world pose, which the transform can give only after its local pose is
    // back; setting both keeps them in agreement.
    body->SetPosition(transform().Position());
    body->SetRotation(transform().Rotation());
}

void StackedPropActivator::Describe(Fields& fields) {
    fields.Required("playerDetectTrigger", playerDetectTrigger);
    fields.Optional("forceToPropsValue", forceToPropsValue);
    fields.Optional("propsLifeTime", propsLifeTime);
    fields.Optional("reactivateAfterLifeTime", reactivateAfterLifeTime);
    fields.Optional("propsToActivate", propsToActivate);
}

void StackedPropActivator::OnLoaded() {
    // Inactive props are included, since HandleCollision switches a prop on when the stack bursts.
    if (propsToActivate.empty()) propsToActivate = GetComponentsInChildren<StackedProp>(Inactive::Include);
}

void StackedPropActivator::OnEnable() {
    playerDetectTrigger->OnPlayerDetected.Add(this, &StackedPropActivator::ActivateProps);
    playerDetectTrigger->OnEnemyDetected.Add(this, &StackedPropActivator::ActivateProps);
}

void StackedPropActivator::OnDisable() {
    if (playerDetectTrigger) playerDetectTrigger->OnPlayerDetected.RemoveAll(this);
    if (playerDetectTrigger) playerDetectTrigger->OnEnemyDetected.RemoveAll(this);
}

void StackedPropActivator::ActivateProps(Collider& collider) {
    // Holds from the burst until LifeTime ends, so a second car, or another collider of the same
    // one, neither pushes the props again nor restarts the clock.
    if (isActive) return;
    isActive = true;
    playerDetectTrigger->SetEnabled(false);
    for (const Ref<StackedProp>& prop : propsToActivate) prop->HandleCollision(collider.transform(), forceToPropsValue);
    lifeTimeRoutine.Stop();
    lifeTimeRoutine = StartRoutine(LifeTime());
}

Routine StackedPropActivator::LifeTime() {
    co_await Seconds(propsLifeTime);
    // One setting decides for props and trigger alike: either the stack stands again and listens
    // for the next car, or everything goes off, this object included. With the defaults the stack
    // is gone after 5 seconds.
    for (const Ref<StackedProp>& prop : propsToActivate) prop->RestoreToDefault(reactivateAfterLifeTime);
    if (reactivateAfterLifeTime) {
        gameObject().SetActive(true);
        playerDetectTrigger->SetEnabled(true);
    } else {
        gameObject().SetActive(false);
    }
    isActive = false;
}

void RandomObjectActivator::Describe(Fields& fields) {
    fields.Required("objectsToActivate", objectsToActivate);
    fields.Operation("ActivateRandomObject", this, &RandomObjectActivator::ActivateRandomObject);
}

void RandomObjectActivator::ActivateRandomObject() {
    if (objectsToActivate.empty()) return;
    const int chosen = Random().Range(0, static_cast<int>(objectsToActivate.size()));
    // Every variant is written, so that a repeated draw also switches off the former pick: with
    // three variants and 1 drawn, 0 and 2 go off.
    for (int i = 0; i < static_cast<int>(objectsToActivate.size()); ++i) objectsToActivate[i]->SetActive(i == chosen);
}

void UnderWaterMask::Describe(Fields& fields) {
    fields.Required("waterMask", waterMask);
    fields.Optional("followMainCamera", followMainCamera);
}

void UnderWaterMask::LateUpdate() {
    if (!followMainCamera) return;
    // Looked up every frame, because the camera may come later than this object; until then the
    // trigger stays where it is.
    const Ref<Camera> main = Camera::Main();
    if (!main) return;
    const Vec3 eye = main->transform().Position();
    // A rigidbody, if there is one, is moved along with the transform, so that both end up at the
    // eye.
    if (const Ref<Rigidbody> body = GetComponent<Rigidbody>()) body->MovePosition(eye);
    transform().SetPosition(eye);
}

void UnderWaterMask::OnTriggerEnter(Collider& /*other*/) {
    if (!waterMask->IsEnabled()) waterMask->SetEnabled(true);
}

void UnderWaterMask::OnTriggerExit(Collider& /*other*/) {
    if (waterMask->IsEnabled()) waterMask->SetEnabled(false);
}

}  // namespace dentwell
