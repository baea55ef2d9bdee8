#pragma once

#include <optional>
#include <vector>

#include "platform/geometry/mesh.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"

namespace dentwell {

/// Draws a mesh, with a material for each of its slots; the last material also serves any further slots.
/// Authored with `mesh`, and `material` or `materials`.
class MeshRenderer : public Renderer {
public:
    static constexpr int kAllSlots = -1;

    // Set these before it is enabled.
    /// It never moves, so it is merged with its neighbours of the same material. Authored as `static`.
    bool isStatic = false;
    bool castShadows = true;
    /// Drawn in place of the mesh from `farDistance` on, with the same materials.
    Asset<Mesh> farMesh;
    float farDistance = 60;  // metres, scaled by the quality level
    float cullDistance = 0;  // likewise; with 0 it goes only once it is a speck
    /// Where those distances are measured from, in the object's space, when not from the mesh's own bounds: the
    /// pieces of one body all measure from the whole, so that none goes before the far version stands in for it.
    std::optional<Bounds> detailBounds;
    /// Draws the mesh at each of these places in the object's space instead of once: a forest needs no object a tree.
    std::vector<Mat4> copies;

    void Describe(Fields& fields) override;

    const Asset<Mesh>& SharedMesh() const { return mesh; }
    void SetMesh(Asset<Mesh> newMesh);
    /// This renderer's own copy, made at the first call. After writing to it call its `MarkChanged`.
    Mesh& WritableMesh();

    const std::vector<Asset<Material>>& Materials() const { return materials; }
    void SetMaterials(std::vector<Asset<Material>> newMaterials);
    /// Empty when it has none; plain white is drawn then.
    const Asset<Material>& GetMaterial(int slot = 0) const;
    void SetMaterial(Asset<Material> material, int slot = 0);
    /// To write to: `Overrides().emission = glow`. A slot's own values win over those for all slots.
    MaterialOverrides& Overrides(int slot = kAllSlots);
    /// What holds for the slot in the end.
    MaterialOverrides OverridesFor(int slot) const;

    Bounds WorldBounds() const override;
    void Submit(DrawQueue& queue) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnLoaded() override;
    /// What changes in play is drawn by itself.
    void LeaveBatch();

    Asset<Mesh> mesh;
    Asset<Material> onlyMaterial;  // as authored; moved into the list on loading
    std::vector<Asset<Material>> materials;
    std::vector<MaterialOverrides> overrides;  // for all slots, then for each
    bool ownsMesh = false;
    std::uint64_t batchTicket = 0;  // 0 while it is drawn by itself
};

}  // namespace dentwell
