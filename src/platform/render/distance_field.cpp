/*
 * Turns a shape's coverage into a signed distance field. The coverage is copied into a wider grid,
 * each pixel on the outline gets a point of it, and sweeps pass those points on until each pixel
 * holds a near one. The distance to that point, signed by the pixel's own coverage, then becomes
 * the alpha.
 */
#include "platform/render/distance_field.h"

namespace dentwell {
namespace {

// Marks a pixel that has no outline point yet; far larger than any coordinate in a picture.
constexpr float kNowhere = 1e6f;

/// How far the centre of a pixel lies outside an outline that crosses it, along the outline's unit normal, from the
/// share of the pixel that the shape covers: a straight outline cuts a corner, a band, or all but a corner.
float OffsetOfTheOutline(Vec2 normal, float covered) {
    // Only the steepness matters to the area, so mirrored and turned outlines reduce to one case
    // with across >= along.
    float across = std::abs(normal.x), along = std::abs(normal.y);
    if (across < along) std::swap(across, along);
    if (along < 1e-4f) return 0.5f - covered;
    // The share covered when the outline just reaches a second corner of the pixel; at 45 degrees
    // it is a half, and the band case vanishes.
    const float corner = 0.5f * along / across;
    // A corner triangle of depth d has area d * d / (2 * across * along), solved here for d and
    // taken from the centre's distance to that corner. At 45 degrees, 0.125 covered gives 0.707 -
    // 0.354 = 0.354.
    if (covered < corner) return 0.5f * (across + along) - std::sqrt(2 * across * along * covered);
    if (covered < 1 - corner) return (0.5f - covered) * across;
    return -0.5f * (across + along) + std::sqrt(2 * across * along * (1 - covered));
}

class Field {
public:
    // The margin lets distances run on outside the shape. `spread` must be at least 1: Distances
    // divides by it, and FindTheOutline skips the outermost pixels.
    Field(const Bitmap& coverage, int spread)
        : size(coverage.size + 2 * spread), covered(Count(), 0), nearest(Count(), Vec2(kNowhere)) {
        for (int y = 0; y < coverage.size.y; ++y) {
            for (int x = 0; x < coverage.size.x; ++x) {
                covered[Index(x + spread, y + spread)] = static_cast<float>(coverage.At(x, y).a) / 255;
            }
        }
    }

    /// Where the outline crosses each pixel that it crosses, from the slope of the coverage round it.
    void FindTheOutline() {
        constexpr float kDiagonal = 1.41421356f;
        for (int y = 1; y < size.y - 1; ++y) {
            for (int x = 1; x < size.x - 1; ++x) {
                const float share = Covered(x, y);
                // A full pixel beside an empty one is a hard edge with no partly covered pixel to
                // mark it. Its offset of -0.5 along a straight side puts the point on the border
                // between the two.
                const bool againstEmpty = Covered(x - 1, y) == 0 || Covered(x + 1, y) == 0 || Covered(x, y - 1) == 0 ||
                                          Covered(x, y + 1) == 0;
                if (share == 0 || (share == 1 && !againstEmpty)) continue;
                // The slope points towards more coverage, so a positive offset, for a centre
                // outside, moves inwards.
                const Vec2 slope(Covered(x + 1, y - 1) + kDiagonal * Covered(x + 1, y) + Covered(x + 1, y + 1) -
                                     Covered(x - 1, y - 1) - kDiagonal * Covered(x - 1, y) - Covered(x - 1, y + 1),
                                 Covered(x - 1, y + 1) + kDiagonal * Covered(x, y + 1) + Covered(x + 1, y + 1) -
                                     Covered(x - 1, y - 1) - kDiagonal * Covered(x, y - 1) - Covered(x + 1, y - 1));
                const Vec2 normal = Normalized(slope);
                const float offset = normal == Vec2() ? 0 : OffsetOfTheOutline(normal, share);
                nearest[Index(x, y)] = Vec2(x, y) + normal * offset;
            }
        }
    }

    /// Hands each pixel's nearest point of the outline on to its neighbours: down the rows and back up.
    void Spread() {
        // Each row is swept both ways, since an offer uses what its neighbour has just received
        // and a single sweep carries points in one direction only.
        for (int y = 0; y < size.y; ++y) {
            for (int x = 0; x < size.x; ++x) {
                for (const glm::ivec2 from : {glm::ivec2(-1, 0), {-1, -1}, {0, -1}, {1, -1}}) Offer(x, y, from);
            }
            for (int x = size.x - 1; x >= 0; --x) Offer(x, y, {1, 0});
        }
        for (int y = size.y - 1; y >= 0; --y) {
            for (int x = size.x - 1; x >= 0; --x) {
                for (const glm::ivec2 from : {glm::ivec2(1, 0), {1, 1}, {0, 1}, {-1, 1}}) Offer(x, y, from);
            }
            for (int x = 0; x < size.x; ++x) Offer(x, y, {-1, 0});
        }
    }

    Bitmap Distances(int spread) const {
        Bitmap distances(size, {255, 255, 255, 0});
        for (int y = 0; y < size.y; ++y) {
            for (int x = 0; x < size.x; ++x) {
                const std::size_t i = Index(x, y);
                // Still unset only when the coverage is blank; the alpha then comes out as 0
                // everywhere.
                const float distance =
                    nearest[i].x == kNowhere ? static_cast<float>(spread) : Length(nearest[i] - Vec2(x, y));
                const float inwards = covered[i] < 0.5f ? -distance : distance;
                // With a spread of 4, one pixel inwards gives 128 + 32 = 160, four outwards 0, and
                // four inwards 256, clamped to 255.
                distances.At(x, y).a = static_cast<std::uint8_t>(Clamp(128 + inwards * 128 / spread, 0, 255) + 0.5f);
            }
        }
        return distances;
    }

private:
    std::size_t Count() const { return static_cast<std::size_t>(size.x) * size.y; }
    std::size_t Index(int x, int y) const { return static_cast<std::size_t>(y) * size.x + x; }
    float Covered(int x, int y) const { return covered[Index(x, y)]; }

    void Offer(int x, int y, glm::ivec2 from) {
        const glm::ivec2 neighbour = glm::ivec2(x, y) + from;
        if (neighbour.x < 0 || neighbour.y < 0 || neighbour.x >= size.x || neighbour.y >= size.y) return;
        const Vec2 offered = nearest[Index(neighbour.x, neighbour.y)] - Vec2(x, y);
        Vec2& mine = nearest[Index(x, y)];
        const Vec2 own = mine - Vec2(x, y);
        // The point itself is passed on, not a summed path, so the distance is measured straight
        // from this pixel.
        if (offered.x < kNowhere / 2 && Dot(offered, offered) < Dot(own, own)) mine = offered + Vec2(x, y);
    }

    // Must stay declared before the vectors, whose initialisers call Count().
    glm::ivec2 size;
    std::vector<float> covered;
    std::vector<Vec2> nearest;
};

}  // namespace

Bitmap DistanceField(const Bitmap& coverage, int spread) {
    Field field(coverage, spread);
    field.FindTheOutline();
    field.Spread();
    return field.Distances(spread);
}

}  // namespace dentwell
