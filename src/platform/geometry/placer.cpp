/*
 * Sets out copies of templates at the places a derived class supplies, sharing renderers and
 * colliders where the template allows it. OnLoaded draws the yaw and size of each copy from one
 * seeded stream and sorts the copies by template. It then offers each template to Merge, which
 * turns static solids into shared drawing and collision for each part. Where Merge declines,
 * OnLoaded instantiates the template once for each copy that is not cleared.
 */
#include "platform/geometry/placer.h"

#include "platform/geometry/mesh_builder.h"
#include "platform/geometry/solid.h"
#include "platform/physics/collider.h"
#include "platform/prelude.h"
#include "platform/render/mesh_renderer.h"

namespace dentwell {
namespace {

/// When thinning, the copies take turns at being drawn out to these shares of their cull distance.
constexpr std::array kThinning{1.0f, 0.65f, 0.4f};

// Compares the components that solids account for with those that are there. A root with one child
// that holds a drawn, colliding solid should have 2 transforms + 3 = 5; one more component of
// another type makes 6, and the template is not merged.
bool IsOnlySolids(const GameObject& object) {
    const std::vector<Ref<Solid>> solids = object.GetComponentsInChildren<Solid>();
    std::size_t expected = object.GetComponentsInChildren<Transform>(Inactive::Include).size();
    for (const Ref<Solid>& solid : solids) {
        if (!solid->isStatic) return false;
        // With its renderer and its collider.
        expected += 1 + (solid->mesh ? 1 : 0) + (solid->collider == SolidCollider::None ? 0 : 1);
    }
    // Without the first test, a template of bare transforms would match its count and be merged
    // into nothing.
    return !solids.empty() && object.GetComponentsInChildren<Component>(Inactive::Include).size() == expected;
}

/// `reach` multiplies the cull distance, since larger copies show from further away. The cleared copies keep their
/// turns, so that the others are drawn as far as they would be without them.
void Draw(GameObject& holder, const Solid& solid, std::span<const Mat4> placements, const std::vector<bool>& cleared,
          bool thinning, float reach) {
    const std::size_t ranks = thinning && solid.cullDistance > 0 ? kThinning.size() : 1;
    for (std::size_t rank = 0; rank < std::min(ranks, placements.size()); ++rank) {
        std::vector<Mat4> copies;
        // Deals the copies out by index: of three ranks, the first takes 0, 3, 6, the second 1, 4,
        // 7 and the third 2, 5, 8.
        for (std::size_t i = rank; i < placements.size(); i += ranks) {
            if (!cleared[i]) copies.push_back(placements[i]);
        }
        if (copies.empty()) continue;  // a renderer without copies would draw its mesh once where it stands
        holder.AddComponent<MeshRenderer>([&](MeshRenderer& renderer) {
            solid.Dress(renderer);
            // Scales what the renderer holds after Dress, so the order matters. A distance of 100
            // becomes 65 in the second rank, or 130 with a reach of 2.
            renderer.cullDistance *= kThinning[rank] * reach;
            renderer.copies = std::move(copies);
        });
    }
}

void Collide(GameObject& holder, const Mesh& shape, std::span<const Mat4> placements,
             const std::vector<bool>& cleared) {
    MeshBuilder all;
    for (std::size_t i = 0; i < placements.size(); ++i) {
        if (!cleared[i]) all.Append(shape, placements[i]);
    }
    AddMeshCollider(holder, all.BuildAsset());
}

}  // namespace

void Placer::Describe(Fields& fields) {
    fields.Required("of", templates);
    fields.Optional("scale", scale);
    fields.Optional("stretch", stretch);
    fields.Optional("spin", spin);
    fields.Optional("shuffled", shuffled);
    fields.Optional("thinning", thinning);
    fields.Optional("solid", solid);
    fields.Optional("seed", seed);
    fields.Optional("clear", clear);
}

void Placer::OnLoaded() {
    if (templates.empty()) throw Error("there is nothing to place");
    // Places and the loop below share this stream, so one draw more or less shifts the random
    // values of whatever comes after it.
    RandomStream random(seed);
    const int kinds = static_cast<int>(templates.size());
    std::vector<std::vector<Copy>> copies(kinds);
    int turn = 0;
    for (Pose pose : Places(random)) {
        pose.rotation = pose.rotation * Euler(0, random.Range(-spin, spin), 0);
        Vec3 size(random.Range(scale.x, scale.y));
        size.y *= random.Range(stretch.x, stretch.y);
        const Vec3 local = pose.position - transform().Position();
        // A cleared copy is flagged, not skipped, so it still uses up its random draws and its
        // turn.
        const bool cleared = std::ranges::any_of(clear, [&](const Area& area) {
            return area.Weight({local.x, local.z}, transform().Position()) > 0.5f;
        });
        copies[shuffled ? random.Range(0, kinds) : turn++ % kinds].push_back({pose, size, cleared});
    }
    for (int kind = 0; kind < kinds; ++kind) {
        if (Merge(templates[kind], copies[kind])) continue;
        for (const Copy& copy : copies[kind]) {
            if (copy.cleared) continue;
            Transform& placed = Instantiate(templates[kind], transform())->transform();
            // Read before SetWorldPose overwrites it. The template's own offset grows with the
            // copy: 1 up at a scale of 2 ends 2 above the place.
            const Pose authored = placed.LocalPose();
            placed.SetWorldPose(
                {copy.pose.ToWorld(authored.position * copy.scale), copy.pose.rotation * authored.rotation});
            placed.SetLocalScale(placed.LocalScale() * copy.scale);
        }
    }
}

bool Placer::Merge(const Template& source, std::span<const Copy> copies) {
    const Ref<GameObject> model = Instantiate(source, transform());
    const bool merged = IsOnlySolids(*model);
    const Mat4 toLocal = glm::inverse(transform().LocalToWorld());
    for (const Ref<Solid>& part : model->GetComponentsInChildren<Solid>()) {
        // A refused template stops here before anything is generated, so OnLoaded can instantiate
        // it instead. One without copies still counts as merged.
        if (!merged || copies.empty()) break;
        const Asset<Mesh> shape = solid ? part->CollisionMesh() : Asset<Mesh>();
        if (!part->mesh && !shape) continue;  // nothing to draw and nothing to collide with
        // Relative to the placer, so it includes the template's authored pose. Each placement
        // below applies the copy's pose in the world, then returns to the placer's space, where
        // the holder lives.
        const Mat4 inModel = toLocal * part->transform().LocalToWorld();
        std::vector<Mat4> placements;
        std::vector<bool> cleared;
        for (const Copy& copy : copies) {
            placements.push_back(toLocal * Placement(copy.pose.position, copy.pose.rotation, copy.scale) * inModel);
            cleared.push_back(copy.cleared);
        }
        GameObject& holder = AddGeneratedChild(*this, part->Name());
        holder.SetLayer(part->gameObject().Layer());
        if (part->mesh) Draw(holder, *part, placements, cleared, thinning, (scale.x + scale.y) / 2);
        if (shape) Collide(holder, *shape, placements, cleared);
    }
    DestroyNow(model);
    return merged;
}

}  // namespace dentwell
