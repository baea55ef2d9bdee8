#pragma once

#include "platform/core/event.h"
#include "platform/core/maths.h"
#include "platform/scene/component.h"
#include "platform/scene/routine.h"

namespace dentwell {

class ArrowPointer;
namespace Vorn {
class CarController;
}

enum class StationType { FuelStation, NitroStation };

/// The tank of the player's car in a level with fuel. It empties while the driver gives throttle, and an empty tank
/// blocks the throttle until it is refilled. Added to the car by `FuelSystem`.
class CarFuel : public Component {
public:
    static constexpr float kMaxFuel = 1;
    static constexpr float kFuelConsumptionRate = 0.014f;  // of a full tank per second of throttle: about 71 s
    static constexpr float kLowFuel = 0.2f;                // the arrow shows at or below this

    /// The new level, after each step that used fuel.
    static Event<float>& OnFuelChanged();
    /// The tow truck has been paid for.
    static Event<>& OnEvacuateCar();

    /// `arrowPointer` may be empty.
    void Init(Ref<ArrowPointer> arrowPointer);
    void ResumeFuelConsumption();
    void StopFuelConsumption();
    void Refill(StationType stationType);
    void RefillFuel();
    /// Stands the car still where it is.
    void StopCar();
    /// The car's own teleport.
    void MoveToPosition(const Transform& target);
    Routine MoveRoutine(Vec3 position);

    float CurrentFuel() const { return currentFuel; }
    /// Whether the tank that such a station fills, the fuel or the boost, has no room left.
    bool IsFull(StationType stationType) const;
    bool IsConsuming() const { return loopReferenced; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void StartLoop();
    Routine Consume();
    void ShowArrow(bool shown);

    Ref<Vorn::CarController> carController;
    float currentFuel = kMaxFuel;
    Ref<ArrowPointer> arrowPointer;
    RoutineHandle loop;
    // A loop that has ended at 0 stays referenced until it is stopped or replaced, and meanwhile blocks a resume.
    bool loopReferenced = false;
};

}  // namespace dentwell
