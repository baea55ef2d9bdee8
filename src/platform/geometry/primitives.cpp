/*
 * Builds the basic shapes that content can ask for by name, from boxes to ramps. Each registered
 * class lists its settings through DescribeShape and makes its mesh from them in Generate. The
 * round shapes and the plane hand their settings straight to Shapes, the box may reshape what it
 * gets back, and the quad and the slopes are put together with a MeshBuilder. Wedge and ramp
 * supply little more than a profile, which their base sweeps across the width.
 */
#include "platform/content/fields.h"
#include "platform/content/registry.h"
#include "platform/core/error.h"
#include "platform/geometry/mesh_generator.h"
#include "platform/geometry/shapes.h"

namespace dentwell {
namespace {

class BoxMesh : public MeshGenerator {
    void DescribeShape(Fields& fields) override {
        fields.Optional("size", size);
        fields.Optional("bevel", bevel);
        fields.Optional("taper", taper);
    }

    Mesh Generate() const override {
        Mesh box = Shapes::Box(size, bevel);
        if (taper == Vec2(1)) return box;
        for (Vec3& position : box.positions) {
            // The last argument runs from 0 at the bottom to 1 at the top of a box centred on the
            // origin, so the bottom keeps its size. With a taper of 0.5, a vertex halfway up is
            // scaled by 0.75.
            const Vec2 scale = Lerp(Vec2(1), glm::max(taper, kSharpest), position.y / size.y + 0.5f);
            position *= Vec3(scale.x, 1, scale.y);
        }
        // Tapering tilts the sides away from the normals they were made with, so shading has to
        // follow the move.
        Shade(box, kFaceted);
        return box;
    }

    static constexpr float kSharpest = 0.001f;  // leaves the top a face with a normal
    Vec3 size{1};
    float bevel = 0;
    Vec2 taper{1};  // the top's share of the width and of the length
};

/// What is spun about the y axis.
class RoundMesh : public MeshGenerator {
protected:
    void DescribeShape(Fields& fields) override {
        fields.Optional("radius", radius);
        fields.Optional("segments", segments);
    }

    float radius = 0.5f;
    int segments = 16;
};

class TallRoundMesh : public RoundMesh {
protected:
    void DescribeShape(Fields& fields) override {
        // Each override calls its base first; without that, radius and segments could no longer be
        // set from content.
        RoundMesh::DescribeShape(fields);
        fields.Optional("height", height);
    }

    float height = 1;
};

class SphereMesh : public RoundMesh {
    Mesh Generate() const override { return Shapes::Sphere(radius, segments); }
};

class ConeMesh : public TallRoundMesh {
    // A cylinder whose top radius is zero.
    Mesh Generate() const override { return Shapes::Cylinder(radius, 0, height, segments); }
};

class CapsuleMesh : public TallRoundMesh {
    Mesh Generate() const override { return Shapes::Capsule(radius, height, segments); }
};

class CylinderMesh : public TallRoundMesh {
    void DescribeShape(Fields& fields) override {
        TallRoundMesh::DescribeShape(fields);
        fields.Optional("topRadius", topRadius);
    }
    Mesh Generate() const override { return Shapes::Cylinder(radius, topRadius.value_or(radius), height, segments); }

    // Left unset, it follows whatever radius is given, so the sides stay upright. An explicit 0 is
    // kept as a value and closes the top to a point.
    std::optional<float> topRadius;
};

class TorusMesh : public RoundMesh {
    void DescribeShape(Fields& fields) override {
        RoundMesh::DescribeShape(fields);
        fields.Optional("tubeRadius", tubeRadius);
        fields.Optional("tubeSegments", tubeSegments);
    }
    Mesh Generate() const override { return Shapes::Torus(radius, tubeRadius, segments, tubeSegments); }

    float tubeRadius = 0.15f;
    int tubeSegments = 8;
};

class PlaneMesh : public MeshGenerator {
    void DescribeShape(Fields& fields) override {
        fields.Optional("size", size);
        fields.Optional("spacing", spacing);
    }
    Mesh Generate() const override { return Shapes::Plane(size, spacing); }

    Vec2 size{1};
    float spacing = 0;
};

/// An upright picture, seen by somebody who looks along z. Its texture fits it once.
class QuadMesh : public MeshGenerator {
    void DescribeShape(Fields& fields) override { fields.Optional("size", size); }

    Mesh Generate() const override {
        MeshBuilder builder;
        // Bottom left, top left, top right, bottom right: this order winds the face towards -z, in
        // line with the normal. The corners are centred, so a size of 2 by 1 puts uv (1, 1) at (1,
        // 0.5).
        for (const Vec2& uv : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
            builder.Vertex(Vec3((uv - 0.5f) * size, 0), -kForward, uv);
        }
        builder.Quad(0, 1, 2, 3);
        return builder.Build();
    }

    Vec2 size{1};
};

/// A slope over y = 0 that rises along z: its top is one slot, and its sides and back may be another.
class SlopeMesh : public MeshGenerator {
protected:
    void DescribeShape(Fields& fields) override {
        fields.Optional("size", size);
        fields.Optional("sideSlot", sideSlot);
    }

    /// Its texture is centred, as on a road.
    Mesh Top(std::span<const std::vector<Vec3>> rows) const {
        MeshBuilder builder;
        builder.Surface(rows);
        Mesh top = builder.Build();
        // Moves the middle of the width to u = 0. It is done on the top alone, before Sweep
        // appends it, so the texture of the sides is not shifted.
        for (Vec2& uv : top.uvs) uv.x -= size.x / 2;
        return top;
    }

    /// `profile` holds the (z, y) of the top, from the foot to the lip.
    Mesh Sweep(std::span<const Vec2> profile) const {
        std::vector<std::vector<Vec3>> top;
        std::vector<Vec3> left;
        for (const Vec2& point : profile) {
            left.emplace_back(-size.x / 2, point.y, point.x);
            top.push_back({left.back(), {size.x / 2, point.y, point.x}});
        }
        // Drops from the lip straight to the ground, which closes the outline. For a wedge of size
        // 1 the left side becomes (-0.5, 0, -0.5), (-0.5, 1, 0.5), (-0.5, 0, 0.5).
        left.push_back(left.back() * Vec3(1, 0, 1));
        const auto opposite = [](Vec3 point) { return point * Vec3(-1, 1, 1); };
        const Vec3 foot = left.front(), lip = top.back()[0], heel = left.back();

        MeshBuilder builder;
        // Taken backwards, the outline winds so that the face looks outward, to -x.
        builder.SetSlot(sideSlot).Face(std::vector(left.rbegin(), left.rend()));
        // Makes the right side from the left. It comes before the back and the underside, which
        // already span the full width.
        builder.Mirror();
        builder.Face({heel, opposite(heel), opposite(lip), lip});
        builder.Face({foot, opposite(foot), opposite(heel), heel});
        builder.SetSlot(0).Append(Top(top));
        return builder.Build();
    }

    Vec3 size{1};
    int sideSlot = 0;
};

class WedgeMesh : public SlopeMesh {
    Mesh Generate() const override { return Sweep(std::array{Vec2(-size.z / 2, 0), Vec2(size.z / 2, size.y)}); }
};

/// An arc that leaves the ground without a bump. As high as it is long, it is a quarter pipe.
class RampMesh : public SlopeMesh {
    void DescribeShape(Fields& fields) override {
        SlopeMesh::DescribeShape(fields);
        fields.Optional("segments", segments);
        fields.Optional("deck", deck);
    }

    Mesh Generate() const override {
        // Beyond these bounds the arc fails: no height gives a zero sine to divide by, more height
        // than length bends the lip past upright, and no segments means dividing by zero.
        if (size.y <= 0 || size.y > size.z || segments < 1) throw Error("a ramp rises, by no more than its length");
        // An arc that starts level turns by twice the slope of its chord. A ramp 1 high and 2 long
        // has a chord of about 26.6 degrees, so a lip of 53.1, a radius of 2 / 0.8 = 2.5 and a
        // height of 2.5 * (1 - 0.6) = 1.
        const float lipAngle = 2 * std::atan2(size.y, size.z);
        const float radius = size.z / std::sin(lipAngle);
        std::vector<Vec2> profile;
        // Includes both ends, so there is one point more than there are segments, from (-size.z /
        // 2, 0) to (size.z / 2, size.y).
        for (int i = 0; i <= segments; ++i) {
            const float angle = lipAngle * static_cast<float>(i) / segments;
            profile.emplace_back(radius * std::sin(angle) - size.z / 2, radius * (1 - std::cos(angle)));
        }
        // The deck adds to the length, and its far end becomes the lip from which Sweep drops the
        // back.
        if (deck > 0) profile.push_back(profile.back() + Vec2(deck, 0));
        Mesh ramp = Sweep(profile);
        Shade(ramp, kDeckCrease);
        return ramp;
    }

    static constexpr float kDeckCrease = 12;
    int segments = 16;
    float deck = 0;  // metres of level top beyond the lip
};

// Content refers to shapes by these strings, so changing one breaks the files that use it.
// RoundMesh, TallRoundMesh and SlopeMesh are only bases, without a Generate of their own, and are
// not registered.
const Registered<BoxMesh> kBox{"Box"};
const Registered<SphereMesh> kSphere{"Sphere"};
const Registered<ConeMesh> kCone{"Cone"};
const Registered<CapsuleMesh> kCapsule{"Capsule"};
const Registered<CylinderMesh> kCylinder{"Cylinder"};
const Registered<TorusMesh> kTorus{"Torus"};
const Registered<PlaneMesh> kPlane{"Plane"};
const Registered<QuadMesh> kQuad{"Quad"};
const Registered<WedgeMesh> kWedge{"Wedge"};
const Registered<RampMesh> kRamp{"Ramp"};

}  // namespace
}  // namespace dentwell
