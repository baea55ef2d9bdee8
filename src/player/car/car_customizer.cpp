/*
 * Swaps the tyres, rims, paint and trails of a car. CarCustomizer passes a wheel choice on to each
 * WheelCustomizer, which shows one object of its list and then rescales the rims to the current
 * tyre. Paint goes through links that each name one material slot of a renderer, and trails are
 * handed to the car's effects.
 */
#include "player/car/car_customizer.h"

#include "platform/prelude.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "vehicle/effects/car_vfx.h"

namespace dentwell {
namespace {

const Registered<Tire, WheelCustomizer, CarColorController, CarCustomizer> kTypes;

/// False, and nothing changes, when the index is the current one or none of the list's.
template <class T>
bool ShowOnly(const std::vector<Ref<T>>& choices, int index, int& current) {
    if (index < 0 || index == current || index >= std::ssize(choices)) return false;
    // With three choices and index 1, the second is switched on and the others off. `current`
    // follows only after the range check, so a rejected index leaves both the objects and the
    // stored choice alone.
    for (const Ref<T>& choice : choices) choice->gameObject().SetActive(choice == choices[index]);
    current = index;
    return true;
}

}  // namespace

void Tire::Describe(Fields& fields) { fields.Optional("rimScale", rimScale); }

void WheelCustomizer::Describe(Fields& fields) {
    fields.Optional("currentTireSizeIndex", currentTireSizeIndex);
    fields.Optional("currentRimIndex", currentRimIndex);
    fields.Required("rimsParent", rimsParent);
    fields.Optional("tires", tires);
    fields.Optional("rims", rims);
}

void WheelCustomizer::ChangeTireSize(int index) {
    if (ShowOnly(tires, index, currentTireSizeIndex)) FitRimToTire();
}

void WheelCustomizer::ChangeRim(int index) {
    if (ShowOnly(rims, index, currentRimIndex)) FitRimToTire();
}

void WheelCustomizer::FitRimToTire() {
    // The scale belongs to the tyre but is set on the rims' common parent, so it holds for
    // whichever rim is shown. The check skips a wheel without tyres, where index 0 would already
    // be out of range.
    if (currentTireSizeIndex < std::ssize(tires)) rimsParent->SetLocalScale(tires.at(currentTireSizeIndex)->RimScale());
}

void RendererMaterialLink::Describe(Fields& fields) {
    fields.Required("renderer", renderer);
    fields.Optional("index", index);
}

void RendererMaterialLink::SetNewMaterial(const Asset<Material>& material) const {
    // A link without a renderer, or with a slot that the renderer does not have, is passed over
    // silently.
    if (renderer && index >= 0 && index < std::ssize(renderer->Materials())) renderer->SetMaterial(material, index);
}

void RendererMaterialLink::ChangeColor(Color color) const {
    if (!renderer || index < 0) return;
    Log::Info("Changing color on renderer: {} at index: {}", renderer->Name(), index);
    // Writes to this renderer's overrides for the slot; the material itself is not touched here.
    renderer->Overrides(index).color = color;
}

void CarColorController::Describe(Fields& fields) { fields.Optional("mainColorRenderers", mainColorRenderers); }

void CarColorController::ChangeMainColorMaterial(const Asset<Material>& material) {
    for (const RendererMaterialLink& link : mainColorRenderers) link.SetNewMaterial(material);
}

void CarColorController::ChangeMainColor(Color color) {
    for (const RendererMaterialLink& link : mainColorRenderers) link.ChangeColor(color);
}

void CarCustomizer::Describe(Fields& fields) {
    fields.Required("carVFX", carVFX);
    fields.Required("carColorController", carColorController);
    fields.Optional("trailsPoints", trailsPoints);
    fields.Optional("wheelCustomizers", wheelCustomizers);
}

void CarCustomizer::ChangeWheelSize(int tireSizeIndex) {
    for (const Ref<WheelCustomizer>& wheel : wheelCustomizers) wheel->ChangeTireSize(tireSizeIndex);
}

void CarCustomizer::ChangeRim(int rimIndex) {
    for (const Ref<WheelCustomizer>& wheel : wheelCustomizers) wheel->ChangeRim(rimIndex);
}

int CarCustomizer::GetRimsCount() const {
    // The first wheel speaks for all, so the wheels are expected to offer the same choices. The
    // highest index plus one is the count, and a car without wheels has none.
    return wheelCustomizers.empty() ? 0 : wheelCustomizers.front()->GetMaxRimIndex() + 1;
}

int CarCustomizer::GetTireSizesCount() const {
    return wheelCustomizers.empty() ? 0 : wheelCustomizers.front()->GetMaxTireSizeIndex() + 1;
}

void CarCustomizer::ChangeTrail(const Template& effect) {
    // The old trails go first, so an empty template simply leaves the car without custom ones.
    carVFX->ClearCustomTrails();
    if (!effect) return;
    for (const Ref<Transform>& point : trailsPoints) {
        // Each point gets its own copy. The effect needs a ParticleSystem on its top object, since
        // the result is used unchecked.
        const Ref<ParticleSystem> trail = Instantiate(effect, point)->GetComponent<ParticleSystem>();
        // Emission is off before the trail is handed over, so it does not start out emitting.
        trail->SetEmission(false);
        carVFX->AddCustomTrail(trail);
    }
}

}  // namespace dentwell
