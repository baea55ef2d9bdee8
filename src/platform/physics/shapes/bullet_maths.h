#pragma once

#include "platform/core/maths.h"

// Templates, so that the library's headers stay out of ours.
namespace dentwell::physics {

template <class Vector>
Vec3 FromBullet(const Vector& v) {
    return {v.x(), v.y(), v.z()};
}

/// Converts to the library's vector wherever one is expected.
struct ToBullet {
    explicit ToBullet(Vec3 value) : v(value) {}

    template <class Vector>
        requires requires(Vector vector) {
            vector.length2();
            vector.absolute();
        }
    operator Vector() const { return {v.x, v.y, v.z}; }

    Vec3 v;
};

}  // namespace dentwell::physics
