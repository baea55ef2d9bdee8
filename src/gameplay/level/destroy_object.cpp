#include "platform/prelude.h"

namespace dentwell {
namespace {

/// Removes its object some seconds after it starts.
class DestroyObject : public Component {
    void Describe(Fields& fields) override { fields.Optional("DestroyTime", destroyTime); }
    void Start() override { Destroy(gameObject(), static_cast<float>(destroyTime)); }

    int destroyTime = 5;  // seconds
};

const Registered<DestroyObject> kTypes;

}  // namespace
}  // namespace dentwell
