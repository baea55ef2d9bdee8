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
    const std::pair<Vec3, Vec3> kCases[] = {
        {{10, 20, 30}, {10, 20, 30}}, {{-10, -90, -1}, {350, 270, 359}}, {{90, 40, 0}, {90, 40, 0}}, {{0, 360, 0}, {}}};
    for (const auto& [given, read] : kCases) EXPECT_LT(Distance(EulerAngles(Euler(given)), read), 0.01f);

    RandomStream random;
    for (int i = 0; i < 50; ++i) {
        const Vec3 from = random.OnUnitSphere(), to = i == 0 ? -from : random.OnUnitSphere();
        EXPECT_LT(Distance(FromToRotation(from, to) * from, to), 1e-3);
        EXPECT_LT(Distance(LookRotation(to) * kForward, to), 1e-3);
    }
}

TEST(Maths, EdgesAreDefined) {
    EXPECT_EQ(Normalized(Vec3(1e-7f)), Vec3());
    EXPECT_EQ(LookRotation({}), Quat());
    EXPECT_EQ(Lerp(2, 4, 7), 4);
    EXPECT_EQ(InverseLerp(3, 3, 5), 0);
    EXPECT_EQ(RoundToInt(2.5f), 2);
    EXPECT_EQ(RoundToInt(3.5f), 4);
    EXPECT_EQ(DeltaAngle(350, 10), 20);
    EXPECT_EQ(RandomStream().Range(5, 5), 5);
}

TEST(Maths, ASplineIsMeasuredInMetresAndFindsItsNearestPoint) {
    std::vector<Vec3> circle;
    for (int i = 0; i < 16; ++i) circle.push_back(Euler(0, 22.5f * i, 0) * kForward * 50.0f);
    const Spline spline(circle, true);
    EXPECT_NEAR(spline.Length(), 100 * kPi, 0.5f);
    const auto nearest = spline.NearestTo({-80, 3, 0});
    EXPECT_NEAR(nearest.fraction, 0.75f, 1e-3);
    EXPECT_LT(Distance(spline.PointAt(nearest.distance + spline.Length()), {-50, 0, 0}), 0.1f);
    EXPECT_LT(Distance(spline.TangentAt(0), kRight), 0.01f);
}

enum class Cog { Reverse = -1, Neutral, Top = 53 };

TEST(Text, NamesAndNumbersGoBothWays) {
    EXPECT_THAT(EnumValues<Cog>(), testing::ElementsAre(Cog::Reverse, Cog::Neutral, Cog::Top));
    EXPECT_EQ(EnumName(Cog::Reverse), "Reverse");
    EXPECT_EQ(ParseEnum<Cog>("top", true), Cog::Top);
    EXPECT_FALSE(ParseEnum<Cog>("top"));
    EXPECT_EQ(GroupDigits(-1234567), "-1 234 567");
    EXPECT_EQ(GroupDigits(-123), "-123");
    EXPECT_EQ(ParseNumber("+1.5"), 1.5);
    for (const char* text : {"", "1,5", "1.5x", "nan"}) EXPECT_FALSE(ParseNumber(text)) << text;
}

TEST(Text, WritesAClockReading) {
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
    for (const auto& spark : {first, first, second}) pool.Return(spark);
    EXPECT_FALSE(second);
    EXPECT_EQ(pool.Take(), first);
    pool.Return(first);
    DestroyNow(first);
    EXPECT_TRUE(pool.Take());
}

}  // namespace
}  // namespace dentwell
