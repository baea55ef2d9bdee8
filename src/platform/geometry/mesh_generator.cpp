/*
 * Turns a generator's raw shape into its final mesh: OnLoaded builds the shape, Finish::Apply
 * moves, shades and colours it, and the result replaces the generator's own mesh data. Order
 * matters, because colours go by height after all movement and shading can change the vertices.
 */
#include "platform/geometry/mesh_generator.h"

#include "platform/content/fields.h"
#include "platform/geometry/noise.h"

namespace dentwell {
namespace {

/// Depends on the place alone, so that vertices which coincide move together.
void Jitter(Mesh& mesh, float distance, int seed) {
    // Places are rounded to steps of about 3 mm before hashing, so copies of a corner that differ
    // by a rounding error nearly always move alike.
    constexpr float kStepsPerMetre = 317;
    for (Vec3& position : mesh.positions) {
        const glm::ivec3 place(glm::round(position * kStepsPerMetre));
        for (int axis = 0; axis < 3; ++axis) {
            position[axis] += (HashNoise(place.x + place.y * 7919, place.z, seed * 3 + axis) * 2 - 1) * distance;
        }
    }
    mesh.MarkChanged();
}

float ShareOfHeight(const Mesh& mesh, Vec3 point) {
    return InverseLerp(mesh.LocalBounds().Min().y, mesh.LocalBounds().Max().y, point.y);
}

void PaintVertices(Mesh& mesh, const Gradient& color) {
    mesh.colors.resize(mesh.positions.size());
    for (std::size_t i = 0; i < mesh.positions.size(); ++i) {
        mesh.colors[i] = mesh.colors[i] * color.Evaluate(ShareOfHeight(mesh, mesh.positions[i]));
    }
}

// Gives each triangle three vertices of its own, so no colour blends across an edge. Slots keep
// their numbers, and the old tint is taken from the first corner.
void PaintFacets(Mesh& mesh, const Gradient& color, float mottle, int seed) {
    mesh.colors.resize(mesh.positions.size());
    MeshBuilder facets;
    for (std::size_t slot = 0; slot < mesh.slots.size(); ++slot) {
        const auto& indices = mesh.slots[slot];
        facets.SetSlot(static_cast<int>(slot));
        for (std::size_t i = 0; i < indices.size(); i += 3) {
            const auto corner = [&](std::size_t k) { return mesh.positions[indices[i + k]]; };
            const float height = ShareOfHeight(mesh, (corner(0) + corner(1) + corner(2)) / 3.0f);
            // With a mottle of 0.2, a hash of 0.5 gives a shade of 0.9.
            const float shade = 1 - mottle * HashNoise(static_cast<int>(i), 0, seed);
            facets.SetColor(mesh.colors[indices[i]] * color.Evaluate(height) * Color{shade, shade, shade});
            facets.Face({corner(0), corner(1), corner(2)});
        }
    }
    mesh = facets.Build();
}

}  // namespace

void Finish::Describe(Fields& fields) {
    fields.Optional("color", color);
    fields.Optional("crease", crease);
    fields.Optional("jitter", jitter);
    fields.Optional("mottle", mottle);
    fields.Optional("standing", standing);
    fields.Optional("seed", seed);
}

void Finish::Apply(Mesh& mesh) const {
    // Comes before the jitter, which may still carry the lowest vertices slightly below 0.
    if (standing) {
        const float lowest = mesh.LocalBounds().Min().y;
        for (Vec3& position : mesh.positions) position.y -= lowest;
        mesh.MarkChanged();
    }
    if (jitter > 0) Jitter(mesh, jitter, seed);
    if (mottle > 0) {
        PaintFacets(mesh, color, mottle, seed);
        // Facets of their own shades may still be lit as one smooth surface, as leaves are.
        if (crease) Shade(mesh, *crease);
    } else {
        // Moved vertices no longer fit their old normals, so jitter without a crease shades
        // faceted; with neither, the generator's own normals stay.
        if (crease || jitter > 0) Shade(mesh, crease.value_or(kFaceted));
        PaintVertices(mesh, color);
    }
    mesh.MarkChanged();
}

void MeshGenerator::Describe(Fields& fields) {
    DescribeShape(fields);
    finish.Describe(fields);
}

void MeshGenerator::OnLoaded() {
    Mesh generated = Generate();
    finish.Apply(generated);
    generated.FreeSpareRoom();
    generated.SetName(Name());
    // Assigns the Mesh part alone, so the finish and the shape's fields survive.
    Mesh::operator=(std::move(generated));
}

}  // namespace dentwell
