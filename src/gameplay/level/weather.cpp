#include "platform/prelude.h"
#include "platform/render/camera.h"

namespace dentwell {
namespace {

/// Keeps an emitter of rain or snow where the player is looking, so that a few hundred particles fill the whole sky.
class Weather : public Component {
    void Describe(Fields& fields) override {
        fields.Optional("ahead", ahead);
        fields.Optional("above", above);
    }

    void LateUpdate() override {
        const auto camera = Camera::Main();
        if (!camera) return;
        const Transform& eye = camera->transform();
        transform().SetPosition(eye.Position() + eye.Forward() * ahead + kUp * above);
    }

    float ahead = 30;  // metres
    float above = 0;   // metres
};

const Registered<Weather> kTypes;

}  // namespace
}  // namespace dentwell
