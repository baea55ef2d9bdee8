/*
 * Describes the look of the air and keeps the enabled skies in the scene's shared list. Enabling
 * appends and disabling erases, so when the newest sky goes, the one enabled before it holds
 * again.
 */
#include "platform/render/sky.h"

#include "platform/prelude.h"
#include "platform/render/render_scene.h"

namespace dentwell {

const Registered<Sky> kTypes;

void Atmosphere::Describe(Fields& fields) {
    fields.Optional("zenith", zenith);
    fields.Optional("horizon", horizon);
    fields.Optional("ground", ground);
    fields.Optional("ambient", ambient);
    fields.Optional("ambientIntensity", ambientIntensity);
    fields.Optional("clouds", clouds);
    fields.Optional("cloudColor", cloudColor);
    fields.Optional("cloudShade", cloudShade);
    fields.Optional("stars", stars);
    fields.Optional("sunSize", sunSize);
    fields.Optional("rotation", rotation);
    fields.Optional("fogStart", fogStart);
    fields.Optional("fogEnd", fogEnd);
}

Ref<Sky> Sky::Current() {
    const std::vector<Sky*>& skies = RenderScene::Get().skies;
    return skies.empty() ? nullptr : skies.back();
}

void Sky::Describe(Fields& fields) {
    Atmosphere::Describe(fields);
    fields.Optional("speedMin", speedMin);
    fields.Optional("speedMax", speedMax);
}

void Sky::OnEnable() { RenderScene::Get().skies.push_back(this); }

void Sky::Update() {
    // A `speedMax` of 0 or less keeps the sky still, whatever `speedMin` is. With speeds of 1 and
    // 3, a frame of 0.02 seconds turns it by 0.02 to 0.06 degrees.
    if (speedMax > 0) rotation += Time::Delta() * Random().Range(speedMin, speedMax);
}

void Sky::OnDisable() { std::erase(RenderScene::Get().skies, this); }

}  // namespace dentwell
