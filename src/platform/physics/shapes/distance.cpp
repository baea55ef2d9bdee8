/*
 * Measures the gap or overlap between two convex shapes and finds where a moving one first meets
 * another. Separate gives Bullet's GJK and EPA searches the bare cores and takes the radii off
 * afterwards, so shapes that overlap only in their padding still get the exact distance search.
 * Cast calls Separate again and again, each time moving the shape ahead by as much as the gap
 * allows.
 */
#include "platform/physics/shapes/distance.h"

#include <BulletCollision/CollisionShapes/btConvexInternalShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include "platform/physics/shapes/bullet_maths.h"

namespace dentwell::physics {
namespace {

constexpr int kMostAdvances = 16;
/// Nearer than this, the line between two cores is too short to give a direction.
constexpr float kCoresTouch = 2e-4f;  // m

/// A convex's core for the library, moved near the origin where floats are finest.
class Core final : public btConvexInternalShape {
public:
    Core(const Convex& shape, Vec3 origin, float padding = 0)
        : convex(shape), offset(shape.position - origin), pad(padding) {
        m_shapeType = CUSTOM_CONVEX_SHAPE_TYPE;
    }

    btVector3 localGetSupportingVertexWithoutMargin(const btVector3& toward) const override {
        const Vec3 direction = FromBullet(toward);
        // The padding has its stated thickness only when `toward` has unit length.
        return ToBullet(offset + convex.Reach(direction) + direction * pad);
    }
    void batchedUnitVectorGetSupportingVertexWithoutMargin(const btVector3* directions, btVector3* corners,
                                                           int count) const override {
        for (int i = 0; i < count; ++i) corners[i] = localGetSupportingVertexWithoutMargin(directions[i]);
    }
    void calculateLocalInertia(btScalar, btVector3& inertia) const override { inertia.setZero(); }
    const char* getName() const override { return "Core"; }

private:
    const Convex& convex;
    Vec3 offset;
    float pad;
};

}  // namespace

Separation Separate(const Convex& first, const Convex& second) {
    const Vec3 origin = first.position;
    const btTransform& inPlace = btTransform::getIdentity();
    const Core a(first, origin), b(second, origin);
    // Without a polytope, `position` need not lie near the corners, so a corner serves instead.
    // The guess only has to be some direction that is not zero.
    const Vec3 apart = Normalized(origin - (second.polytope ? second.position : second.Corner(0)));
    const Vec3 guess = apart == Vec3() ? kUp : apart;
    btGjkEpaSolver2::sResults result;
    // Turns the library's answer for cores into one for the padded shapes. `padding` gives back
    // what the first core was swollen by: a padded depth of 0.05 with 0.002 of padding is a
    // distance of -0.048 before the radii.
    const auto found = [&](float padding) {
        const Vec3 normal = Normalized(FromBullet(result.normal));
        return Separation{normal, result.distance + padding - first.radius - second.radius,
                          origin + FromBullet(result.witnesses[1]) + normal * second.radius};
    };

    const bool disjoint = btGjkEpaSolver2::Distance(&a, inPlace, &b, inPlace, ToBullet(guess), result);
    if (disjoint && result.distance > kCoresTouch) return found(0);
    // The padding makes cores that merely touch, or that have no volume, overlap for certain.
    constexpr float kPadding = 10 * kCoresTouch;
    const Core padded(first, origin, kPadding);
    // The last argument keeps the library's own margin out of the result.
    if (btGjkEpaSolver2::Penetration(&padded, inPlace, &b, inPlace, ToBullet(guess), result, false)) {
        return found(kPadding);
    }
    // Neither search settled: any direction gives a separation that is at worst too small.
    const Vec3 nearest = second.Support(guess);
    const float gap = Dot(first.Support(-guess) - nearest, guess) - first.radius - second.radius;
    return {guess, std::max(gap, -first.radius - second.radius), first.Support(-guess)};
}

std::optional<Impact> Cast(Convex moving, Vec3 motion, const Convex& obstacle, float tolerance) {
    const Convex near = obstacle.CroppedTo(Swept(moving.GetBounds(), motion));
    const Vec3 start = moving.position;
    Impact impact;
    // A cast that uses up its steps still counts as an impact, at the last place reached and with
    // the normal and point of the step before.
    for (int i = 0; i < kMostAdvances; ++i) {
        const Separation gap = Separate(moving, near);
        impact.normal = gap.normal;
        impact.point = gap.point;
        if (gap.distance <= tolerance) break;
        const float closing = -Dot(motion, gap.normal);
        // Motion along or away from the plane between two convex shapes can never close the gap.
        if (closing <= 0) return {};
        // No step goes past the contact, as the gap is measured across that plane. A gap of 1 with
        // tolerance 0.02 and 2 m of closing motion adds 0.99 / 2 = 0.495. Aiming at half the
        // tolerance lets the next check pass.
        impact.fraction += (gap.distance - tolerance / 2) / closing;
        if (impact.fraction > 1) return {};
        moving.position = start + motion * impact.fraction;
    }
    return impact;
}

}  // namespace dentwell::physics
