#pragma once

#include "platform/content/asset.h"
#include "vehicle/damage/damageable_object.h"

namespace dentwell {
class AudioClip;
class Material;
class MeshRenderer;
class ParticleSystem;
}  // namespace dentwell

namespace dentwell::Vorn {

/// A pane that breaks: the renderer on its object takes the broken material, or is hidden when there is none.
class GlassDO : public DamageableObject {
public:
    // Authored, under these names; all are optional.
    Asset<Material> BrokenGlassMaterial;
    int GlassMaterialIndex = 0;
    /// On an object of its own, which is switched off until the pane breaks.
    Ref<ParticleSystem> ShardsParticles;
    Asset<AudioClip> DestroyClip;

    void Describe(Fields& fields) override;
    void InitDamageObject() override;
    void ResetToDefault() override;

protected:
    void DoDeath() override;

    Ref<MeshRenderer> renderer;
    Asset<Material> defaultGlassMaterial;

private:
    void ShowPane(const Asset<Material>& material, bool whole);
};

}  // namespace dentwell::Vorn
