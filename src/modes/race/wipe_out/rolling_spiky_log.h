#pragma once

#include "modes/race/wipe_out/obstacles_pool.h"

namespace dentwell {

class Rigidbody;

/// A spiked log that waits, held still, until its thrower rolls it at the cars.
class RollingSpikyLog : public ObstaclePooledObject {
public:
    void Describe(Fields& fields) override;

    /// An impulse of `force` newton-seconds along the world's x axis, whichever way the log lies.
    void StartMove(float force);
    void PushToPool() override;

private:
    void Awake() override;

    Ref<Rigidbody> rigidBody;
};

}  // namespace dentwell
