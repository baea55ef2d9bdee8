#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace dentwell::Vorn {

class CameraController;
class CarController;
class VehicleController;

/// Base of the parts of the player's rig, each of which is bound to one vehicle.
class InitializePlayer : public Component {
public:
    /// When set before the part starts, the part binds itself to it.
    Ref<VehicleController> TargetVehicle;

    void Describe(Fields& fields) override;
    /// False, with an error in the log, without a vehicle.
    virtual bool Initialize(Ref<VehicleController> target);

    Ref<VehicleController> Vehicle() const { return vehicle; }
    /// Empty when the vehicle is no car.
    Ref<CarController> Car() const { return car; }
    bool IsInitialized() const { return static_cast<bool>(vehicle); }

protected:
    void Start() override;

    Ref<VehicleController> vehicle;
    Ref<CarController> car;
};

/// The rig's root: it binds the input, the camera and the dials together.
class PlayerController : public InitializePlayer {
public:
    void Describe(Fields& fields) override;
    /// A rig that cannot bind destroys itself.
    bool Initialize(Ref<VehicleController> target) override;
    Ref<Vorn::CameraController> CameraController() const { return cameraController; }

private:
    Ref<Vorn::CameraController> cameraController;
    std::vector<Ref<InitializePlayer>> initializeObjects;
};

}  // namespace dentwell::Vorn
