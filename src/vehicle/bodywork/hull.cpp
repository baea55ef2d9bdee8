/*
 * Turns the measures of a car into points on the right half of its skin, each worked out afresh
 * from a place along the car and a share of height or width. The constructor first fixes the
 * landmarks, such as arches, doors and cowl, on which the rest depends. Floor, Belt and SideX then
 * describe a plain loft with flat ends; Side, Deck and End pick points on it and pass them through
 * Rounded, which shapes nose and tail, while Roof goes its own way. The hull keeps a reference to
 * its CarShape, which must outlive it.
 */
#include "vehicle/bodywork/hull.h"

#include <algorithm>

namespace dentwell {
namespace {

constexpr float kEndBevel = 0.08f;  // the length over which the edges round off into an end
constexpr float kShoulderWidth = 0.055f;
constexpr float kShoulderRise = 0.03f;
constexpr float kWingOverArch = 0.1f;    // the least metal above an arch
constexpr float kWindscreenBow = 0.16f;  // how far its middle stands ahead of its pillars

/// The side's width by height: tucked in below, widest at the waist.
const Curve& Section() {
    // With a half width of 0.9 this gives 0.85 at the sill, 0.9 at the waist and 0.855 at the
    // shoulder.
    static const Curve section{{0, 0.945f}, {0.13f, 0.97f}, {0.4f, 0.985f}, {0.76f, 1}, {0.91f, 0.98f}, {1, 0.95f}};
    return section;
}

/// How far an end stands back by height, before its rake: the bumper leads.
const Curve& EndProfile() {
    // The jump from 0.005 to 0.04 falls between the side rows at 0.54 and 0.58, so the step above
    // the bumper is one row tall.
    static const Curve profile{{0, 0.05f}, {0.13f, 0.015f}, {0.34f, 0}, {0.54f, 0.005f}, {0.58f, 0.04f}};
    return profile;
}

// Equals the plain maximum once a and b are softness apart, and adds softness / 4 where they meet,
// so 0.015 for 0.06. Softness must be above 0, as it divides.
float SmoothMax(float a, float b, float softness) {
    return std::max(a, b) + Square(std::max(softness - std::abs(a - b), 0.0f)) / (4 * softness);
}

}  // namespace

Hull::Hull(const CarShape& carShape) : shape(carShape) {
    const float axle = shape.wheelbase / 2;
    archRadius = shape.archGap < 0 ? 0 : shape.wheelRadius + shape.archGap;
    const float lift = std::max(shape.floor - shape.wheelRadius, 0.0f);
    // Half the arch's opening at floor height. A floor above the wheel's middle narrows it: a
    // radius of 0.5 with a lift of 0.3 leaves 0.4.
    const float archReach = std::sqrt(std::max(Square(archRadius) - Square(lift), 0.0f));
    // Each bumper keeps at least 0.2 m of length, however far the arch reaches. Rounded relies on
    // this gap, since it divides by a share of it.
    frontArchEnd = std::min(axle + archReach, shape.nose - 0.2f);
    rearArchEnd = std::max(-axle - archReach, shape.tail + 0.2f);
    rearWindowFoot = shape.ZAt(shape.cabin.x);
    roofRear = shape.ZAt(shape.cabin.y);
    roofFront = shape.ZAt(shape.cabin.z);
    cowl = shape.ZAt(shape.cabin.w);
    doorRear = shape.pillars.empty() ? rearWindowFoot + shape.rearPillar.x : shape.ZAt(shape.pillars.back());
    // The door keeps 0.1 m clear of the rear arch, whatever the pillars say, and doorFront does
    // the same at the front.
    doorRear = std::max(doorRear, archReach - axle + 0.1f);
    doorFront = std::min(cowl - 0.04f, axle - archReach - 0.1f);
}

std::vector<float> Hull::Stations(Detail detail) const {
    const int archSegments = detail == Detail::Near ? 8 : 3;
    const float spacing = detail == Detail::Near ? 0.2f : 1.0f;
    std::vector<float> keys{shape.tail, shape.tail + kEndBevel, shape.nose - kEndBevel,
                            shape.nose, rearWindowFoot,         cowl};
    if (detail == Detail::Near) keys.insert(keys.end(), {doorRear, doorFront, rearArchEnd, frontArchEnd});
    // The arch keys are even in angle, not in length, so they crowd towards the arch's ends where
    // its curve is steep. Near detail has nine to an arch, the middle one right over the axle.
    for (const float axle : {shape.wheelbase / -2, shape.wheelbase / 2}) {
        for (int i = 0; i <= archSegments && archRadius > 0; ++i) {
            keys.push_back(axle +
                           archRadius * std::cos(kPi * static_cast<float>(i) / static_cast<float>(archSegments)));
        }
    }
    // An arch may reach past the body. The tail and nose keys themselves pass this test, so there
    // is a first key to start from.
    std::erase_if(keys, [&](float z) { return z < shape.tail || z > shape.nose; });
    std::ranges::sort(keys);

    std::vector<float> stations{keys.front()};
    for (const float key : keys) {
        const float from = stations.back();
        // Keys that coincide take no step, which drops duplicates and avoids cells without length.
        // At a spacing of 0.2, a gap of 0.5 is cut into three equal steps.
        const int steps = key - from < 1e-4f ? 0 : CeilToInt((key - from) / spacing);
        for (int i = 1; i <= steps; ++i)
            stations.push_back(Lerp(from, key, static_cast<float>(i) / static_cast<float>(steps)));
    }
    return stations;
}

// 1 at the very nose or tail, 0.5 at 4 cm in, and 0 from 8 cm on.
float Hull::Bevel(float z) const { return 1 - Clamp01(std::min(z - shape.tail, shape.nose - z) / kEndBevel); }

float Hull::Floor(float z) const {
    const float overhang = std::max(InverseLerp(frontArchEnd, shape.nose, z), InverseLerp(rearArchEnd, shape.tail, z));
    return shape.floor + shape.endLift * overhang;
}

// On a low car the wings swell over the wheels.
float Hull::Belt(float z) const {
    const float fromAxle = std::abs(z) - shape.wheelbase / 2;
    // Highest over the axle, at the arch's top plus the least metal: 0.8 for a wheel of 0.32 and
    // an arch of 0.38. Half a metre away it has dropped by 0.075.
    const float wing = shape.wheelRadius + archRadius + kWingOverArch - 0.3f * Square(fromAxle);
    const float drawn = shape.belt.Evaluate(shape.ShareAt(z));
    return (archRadius > 0 ? SmoothMax(drawn, wing, 0.06f) : drawn) - 0.03f * Bevel(z);
}

float Hull::SideX(float z, float y) const {
    const float halfWidth = shape.width / 2 * shape.plan.Evaluate(shape.ShareAt(z)) - 0.045f * Bevel(z);
    return halfWidth * Section().Evaluate(InverseLerp(Floor(z), Belt(z), y));
}

float Hull::ArchCut(float z) const {
    const float fromAxle = std::abs(std::abs(z) - shape.wheelbase / 2);
    // The small margin makes a station at the arch's very end count as outside, despite rounding,
    // so the side there still reaches the floor. Over the axle the cut is the wheel's radius plus
    // the arch's.
    return fromAxle < archRadius - 1e-3f ? shape.wheelRadius + std::sqrt(Square(archRadius) - Square(fromAxle)) : 0;
}

// The loft has flat ends; this draws back their corners and leans them in.
SkinPoint Hull::Rounded(Vec3 position, float v) const {
    const int end = position.z > 0 ? 1 : 0;
    const float from = end == 1 ? frontArchEnd : rearArchEnd, to = end == 1 ? shape.nose : shape.tail;
    const float heightShare = (position.y - Floor(position.z)) / (Belt(position.z) - Floor(position.z));
    // x must not be negative, or the fractional power gives no number. The sweep applies in full
    // at 90% of the half width, and the rake grows from nothing at height share 0.58 to its full
    // amount at the shoulder.
    const float setBack = shape.sweep[end] * std::pow(position.x / (shape.width * 0.45f), 2.6f) +
                          EndProfile().Evaluate(heightShare) +
                          shape.rake[end] * std::max(heightShare - 0.58f, 0.0f) / 0.42f;
    // The tanh leaves small setbacks almost as they are and holds large ones below 90% of the
    // overhang, so an end cannot fold back over its arch. With 0.6 m of overhang, 0.1 becomes
    // about 0.099 and 2 about 0.54.
    const float room = 0.9f * std::abs(to - from);
    position.z -= Sign(position.z) * InverseLerp(from, to, position.z) * room * std::tanh(setBack / room);
    return {position, {shape.ShareAt(position.z), v}};
}

SkinPoint Hull::Side(float z, float heightShare) const {
    // Rows below the arch's cut all land on its edge. The v comes from the resulting y, so the
    // livery is cut off there, not squeezed.
    const float y = std::max(Lerp(Floor(z), Belt(z), heightShare), ArchCut(z));
    return Rounded({SideX(z, y), y, z}, 1 - 0.5f * InverseLerp(Floor(z), Belt(z), y));
}

SkinPoint Hull::Deck(float z, float widthShare) const {
    const float x = (SideX(z, Belt(z)) - kShoulderWidth) * widthShare;
    const float middle = 1 - Square(widthShare);
    const float centreLine = shape.belt.Evaluate(shape.ShareAt(z)) - 0.03f * Bevel(z);
    // The middle follows the drawn belt and the outer part the swollen one, so wings rise over the
    // wheels without lifting the whole bonnet.
    const float y = SmoothStep(centreLine, Belt(z), InverseLerp(0.35f, 0.9f, widthShare)) +
                    (kShoulderRise + shape.crown * middle) * (1 - 0.55f * Bevel(z));
    const float rearBow = std::min(0.1f, 0.2f * (rearWindowFoot - shape.tail));
    // Bounded by the bonnet's length too: 0.4 m allows only 0.12. As the bow fades out towards the
    // nose, this keeps the bent cross-sections in order.
    const float frontBow = std::min(kWindscreenBow, 0.3f * (shape.nose - cowl));
    const float bow = z > cowl             ? frontBow * InverseLerp(shape.nose, cowl, z)
                      : z < rearWindowFoot ? -rearBow * InverseLerp(shape.tail, rearWindowFoot, z)
                                           : Lerp(-rearBow, frontBow, InverseLerp(rearWindowFoot, cowl, z));
    return Rounded({x, y, z + bow * middle}, x / shape.width);
}

SkinPoint Hull::End(float z, float heightShare, float widthShare) const {
    // Arches are not considered here, and x stops a shoulder's width short of the side, which
    // leaves room for the corner strip.
    const float y = Lerp(Floor(z), Belt(z), heightShare);
    const float x = (SideX(z, y) - kShoulderWidth) * widthShare;
    return Rounded({x, y, z}, x / shape.width);
}

SkinPoint Hull::Roof(float z, float widthShare) const {
    // From -1 at the rear edge to 1 at the front. The middle at 0 has the full height, a front
    // corner lies 0.085 lower, and roofDrop acts on the rear half alone.
    const float along = InverseLerp(roofRear, roofFront, z) * 2 - 1;
    const float x = shape.width / 2 * shape.roofWidth * widthShare;
    const float sag =
        0.05f * Square(widthShare) + 0.035f * Square(along) + shape.roofDrop * Square(std::min(along, 0.0f));
    z += 0.09f * along * (1 - Square(widthShare));
    return {{x, shape.height - sag, z}, {shape.ShareAt(z), x / shape.width}};
}

}  // namespace dentwell
