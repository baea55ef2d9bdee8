#include "platform/prelude.h"

namespace dentwell {
namespace {

/// Turns a piece of scenery for ever: a rotor, a fairground wheel, a balloon's slow round.
class Spinner : public Component {
    void Describe(Fields& fields) override { fields.Required("speed", speed); }
    void Update() override {
        transform().SetLocalRotation(glm::normalize(transform().LocalRotation() * Euler(speed * Time::Delta())));
    }

    Vec3 speed;  // degrees a second about its own axes
};

const Registered<Spinner> kTypes;

}  // namespace
}  // namespace dentwell
