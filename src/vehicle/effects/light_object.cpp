/*
 * Keeps one vehicle lamp's appearance in step with what was asked of it and with whether its glass
 * is broken. Switch records the request, works out whether the lamp can really be lit, and then
 * changes the glass material or starts an emission fade, along with the light, glow and animator.
 * Death puts out the light but leaves the request alone, so a reset can replay it. A soft lamp
 * fades only once TryInitSoftSwitch has succeeded.
 */
#include "vehicle/effects/light_object.h"

#include "platform/animation/animator.h"
#include "platform/prelude.h"
#include "platform/render/light.h"
#include "platform/render/mesh_renderer.h"

namespace dentwell::Vorn {

const Registered<LightObject> kTypes;

void LightObject::Describe(Fields& fields) {
    GlassDO::Describe(fields);
    fields.Optional("CarLightType", kind);
    fields.Optional("LightGO", light);
    fields.Optional("GlowEffectGO", glow);
    fields.Optional("OnLightMaterial", onLightMaterial);
    fields.Optional("IsSoftSwitch", isSoftSwitch);
    fields.Optional("OnSwitchSpeed", onSwitchSpeed);
    fields.Optional("OffSwitchSpeed", offSwitchSpeed);
    fields.Optional("Intensity", intensity);
    fields.Optional("EnableOnStart", enableOnStart);
}

void LightObject::InitDamageObject() {
    GlassDO::InitDamageObject();
    animator = GetComponent<Animator>();
}

void LightObject::Start() {
    // Storing the opposite state makes Switch see a change; otherwise it would return early and
    // leave the visuals as authored.
    lightIsOn = !enableOnStart;
    Switch(enableOnStart, true);
}

void LightObject::TryInitSoftSwitch() {
    if (!isSoftSwitch) return;
    InitDamageObject();
    softSwitchReady = renderer && onLightMaterial;
    if (!softSwitchReady) return;
    renderer->SetMaterial(defaultGlassMaterial = onLightMaterial, GlassMaterialIndex);
    fading = StartRoutine(Fade(true));
}

void LightObject::Switch(bool value, bool forceSwitch) {
    switchedOn = value;
    const bool on = value && !IsDead();
    // The exchange stores the new state and compares the old one. A broken lamp that is already
    // dark stops here, yet the request above is kept for ResetToDefault.
    if (std::exchange(lightIsOn, on) == on) return;
    if (isSoftSwitch) {
        fading.Stop();
        if (softSwitchReady && gameObject().ActiveInHierarchy()) fading = StartRoutine(Fade(forceSwitch));
    } else if (renderer && !IsDead()) {
        renderer->SetMaterial(on && onLightMaterial ? onLightMaterial : defaultGlassMaterial, GlassMaterialIndex);
    }
    ShowLight(on);
    if (animator && !IsDead()) animator->SetBool("LightIsOn", on);
}

void LightObject::ShowLight(bool on) {
    if (light) light->gameObject().SetActive(on);
    if (glow) glow->SetActive(on);
}

// With `atOnce`, t starts at 1, so the loop is skipped and only the final level is written.
// Otherwise a speed of 10 takes about 0.1 s and a speed of 2 about 0.5 s.
Routine LightObject::Fade(bool atOnce) {
    const float from = lightIsOn ? 0 : 1, to = lightIsOn ? intensity : 0;
    const float speed = lightIsOn ? onSwitchSpeed : offSwitchSpeed;
    const auto emit = [this](float level) {
        renderer->Overrides(GlassMaterialIndex).emission = (onLightMaterial->emission * level).WithAlpha(1);
    };
    for (float t = atOnce ? 1 : 0; t < 1; t += speed * Time::Delta()) {
        emit(Lerp(from, to, t));
        co_await NextFrame();
    }
    // The loop ends without drawing t >= 1, so this line lands exactly on the target.
    emit(to);
}

void LightObject::DoDeath() {
    GlassDO::DoDeath();
    if (animator) animator->SetBool("IsBroken", true);
    ShowLight(false);
}

// A repaired lamp comes back as it was last switched, even if that was while it was broken.
void LightObject::ResetToDefault() {
    GlassDO::ResetToDefault();
    if (animator) animator->SetBool("IsBroken", false);
    lightIsOn = !switchedOn;
    Switch(switchedOn, true);
}

}  // namespace dentwell::Vorn
