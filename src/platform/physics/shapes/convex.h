#pragma once

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "platform/physics/shapes/bounds_maths.h"

namespace dentwell::physics {

/// A convex solid with flat faces, round its own origin.
struct Polytope {
    struct Face {
        Vec3 normal;
        float offset = 0;  // from the origin
        std::vector<int> corners;
    };

    /// The corners by axis, four to a row, the last repeated to fill the last row: a farthest corner is found four at a
    /// time.
    struct Row {
        alignas(16) std::array<float, 4> x, y, z;
    };

    std::vector<Vec3> corners;
    std::vector<Row> rows;
    std::vector<Face> faces;
    Bounds bounds;
    float innerRadius = 0;

    /// The first of the corners farthest along `direction`, as a search of them one by one would find it.
    Vec3 Farthest(Vec3 direction) const;

    /// From -1 to 1 on every axis.
    static const Polytope& Cube();
    /// The points must not lie in one plane, and the origin must be among them.
    static Polytope Around(std::span<const Vec3> points);
};

/// A few points in a row. It drops what it has no room for.
struct Polygon {
    static constexpr int kCapacity = 40;

    std::array<Vec3, kCapacity> points;
    int count = 0;

    void Add(Vec3 point) {
        if (count < kCapacity) points[count++] = point;
    }
    std::span<const Vec3> Points() const { return std::span(points).first(count); }
};

struct SurfaceHit {
    float distance = 0;
    Vec3 normal;
};

class FacePlanes;

/// A core (a point, a segment, a triangle or a polytope) padded by a radius. It owns none of its corners.
struct Convex {
    std::span<const Vec3> corners;
    const Polytope* polytope = nullptr;
    Vec3 scale{1};
    float radius = 0;
    Mat3 axes{1};
    Vec3 position;

    static Convex Solid(const Polytope& polytope, Vec3 center, Vec3 scale);
    static Convex Box(Vec3 center, Vec3 halfExtents) { return Solid(Polytope::Cube(), center, halfExtents); }
    static Convex Sphere(Vec3 center, float radius);
    static Convex Capsule(Vec3 center, int axis, float halfSegment, float radius);

    bool IsBox() const { return polytope == &Polytope::Cube(); }
    Vec3 Corner(int index) const { return position + axes * (corners[index] * scale); }
    /// The core's farthest corner that way, counted from `position`.
    Vec3 Reach(Vec3 direction) const;
    Vec3 Support(Vec3 direction) const { return position + Reach(direction); }
    Vec3 FaceNormal(const Polytope::Face& face) const { return axes * glm::normalize(face.normal / scale); }
    /// Adds the core's face that looks most nearly that way, and gives its normal: zero for a point or a segment.
    Vec3 FaceToward(Vec3 direction, Polygon& face) const;
    Bounds GetBounds() const;
    /// The radius of a ball round `position` that stays inside.
    float InnerRadius() const;

    Convex Moved(const Mat3& rotation, Vec3 offset) const;
    /// The same size with rounded edges.
    Convex Rounded(float rounding) const;
    Convex Shrunk(float depth) const;
    /// A large box cut down to what lies near `region`, which keeps the arithmetic exact. Other shapes stay whole.
    Convex CroppedTo(const Bounds& region) const;

    /// Empty for a ray that starts inside.
    std::optional<SurfaceHit> Raycast(const Ray& ray, float maxDistance) const;
    /// The same, keeping the planes of the faces for the next cast.
    std::optional<SurfaceHit> Raycast(const Ray& ray, float maxDistance, FacePlanes& planes) const;
};

/// The faces of a polytope at one scale, as planes in the axes of the convex: what a ray has to cross.
class FacePlanes {
public:
    struct Plane {
        Vec3 normal;
        float offset = 0;  // from the origin
    };

    /// Those of the shape, worked out again only when its polytope or its scale has changed.
    std::span<const Plane> Of(const Convex& shape) {
        if (shape.polytope != polytope || shape.scale != scale) Take(shape);
        return planes;
    }

private:
    void Take(const Convex& shape);

    const Polytope* polytope = nullptr;
    Vec3 scale;
    std::vector<Plane> planes;
};

/// Rays cast in turn in one direction against one convex, as its Raycast casts each: what hangs on the direction
/// alone, such as how steeply the ray meets each face, is worked out once.
class ParallelRays {
public:
    ParallelRays(const Convex& shape, Vec3 direction, FacePlanes& planes);
    /// The ray's direction is the one given at the start.
    std::optional<SurfaceHit> Raycast(const Ray& ray, float maxDistance) const;

private:
    static constexpr std::size_t kMostFaces = 16;

    const Convex& shape;
    FacePlanes& planes;
    std::span<const FacePlanes::Plane> faces;  // empty where each ray is cast on its own
    Vec3 direction;                            // in the shape's axes
    std::array<float, kMostFaces> descents{};  // along each face's normal
};

}  // namespace dentwell::physics
