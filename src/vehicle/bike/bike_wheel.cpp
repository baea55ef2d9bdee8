#include "platform/prelude.h"
#include "vehicle/driving/vehicle_controller.h"
#include "vehicle/wheels/wheel.h"

namespace dentwell::Vorn {
namespace {

/// A wheel whose view hangs in a fork: the fork carries it, and the wheel only spins it.
class BikeWheel : public Wheel {
public:
    void MoveObject(Vec3 offset) override {
        Wheel::MoveObject(offset);
        WheelView->SetLocalPosition(WheelView->LocalPosition() + offset);
    }

private:
    static constexpr float kSpinPerRpm = 6.28f;  // degrees a second

    void Update() override {
        ReadHubPose();
        if (!Vehicle()->VehicleIsVisible()) return;
        currentRotateAngle = Repeat(currentRotateAngle + RPM() * Time::Delta() * kSpinPerRpm, 360);
        WheelView->SetLocalRotation(AngleAxis(currentRotateAngle, kRight));
    }

    float currentRotateAngle = 0;
};

const Registered<BikeWheel> kTypes;

}  // namespace
}  // namespace dentwell::Vorn
