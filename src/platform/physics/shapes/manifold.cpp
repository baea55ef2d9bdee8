/*
 * Collects the points where one shape touches others, each with a normal that pushes the shape out
 * and a distance that is negative in an overlap. Each call finds the nearest separation, corrects
 * its direction where a triangle's edge or a box's side would push the wrong way, and widens it
 * into a patch by clipping the two facing faces against each other. The new touches go to the end
 * of a shared list, and Thin then cuts that tail down to a few well-spread points for each
 * direction.
 */
#include "platform/physics/shapes/manifold.h"

#include "platform/physics/shapes/distance.h"

namespace dentwell::physics {
namespace {

constexpr float kSameDirection = 0.998f;  // a cosine, as are the next two
constexpr float kFaceOn = 0.8f;
constexpr float kFaceAtCorner = 0.1f;
constexpr float kSamePoint = 0.005f;       // m
constexpr float kShallow = 0.1f;           // m below a triangle
constexpr float kSeamLip = 0.015f;         // m
constexpr float kSlidingSpeed = 0.5f;      // m/s
constexpr float kRisesAbovePlane = 0.03f;  // a sine
constexpr std::size_t kPointsInPatch = 4;

/// Cuts away what does not lie straight over the reference face.
void ClipTo(const Polygon& reference, Vec3 normal, Polygon& subject) {
    Vec3 middle;
    for (const Vec3& point : reference.Points()) middle += point / static_cast<float>(reference.count);
    Polygon kept;
    for (int side = 0; side < reference.count && subject.count > 0; ++side) {
        const Vec3 corner = reference.points[side];
        Vec3 inward = Cross(normal, reference.points[(side + 1) % reference.count] - corner);
        // Turned toward the middle of the face, so the corners may run either way round.
        inward *= Sign(Dot(inward, middle - corner));
        kept.count = 0;
        for (int i = 0; i < subject.count; ++i) {
            const Vec3 from = subject.points[i], to = subject.points[(i + 1) % subject.count];
            const float fromInside = Dot(from - corner, inward), toInside = Dot(to - corner, inward);
            if (fromInside >= 0) kept.Add(from);
            // A segment's second edge runs back over its first, and would add the same crossing
            // twice.
            const bool retracesSegment = subject.count == 2 && i == 1;
            if ((fromInside >= 0) != (toInside >= 0) && !retracesSegment) {
                // With 1 inside and -3 outside, the cut is a quarter of the way along.
                kept.Add(LerpUnclamped(from, to, fromInside / (fromInside - toInside)));
            }
        }
        subject.count = kept.count;
        std::ranges::copy(kept.Points(), subject.points.begin());
    }
}

/// The corners of the area where the two faces meet, or the one nearest point where no faces do.
void AddPatch(const TouchFinder& finder, const Convex& other, const Separation& nearest) {
    const Convex& shape = finder.shape;
    Polygon ownFace, otherFace;
    const Vec3 ownNormal = shape.FaceToward(-nearest.normal, ownFace);
    const Vec3 otherNormal = other.FaceToward(nearest.normal, otherFace);
    const float ownAlignment = -Dot(ownNormal, nearest.normal), otherAlignment = Dot(otherNormal, nearest.normal);
    // Near ties go to the other shape: with alignments of 0.999 for its own face and 0.998 for the
    // other, 0.998 + 0.002 still wins. A point or a segment has a zero normal, so the other's face
    // is taken when it looks toward the shape.
    const bool onOther = otherAlignment + (1 - kSameDirection) >= ownAlignment;
    const float alignment = onOther ? otherAlignment : ownAlignment;
    const Vec3 faceNormal = onOther ? otherNormal : ownNormal;
    // Points from the other toward the shape, which is why its own face's normal is reversed. A
    // nearly parallel face lends its exact normal, so small errors in the search do not tilt the
    // push.
    const Vec3 normal = alignment < kSameDirection ? nearest.normal : onOther ? otherNormal : -ownNormal;

    bool nearestCovered = false;
    if (alignment > kFaceOn) {
        const Polygon& reference = onOther ? otherFace : ownFace;
        Polygon& incident = onOther ? ownFace : otherFace;
        ClipTo(reference, faceNormal, incident);
        for (const Vec3& corner : incident.Points()) {
            // The height over the face becomes a distance along `normal`: 0.009 at a cosine of 0.9
            // is 0.01. The cosine is above 0.8 here, so the division is sound.
            const float height = Dot(corner - reference.points[0], faceNormal) / std::abs(Dot(normal, faceNormal));
            // The nearest point is the deepest by definition, so a clipped corner may pass it by
            // no more than 5 mm.
            const float distance = std::max(height - shape.radius - other.radius, nearest.distance - kSamePoint);
            if (distance > kContactGap + finder.lookAhead) continue;
            const Vec3 point = onOther ? corner - normal * shape.radius : corner + normal * other.radius;
            finder.touches.push_back({point, normal, distance});
            nearestCovered |= distance < nearest.distance + kSamePoint;
        }
    }
    // The deepest point must be in the list even when no corner of the patch is about as deep.
    if (!nearestCovered) finder.touches.push_back({nearest.point, normal, nearest.distance});
}

/// Moves the deepest point and those that span the most with it to the front, and gives how many they are.
std::size_t ChooseSpread(std::span<Touch> patch) {
    std::ranges::swap(patch[0], *std::ranges::min_element(patch, {}, &Touch::distance));
    for (std::size_t chosen = 1; chosen < std::min(kPointsInPatch, patch.size()); ++chosen) {
        const auto clearance = [&](const Touch& touch) {
            float nearest = Distance(touch.point, patch[0].point);
            for (const Touch& taken : patch.first(chosen))
                nearest = std::min(nearest, Distance(touch.point, taken.point));
            if (chosen != 2 || nearest < kSamePoint) return nearest;
            // The third has to leave the line of the first two.
            return kSamePoint + Length(Cross(touch.point - patch[0].point, patch[1].point - patch[0].point));
        };
        const auto best = std::ranges::max_element(patch.subspan(chosen), {}, clearance);
        // What remains lies within 5 mm of points already chosen and would add nothing.
        if (clearance(*best) < kSamePoint) return chosen;
        std::ranges::swap(patch[chosen], *best);
    }
    return std::min(kPointsInPatch, patch.size());
}

/// Keeps four points for each direction among those from `first` on, and four more of those that do not touch yet.
void Thin(std::vector<Touch>& touches, std::size_t first) {
    auto kept = touches.begin() + static_cast<std::ptrdiff_t>(first);
    for (auto patch = kept; patch != touches.end();) {
        const Touch leader = *patch;
        // Gathers the touches that agree with the leader right behind it. Those that touch and
        // those that do not yet are kept apart, so that the second sort cannot crowd out the
        // first.
        const auto end = std::partition(patch + 1, touches.end(), [&](const Touch& touch) {
            return Dot(touch.normal, leader.normal) > kSameDirection &&
                   (touch.distance > kContactGap) == (leader.distance > kContactGap);
        });
        const std::size_t count = ChooseSpread({patch, end});
        // Writes over the places of touches already dropped. `kept` never gets ahead of `patch`,
        // so nothing unread is lost.
        for (std::size_t i = 0; i < count; ++i) *kept++ = *patch++;
        patch = end;
    }
    touches.erase(kept, touches.end());
}

/// An edge can push only in a direction that leaves all the triangles round it behind.
bool IsBuriedEdge(const Separation& edge, std::span<const Triangle> triangles) {
    const Bounds spot{edge.point, Vec3(kSamePoint)};
    return std::ranges::any_of(triangles, [&](const Triangle& triangle) {
        // Only triangles that hold the point itself, in their plane and within their outline, have
        // a say.
        if (!Overlap(spot, triangle.bounds) || !triangle.Covers(edge.point, kSamePoint) ||
            std::abs(Dot(edge.point - triangle.corners[0], triangle.normal)) > kSamePoint) {
            return false;
        }
        return std::ranges::any_of(triangle.corners, [&](Vec3 corner) {
            // The allowance grows with distance, so that a nearly flat neighbor does not bury the
            // edge: a corner 1 m away may rise 0.035 m along the normal.
            return Dot(corner - edge.point, edge.normal) > kSamePoint + kRisesAbovePlane * Distance(corner, edge.point);
        });
    });
}

std::optional<Separation> SeparateFrom(const Convex& shape, const Triangle& triangle, std::span<const Triangle> all) {
    const Vec3 normal = triangle.NormalToward(shape.position);
    const Vec3 lowest = shape.Support(-normal);
    const float height = Dot(lowest - triangle.corners[0], normal);
    const float clearance = height - shape.radius;
    // The whole shape lies on the near side of the plane, so a lowest point beyond the gap rules
    // out contact without a search.
    if (clearance > kContactGap) return {};
    // Straight over the triangle the plane itself gives the answer. Deeper than 0.1 m this is not
    // trusted, as a way out at the side may be shorter.
    if (clearance > -kShallow && triangle.Covers(lowest, 0))
        return Separation{normal, clearance, lowest - normal * height};

    const Separation nearest = Separate(shape, triangle.AsConvex());
    if (nearest.distance > kContactGap) return {};
    if (Dot(nearest.normal, normal) > kSameDirection) return Separation{normal, nearest.distance, nearest.point};
    if (!IsBuriedEdge(nearest, all)) return nearest;
    // Where a shape is sunk into many small triangles, each finds the way out sideways shorter.
    if (nearest.distance < 0) return Separation{normal, std::max(nearest.distance, clearance), nearest.point};
    // A buried edge that is not yet touched is dropped; the triangles that bury it are looked at
    // in their own turn.
    return {};
}

/// Of the box's faces that the shape has barely entered, the one that it runs into least.
Separation OverLip(const Convex& shape, const Convex& box, Separation nearest, Vec3 velocity) {
    const Separation plain = nearest;
    for (const Polytope::Face& face : box.polytope->faces) {
        const Vec3 normal = box.FaceNormal(face);
        if (Dot(normal, plain.normal) < -kFaceAtCorner) continue;
        // A larger product means running into the face less. Sliding at 3 m/s against a side gives
        // -3 and the top gives 0, which beats -3 + 0.5, so the top replaces the side. Each later
        // face has to beat the best so far by the same 0.5.
        if (Dot(velocity, normal) < Dot(velocity, nearest.normal) + kSlidingSpeed) continue;
        const float gap = Dot(shape.Support(-normal) - box.Support(normal), normal) - shape.radius - box.radius;
        // Measured against the first answer, not the latest choice. With that at -0.002, a face
        // entered by 0.01 passes, since -0.01 is above -0.017.
        if (gap > std::min(plain.distance, 0.0f) - kSeamLip) nearest = {normal, gap, plain.point};
    }
    return nearest;
}

}  // namespace

// With no velocity, the choice among a box's faces is left out and the nearest separation stands.
void TouchFinder::Against(const Convex& other) const { AgainstFixed(other, {}); }

void TouchFinder::AgainstFixed(const Convex& other, Vec3 velocity) const {
    const Convex near = other.CroppedTo(shape.GetBounds());
    Separation nearest = Separate(shape, near);
    if (nearest.distance > kContactGap) return;
    const bool shallow = nearest.distance > -kShallow;
    if (near.IsBox() && shallow && velocity != Vec3()) nearest = OverLip(shape, near, nearest, velocity);
    // Touches from earlier calls lie before this mark and are neither thinned nor moved.
    const std::size_t first = touches.size();
    AddPatch(*this, near, nearest);
    Thin(touches, first);
}

void TouchFinder::Against(std::span<const Triangle> triangles) const {
    const Bounds reach = Grown(shape.GetBounds(), kContactGap);
    const std::size_t first = touches.size();
    for (const Triangle& triangle : triangles) {
        if (!Overlap(reach, triangle.bounds)) continue;
        // The whole list goes along, since an edge can be judged only by the triangles that share
        // it.
        if (const auto nearest = SeparateFrom(shape, triangle, triangles))
            AddPatch(*this, triangle.AsConvex(), *nearest);
    }
    // Thinned once for all the triangles, so a flat floor of many small ones gives four touching
    // points in all, not four for each.
    Thin(touches, first);
}

}  // namespace dentwell::physics
