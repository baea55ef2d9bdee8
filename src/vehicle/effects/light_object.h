#pragma once

#include "platform/core/color.h"
#include "vehicle/damage/glass_do.h"
#include "vehicle/effects/car_lighting.h"

namespace dentwell {
class Animator;
class Light;
}  // namespace dentwell

namespace dentwell::Vorn {

/// One lamp. Broken, it stays dark until the car is repaired.
class LightObject : public GlassDO {
public:
    void Describe(Fields& fields) override;

    CarLightType Kind() const { return kind; }
    bool LightIsOn() const { return lightIsOn; }
    /// `forceSwitch` skips a soft lamp's fade.
    void Switch(bool value, bool forceSwitch);
    void Switch() { Switch(!lightIsOn, true); }
    /// A soft lamp wears its lit material for good, and fades that material's emission.
    void TryInitSoftSwitch();

    void InitDamageObject() override;
    void ResetToDefault() override;

private:
    void Start() override;
    void DoDeath() override;
    void ShowLight(bool on);
    Routine Fade(bool atOnce);

    CarLightType kind = CarLightType::Main;
    Ref<Light> light;
    Ref<GameObject> glow;
    Asset<Material> onLightMaterial;
    bool isSoftSwitch = false;
    float onSwitchSpeed = 10;  // shares of the way a second
    float offSwitchSpeed = 2;
    float intensity = 2;
    bool enableOnStart = false;

    Ref<Animator> animator;
    RoutineHandle fading;
    bool softSwitchReady = false;
    bool switchedOn = false;
    bool lightIsOn = false;
};

}  // namespace dentwell::Vorn
