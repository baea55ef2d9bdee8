#include "platform/physics/collision.h"
#include "platform/prelude.h"
#include "platform/scene/layers.h"

namespace dentwell {
namespace {

/// Tells its listeners when its object runs into something on one of the obstacle layers.
class ObstacleDetector : public Component {
public:
    Event<> OnObstacleDetected;

    void Describe(Fields& fields) override {
        fields.Optional("obstacleLayerMask", obstacleLayerMask);
        fields.Optional("OnObstacleDetected", OnObstacleDetected);
    }

    bool IsObstacle(const Collider& other) const { return obstacleLayerMask.Contains(other.gameObject().Layer()); }

private:
    void OnCollisionEnter(const Collision& collision) override {
        if (collision.collider && IsObstacle(*collision.collider)) OnObstacleDetected.Raise();
    }

    LayerMask obstacleLayerMask;
};

const Registered<ObstacleDetector> kTypes;

}  // namespace
}  // namespace dentwell
