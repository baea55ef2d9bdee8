#include "platform/physics/rigidbody.h"
#include "platform/prelude.h"
#include "platform/scene/transform.h"

namespace dentwell {
namespace {

/// Spins a kinematic drum at `eulerSpeed` degrees a second about its axes, so that it throws what rolls over it.
class TubeRotator : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Required("eulerSpeed", eulerSpeed);
        fields.Optional("rotatingRigidbody", rotatingRigidbody);
        fields.Optional("activateOnStart", activateOnStart);
        fields.Operation("StartRotation", this, &TubeRotator::StartRotation);
        fields.Operation("StopRotation", this, &TubeRotator::StopRotation);
    }

    void StartRotation() { isActive = true; }
    void StopRotation() { isActive = false; }

private:
    void Awake() override {
        if (!rotatingRigidbody) rotatingRigidbody = GetComponent<Rigidbody>();
        // Kept and added to, not read back from the pose: a read-back keeps the middle angle within a quarter turn, and
        // a spin about x would stall there.
        angles = transform().EulerAngles();
    }

    void Start() override {
        if (activateOnStart) StartRotation();
    }

    void FixedUpdate() override {
        constexpr float kTurn = 360;  // degrees
        if (!isActive) return;
        angles += eulerSpeed * Time::kFixedStep;
        for (int axis = 0; axis < 3; ++axis) angles[axis] = std::fmod(angles[axis], kTurn);
        rotatingRigidbody->MoveRotation(Euler(angles));
    }

    Vec3 eulerSpeed{};  // degrees a second
    Ref<Rigidbody> rotatingRigidbody;
    bool activateOnStart = true;
    bool isActive = false;
    Vec3 angles{};
};

const Registered<TubeRotator> kTypes;

}  // namespace
}  // namespace dentwell
