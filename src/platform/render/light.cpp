/*
 * Keeps each enabled light in the RenderScene's list, from which Lighting::Gather reads.
 */
#include "platform/render/light.h"

#include "platform/prelude.h"
#include "platform/render/render_scene.h"

namespace dentwell {

const Registered<Light> kTypes;

void Light::Describe(Fields& fields) {
    fields.Optional("type", type);
    fields.Optional("color", color);
    fields.Optional("intensity", intensity);
    fields.Optional("range", range);
    fields.Optional("spotAngle", spotAngle);
    fields.Optional("shadowStrength", shadowStrength);
}

void Light::OnEnable() { RenderScene::Get().lights.push_back(this); }

// The list holds bare pointers, so a light that stayed in it after its end would dangle.
void Light::OnDisable() { std::erase(RenderScene::Get().lights, this); }

}  // namespace dentwell
