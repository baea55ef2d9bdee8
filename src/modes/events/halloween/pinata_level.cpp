/*
 * Throws small pumpkins from random rim points on a timer and registers both this thrower and the
 * level controller. Each prop comes from the spawner and goes back to it: some time after being
 * broken, which pays a point, or at once when its life runs out. The controller's OnGameOver stops
 * the throwing loop.
 */
#include "modes/events/halloween/pinata_level.h"

#include "gameplay/demolition/destructible_object.h"
#include "modes/events/halloween/destructible_objects_spawner.h"
#include "platform/prelude.h"
#include "platform/render/particle_system.h"

namespace dentwell {
namespace {

/// Throws small pumpkins into the arena from its rim, each worth a pumpkin, until the night is over.
class HalloweenTargetsManager : public Component {
public:
    static constexpr float RestoreDestructedDelay = 2;  // seconds

    void Describe(Fields& fields) override {
        fields.Required("levelController", levelController);
        fields.Required("spawner", spawner);
        fields.Required("hideEffect", hideEffect);
        fields.Required("collectedPointsDisplay", collectedPointsDisplay);
        fields.Optional("spawnDelay", spawnDelay);
        fields.Optional("throwForce", throwForce);
        fields.Required("spwnPoints", spwnPoints);
        fields.Operation("StopSpawn", this, &HalloweenTargetsManager::StopSpawn);
    }

    void StopSpawn() { throwing.Stop(); }

private:
    static constexpr float kPitchFrom = -110, kPitchTo = -100;  // degrees

    void OnEnable() override { levelController->OnGameOver.Add(this, &HalloweenTargetsManager::StopSpawn); }
    void OnDisable() override {
        if (levelController) levelController->OnGameOver.RemoveAll(this);
    }
    void Start() override { throwing = StartRoutine(Throw()); }

    Routine Throw() {
        while (true) {
            // Waiting comes first, so the opening throw is one full delay after Start.
            co_await Seconds(spawnDelay);
            Transform& point = *spwnPoints[Random().Range(0, static_cast<int>(spwnPoints.size()))];
            DestructibleObject& prop = spawner->SpawnObject(point.Position(), point.Rotation());
            // Turned after the prop has taken the point's earlier rotation, so these angles steer
            // the throw and not the prop's starting pose.
            point.SetLocalEulerAngles({Random().Range(kPitchFrom, kPitchTo), Random().Range(-180.0f, 180.0f), 0});
            prop.AddForce(point.Forward() * throwForce, ForceMode::Impulse);
            // The spawner can hand out a returned prop again, and it still carries its handlers.
            // Subscribing twice would make one break pay two pumpkins.
            if (std::ranges::find(targets, Ref<DestructibleObject>(prop)) != targets.end()) continue;
            targets.push_back(prop);
            prop.OnObjectDestructed.Add(this, &HalloweenTargetsManager::Broken);
            prop.OnLifeDurationExpired.Add(this, &HalloweenTargetsManager::Expired);
        }
    }

    void Broken(DestructibleObject& prop) {
        collectedPointsDisplay->AddPoints(1);
        spawner->ReturnObjectLater(prop, RestoreDestructedDelay);
    }

    void Expired(DestructibleObject& prop) {
        // One effect serves all props, so it is moved to the spot before playing, while the prop
        // still stands there.
        hideEffect->transform().SetPosition(prop.transform().Position());
        hideEffect->Play();
        spawner->ReturnObject(prop);
    }

    Ref<PinataLevelController> levelController;
    Ref<DestructibleObjectsSpawner> spawner;
    Ref<ParticleSystem> hideEffect;
    Ref<HalloweenPointsDisplay> collectedPointsDisplay;
    float spawnDelay = 5;   // seconds
    float throwForce = 20;  // newton-seconds
    std::vector<Ref<Transform>> spwnPoints;

    RoutineHandle throwing;
    std::vector<Ref<DestructibleObject>> targets;
};

const Registered<HalloweenTargetsManager> kTypes;
// The controller is written wholly in its header, so its registration is placed in this source
// file.
const Registered<PinataLevelController> kLevelTypes;

}  // namespace
}  // namespace dentwell
