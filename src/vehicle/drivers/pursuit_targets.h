#pragma once

#include "platform/core/maths.h"
#include "platform/core/ref.h"

namespace dentwell {
class Rigidbody;
}

namespace dentwell::Vorn {

class CarController;

/// Where pursuers find cars to chase besides the player's. The level's registry of cars announces itself with
/// `InstanceOf<IPursuitTargets>() = this`. Neither choice is `except` or a car with a dead engine; either may be empty.
class IPursuitTargets {
public:
    virtual Ref<CarController> RandomTarget(const CarController& except) = 0;
    virtual Ref<CarController> NearestTarget(const CarController& except, Vec3 from) = 0;

protected:
    ~IPursuitTargets() = default;
};

/// The body of the level's player car, else of the object tagged "Player"; empty when there is neither.
Ref<Rigidbody> PlayerBody();
/// False for no body, for the pursuer's own and for a car with a dead engine.
bool CanBeChased(Ref<Rigidbody> target, const CarController& pursuer);
/// The player after any other target, and another car after the player. Empty when there is none to change to.
Ref<Rigidbody> NextTarget(Ref<Rigidbody> current, const CarController& pursuer);

}  // namespace dentwell::Vorn
