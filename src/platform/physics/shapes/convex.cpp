/*
 * Builds convex shapes and answers questions about them: the farthest corner in a direction, the
 * face that looks a given way, bounds, and where a ray enters. A polytope is made once from a hull
 * of points and then shared by pointer, while each convex adds its own scale, radius, axes and
 * position. Queries turn their input into the shape's axes, work there and turn the answer back.
 * Rays take one of two paths, through the planes of the faces for a polytope and through spheres
 * and a cylinder for a round shape. FacePlanes and ParallelRays keep parts of that work between
 * casts.
 */
#include "platform/physics/shapes/convex.h"

#include <LinearMath/btConvexHullComputer.h>

#include <emmintrin.h>

#include <limits>

namespace dentwell::physics {
namespace {

constexpr float kThinnest = 0.001f;  // m, from the middle to a face
constexpr float kLargeBox = 4;       // m, likewise
constexpr float kCropMargin = 1;     // m
constexpr std::array kPoint{Vec3(0)};
constexpr std::array kSegment{Vec3(-1), Vec3(1)};  // scaled down to one axis

/// The first of the corners farthest along `direction`.
Vec3 FarthestOf(std::span<const Vec3> corners, Vec3 direction) {
    // There must be at least one corner, as the first is read without a check.
    Vec3 best = corners[0];
    float farthest = Dot(best, direction);
    for (const Vec3& corner : corners.subspan(1)) {
        const float along = Dot(corner, direction);
        // A tie keeps the earlier corner. A length that is not a number fails this test, so its
        // corner is taken, and so is the next one after it.
        if (along <= farthest) continue;
        farthest = along;
        best = corner;
    }
    return best;
}

// Takes `depth` off the size on each axis but keeps the sign, so a mirrored shape stays mirrored.
// A scale of (2, -0.5, 0.05) thinned by 0.1 gives (1.9, -0.4, 0.001). The lower limit matters
// because the planes and normals of faces are found by dividing by the scale.
Vec3 Thinned(Vec3 scale, float depth) {
    const Vec3 size = glm::max(glm::abs(scale) - depth, kThinnest);
    return {size.x * Sign(scale.x), size.y * Sign(scale.y), size.z * Sign(scale.z)};
}

Polytope::Face FaceFrom(const btConvexHullComputer::Edge& first, std::span<const Vec3> corners) {
    Polytope::Face face;
    Vec3 area;
    const Vec3 origin = corners[first.getSourceVertex()];
    const auto* edge = &first;
    do {
        face.corners.push_back(edge->getSourceVertex());
        // Adds up the triangles that fan out from the first corner. The sum points along the
        // face's normal whatever its number of corners, and triangles without area add nothing.
        area += Cross(corners[edge->getSourceVertex()] - origin, corners[edge->getTargetVertex()] - origin);
        edge = edge->getNextEdgeOfFace();
    } while (edge != &first);
    // The winding is not relied on: the hull holds the origin, so the normal that points away from
    // it is the outward one, and the offset comes out positive.
    face.normal = Normalized(area) * Sign(Dot(area, origin));
    face.offset = Dot(face.normal, origin);
    return face;
}

// A plane's normal is divided by the scale where its points are multiplied by it, and both parts
// are then brought back to unit length. A face with normal (1, 0, 0) and offset 1, at scale 2, has
// slant 0.5 and so becomes normal (1, 0, 0) with offset 2.
FacePlanes::Plane PlaneOf(const Polytope::Face& face, Vec3 scale) {
    const Vec3 slanted = face.normal / scale;
    const float perLength = 1 / Length(slanted);
    return {slanted * perLength, face.offset * perLength};
}

/// `planeAt` gives the plane of each face in turn.
/// `origin` is in the shape's axes, and `descentAt` gives how fast the ray falls toward each face.
template <typename PlaneAt, typename DescentAt>
std::optional<SurfaceHit> CrossFaces(const Convex& shape, Vec3 origin, float maxDistance, PlaneAt planeAt,
                                     DescentAt descentAt) {
    // Keeps the latest entry and the earliest exit over the faces. For a box of half size 1 and a
    // ray from x = -3 toward +x, the near face gives entry 2 / 1 = 2 and the far face exit -4 / -1
    // = 4, so the hit is at 2. Below zero means that no entry lies ahead, as for a ray that starts
    // inside.
    SurfaceHit entry{-1};
    float exit = maxDistance;
    for (std::size_t i = 0, count = shape.polytope->faces.size(); i < count; ++i) {
        const auto [normal, offset] = planeAt(i);
        // The radius moves each plane outward by the same amount, so the padded solid is crossed
        // as flat faces that meet in sharp edges.
        const float height = Dot(normal, origin) - offset - shape.radius;
        const float descent = descentAt(i, normal);
        if (descent == 0) {
            // A ray that runs along a face and lies outside its plane can never get in.
            if (height > 0) return {};
        } else if (descent < 0) {
            exit = std::min(exit, height / descent);
        } else if (height / descent > entry.distance) {
            entry = {height / descent, normal};
        }
        // Neither end moves back, so once the ray leaves before it enters, or before it starts, it misses.
        if (exit < std::max(entry.distance, 0.0f)) return {};
    }
    if (entry.distance < 0 || entry.distance > exit) return {};
    return SurfaceHit{entry.distance, shape.axes * entry.normal};
}

template <typename PlaneAt>
std::optional<SurfaceHit> RaycastFaces(const Convex& shape, const Ray& ray, float maxDistance, PlaneAt planeAt) {
    // A vector times a matrix is the product with its transpose, which for a rotation is the
    // inverse: this turns world directions into the shape's axes.
    const Vec3 origin = (ray.origin - shape.position) * shape.axes;
    const Vec3 direction = ray.direction * shape.axes;
    return CrossFaces(shape, origin, maxDistance, planeAt,
                      [&](std::size_t, Vec3 normal) { return -Dot(normal, direction); });
}

/// How far a point that moves at `velocity` goes until it is `radius` from the origin.
std::optional<float> TimeToRadius(Vec3 start, Vec3 velocity, float radius) {
    const float speedSquared = SqrLength(velocity);
    if (speedSquared < 1e-10f) return {};
    // The time of the closest approach, from which the crossing is found by stepping back. From
    // (-3, 0, 0) at velocity (1, 0, 0) with radius 1, the closest is at 3, `inside` is 1 and the
    // time is 2. A start within the radius or moving away gives a negative time, and so nothing.
    const float nearest = -Dot(start, velocity) / speedSquared;
    const float inside = Square(radius) - SqrLength(start + velocity * nearest);
    if (inside < 0) return {};
    const float time = nearest - std::sqrt(inside / speedSquared);
    return time >= 0 ? std::optional(time) : std::nullopt;
}

std::optional<SurfaceHit> RaycastRound(const Convex& shape, const Ray& ray, float maxDistance) {
    // The last corner is the segment's upper end. For a sphere it is the middle itself, so the
    // half length is zero, and the side and both ends become the same sphere.
    const Vec3 half = shape.Corner(static_cast<int>(shape.corners.size()) - 1) - shape.position;
    const Vec3 axis = Normalized(half);
    const float halfLength = Length(half);
    const auto fromCore = [&](Vec3 point) { return point - axis * Clamp(Dot(point, axis), -halfLength, halfLength); };
    const auto across = [&](Vec3 v) { return v - axis * Dot(v, axis); };
    const Vec3 origin = ray.origin - shape.position;
    if (Length(fromCore(origin)) <= shape.radius) return {};

    auto side = TimeToRadius(across(origin), across(ray.direction), shape.radius);
    // The cylinder found above has no ends, so a crossing beyond the segment does not count and is
    // left to the spheres at the ends.
    if (side && std::abs(Dot(origin + ray.direction * *side, axis)) > halfLength) side.reset();
    std::optional<SurfaceHit> hit;
    // The end spheres can be tested whole, because their inner halves lie within the capsule: a
    // ray from outside meets the capsule's surface before it meets those, and the nearest distance
    // wins.
    for (const auto distance : {side, TimeToRadius(origin - half, ray.direction, shape.radius),
                                TimeToRadius(origin + half, ray.direction, shape.radius)}) {
        if (!distance || *distance > maxDistance) continue;
        maxDistance = *distance;
        hit = SurfaceHit{*distance, Normalized(fromCore(origin + ray.direction * *distance))};
    }
    return hit;
}

}  // namespace

const Polytope& Polytope::Cube() {
    // One object for the whole program, since IsBox compares addresses. The three bits of `i` pick
    // the signs, so 5 gives (1, -1, 1).
    static const Polytope cube = [] {
        std::vector<Vec3> corners;
        corners.reserve(8);
        for (int i = 0; i < 8; ++i) corners.emplace_back(i & 1 ? 1 : -1, i & 2 ? 1 : -1, i & 4 ? 1 : -1);
        return Around(corners);
    }();
    return cube;
}

Polytope Polytope::Around(std::span<const Vec3> points) {
    btConvexHullComputer computer;
    computer.compute(&points[0].x, sizeof(Vec3), static_cast<int>(points.size()), 0, 0);
    Polytope hull;
    hull.innerRadius = std::numeric_limits<float>::max();
    for (int i = 0; i < computer.vertices.size(); ++i) {
        // The computer's own copies are rounded to its grid.
        hull.corners.push_back(points[computer.original_vertex_index[i]]);
        hull.bounds = Merged(hull.bounds, {hull.corners.back(), {}});
    }
    for (int i = 0; i < computer.faces.size(); ++i) {
        Face face = FaceFrom(computer.edges[computer.faces[i]], hull.corners);
        // A face without area has no direction, and a zero normal would spoil the inner radius and
        // the planes.
        if (face.normal == Vec3()) continue;
        hull.innerRadius = std::min(hull.innerRadius, face.offset);
        hull.faces.push_back(std::move(face));
    }
    const std::size_t count = hull.corners.size();
    // Six corners make two rows of four, and lanes 6 and 7 repeat corner 5. In a search a repeat
    // ties with the corner it copies but has a higher index, so it is not chosen over it.
    hull.rows.resize((count + 3) / 4);
    for (std::size_t i = 0; i < hull.rows.size() * 4; ++i) {
        const Vec3& corner = hull.corners[std::min(i, count - 1)];
        Row& row = hull.rows[i / 4];
        row.x[i % 4] = corner.x;
        row.y[i % 4] = corner.y;
        row.z[i % 4] = corner.z;
    }
    return hull;
}

Vec3 Polytope::Farthest(Vec3 direction) const {
    // Each lane keeps the first of its own farthest corners, and the first among the farthest lanes is the answer.
    // The products are summed in the order that Dot sums them, so the lengths are the same to the bit.
    const __m128 dx = _mm_set1_ps(direction.x), dy = _mm_set1_ps(direction.y), dz = _mm_set1_ps(direction.z);
    const auto along = [&](const Row& row) {
        const __m128 xy =
            _mm_add_ps(_mm_mul_ps(_mm_load_ps(row.x.data()), dx), _mm_mul_ps(_mm_load_ps(row.y.data()), dy));
        return _mm_add_ps(xy, _mm_mul_ps(_mm_load_ps(row.z.data()), dz));
    };
    // The first row is read without a check, so there must be one; Reach looks for that before it
    // calls. The loads need the 16-byte alignment that Row declares.
    __m128 farthest = along(rows[0]);
    __m128 unordered = _mm_cmpunord_ps(farthest, farthest);
    __m128i best = _mm_setr_epi32(0, 1, 2, 3);
    __m128i index = best;
    const __m128i four = _mm_set1_epi32(4);
    for (std::size_t i = 1; i < rows.size(); ++i) {
        index = _mm_add_epi32(index, four);
        const __m128 length = along(rows[i]);
        unordered = _mm_or_ps(unordered, _mm_cmpunord_ps(length, length));
        // Strictly greater, so that a tie within a lane keeps the earlier corner. The mask then
        // picks the length and the index lane by lane, without a branch.
        const __m128 longer = _mm_cmpgt_ps(length, farthest);
        farthest = _mm_or_ps(_mm_and_ps(longer, length), _mm_andnot_ps(longer, farthest));
        const __m128i taken = _mm_castps_si128(longer);
        best = _mm_or_si128(_mm_and_si128(taken, index), _mm_andnot_si128(taken, best));
    }
    // A length that is not a number upsets the order, which only the one-by-one search keeps.
    if (_mm_movemask_ps(unordered) != 0) return FarthestOf(corners, direction);
    alignas(16) std::array<float, 4> lengths;
    alignas(16) std::array<int, 4> indices;
    _mm_store_ps(lengths.data(), farthest);
    _mm_store_si128(reinterpret_cast<__m128i*>(indices.data()), best);
    int first = indices[0];
    float most = lengths[0];
    for (int lane = 1; lane < 4; ++lane) {
        // Lanes are not in the order of the corners: where lane 0 holds corner 4 and lane 1 holds
        // corner 1 at the same length, corner 1 is the answer.
        if (lengths[lane] > most || (lengths[lane] == most && indices[lane] < first)) {
            most = lengths[lane];
            first = indices[lane];
        }
    }
    return corners[std::min(static_cast<std::size_t>(first), corners.size() - 1)];
}

// The convex points into `polytope`, which must outlive it and stay where it is.
Convex Convex::Solid(const Polytope& polytope, Vec3 center, Vec3 scale) {
    return {.corners = polytope.corners, .polytope = &polytope, .scale = Thinned(scale, 0), .position = center};
}

Convex Convex::Sphere(Vec3 center, float radius) {
    return {.corners = kPoint, .scale = Vec3(0), .radius = std::max(radius, kThinnest), .position = center};
}

Convex Convex::Capsule(Vec3 center, int axis, float halfSegment, float radius) {
    Convex capsule = Sphere(center, radius);
    if (halfSegment > 0) {
        capsule.corners = kSegment;
        // The other two axes keep a scale of zero, which flattens the diagonal segment onto one
        // axis. With axis 1 and half segment 0.5 the ends are at (0, -0.5, 0) and (0, 0.5, 0) from
        // the center.
        capsule.scale[axis] = halfSegment;
    }
    return capsule;
}

Vec3 Convex::Reach(Vec3 direction) const {
    // The direction is multiplied by the scale, not divided as a normal is: that gives each
    // unscaled corner the same length along it as the scaled corner has along the original.
    const Vec3 local = (direction * axes) * scale;
    // The rows describe the polytope's own corners, so a convex that was given other corners has
    // to be searched one by one.
    const bool ownCorners = polytope && !polytope->rows.empty() && corners.data() == polytope->corners.data();
    const Vec3 best = ownCorners ? polytope->Farthest(local) : FarthestOf(corners, local);
    return axes * (best * scale);
}

Vec3 Convex::FaceToward(Vec3 direction, Polygon& face) const {
    if (!polytope) {
        for (std::size_t i = 0; i < corners.size(); ++i) face.Add(Corner(static_cast<int>(i)));
        // A point or a segment has already put its corners in the polygon here, so the caller
        // still gets them to clip, with a zero normal.
        if (face.count < 3) return {};
        const Vec3 area = Cross(face.points[1] - face.points[0], face.points[2] - face.points[0]);
        return glm::normalize(area) * Sign(Dot(area, direction));
    }
    const Vec3 local = direction * axes;
    const Polytope::Face* best = &polytope->faces.front();
    float bestAlignment = -1;
    for (const Polytope::Face& candidate : polytope->faces) {
        const float alignment = Dot(glm::normalize(candidate.normal / scale), local);
        if (alignment <= bestAlignment) continue;
        bestAlignment = alignment;
        best = &candidate;
    }
    for (const int index : best->corners) face.Add(Corner(index));
    return FaceNormal(*best);
}

Bounds Convex::GetBounds() const {
    // The corners of a point or a segment lie within -1 to 1, and their zero scales shrink that
    // box to fit. The radius is added after turning, as it is the same in every direction.
    const Bounds unit = polytope ? polytope->bounds : Bounds{{}, Vec3(1)};
    return Grown(Placed({unit.center * scale, unit.extents * glm::abs(scale)}, axes, position), radius);
}

float Convex::InnerRadius() const {
    // Scaling turns the inner ball into an ellipsoid, and the ball that fits in that has its
    // shortest half axis.
    return radius + (polytope ? polytope->innerRadius * Smallest(glm::abs(scale)) : 0);
}

Convex Convex::Moved(const Mat3& rotation, Vec3 offset) const {
    Convex moved = *this;
    moved.axes = rotation * axes;
    moved.position = offset + rotation * position;
    return moved;
}

Convex Convex::Rounded(float rounding) const {
    if (!polytope) return *this;
    Convex rounded = *this;
    // Half the thinnest side at most goes to the radius, within limits. With a rounding of 0.04, a
    // box of half size 0.1 gets 0.04, and one of 0.03 gets 0.015 round a core of 0.015.
    rounded.radius = Clamp(Smallest(glm::abs(scale)) / 2, rounding / 4, rounding);
    rounded.scale = Thinned(scale, rounded.radius);
    return rounded;
}

Convex Convex::Shrunk(float depth) const {
    Convex shrunk = *this;
    shrunk.radius = std::max(radius - depth, 0.0f);
    // The radius is used up first and the core gives the rest. For a cube with radius 0.02, a
    // depth of 0.05 leaves no radius and takes 0.03 off the scale. The division turns a distance
    // at the nearest face into a change of scale.
    if (polytope && depth > radius) shrunk.scale = Thinned(scale, (depth - radius) / polytope->innerRadius);
    return shrunk;
}

Convex Convex::CroppedTo(const Bounds& region) const {
    const Vec3 half = glm::abs(scale);
    if (Largest(half) < kLargeBox || !IsBox()) return *this;
    const Bounds near =
        Grown(Placed({region.center - position, region.extents}, glm::transpose(axes), {}), kCropMargin);
    // The limits leave a slab even where the region lies beyond the box. With half size 10 and a
    // region from 19 to 23, margin included, the part kept runs from 9 to 10. An axis with half
    // size under 0.5 is kept whole.
    const Vec3 low = glm::clamp(near.Min(), -half, glm::max(half - kCropMargin, -half));
    const Vec3 high = glm::clamp(near.Max(), glm::min(kCropMargin - half, half), half);
    const Bounds kept = Bounds::Between(low, high);
    Convex cropped = *this;
    cropped.scale = Thinned(kept.extents, 0);
    // The middle moves with the cut, so the faces that were not cut stay where they were in the
    // world.
    cropped.position = position + axes * kept.center;
    return cropped;
}

std::optional<SurfaceHit> Convex::Raycast(const Ray& ray, float maxDistance) const {
    if (!polytope) return RaycastRound(*this, ray, maxDistance);
    return RaycastFaces(*this, ray, maxDistance, [&](std::size_t i) { return PlaneOf(polytope->faces[i], scale); });
}

ParallelRays::ParallelRays(const Convex& cast, Vec3 along, FacePlanes& kept)
    : shape(cast), planes(kept), direction(along * cast.axes) {
    if (!shape.polytope || shape.polytope->faces.size() > kMostFaces) return;
    // The span looks into the planes that were passed in. They must not be used for a convex of
    // another polytope or scale while this object casts, and the shape must not change or go away,
    // since the descents are not worked out again.
    faces = planes.Of(shape);
    for (std::size_t i = 0; i < faces.size(); ++i) descents[i] = -Dot(faces[i].normal, direction);
}

std::optional<SurfaceHit> ParallelRays::Raycast(const Ray& ray, float maxDistance) const {
    // Round shapes and polytopes with more than 16 faces come this way, where the ray's own
    // direction is used. Below, the stored descents stand in for it.
    if (faces.empty()) return shape.Raycast(ray, maxDistance, planes);
    const Vec3 origin = (ray.origin - shape.position) * shape.axes;
    return CrossFaces(
        shape, origin, maxDistance, [&](std::size_t i) { return faces[i]; },
        [&](std::size_t i, Vec3) { return descents[i]; });
}

std::optional<SurfaceHit> Convex::Raycast(const Ray& ray, float maxDistance, FacePlanes& planes) const {
    if (!polytope) return RaycastRound(*this, ray, maxDistance);
    const std::span<const FacePlanes::Plane> faces = planes.Of(*this);
    return RaycastFaces(*this, ray, maxDistance, [&](std::size_t i) { return faces[i]; });
}

// The callers have made sure that there is a polytope. It is remembered by address, so a change to
// its faces in place would go unnoticed.
void FacePlanes::Take(const Convex& shape) {
    polytope = shape.polytope;
    scale = shape.scale;
    planes.clear();
    for (const Polytope::Face& face : polytope->faces) planes.push_back(PlaneOf(face, scale));
}

}  // namespace dentwell::physics
