/*
 * Small helpers for boxes and poses that the collision code builds on. A box is a centre and half
 * its size along each world axis, so tests compare distances between centres with extents. Poses
 * combine from the outside in.
 */
#pragma once

#include "platform/core/maths.h"

namespace dentwell::physics {

using Mat3 = glm::mat3;

inline float Smallest(Vec3 v) { return std::min({v.x, v.y, v.z}); }
inline float Largest(Vec3 v) { return std::max({v.x, v.y, v.z}); }

// Boxes that just touch count as overlapping.
inline bool Overlap(const Bounds& a, const Bounds& b) {
    const Vec3 room = a.extents + b.extents - glm::abs(a.center - b.center);
    return room.x >= 0 && room.y >= 0 && room.z >= 0;
}

inline bool Encloses(const Bounds& outer, const Bounds& inner) {
    return Smallest(outer.extents - inner.extents - glm::abs(outer.center - inner.center)) >= 0;
}

inline Bounds Merged(const Bounds& a, const Bounds& b) {
    return Bounds::Between(glm::min(a.Min(), b.Min()), glm::max(a.Max(), b.Max()));
}

inline Bounds Grown(const Bounds& box, float margin) { return {box.center, box.extents + margin}; }

// Covers the box from start to end of the motion: moved by 4 along x, its centre shifts by 2 and
// its extent grows by 2.
inline Bounds Swept(const Bounds& box, Vec3 motion) {
    return {box.center + motion * 0.5f, box.extents + glm::abs(motion) * 0.5f};
}

// Absolute axes add up each one's largest reach, so the result encloses the turned box.
inline Bounds Placed(const Bounds& box, const Mat3& axes, Vec3 position) {
    const Mat3 spans(glm::abs(axes[0]), glm::abs(axes[1]), glm::abs(axes[2]));
    return {position + axes * box.center, spans * box.extents};
}

inline Pose Compose(const Pose& outer, const Pose& inner) {
    return {outer.ToWorld(inner.position), outer.rotation * inner.rotation};
}

/// `pose` as seen from `frame`.
inline Pose Relative(const Pose& frame, const Pose& pose) {
    return {frame.ToLocal(pose.position), Inverse(frame.rotation) * pose.rotation};
}

}  // namespace dentwell::physics
