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
            EXPECT_EQ(found, expected) << hull.corners.size() << " corners along " << direction.x << " " << direction.y
                                       << " " << direction.z;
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

TEST(HullRays, RaysInOneDirectionMeetTheShapeAsEachCastAlone) {
    const Polytope cloud = CloudHull(60, 5);
    const Polytope many = CloudHull(300, 6);  // a shape only points at its hull, which must outlive it
    const Mat3 turned = glm::mat3_cast(glm::angleAxis(0.4f, Normalized(Vec3(1, 2, 3))));
    // A large box as the ground is, a turned hull with rounded edges, a ball and one of more faces than are kept.
    Convex rounded = Convex::Solid(cloud, {}, Vec3(1.5f)).Moved(turned, {0, -1, 2});
    rounded.radius = 0.05f;
    const Convex shapes[] = {Convex::Box({0, -1, 0}, {1000, 1, 1000}), rounded, Convex::Sphere({0, -1, 0}, 1.2f),
                             Convex::Solid(many, {0, -1, 0}, Vec3(1))};
    std::mt19937 random(9);
    std::uniform_real_distribution<float> spread(-3, 3);
    for (const Convex& shape : shapes) {
        for (const Vec3 direction : {-kUp, Normalized(Vec3(0.3f, -1, 0.2f)), kRight}) {
            FacePlanes kept, alone;
            const ParallelRays rays(shape, direction, kept);
            for (int i = 0; i < 60; ++i) {
                // Some start inside, some pass by, and some are too short to reach.
                const Ray ray{Vec3(spread(random), spread(random) + 2, spread(random)), direction};
                const float reach = i % 3 == 0 ? 1.0f : 10.0f;
                const auto together = rays.Raycast(ray, reach);
                const auto single = shape.Raycast(ray, reach, alone);
                ASSERT_EQ(together.has_value(), single.has_value()) << i;
                if (!single) continue;
                EXPECT_EQ(together->distance, single->distance) << i;
                EXPECT_EQ(together->normal, single->normal) << i;
            }
        }
    }
}

}  // namespace
}  // namespace dentwell::physics
