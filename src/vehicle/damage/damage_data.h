#pragma once

#include "platform/core/maths.h"

namespace dentwell::Vorn {

/// One contact of a blow, in world space.
struct DamageData {
    Vec3 DamagePoint;
    /// In metres per second for an impact.
    Vec3 DamageForce;
    Vec3 SurfaceNormal;
    /// Below 1 when the other body is much lighter.
    float MassFactor = 1;
};

}  // namespace dentwell::Vorn
