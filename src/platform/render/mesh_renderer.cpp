/*
 * Holds a mesh with its materials and overrides, and gets it drawn in one of two ways: as part of
 * the static batches, for which it holds a ticket, or through Submit. The setters and Overrides
 * give the ticket back before they change anything, and only the next OnEnable can take a new one.
 */
#include "platform/render/mesh_renderer.h"

#include "platform/prelude.h"
#include "platform/render/draw_queue.h"
#include "platform/render/render_scene.h"

namespace dentwell {

/// Copies are made by code, and described only so that a clone keeps them.
template <>
struct FieldCodec<Mat4> {
    static void Read(const Node& node, Mat4& value, const Reading&) {
        Vec3 position;
        ReadField(node, position);
        // Only the translation column is written; the rest of the matrix stays as it was.
        value[3] = Vec4(position, 1);
    }
};

namespace {

const Registered<MeshRenderer> kTypes;
const Asset<Material> kNoMaterial;

}  // namespace

void MeshRenderer::Describe(Fields& fields) {
    fields.Optional("mesh", mesh);
    fields.Optional("material", onlyMaterial);
    fields.Optional("materials", materials);
    fields.Optional("static", isStatic);
    fields.Optional("castShadows", castShadows);
    fields.Optional("farMesh", farMesh);
    fields.Optional("farDistance", farDistance);
    fields.Optional("cullDistance", cullDistance);
    fields.Optional("copies", copies);
}

void MeshRenderer::OnLoaded() {
    // The single `material` goes to slot 0, over the first of `materials` if both are given.
    if (onlyMaterial) SetMaterial(std::exchange(onlyMaterial, {}));
}

void MeshRenderer::OnEnable() {
    Renderer::OnEnable();
    // The batches merge by shared material, so a renderer with overrides stays out, as does one
    // whose own mesh may be rewritten.
    if (isStatic && mesh && !ownsMesh && overrides.empty()) batchTicket = RenderScene::Get().AddStatic(*this);
}

void MeshRenderer::OnDisable() {
    LeaveBatch();
    Renderer::OnDisable();
}

void MeshRenderer::LeaveBatch() {
    // Zeroing the ticket as it is handed back makes a second call do nothing.
    if (batchTicket != 0) RenderScene::Get().RemoveStatic(std::exchange(batchTicket, 0));
}

void MeshRenderer::SetMesh(Asset<Mesh> newMesh) {
    LeaveBatch();
    mesh = std::move(newMesh);
    ownsMesh = false;
}

Mesh& MeshRenderer::WritableMesh() {
    if (!ownsMesh) {
        SetMesh(mesh ? mesh.Copy() : MakeAsset<Mesh>());
        // SetMesh clears the flag, so it is set afterwards.
        ownsMesh = true;
    }
    return *mesh;
}

void MeshRenderer::SetMaterials(std::vector<Asset<Material>> newMaterials) {
    LeaveBatch();
    materials = std::move(newMaterials);
}

const Asset<Material>& MeshRenderer::GetMaterial(int slot) const {
    if (materials.empty()) return kNoMaterial;
    // A slot past the end takes the last material: slot 5 of two gives the second.
    return materials[std::clamp(slot, 0, static_cast<int>(materials.size()) - 1)];
}

void MeshRenderer::SetMaterial(Asset<Material> material, int slot) {
    if (slot < 0) throw Error("there is no material slot {}", slot);
    LeaveBatch();
    // New slots in between repeat the last material: setting slot 3 where there was one fills 1
    // and 2 with it.
    if (slot >= std::ssize(materials)) materials.resize(slot + 1, Asset<Material>(GetMaterial(slot)));
    materials[slot] = std::move(material);
}

MaterialOverrides& MeshRenderer::Overrides(int slot) {
    LeaveBatch();
    // Entry 0 holds for all slots and slot n lies at n + 1, so slot 2 is at index 3. The reference
    // returned lasts only until a later call grows the list.
    const std::size_t index = std::max(slot, kAllSlots) + 1;
    if (index >= overrides.size()) overrides.resize(index + 1);
    return overrides[index];
}

MaterialOverrides MeshRenderer::OverridesFor(int slot) const {
    if (overrides.empty()) return {};
    // A slot's own values win one by one, so it can take its colour from its own entry and its
    // emission from the common one.
    MaterialOverrides result = overrides.front();
    if (slot >= 0 && slot + 1 < std::ssize(overrides)) {
        const MaterialOverrides& own = overrides[slot + 1];
        if (own.color) result.color = own.color;
        if (own.emission) result.emission = own.emission;
    }
    return result;
}

Bounds MeshRenderer::WorldBounds() const {
    if (!mesh) return {transform().Position(), {}};
    // Starting from the first copy, not from empty bounds, keeps the object's origin out of the
    // box.
    Bounds local = copies.empty() ? mesh->LocalBounds() : mesh->LocalBounds().Transformed(copies.front());
    for (const Mat4& copy : copies) local.Encapsulate(mesh->LocalBounds().Transformed(copy));
    return local.Transformed(transform().LocalToWorld());
}

void MeshRenderer::Submit(DrawQueue& queue) {
    // With a ticket the batches draw it, and it would otherwise appear twice.
    if (batchTicket != 0 || !mesh) return;
    const Mat4 toWorld = transform().LocalToWorld();
    if (copies.empty()) queue.AddMesh(*this, toWorld);
    for (const Mat4& copy : copies) queue.AddMesh(*this, toWorld * copy);
}

}  // namespace dentwell
