/*
 * Handles a chest from its placing to its collection. ChestSpawnPoint positions the chest, can
 * show the view and drops it with a tween; the chest then waits for the player's collider, reports
 * itself and hides. SpawnChest must come before FocusCamera, which uses the camera stored there.
 */
#include "modes/race/chest_search/chest.h"

#include "gameplay/level/checkpoint.h"
#include "gameplay/level/player_detect_trigger.h"
#include "platform/physics/collider.h"
#include "platform/prelude.h"
#include "platform/render/camera.h"
#include "platform/render/particle_system.h"

namespace dentwell {
namespace {

const Registered<Chest, ChestSpawnPoint> kTypes;

constexpr float kHideDelay = 0.5f;  // real seconds between the touch and the chest's going

}  // namespace

void Chest::Describe(Fields& fields) {
    fields.Required("rank", rank);
    fields.Optional("takeEffect", takeEffect);
    fields.Optional("ringEffect", ringEffect);
}

void Chest::Awake() {
    const int step = static_cast<int>(rank);
    // Gives 50, 250 and 450 for ranks 1, 2 and 3. None is handled apart, as the formula would give
    // it -150.
    _rewardValue = rank == ChestRank::None ? 0 : step * 200 - 150;
}

void Chest::ShowRingEffect() {
    if (ringEffect) ringEffect->Play();
}

void Chest::OnTriggerEnter(Collider& other) {
    if (!other.CompareTag(PlayerDetectTrigger::PlayerTag)) return;
    if (takeEffect) takeEffect->Play();
    // Another touch during the wait restarts it, so the chest goes half a second after the last
    // one.
    _delayTween.Kill();
    _delayTween = Tween::Sequence(*this)
                      .AppendInterval(kHideDelay)
                      .AppendCallback({this, [this] { gameObject().SetActive(false); }})
                      .SetRealTime();
    OnCollect.Raise(*this);
}

void ChestSpawnPoint::Describe(Fields& fields) {
    fields.Required("rank", rank);
    fields.Required("spawnPoint", spawnPoint);
    fields.Required("cameraPoint", cameraPoint);
    fields.Required("chestPrefab", chestPrefab);
    fields.Required("carNearSpawnPoint", carNearSpawnPoint);
    fields.Optional("checkpoint", checkpoint);
}

// The chest referred to by chestPrefab is itself moved and returned; no copy is made.
Chest& ChestSpawnPoint::SpawnChest(Camera& camera) {
    _camera = camera;
    if (checkpoint) checkpoint->gameObject().SetActive(true);
    chestPrefab->transform().SetPosition(spawnPoint->Position());
    return *chestPrefab;
}

// Only the local height is animated, down to 0, and the ring plays on landing.
void ChestSpawnPoint::ShowChest(float showDuration) {
    chestPrefab->gameObject().SetActive(true);
    _moveTween.Kill();
    _moveTween = TweenLocalMove(chestPrefab->transform(), Axis::Y, 0, showDuration)
                     .SetEase(Ease::InQuint)
                     .OnComplete({this, [this] { chestPrefab->ShowRingEffect(); }});
}

void ChestSpawnPoint::FocusCamera() {
    _camera->transform().SetPosition(cameraPoint->Position());
    _camera->transform().SetRotation(cameraPoint->Rotation());
    _camera->gameObject().SetActive(true);
}

}  // namespace dentwell
