#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "platform/core/maths.h"

// The plane geometry that the UI is drawn and hit with.
namespace dentwell {

class Transform;

struct Affine {
    Vec2 origin;
    Vec2 x{1, 0};
    Vec2 y{0, 1};

    /// Into the world's x and y, or into those of `space`.
    static Affine Of(const Transform& transform, const Transform* space = nullptr);
    static Affine ScaleAbout(Vec2 centre, float scale) { return {centre * (1 - scale), {scale, 0}, {0, scale}}; }

    Vec2 operator()(Vec2 point) const { return origin + x * point.x + y * point.y; }
    /// `inner` first, then this.
    Affine operator*(const Affine& inner) const;
    float Determinant() const { return x.x * y.y - x.y * y.x; }
    /// Empty when it has been scaled to nothing.
    std::optional<Vec2> Undo(Vec2 point) const;
    Rect BoxRound(const Rect& rect) const;
};

struct HalfPlane {
    Vec2 inward;
    float offset = 0;

    static HalfPlane Through(Vec2 point, Vec2 inward) { return {inward, Dot(point, inward)}; }
    /// Negative outside.
    float Depth(Vec2 point) const { return Dot(point, inward) - offset; }
};

/// What lies inside all the half-planes.
using Convex = std::vector<HalfPlane>;

/// The inside of an anticlockwise outline after it has been moved by `place`.
Convex ConvexOf(std::span<const Vec2> outline, const Affine& place);
/// A slice round `centre` in degrees clockwise from the top, as one piece or two.
std::vector<Convex> Sector(Vec2 centre, float start, float sweep);

/// Both run anticlockwise.
std::array<Vec2, 4> CornersOf(const Rect& rect);
std::vector<Vec2> RoundedOutline(const Rect& rect, float radius);

/// Row by row from the bottom left, with edges of these widths at the low and the high sides.
std::array<Rect, 9> NineSlices(const Rect& rect, Vec2 low, Vec2 high);

Rect Inflated(const Rect& rect, Vec2 by);
/// Without area when they do not meet.
Rect Intersection(const Rect& a, const Rect& b);
inline bool HasArea(const Rect& rect) { return rect.size.x > 0 && rect.size.y > 0; }
inline float ShorterSide(Vec2 size) { return std::min(size.x, size.y); }

}  // namespace dentwell
