/*
 * Spawns roads from short YAML texts and compares what the built component reports with positions,
 * directions and speeds worked out by hand. One helper wraps the road fields in an object named
 * Track, and the other casts a ray onto the surface from a frame of the road, so the path's
 * mathematics and the physics mesh are checked against each other. A TestEngine has to be alive
 * before a road is spawned and for as long as it is used. Places along a road are given as metres,
 * percentages or marks with an offset.
 */
#include "platform/geometry/road/road.h"

#include "platform/geometry/spline_container.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "support/test_engine.h"

namespace dentwell {
namespace {

constexpr std::string_view kEveryPiece = R"(pieces: [
    {straight: 60, rise: 6}, {turn: 90, radius: 40, bank: 20}, {turn: -60, bank: 15, slope: -6},
    {straight: 50, slope: 0, width: 6, shift: 5}, {loop: 14}, {straight: 60, crest: 2}, {wallride: -120, radius: 50},
    {straight: 90, surface: ice}, {corkscrew: 120, left: true}, {straight: 20}, {kicker: 15}, {gap: 20}, {straight: 30}])";

// The fields land inside the braces of the Road mapping, while `rest` starts on a new line at the
// level of the object itself, which is where a position or children belong. Doubled braces are how
// fmt writes a single one.
Ref<Road> SpawnRoad(std::string_view fields, std::string_view rest = "") {
    const std::string yaml = fmt::format("name: Track\nRoad: {{style: course/roads/stunt, {}}}\n{}", fields, rest);
    return TestEngine::Spawn(yaml)->GetComponent<Road>();
}

// The ray starts 1 m off the surface along the frame's own up, so it also works on banked road and
// upside down in a loop. A sound surface answers at distance 1; an empty result means nothing
// within 1 m beneath it.
std::optional<RaycastHit> Probe(const RoadFrame& frame, float right) {
    return Physics::Raycast(frame.ToWorld({right, 1, 0}), -frame.Up(), 2);
}

TEST(Road, PiecesEndWhereTheirNumbersSay) {
    const TestEngine engine;
    // Lengths run along the ground, not up the slope. A straight of 20 that eases from level to 45
    // degrees climbs 10, half of what a constant slope would, and the next 10 m climb 10 more,
    // which gives (0, 20, 30). In the same way the kicker climbs 10 and the gap's rise of -10
    // brings the road back to 0.
    const struct {
        const char* pieces;
        Vec3 position;
        Vec3 forward;
    } cases[] = {
        {"{straight: 40, rise: 5, shift: -3}", {-3, 5, 40}, kForward},
        {"{turn: 90, radius: 30}, {straight: 10}", {40, 0, 30}, kRight},
        {"{turn: -180, radius: 20, rise: -4, bank: 30}", {-40, -4, 0}, -kForward},
        {"{straight: 20, slope: 45}, {straight: 10}", {0, 20, 30}, Normalized(Vec3(0, 1, 1))},
        {"{kicker: 20, slope: 45}, {gap: 30, rise: -10}", {0, 0, 50}, kForward},
        {"{corkscrew: 100}", {0, 0, 100}, kForward},
        {"{to: [30, 5, 80], heading: 90}", {30, 5, 80}, kRight},
        {"{each: {i: 3}, straight: 10, crest: 1}", {0, 0, 30}, kForward},
    };
    for (const auto& [pieces, position, forward] : cases) {
        SCOPED_TRACE(pieces);
        const RoadFrame end = SpawnRoad(fmt::format("pieces: [{}]", pieces))->FrameAt("end");
        EXPECT_LT(Distance(end.position, position), 0.01f);
        EXPECT_LT(Angle(end.Forward(), forward), 0.2f);
    }
}

TEST(Road, TheSurfaceHasNoStepOrKinkAnywhere) {
    for (const std::string_view layout :
         {kEveryPiece,
          std::string_view("closed: true, bank: 10, points: [0, [0, 4, 90], [80, 0, 130], [110, -5, 20]]")}) {
        const TestEngine engine;
        // The moved and turned object shows that frames come in world space, since the rays below
        // use them without any conversion.
        const Ref<Road> road = SpawnRoad(layout, "position: [100, 50, -20]\nrotation: [0, 30, 0]");
        const RoadPath& path = road->Path();
        constexpr float kStep = 0.37f;
        // A closed road is followed 2 m past its length, so that the seam is crossed as well. An
        // open one stops a step early, because `next` looks one step ahead.
        const float end = path.Length() + (path.IsClosed() ? 2 : -kStep);
        for (float distance = 0.1f; distance < end; distance += kStep) {
            SCOPED_TRACE(distance);
            const RoadFrame frame = road->FrameAt(distance);
            const RoadFrame next = road->FrameAt(distance + kStep);
            // Over a gap the direction may change faster, by up to 4 degrees a step, and the rays
            // must find nothing there.
            const bool open = path.Stretches()[frame.piece].kind == PieceKind::Gap;
            ASSERT_LT(Angle(frame.rotation, next.rotation), open ? 4 : 2.5f);
            // Shares of the full width, from the centre line: -0.47 is just inside the left edge
            // at -0.5.
            for (const float share : {-0.47f, 0.0f, 0.3f}) {
                const auto hit = Probe(frame, share * frame.width);
                ASSERT_EQ(hit.has_value(), !open);
                if (hit) {
                    ASSERT_NEAR(hit->distance, 1, 0.015f);
                }
            }
        }
    }
}

TEST(Road, ALoopClearsItselfAndNeedsNoSteering) {
    const TestEngine engine;
    const Ref<Road> road = SpawnRoad("width: 10, pieces: [{loop: 15, left: true}]");
    const float length = road->Path().Length();
    // Halfway round, a loop of radius 15 is at its top: twice the radius up, with the road's up
    // pointing down.
    EXPECT_NEAR(road->FrameAt("50%").position.y, 30, 0.05f);
    EXPECT_LT(road->FrameAt("50%").Up().y, -0.999f);
    // The road comes out 14 m to the left, which leaves 4 m between the way in and the way out of
    // a road 10 m wide.
    EXPECT_NEAR(road->FrameAt("end").position.x, -14, 0.05f);
    for (float distance = 0; distance < length / 3; ++distance) {
        const RoadFrame in = road->FrameAt(distance);
        // A forward direction that gains nothing along the previous frame's right means the road
        // only pitches here, so a car can hold its wheel straight.
        EXPECT_NEAR(Dot(road->FrameAt(distance + 1).Forward(), in.Right()), 0, 0.002f);
        // The first third is compared with the last, where the two ends of the loop pass each
        // other. More than 11.5 m between centre lines keeps 10 m of road from touching itself.
        for (float other = length * 2 / 3; other < length; ++other) {
            ASSERT_GT(Distance(in.position, road->FrameAt(other).position), 11.5f);
        }
    }
}

TEST(Road, TrimHoldsForItsOwnPieceOnly) {
    const TestEngine engine;
    const Ref<Road> road = SpawnRoad(R"(pieces: [{straight: 60}, {straight: 60, width: 4, surface: ice, rails: None,
        mark: beam}, {turn: 90, radius: 80, bank: 25, rails: Outer, mark: bend}, {kicker: 20, mark: ramp}])");
    // Looks sideways from 0.4 m above the centre line, for 7 m; -1 is left and 1 is right.
    // Whatever collider it meets counts as a rail.
    const auto hasRail = [&](std::string_view place, float side) {
        const RoadFrame frame = road->FrameAt(place);
        return Physics::Raycast(frame.ToWorld(kUp * 0.4f), frame.Right() * side, 7).has_value();
    };
    EXPECT_TRUE(hasRail("30", -1) && hasRail("30", 1));
    EXPECT_FALSE(hasRail("beam + 30", -1) || hasRail("beam + 30", 1));
    // The bend goes right, so its outer rail is the one on the left.
    EXPECT_TRUE(hasRail("bend + 60", -1) && !hasRail("bend + 60", 1));
    // The ice is 4 m wide and ends 2 m from the centre line: 1.9 m is on it and 2.1 m, in the next
    // check, is off. The collider's name tells the surfaces apart, the ordinary one bearing the
    // road's own name.
    EXPECT_EQ(Probe(road->FrameAt("beam + 30"), 1.9f)->collider->Name(), "Ice");
    EXPECT_FALSE(Probe(road->FrameAt("beam + 30"), 2.1f));
    EXPECT_EQ(Probe(road->FrameAt("bend + 60"), 5)->collider->Name(), "Track");
    EXPECT_NEAR(road->FrameAt("bend + 60").Right().y, -std::sin(25 * kDegToRad), 0.001f) << "leans into the turn";
    EXPECT_NEAR(road->FrameAt("ramp").Right().y, 0, 0.001f) << "is level again before the kicker";
}

TEST(Road, CarriesObjectsRowsAndSplines) {
    const TestEngine engine;
    SpawnRoad("pieces: [{turn: 90, radius: 20}, {straight: 30, mark: home}, {gap: 15}, {straight: 15}]", R"(
position: [0, 10, 0]
children:
  - {name: Sign, OnRoad: {at: home + 5}, position: [-2, 1, 0]}
  - {name: Posts, Row: {of: [{name: Post}], from: home, spacing: 20, side: Left, offset: [1, 0, 0]}}
  - {name: Line, position: [5, 0, 0], SplineContainer: {road: ..}})");
    const Transform& sign = FindObject("Sign")->transform();
    // The turn ends at (20, 0, 20) heading along x, so home + 5 is at x = 25. Right is now -z,
    // which makes the sign's -2 a step to z = 22, and its 1 adds to the object's 10 in height.
    EXPECT_LT(Distance(sign.Position(), {25, 11, 22}), 0.01f);
    EXPECT_LT(Angle(sign.Forward(), kRight), 0.1f);
    const Transform& posts = FindObject("Posts")->transform();
    // Posts fall due 0, 20, 40 and 60 m after home. The gap takes up 30 to 45, so the third is
    // left out and the last stands at the road's end, x = 20 + 60.
    ASSERT_EQ(posts.ChildCount(), 3) << "none stands in the gap";
    EXPECT_LT(Distance(posts.GetChild(2).Position(), {80, 10, 27}), 0.01f);
    const Spline& line = TestEngine::Find<SplineContainer>("Line")->GetSpline();
    // The spline is in the space of its own object, which sits at x = 5, so the road's end at x =
    // 80 becomes 75 and the parent's height of 10 does not appear.
    EXPECT_LT(Distance(line.PointAt(line.Length()), {75, 0, 20}), 0.01f);
}

TEST(Road, ItsRouteBrakesForBendsAndLandsJumps) {
    const TestEngine engine;
    const Ref<Road> road = SpawnRoad(R"(pieces: [{straight: 200}, {turn: 90, radius: 20, mark: bend}, {straight: 100},
        {kicker: 20, slope: 15}, {gap: 30, mark: jump}, {straight: 80, speed: 12, line: 3}])");
    const std::vector<RouteStep> route = road->Route({.spacing = 1, .topSpeed = 40, .grip = 0.5f, .braking = 5});
    // With a step for each metre, the rounded distance of a place is its index in the route.
    const auto at = [&](std::string_view place) { return route[RoundToInt(road->Path().DistanceOf(place))]; };
    // The speed at which grip just holds the car on the curve: the root of 0.5 * 9.81 * 20, about
    // 9.9.
    const float cornering = std::sqrt(0.5f * 9.81f * 20);
    EXPECT_EQ(at("10").speed, 40);
    EXPECT_NEAR(at("bend + 15").speed, cornering, 0.1f);
    // Braking at 5 from v to 9.9 over 50 m gives v of about 24.5. The tolerance of 0.5 also admits
    // the 48 m to the mark itself, which would give about 24.0.
    EXPECT_NEAR(at("bend - 48").speed, std::sqrt(Square(cornering) + 2 * 5 * 50), 0.5f);
    // A launch at angle a flies v * v * sin(2a) / g on the level, hence 30 degrees for a 15 degree
    // kicker. The flight is to be 40 m, 10 more than the gap, which takes about 28 m/s.
    EXPECT_NEAR(Square(at("jump - 2").speed) * std::sin(30 * kDegToRad) / 9.81f, 40, 0.5f)
        << "the length of the flight";
    EXPECT_EQ(route.back().speed, 12);
    EXPECT_LT(Distance(route.back().position, road->FrameAt("end").ToWorld(kRight * 3.0f)), 0.01f);
}

TEST(Road, ReportsWhatCannotBeBuilt) {
    const TestEngine engine;
    // Each pair holds the road's fields and a part of the message that must come with the
    // ContentError, so a case cannot pass by failing for another reason.
    const std::pair<const char*, const char*> cases[] = {
        {"pieces: []", "needs pieces"},
        {"pieces: [{rise: 3}]", "a piece is a"},
        {"pieces: [{straight: 0}]", "no length"},
        {"pieces: [{straight: 9, radius: 3}]", "radius"},
        {"pieces: [{turn: 90, radius: 5}]", "too small"},
        {"pieces: [{straight: 9, surface: jam}]", "no surface 'jam'"},
        {"points: [1, 1]", "no length"},
    };
    for (const auto& [fields, problem] : cases) {
        const std::string_view yaml = fields;
        EXPECT_THAT([&] { SpawnRoad(yaml); }, testing::ThrowsMessage<ContentError>(testing::HasSubstr(problem)));
    }
    // This road can be built; it is the child that asks for a mark the road doesn't have.
    EXPECT_THROW(SpawnRoad("pieces: [{straight: 9}]", "children: [{OnRoad: {at: nowhere + 2}}]"), ContentError);
}

}  // namespace
}  // namespace dentwell
