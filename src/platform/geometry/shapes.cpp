/*
 * Builds meshes for simple solids from a few shared methods. Boxes are made face by face, with
 * each face turned outwards by `AddOutwardFace`. Spheres, cylinders, capsules and tori are only
 * profiles that `Lathe` spins about y. Extrusions and tubes are lists of rings that `Loft` skins
 * and caps, and `Loft` then turns the result the right way out. Settings for crease decide which
 * edges are shaded sharp.
 */
#include "platform/geometry/shapes.h"

#include "platform/core/error.h"

namespace dentwell::Shapes {
namespace {

using Rings = std::vector<std::vector<Vec3>>;

Vec2 OnCircle(float degrees) { return {std::cos(degrees * kDegToRad), std::sin(degrees * kDegToRad)}; }

// Both ends are included, so `steps` of 4 from -90 to 90 adds five points, 45 degrees apart.
void AddArc(std::vector<Vec2>& profile, Vec2 centre, float radius, float fromDegrees, float toDegrees, int steps) {
    for (int i = 0; i <= steps; ++i) {
        Vec2 point = centre + OnCircle(Lerp(fromDegrees, toDegrees, static_cast<float>(i) / steps)) * radius;
        // The cosine of 90 degrees is not quite 0 in floats, which would leave a tiny ring in
        // place of the pole. The tolerance scales with the radius, so it suits shapes of any size.
        if (std::abs(point.x) < radius * 1e-5f) point.x = 0;  // a pole is one point
        profile.push_back(point);
    }
}

/// Adds a face of a convex solid round the origin, whichever way its corners go.
void AddOutwardFace(MeshBuilder& builder, std::vector<Vec3> corners) {
    // With the origin inside the solid, an outward normal has a positive product with any corner
    // of its face. The corners must go round in order, and the first three must not lie in one
    // line.
    if (Dot(Cross(corners[1] - corners[0], corners[2] - corners[0]), corners[0]) < 0) std::ranges::reverse(corners);
    builder.Face(corners);
}

/// Negative when the mesh is inside out.
float SignedVolume(const Mesh& mesh) {
    const Vec3 centre = mesh.LocalBounds().center;
    const auto& indices = mesh.slots[0];
    float volume = 0;
    for (std::size_t i = 0; i < indices.size(); i += 3) {
        const auto corner = [&](std::size_t k) { return mesh.positions[indices[i + k]] - centre; };
        // Each triangle forms a tetrahedron with the centre, and their signed volumes add up to
        // that of the closed mesh. Measuring from the centre of the bounds keeps the products
        // small for a mesh far from the origin.
        volume += Dot(corner(0), Cross(corner(1), corner(2))) / 6;
    }
    return volume;
}

}  // namespace

Mesh Box(Vec3 size, float bevel) {
    const Vec3 half = size * 0.5f;
    // Staying below the smallest half size leaves every flat side some width: a box 1 high with a
    // bevel of 1 gets 0.49.
    bevel = Clamp(bevel, 0, 0.98f * std::min({half.x, half.y, half.z}));
    // The corner of the side across `axis` that lies towards `signs`.
    const auto corner = [&](Vec3 signs, int axis) {
        // The bevel pulls the point in along the other two axes only: with half sizes of 1, a
        // bevel of 0.2 and axis 0 it is (1, 0.8, 0.8).
        Vec3 point = half - bevel;
        point[axis] = half[axis];
        return point * signs;
    };
    MeshBuilder builder;
    for (int a = 0; a < 3; ++a) {
        const int b = (a + 1) % 3;
        const int c = (a + 2) % 3;
        const auto at = [&](float signA, float signB, float signC, int axis) {
            Vec3 signs;
            signs[a] = signA;
            signs[b] = signB;
            signs[c] = signC;
            return corner(signs, axis);
        };
        for (const float s : {-1.0f, 1.0f}) {
            AddOutwardFace(builder, {at(s, -1, -1, a), at(s, -1, 1, a), at(s, 1, 1, a), at(s, 1, -1, a)});
            if (bevel == 0) continue;
            for (const float t : {-1.0f, 1.0f}) {
                // This strip joins side `a` to side `b` along the axis `c`. Pairing each axis only
                // with the next one covers the 12 edges once each: 3 axes by 2 by 2 signs.
                AddOutwardFace(builder, {at(s, t, -1, a), at(s, t, 1, a), at(s, t, 1, b), at(s, t, -1, b)});
            }
        }
    }
    // The bits of `i` choose the signs, so 5 is the corner at (1, -1, 1). Each triangle closes the
    // hole between three strips, and without a bevel there is no hole.
    for (int i = 0; i < 8 && bevel > 0; ++i) {
        const Vec3 signs(i & 1 ? 1 : -1, i & 2 ? 1 : -1, i & 4 ? 1 : -1);
        AddOutwardFace(builder, {corner(signs, 0), corner(signs, 1), corner(signs, 2)});
    }
    return builder.Build();
}

Mesh OpenBox(Vec3 size, std::initializer_list<Vec3> hidden) {
    const Vec3 half = size * 0.5f;
    MeshBuilder builder;
    for (int a = 0; a < 3; ++a) {
        for (const float s : {-1.0f, 1.0f}) {
            Vec3 facing;
            facing[a] = s;
            // The limit of 0.5 expects unit vectors. (0, -1, 0) hides the bottom alone, while a
            // diagonal such as (0.71, 0.71, 0) hides two sides.
            if (std::ranges::any_of(hidden, [&](Vec3 away) { return Dot(away, facing) > 0.5f; })) continue;
            const int b = (a + 1) % 3;
            const int c = (a + 2) % 3;
            const auto at = [&](float signB, float signC) {
                Vec3 point = half;
                point[a] *= s;
                point[b] *= signB;
                point[c] *= signC;
                return point;
            };
            AddOutwardFace(builder, {at(-1, -1), at(-1, 1), at(1, 1), at(1, -1)});
        }
    }
    return builder.Build();
}

Mesh Sphere(float radius, int segments) {
    std::vector<Vec2> profile;
    // The profile is half a circle, so half as many steps give the same angle as round the axis:
    // 16 segments make 8 steps of 22.5 degrees.
    AddArc(profile, {}, radius, -90, 90, std::max(2, (segments + 1) / 2));
    return Lathe(profile, segments, kSmooth);
}

Mesh Cylinder(float radius, float topRadius, float height, int segments) {
    // The sides of a hexagonal cylinder meet at 60 degrees, within this crease, and those of a
    // pentagonal one at 72, beyond it. The caps of a straight cylinder meet the side at 90 and
    // stay sharp.
    constexpr float kRoundFromSixSides = 61;
    const float top = height / 2;
    const std::array<Vec2, 4> profile{{{0, -top}, {radius, -top}, {topRadius, top}, {0, top}}};
    return Lathe(profile, segments, kRoundFromSixSides);
}

Mesh Capsule(float radius, float height, int segments) {
    // This is the distance from the middle to the centre of each cap. A radius of 0.5 and a height
    // of 2 give 0.5; a height under two radii gives 0, and so a sphere taller than was asked for.
    const float reach = std::max(0.0f, height / 2 - radius);
    const int steps = std::max(2, segments / 4);
    std::vector<Vec2> profile;
    AddArc(profile, {0, -reach}, radius, -90, 0, steps);
    AddArc(profile, {0, reach}, radius, 0, 90, steps);
    return Lathe(profile, segments, kSmooth);
}

Mesh Torus(float radius, float tubeRadius, int segments, int tubeSegments) {
    std::vector<Vec2> profile;
    AddArc(profile, {radius, 0}, tubeRadius, -180, 180, std::max(3, tubeSegments));
    // Rounding puts the points at -180 and 180 degrees slightly apart, so the copy closes the seam
    // exactly.
    profile.back() = profile.front();
    return Lathe(profile, segments, kSmooth);
}

Mesh Plane(Vec2 size, float spacing) {
    const auto steps = [&](float length) { return spacing > 0 ? std::max(1, RoundToInt(length / spacing)) : 1; };
    const int columns = steps(size.x);
    const int rows = steps(size.y);
    MeshBuilder builder;
    for (int row = 0; row <= rows; ++row) {
        for (int column = 0; column <= columns; ++column) {
            const Vec2 point = (Vec2(column, row) / Vec2(columns, rows) - 0.5f) * size;
            const MeshBuilder::Index added = builder.Vertex({point.x, 0, point.y}, kUp, point);
            // A quad is added once its last corner exists, and reaches back one row of `columns +
            // 1` vertices. With 3 columns, vertex 5 closes the quad 0, 4, 5, 1. This needs the
            // vertices to be added row by row with nothing between.
            if (row > 0 && column > 0) builder.Quad(added - columns - 2, added - 1, added, added - columns - 1);
        }
    }
    return builder.Build();
}

Mesh Lathe(std::span<const Vec2> profile, int segments, float crease, float degrees) {
    const bool whole = degrees >= 360;
    if (segments < (whole ? 3 : 1)) throw Error("{} segments are too few for a round shape", segments);
    Rings rings;
    for (const Vec2& point : profile) {
        std::vector<Vec3>& ring = rings.emplace_back();
        // A part turn needs a last point of its own: 90 degrees in 3 segments has points at 0, 30,
        // 60 and 90. A whole turn leaves it out, and `Surface` joins the end to the start. The
        // open ends of a part turn are not capped.
        for (int i = 0; i < segments + (whole ? 0 : 1); ++i) {
            const Vec2 around = OnCircle(degrees * static_cast<float>(i) / segments) * point.x;
            ring.emplace_back(around.x, point.y, around.y);
        }
    }
    MeshBuilder builder;
    builder.Surface(rings, whole);
    Mesh mesh = builder.Build();
    if (crease < kSmooth) Shade(mesh, crease);
    return mesh;
}

Mesh Extrusion(std::span<const Vec2> outline, float depth, float crease) {
    Rings ends(2);
    for (const Vec2& point : outline) {
        ends[0].emplace_back(point, -depth / 2);
        ends[1].emplace_back(point, depth / 2);
    }
    return Loft(ends, crease);
}

Mesh Loft(std::span<const std::vector<Vec3>> rings, float crease) {
    MeshBuilder builder;
    builder.Surface(rings, true);
    builder.Face(rings.front());
    // The last ring is reversed so that the two caps face opposite ways and agree with the skin
    // between them.
    builder.Face(std::vector(rings.back().rbegin(), rings.back().rend()));
    Mesh mesh = builder.Build();
    // Rings of either winding are accepted, so only the finished mesh shows whether it is inside
    // out. Swapping two corners turns a triangle round, and shading waits for the final order.
    if (SignedVolume(mesh) < 0) {
        std::vector<std::uint32_t>& indices = mesh.slots[0];
        for (std::size_t i = 0; i < indices.size(); i += 3) std::swap(indices[i + 1], indices[i + 2]);
    }
    Shade(mesh, crease);
    return mesh;
}

Mesh Tube(std::span<const Vec3> path, float radius, int sides) {
    constexpr float kRoundFromFiveSides = 73;
    if (path.size() < 2 || sides < 3) throw Error("a tube needs two points and three sides");
    Rings rings;
    Vec3 heading = Normalized(path[1] - path[0]);
    // Within about 8 degrees of vertical, up is too close to the heading to fix a rotation, so
    // forward stands in for it.
    Quat frame = LookRotation(heading, std::abs(heading.y) > 0.99f ? kForward : kUp);
    for (std::size_t i = 0; i < path.size(); ++i) {
        const Vec3 next = i + 1 < path.size() ? Normalized(path[i + 1] - path[i]) : heading;
        const Vec3 mitre = Normalized(heading + next);
        std::vector<Vec3>& ring = rings.emplace_back();
        for (int side = 0; side < sides; ++side) {
            const Vec3 out = frame * Vec3(OnCircle(360 * (static_cast<float>(side) + 0.5f) / sides) * radius, 0);
            // The point slides along the heading until it lies in the plane that halves the bend,
            // so both pipes meet there at full width. At a right angle the outermost points move
            // by one radius. The floor of 0.2 keeps the shift within five radii on a hairpin, and
            // at the two ends the cut is square.
            ring.push_back(path[i] + out - heading * (Dot(out, mitre) / std::max(0.2f, Dot(heading, mitre))));
        }
        // Turning the last frame by just the bend, instead of making a new one from the heading,
        // keeps the sides from twisting between rings.
        frame = FromToRotation(heading, next) * frame;
        heading = next;
    }
    return Loft(rings, kRoundFromFiveSides);
}

}  // namespace dentwell::Shapes
