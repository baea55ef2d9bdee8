#include "gameplay/level/player_detect_trigger.h"
#include "modes/race/wipe_out/obstacles_pool.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/prelude.h"
#include "platform/scene/transform.h"

namespace dentwell {
namespace {

/// A heavy bolt that hangs still in its launcher until it is shot backwards along its own forward axis.
class Arrow : public Component, public IDestroyableObstacle {
public:
    void Describe(Fields& fields) override { fields.Optional("rigidBody", rigidBody); }

    void Shoot(float force) {
        rigidBody->SetKinematic(false);
        rigidBody->SetUseGravity(true);
        rigidBody->AddForce(-transform().Forward() * force, ForceMode::Impulse);
    }

    void Destroy() override {
        Log::Info("Arrow destroyed");
        gameObject().SetActive(false);
    }

private:
    void Awake() override {
        if (!rigidBody) rigidBody = GetComponent<Rigidbody>();
    }

    Ref<Rigidbody> rigidBody;
};

/// Shoots every arrow as a car crosses one line, and takes the launcher away at another.
class ArrowsTrap : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Optional("launcherVisibleObject", launcherVisibleObject);
        fields.Optional("shootForce", shootForce);
        fields.Optional("arrows", arrows);
        fields.Required("shootTrigger", shootTrigger);
        fields.Optional("hideLauncherTrigger", hideLauncherTrigger);
    }

private:
    void Awake() override {
        // Unlisted, they are those below the trap.
        if (arrows.empty()) arrows = GetComponentsInChildren<Arrow>(Inactive::Include);
    }

    void OnEnable() override {
        shootTrigger->OnPlayerDetected.Add(this, &ArrowsTrap::Shoot);
        if (hideLauncherTrigger) hideLauncherTrigger->OnPlayerDetected.Add(this, &ArrowsTrap::HideLauncher);
    }

    void OnDisable() override {
        if (shootTrigger) shootTrigger->OnPlayerDetected.RemoveAll(this);
        if (hideLauncherTrigger) hideLauncherTrigger->OnPlayerDetected.RemoveAll(this);
    }

    void Shoot(Collider& /*car*/) {
        for (const auto& arrow : arrows) arrow->Shoot(shootForce);
    }

    void HideLauncher(Collider& /*car*/) {
        if (launcherVisibleObject) launcherVisibleObject->SetActive(false);
    }

    Ref<GameObject> launcherVisibleObject;
    float shootForce = 5000;  // newton-seconds
    std::vector<Ref<Arrow>> arrows;
    Ref<PlayerDetectTrigger> shootTrigger;
    Ref<PlayerDetectTrigger> hideLauncherTrigger;
};

const Registered<Arrow, ArrowsTrap> kTypes;

}  // namespace
}  // namespace dentwell
