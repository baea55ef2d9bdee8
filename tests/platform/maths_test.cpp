/*
 * Checks rotations, scalar helpers, splines, text conversion and object pooling, mostly against
 * values that can be worked out by hand. The spline search is also held against a plain search
 * that tries every place, and the two must agree exactly, so a change to the order of tries or to
 * the rounding in one has to be matched in the other. Random cases come from local streams, and
 * only the pool test starts an engine, because it pools game objects.
 */
#include "platform/core/object_pool.h"
#include "platform/core/spline.h"
#include "platform/core/text.h"
#include "support/test_engine.h"

namespace dentwell {
namespace {

TEST(Maths, RotationsFollowTheAxesAndReadBackFromZeroTo360) {
    EXPECT_LT(Distance(Euler(0, 90, 0) * kForward, kRight), 1e-5);
    EXPECT_LT(Distance(Euler(90, 0, 0) * kForward, -kUp), 1e-5);
    EXPECT_NEAR(SignedAngle(kForward, kRight, kUp), 90, 1e-4);
    // Angles read back in the range from 0 to 360, so -10 becomes 350 and a full turn becomes 0.
    // At a pitch of 90, yaw and roll turn about the same line, and the reading must give the whole
    // turn to yaw.
    const std::pair<Vec3, Vec3> kCases[] = {
        {{10, 20, 30}, {10, 20, 30}}, {{-10, -90, -1}, {350, 270, 359}}, {{90, 40, 0}, {90, 40, 0}}, {{0, 360, 0}, {}}};
    for (const auto& [given, read] : kCases) EXPECT_LT(Distance(EulerAngles(Euler(given)), read), 0.01f);

    RandomStream random;
    for (int i = 0; i < 50; ++i) {
        // The first pair points in opposite directions, where the cross product is zero and gives
        // no axis to turn about.
        const Vec3 from = random.OnUnitSphere(), to = i == 0 ? -from : random.OnUnitSphere();
        EXPECT_LT(Distance(FromToRotation(from, to) * from, to), 1e-3);
        EXPECT_LT(Distance(LookRotation(to) * kForward, to), 1e-3);
    }
}

TEST(Maths, EdgesAreDefined) {
    // A vector this short has no usable direction and gives zero instead of a huge or undefined
    // result.
    EXPECT_EQ(Normalized(Vec3(1e-7f)), Vec3());
    EXPECT_EQ(LookRotation({}), Quat());
    // The fraction 7 is held to 1, so the result stops at the end value.
    EXPECT_EQ(Lerp(2, 4, 7), 4);
    EXPECT_EQ(InverseLerp(3, 3, 5), 0);
    // Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    EXPECT_EQ(RoundToInt(2.5f), 2);
    EXPECT_EQ(RoundToInt(3.5f), 4);
    // The short way from 350 to 10 leads through 0 and is 20, not -340.
    EXPECT_EQ(DeltaAngle(350, 10), 20);
    EXPECT_EQ(RandomStream().Range(5, 5), 5);
}

TEST(Maths, ASplineIsMeasuredInMetresAndFindsItsNearestPoint) {
    std::vector<Vec3> circle;
    circle.reserve(16);
    // Sixteen points, 22.5 degrees apart on a radius of 50, start straight ahead and turn to the
    // right. The round is therefore about 100 pi long.
    for (int i = 0; i < 16; ++i) circle.push_back(Euler(0, 22.5f * i, 0) * kForward * 50.0f);
    const Spline spline(circle, true);
    EXPECT_NEAR(spline.Length(), 100 * kPi, 0.5f);
    const auto nearest = spline.NearestTo({-80, 3, 0});
    // The query lies to the left, 270 degrees round from the start, which is three quarters of the
    // way.
    EXPECT_NEAR(nearest.fraction, 0.75f, 1e-3);
    // One whole length further on is the same place, because a closed spline wraps its distances.
    EXPECT_LT(Distance(spline.PointAt(nearest.distance + spline.Length()), {-50, 0, 0}), 0.1f);
    EXPECT_LT(Distance(spline.TangentAt(0), kRight), 0.01f);
}

// Every try of the even search, then the same narrowing down: what the skipping search must answer to the bit.
Spline::Nearest NearestByEveryTry(const Spline& spline, Vec3 point, int resolution, int passes) {
    const auto wrapped = [&](float distance) {
        return spline.IsClosed() ? Repeat(distance, spline.Length()) : Clamp(distance, 0, spline.Length());
    };
    Spline::Nearest best;
    float bestGap = std::numeric_limits<float>::max();
    const auto consider = [&](float distance) {
        const Vec3 candidate = spline.PointAt(distance);
        // A tie keeps the earlier try, so the order of tries is part of the answer.
        if (SqrLength(candidate - point) >= bestGap) return;
        bestGap = SqrLength(candidate - point);
        best = {candidate, wrapped(distance), wrapped(distance) / spline.Length()};
    };
    // A closed spline has one more segment, from its last point back to the first.
    const int segments = static_cast<int>(spline.Points().size()) - (spline.IsClosed() ? 0 : 1);
    const int tries = segments * resolution;
    float spacing = spline.Length() / static_cast<float>(tries);
    for (int i = 0; i <= tries; ++i) consider(spacing * static_cast<float>(i));
    for (int pass = 0; pass < passes; ++pass) {
        // The centre stays fixed for the whole pass, although an earlier step may already have
        // moved the best.
        const float around = best.distance;
        spacing /= 4;
        // With a spacing of 8 the new one is 2, and the tries lie 2, 4 and 6 to either side. The
        // centre and the places 8 away belong to the coarser round.
        for (const float step : {-3.0f, -2.0f, -1.0f, 1.0f, 2.0f, 3.0f}) consider(around + spacing * step);
    }
    return best;
}

TEST(Maths, ASplineFindsTheSameNearestPointAsATryOfEveryPlace) {
    RandomStream random(7);
    for (int line = 0; line < 60; ++line) {
        // Bends, hairpins, points on top of each other, and far from the origin.
        std::vector<Vec3> points;
        const Vec3 origin(random.Range(-3000.0f, 3000.0f), random.Range(-50.0f, 50.0f),
                          random.Range(-3000.0f, 3000.0f));
        const int count = random.Range(2, 40);
        for (int i = 0; i < count; ++i) {
            const bool repeat = !points.empty() && random.Range(0, 6) == 0;
            points.push_back(repeat ? points.back()
                                    : origin + Vec3(random.Range(-200.0f, 200.0f), random.Range(-10.0f, 10.0f),
                                                    random.Range(-200.0f, 200.0f)));
        }
        const Spline spline(points, line % 2 == 0);
        // If all points coincide there is no length to divide by for the fraction.
        if (spline.Length() <= 0) continue;
        for (int query = 0; query < 40; ++query) {
            const float reach = query % 4 == 0 ? 2000.0f : 60.0f;
            const Vec3 point =
                spline.PointAt(random.Range(0.0f, spline.Length())) +
                Vec3(random.Range(-reach, reach), random.Range(-5.0f, 5.0f), random.Range(-reach, reach));
            // The last pair makes one try a segment and no passes, so it tests the coarse search
            // by itself.
            for (const auto [resolution, passes] : {std::pair{8, 4}, std::pair{4, 2}, std::pair{1, 0}}) {
                const Spline::Nearest found = spline.NearestTo(point, resolution, passes);
                const Spline::Nearest expected = NearestByEveryTry(spline, point, resolution, passes);
                ASSERT_EQ(found.point, expected.point) << "line " << line << ", query " << query;
                ASSERT_EQ(found.distance, expected.distance);
                ASSERT_EQ(found.fraction, expected.fraction);
            }
        }
    }
}

enum class Cog { Reverse = -1, Neutral, Top = 53 };

TEST(Text, NamesAndNumbersGoBothWays) {
    // Only the declared values are listed, in ascending order, and the wide gap before 53 adds
    // none.
    EXPECT_THAT(EnumValues<Cog>(), testing::ElementsAre(Cog::Reverse, Cog::Neutral, Cog::Top));
    EXPECT_EQ(EnumName(Cog::Reverse), "Reverse");
    EXPECT_EQ(ParseEnum<Cog>("top", true), Cog::Top);
    EXPECT_FALSE(ParseEnum<Cog>("top"));
    EXPECT_EQ(GroupDigits(-1234567), "-1 234 567");
    // The sign is not counted as a digit, or a space would follow it here.
    EXPECT_EQ(GroupDigits(-123), "-123");
    EXPECT_EQ(ParseNumber("+1.5"), 1.5);
    for (const char* text : {"", "1,5", "1.5x", "nan"}) EXPECT_FALSE(ParseNumber(text)) << text;
}

TEST(Text, WritesAClockReading) {
    // Whole seconds are cut off, so 75.9 still shows 15, while hundredths are rounded, so 59.999
    // carries into the next minute. Minutes run on past 99 and never turn into hours.
    const std::tuple<float, bool, const char*> cases[] = {
        {75.4f, false, "01 : 15"},   {75.4f, true, "01 : 15.40"},   {75.9f, false, "01 : 15"},
        {59.999f, false, "00 : 59"}, {59.999f, true, "01 : 00.00"}, {6000, false, "100 : 00"},
        {3.5f, true, "00 : 03.50"},  {0, false, "00 : 00"},
    };
    for (const auto& [seconds, hundredths, text] : cases) EXPECT_EQ(MinutesAndSeconds(seconds, hundredths), text);
}

TEST(ObjectPool, KeepsUpToItsLimitAndDropsTheDead) {
    TestEngine engine;
    ObjectPool<Ref<GameObject>> pool({.create = [] { return GameObject::Create("Spark"); },
                                      .onDestroy = [](Ref<GameObject>& spark) { DestroyNow(spark); },
                                      .maxKept = 1});
    const auto first = pool.Take(), second = pool.Take();
    // The second return of the same object must not count. The first then fills the single place,
    // and the other is destroyed, which makes its reference read as empty.
    for (const auto& spark : {first, first, second}) pool.Return(spark);
    EXPECT_FALSE(second);
    EXPECT_EQ(pool.Take(), first);
    pool.Return(first);
    DestroyNow(first);
    // The kept object died inside the pool, so Take must pass over it and create a new one.
    EXPECT_TRUE(pool.Take());
}

}  // namespace
}  // namespace dentwell
