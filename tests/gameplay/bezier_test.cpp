/*
 * Checks the curve's evaluation, its measured length, the upgrade of old data and the editing
 * calls. Curves are spawned from text, so loading and upgrading run as they do for a real object;
 * the static formulas are called directly with plain points. Length and resolution depend on a
 * dirty flag and on frames passing, which is why some tests run a frame or call SetDirty before
 * they read a value.
 */
#include "gameplay/world/bezier_curve.h"

#include "support/test_engine.h"

namespace dentwell {
namespace {

/// Three points along x, 10 m apart, with handles a third of the way to their neighbours.
Ref<BezierCurve> SpawnCurve(std::string_view extra = "version: 2", std::string_view handles = "[-3.3, 0, 0]") {
    // The curve sits away from the origin, so a result that mixes local and world positions is off
    // by 100 m and cannot pass. C lies 5 m higher than the others, which makes the straight
    // distances 10 and about 11.18.
    return TestEngine::Spawn(fmt::format(R"(
name: Curve
position: [100, 0, 50]
BezierCurve: {{{0}, points: [A, B, C]}}
children:
  - {{name: A, position: [0, 0, 0], BezierPoint: {{handle1: {1}, handle2: [3.3, 0, 0]}}}}
  - {{name: B, position: [10, 0, 0], BezierPoint: {{handle1: {1}, handle2: [3.3, 0, 0]}}}}
  - {{name: C, position: [20, 5, 0], BezierPoint: {{handle1: {1}, handle2: [3.3, 0, 0]}}}})",
                                         extra, handles))
        ->GetComponent<BezierCurve>();
}

TEST(BezierCurve, FractionsRunFromTheFirstPointToTheLast) {
    const TestEngine engine;
    for (const bool closed : {false, true}) {
        SCOPED_TRACE(closed);
        const Ref<BezierCurve> curve = SpawnCurve(closed ? "version: 2, close: true" : "version: 2");
        EXPECT_LT(Distance(curve->GetPointAt(0), {100, 0, 50}), 1e-4f);
        // A closed curve comes back to A, an open one ends at C: (100 + 20, 5, 50).
        EXPECT_LT(Distance(curve->GetPointAt(1), closed ? Vec3(100, 0, 50) : Vec3(120, 5, 50)), 1e-4f);
        // The odd step keeps the samples off round fractions, where segment borders might hide a
        // wrong share.
        for (float t = 0.001f; t < 1; t += 0.0371f) {
            const TBetweenPointsData between = curve->GetTBetweenPoints(t);
            ASSERT_TRUE(between.p1 && between.p2) << t;
            ASSERT_GE(between.t, 0);
            ASSERT_LE(between.t, 1.001f);
        }
        // Just under 1 the coarse shares may fall short of the whole; the answer is then the end of the last segment.
        EXPECT_LT(Distance(curve->GetPointAt(0.9999999f), curve->GetPointAt(1)), 0.05f);
        // The engine is shared by both rounds, so the first curve is removed before the next is
        // spawned.
        DestroyNow(curve->gameObject());
    }
}

TEST(BezierCurve, SegmentsAreStraightQuadraticOrCubicByTheirHandles) {
    // Arguments go point, its handle, point, its handle; a handle lying on its own point counts as
    // none. At 0.5 one handle gives a height of 0.5 * 5 = 2.5, and two give 2 * 0.375 * 5 = 3.75.
    const Vec3 a(0, 0, 0), b(10, 0, 0), handle(5, 5, 0);
    EXPECT_LT(Distance(BezierCurve::GetPoint(a, a, b, b, 0.25f), {2.5f, 0, 0}), 1e-5f);
    EXPECT_LT(Distance(BezierCurve::GetPoint(a, handle, b, b, 0.5f), {5, 2.5f, 0}), 1e-5f);
    EXPECT_LT(Distance(BezierCurve::GetPoint(a, a, b, handle, 0.5f), {5, 2.5f, 0}), 1e-5f);
    EXPECT_LT(Distance(BezierCurve::GetPoint(a, handle, b, handle, 0.5f), {5, 3.75f, 0}), 1e-5f);
    EXPECT_LT(Distance(BezierCurve::GetPoint(0.5f, std::vector<Vec3>{a, handle, b}), {5, 2.5f, 0}), 1e-5f);
    EXPECT_LT(Distance(BezierCurve::GetCubicCurvePoint(a, handle, handle, b, 7), b), 1e-5f) << "t is clamped";
    // The index comes first and the degree second: 4 over 2 is 6.
    EXPECT_EQ(BezierCurve::BinomialCoefficient(2, 4), 6);
}

TEST(BezierCurve, ClosedCurveEndsOnItsClosingSegment) {
    const TestEngine engine;
    const Ref<BezierCurve> curve = SpawnCurve("version: 2, close: true");
    // The last segment runs from C to A, so the tangent at 1 uses C's outgoing and A's incoming
    // handle, not the stretch from B to C.
    const Ref<BezierPoint> c = (*curve)[2];
    const Ref<BezierPoint> a = (*curve)[0];
    const Vec3 expected = BezierCurve::Tangent(c->Position(), c->GlobalHandle2(), a->GlobalHandle1(), a->Position(), 1);
    EXPECT_LT(Distance(curve->GetTangentAt(1), expected), 1e-4f);
}

TEST(BezierCurve, IsMeasuredAgainOnlyWhenMarkedDirty) {
    TestEngine engine;
    const Ref<BezierCurve> curve = SpawnCurve();
    // A point moved through its transform does not report to the curve; the change is noticed when
    // a frame runs.
    engine.Frames(1);
    const float before = curve->Length();
    // A little more than the straight 10 + 11.18, since the handles bend the second segment.
    EXPECT_NEAR(before, 21.4f, 0.3f);
    (*curve)[2]->transform().SetPosition({100, 0, 80});
    engine.Frames(1);
    EXPECT_GT(curve->Length(), before + 5) << "a point moved by hand";

    const float moved = curve->Length();
    // Removing C does not mark the curve dirty, so the old length stays until SetDirty; then just
    // the 10 m from A to B are left.
    curve->RemovePoint(2);
    EXPECT_EQ(curve->Length(), moved) << "a removal leaves the length as it was";
    curve->SetDirty();
    EXPECT_NEAR(curve->Length(), 10, 0.1f);

    const Ref<BezierPoint> b = (*curve)[1];
    // Setting one handle turns the other to its exact opposite, and marks the curve dirty without
    // a frame.
    b->SetHandle1({-1, 2, 0});
    EXPECT_EQ(b->Handle2(), Vec3(1, -2, 0)) << "connected handles turn together";
    EXPECT_TRUE(curve->IsDirty());
}

TEST(BezierCurve, AnOldCurveCountsItsResolutionByTheShortestSegment) {
    TestEngine engine;
    // No version is given, so the curve counts as old and is upgraded on spawning. The segments
    // are 2 and 4 m long, and the resolution of 5 is divided by the shorter one: 5 / 2 = 2.5.
    const Ref<BezierCurve> upgraded = TestEngine::Spawn(R"(
name: Old
BezierCurve: {points: [A, B, C]}
children:
  - {name: A, BezierPoint: {handleStyle: None}}
  - {name: B, position: [2, 0, 0], BezierPoint: {handleStyle: None}}
  - {name: C, position: [6, 0, 0], BezierPoint: {handleStyle: None}})")
                                          ->GetComponent<BezierCurve>();
    EXPECT_EQ(upgraded->Version(), 2);
    EXPECT_NEAR(upgraded->Resolution(), 2.5f, 1e-4f);
    EXPECT_TRUE(engine.Logged("[BezierCurve upgrade] adapting curve resolution value for 'Old'"));

    // The shortest length is 0 here and cannot be divided by; the value stays, but the version is
    // still raised so that the upgrade is over.
    const Ref<BezierCurve> doubled = TestEngine::Spawn(R"(
BezierCurve: {points: [A, B]}
children: [{name: A, BezierPoint: {}}, {name: B, BezierPoint: {}}])")
                                         ->GetComponent<BezierCurve>();
    EXPECT_EQ(doubled->Resolution(), 5) << "two points in one place leave the resolution alone";
    EXPECT_EQ(doubled->Version(), 2);
}

TEST(BezierCurve, EditingAddsAndMirrorsPoints) {
    const TestEngine engine;
    const Ref<BezierCurve> curve = SpawnCurve();
    // Appended at the end and named by the number of points before it, here 3.
    const Ref<BezierPoint> added = curve->AddPointAt({130, 0, 50});
    EXPECT_EQ(curve->PointCount(), 4);
    EXPECT_EQ(added->Name(), "Point 3");
    EXPECT_EQ(added->Curve(), curve);
    // Goes in front of A, in the list and among the children alike. From here on the indices are
    // shifted by one: B is 2 and C is 3.
    const Ref<BezierPoint> first = curve->AddPointBehind({90, 0, 50});
    EXPECT_EQ(curve->GetPointIndex(*first), 0);
    EXPECT_EQ(&curve->transform().GetChild(0), &first->transform());

    // B moves from x = 10 to -10 and its incoming handle from -3.3 to 3.3.
    curve->MirrorAllNodesAroundAxis(Axis::X);
    EXPECT_NEAR((*curve)[2]->LocalPosition().x, -10, 1e-4f);
    EXPECT_NEAR((*curve)[2]->Handle1().x, 3.3f, 1e-4f);
    EXPECT_NEAR((*curve)[2]->Handle2().x, 3.3f, 1e-4f) << "the outgoing handle is left";
    // C had a height of 5; snapping sets it to 0.
    curve->SnapAllNodesToAxis(Axis::Y);
    EXPECT_EQ((*curve)[3]->LocalPosition().y, 0);
}

}  // namespace
}  // namespace dentwell
