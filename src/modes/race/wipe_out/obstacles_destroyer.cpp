#include "gameplay/level/player_detect_trigger.h"
#include "modes/race/wipe_out/obstacles_pool.h"
#include "platform/physics/collider.h"
#include "platform/prelude.h"

namespace dentwell {
namespace {

/// A volume that takes back whatever thrown obstacle falls into it: pooled ones to their pool, the rest for good.
class ObstaclesDestroyer : public Component {
public:
    void Describe(Fields& fields) override { fields.Optional("triggerCollider", triggerCollider); }

private:
    void OnLoaded() override { MakeBoxATrigger(*this, triggerCollider); }

    void OnTriggerEnter(Collider& other) override {
        if (const auto pooled = other.GetComponentInParent<ObstaclePooledObject>()) pooled->PushToPool();
        if (const auto destroyable = other.GetComponentInParent<IDestroyableObstacle>()) destroyable->Destroy();
    }

    Ref<BoxCollider> triggerCollider;
};

const Registered<ObstaclesDestroyer> kTypes;

}  // namespace
}  // namespace dentwell
