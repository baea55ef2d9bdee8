#include <cmath>
#include <limits>
#include <random>

#include "platform/physics/shapes/convex.h"

namespace dentwell::physics {
namespace {

/// The first corner farthest along `direction`, sought one by one.
Vec3 FirstFarthest(const Polytope& hull, Vec3 direction) {
    Vec3 best = hull.corners[0];
    for (const Vec3& corner : hull.corners) {
        if (Dot(corner, direction) > Dot(best, direction)) best = corner;
    }
    return best;
}

Polytope CloudHull(int count, unsigned seed) {
    std::mt19937 random(seed);
    std::uniform_real_distribution<float> spread(-1, 1);
    std::vector<Vec3> points{Vec3()};
    for (int i = 0; i < count; ++i) points.emplace_back(spread(random), spread(random) * 0.5f, spread(random) * 2);
    return Polytope::Around(points);
}

TEST(HullCorners, TheFarthestIsTheFirstOfTheFarthestAsOneByOne) {
    // A box ties its corners along every axis and every face diagonal; the clouds leave rows part filled.
    const Polytope hulls[] = {Polytope::Cube(), CloudHull(9, 1), CloudHull(40, 2), CloudHull(200, 3)};
    std::vector<Vec3> directions{Vec3(), kUp, -kUp, kRight, -kForward, Vec3(1, 1, 0), Vec3(0, -1, -1)};
    std::mt19937 random(7);
    std::uniform_real_distribution<float> spread(-1, 1);
    for (int i = 0; i < 200; ++i) directions.emplace_back(spread(random), spread(random), spread(random));
    for (const Polytope& hull : hulls) {
        ASSERT_FALSE(hull.rows.empty());
        for (const Vec3 direction : directions) {
            const Vec3 found = hull.Farthest(direction);
            const Vec3 expected = FirstFarthest(hull, direction);
            EXPECT_EQ(found, expected) << hull.corners.size() << " corners along " << direction.x << " "
                                       << direction.y << " " << direction.z;
        }
    }
}

TEST(HullCorners, ADirectionThatIsNotANumberGivesWhatTheOneByOneSearchGives) {
    const Polytope hull = CloudHull(30, 4);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Every comparison with such a length fails, so the search takes each corner in turn and keeps the last.
    EXPECT_EQ(hull.Farthest(Vec3(nan, 0, 0)), hull.corners.back());
    const float huge = std::numeric_limits<float>::infinity();
    // An infinite direction times a zero coordinate is not a number either.
    EXPECT_EQ(Convex::Solid(hull, {}, Vec3(1)).Reach(Vec3(huge, 0, 0)), hull.corners.back());
}

}  // namespace
}  // namespace dentwell::physics
