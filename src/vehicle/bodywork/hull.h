#pragma once

#include <array>
#include <vector>

#include "vehicle/bodywork/car_shape.h"

namespace dentwell {

enum class Detail { Near, Far };

/// A point of the skin. A livery runs from tail to nose in u, and in v from the top's centre line (0) over the
/// shoulder (0.5) down to the sill (1).
struct SkinPoint {
    Vec3 position;
    Vec2 uv;
};

/// The right half of a body's surface, as functions of the place along it.
class Hull {
public:
    /// Shares of the way from floor to shoulder at which the sides have a row of vertices.
    static constexpr std::array kSideRows{0.0f, 0.13f, 0.34f, 0.54f, 0.58f, 0.76f, 0.91f, 1.0f};
    static constexpr int kBumperTopRow = 3;
    /// Shares of the way from the centre line to the shoulder, likewise.
    static constexpr std::array kTopColumns{1.0f, 0.88f, 0.66f, 0.44f, 0.22f, 0.0f};

    explicit Hull(const CarShape& carShape);

    /// Where the cross-sections stand, tail first.
    std::vector<float> Stations(Detail detail) const;
    SkinPoint Side(float z, float heightShare) const;
    SkinPoint Deck(float z, float widthShare) const;
    /// On the face that closes the nose or the tail.
    SkinPoint End(float z, float heightShare, float widthShare) const;
    SkinPoint Roof(float z, float widthShare) const;

    float Floor(float z) const;
    float Belt(float z) const;
    /// How far out the side lies at that height, arches or not.
    float SideX(float z, float y) const;
    /// The height to which an arch cuts the side away; 0 elsewhere.
    float ArchCut(float z) const;

    float archRadius;                 // 0 without arches
    float frontArchEnd, rearArchEnd;  // where the bumpers begin
    float rearWindowFoot, roofRear, roofFront, cowl;
    float doorRear, doorFront;

private:
    float Bevel(float z) const;
    SkinPoint Rounded(Vec3 position, float v) const;

    const CarShape& shape;
};

}  // namespace dentwell
