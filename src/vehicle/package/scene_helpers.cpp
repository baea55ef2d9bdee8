/*
 * Two small components for scene objects, registered together at the end. One sets the physics
 * body's centre of mass once at start; the other turns its object towards a target on each update.
 */
#include "platform/physics/rigidbody.h"
#include "platform/prelude.h"

namespace dentwell::Vorn {
namespace {

/// Gives the body on its object a centre of mass.
class SetCOMRB : public Component {
public:
    void Describe(Fields& fields) override { fields.Optional("ComPos", comPos); }

private:
    void Start() override {
        if (const auto body = GetComponent<Rigidbody>()) {
            body->SetCenterOfMass(comPos);
        } else {
            Log::Error("[{}] SetCOMRB: the object has no physics body, so the component removes itself", Name());
            Destroy(this);
        }
    }

    Vec3 comPos;
};

// The order must match kDirections in LookAtComponent, which is indexed by the enumerator's value:
// left is 2 and picks {-1, 0, 0}.
enum class Direction { up, down, left, right, forward, back };

/// Keeps its object facing another.
class LookAtComponent : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Required("LookAtTransform", lookAtTransform);
        fields.Optional("UpWorld", upWorld);
    }

private:
    void Update() override {
        static constexpr Vec3 kDirections[]{{0, 1, 0}, {0, -1, 0}, {-1, 0, 0}, {1, 0, 0}, {0, 0, 1}, {0, 0, -1}};
        // With no target, the object keeps the rotation it has.
        if (lookAtTransform) transform().LookAt(lookAtTransform->Position(), kDirections[static_cast<int>(upWorld)]);
    }

    Ref<Transform> lookAtTransform;
    Direction upWorld = Direction::up;
};

const Registered<SetCOMRB, LookAtComponent> kTypes;

}  // namespace
}  // namespace dentwell::Vorn
