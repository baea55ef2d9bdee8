/*
 * Switches a pane between whole and broken when the part dies or is reset. Initialisation must
 * come first, because it finds the renderer and stores the material that a reset puts back.
 */
#include "vehicle/damage/glass_do.h"

#include "platform/prelude.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/sound/audio_source.h"

namespace dentwell::Vorn {

const Registered<GlassDO> kTypes;

void GlassDO::Describe(Fields& fields) {
    DamageableObject::Describe(fields);
    fields.Optional("BrokenGlassMaterial", BrokenGlassMaterial);
    fields.Optional("GlassMaterialIndex", GlassMaterialIndex);
    fields.Optional("ShardsParticles", ShardsParticles);
    fields.Optional("DestroyClip", DestroyClip);
}

void GlassDO::InitDamageObject() {
    // A second pass after the pane has broken would store the broken material as the default, and
    // no reset could restore the glass.
    if (IsInited()) return;
    DamageableObject::InitDamageObject();
    if (ShardsParticles) ShardsParticles->gameObject().SetActive(false);
    renderer = GetComponent<MeshRenderer>();
    if (renderer) defaultGlassMaterial = renderer->GetMaterial(GlassMaterialIndex);
}

void GlassDO::DoDeath() {
    DamageableObject::DoDeath();
    ShowPane(BrokenGlassMaterial, false);
    if (ShardsParticles) {
        ShardsParticles->gameObject().SetActive(true);
        ShardsParticles->Play();
    }
    if (DestroyClip) AudioSource::PlayClipAtPoint(DestroyClip, transform().Position());
}

void GlassDO::ResetToDefault() {
    DamageableObject::ResetToDefault();
    ShowPane(defaultGlassMaterial, true);
}

void GlassDO::ShowPane(const Asset<Material>& material, bool whole) {
    if (!renderer) return;
    // Without a broken material the slot is left alone and `material` goes unused; hiding the
    // renderer hides its other slots too.
    if (BrokenGlassMaterial) {
        renderer->SetMaterial(material, GlassMaterialIndex);
    } else {
        renderer->SetEnabled(whole);
    }
}

}  // namespace dentwell::Vorn
