/*
 * Sets a lens flare's brightness every frame from its distance to the main camera, which is looked
 * up once at the start.
 */
#include "platform/prelude.h"
#include "platform/render/camera.h"
#include "platform/render/lens_flare.h"

namespace dentwell {
namespace {

/// Dims a lamp's flare with its distance from the camera.
class DynamicFlareBrightness : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Required("flare", flare);
        fields.Optional("minBrightness", minBrightness);
        fields.Optional("maxBrightness", maxBrightness);
        fields.Optional("minBrightnessDistance", minBrightnessDistance);
        fields.Optional("maxBrightnessDistance", maxBrightnessDistance);
    }

private:
    void Start() override {
        if (const Ref<Camera> camera = Camera::Main()) cameraTransform = camera->transform();
    }

    void Update() override {
        // With no main camera at the start, the flare keeps the brightness it was authored with.
        if (!cameraTransform) return;
        const float distance = Distance(flare->transform().Position(), cameraTransform->Position());
        const float fade = InverseLerp(minBrightnessDistance, maxBrightnessDistance, distance);
        // The maximum comes first because `fade` grows with distance. At 1 m the defaults give a
        // fade of 0.5 and a brightness of 1.0.
        flare->brightness = Lerp(maxBrightness, minBrightness, fade);
    }

    Ref<LensFlare> flare;
    Ref<Transform> cameraTransform;
    float minBrightness = 0.5f;
    float maxBrightness = 1.5f;
    float minBrightnessDistance = 0.5f;  // metres; nearer than this it is at its brightest
    float maxBrightnessDistance = 1.5f;
};

// The class cannot be named outside this file, so it is registered here.
const Registered<DynamicFlareBrightness> kTypes;

}  // namespace
}  // namespace dentwell
