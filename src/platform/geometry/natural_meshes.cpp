#include "platform/content/fields.h"
#include "platform/content/registry.h"
#include "platform/core/error.h"
#include "platform/geometry/mesh_generator.h"
#include "platform/geometry/noise.h"

namespace dentwell {
namespace {

using Facet = std::array<Vec3, 3>;

std::vector<Facet> Icosahedron() {
    const float ringHeight = 1 / std::sqrt(5.0f);
    // Ten corners zigzag round the middle.
    const auto corner = [&](int i) {
        const float angle = static_cast<float>(i % 10) * kPi / 5;
        return Vec3(2 * std::cos(angle), i % 2 == 0 ? 1 : -1, 2 * std::sin(angle)) * ringHeight;
    };
    std::vector<Facet> facets;
    for (int i = 0; i < 10; i += 2) {
        facets.push_back({kUp, corner(i + 2), corner(i)});
        facets.push_back({corner(i), corner(i + 2), corner(i + 1)});
        facets.push_back({corner(i + 1), corner(i + 2), corner(i + 3)});
        facets.push_back({-kUp, corner(i + 1), corner(i + 3)});
    }
    return facets;
}

std::vector<Facet> SplitOnSphere(const std::vector<Facet>& facets) {
    std::vector<Facet> split;
    for (const auto& [a, b, c] : facets) {
        const Vec3 ab = Normalized(a + b), bc = Normalized(b + c), ca = Normalized(c + a);
        split.insert(split.end(), {{a, ab, ca}, {ab, b, bc}, {ca, bc, c}, {ab, bc, ca}});
    }
    return split;
}

/// A faceted lump: a boulder, a bush, the crown of a tree, a puff of cloud.
class RockMesh : public MeshGenerator {
    void DescribeShape(Fields& fields) override {
        fields.Optional("size", size);
        fields.Optional("detail", detail);
        fields.Optional("roughness", roughness);
        fields.Optional("flatBelow", flatBelow);
    }

    Mesh Generate() const override {
        if (detail < 0 || detail > 4) throw Error("a rock's detail is 0 to 4");
        std::vector<Facet> facets = Icosahedron();
        for (int i = 0; i < detail; ++i) facets = SplitOnSphere(facets);
        MeshBuilder builder;
        for (Facet& facet : facets) {
            for (Vec3& corner : facet) {
                corner *= 1 + roughness * FractalNoise(corner * 1.3f + 0.5f, Seed(), 2);
                corner.y = std::max(corner.y, flatBelow * 2 - 1);
                corner *= size / 2.0f;
            }
            builder.Face(facet);
        }
        return builder.Build();
    }

    Vec3 size{1};
    int detail = 1;  // 20 triangles, and four times as many for each step
    float roughness = 0.25f;
    float flatBelow = -1;  // share of the height under which it is cut off
};

/// A lathe worn into ridges and gullies: a peak, a mesa, a volcano, an island. It stands on y = 0.
class MountainMesh : public MeshGenerator {
    void DescribeShape(Fields& fields) override {
        fields.Optional("radius", radius);
        fields.Optional("height", height);
        fields.Optional("profile", profile);
        fields.Optional("segments", segments);
        fields.Optional("ridges", ridges);
        fields.Optional("roughness", roughness);
    }

    Mesh Generate() const override {
        if (profile.size() < 2 || segments < 3) throw Error("a mountain needs two rings of three points");
        MeshBuilder builder;
        for (int ring = 0; ring + 1 < std::ssize(profile); ++ring) {
            for (int i = 0; i < segments; ++i) {
                // Each ring is turned half a step against the last, which makes facets instead of bands.
                const int step = 2 * i + ring;
                builder.Face({Point(ring, step), Point(ring + 1, step + 1), Point(ring, step + 2)});
                builder.Face({Point(ring, step + 2), Point(ring + 1, step + 1), Point(ring + 1, step + 3)});
            }
        }
        return builder.Build();
    }

    Vec3 Point(int ring, int halfSteps) const {
        halfSteps %= 2 * segments;
        const float angle = kPi * static_cast<float>(halfSteps) / segments;
        const Vec2 around(std::cos(angle), std::sin(angle));
        const Vec2 shape = profile[ring];
        const float spur = FractalNoise(Vec3(around * 1.4f, shape.y * 0.6f + 0.3f), Seed(), 2);
        const Vec2 place = around * shape.x * (1 + ridges * spur);
        const float bump = ring > 0 ? FractalNoise(place * 3.1f, Seed() + 1, 2) * roughness : 0;
        return {place.x * radius, (shape.y + bump) * height, place.y * radius};
    }

    float radius = 100;
    float height = 80;
    /// Shares of the radius and of the height, from the foot to the top.
    std::vector<Vec2> profile{{1, 0}, {0.72f, 0.18f}, {0.5f, 0.4f}, {0.3f, 0.62f}, {0.14f, 0.83f}, {0, 1}};
    int segments = 12;
    float ridges = 0.45f;
    float roughness = 0.12f;
};

const Registered<RockMesh> kRock{"Rock"};
const Registered<MountainMesh> kMountain{"Mountain"};

}  // namespace
}  // namespace dentwell
