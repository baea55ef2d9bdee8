/*
 * Checks the helpers for numbers, random picks, time stamps, text, JSON and cached icons, mainly
 * at their edges: zero ranges, empty lists, damaged input. The tests share no state and can run in
 * any order. Those that touch preferences, files, randomness or the clock create a test engine
 * first, while the purely computing ones do without.
 */
#include "framework/utils/utils.h"

#include "framework/scenes/scenes.h"
#include "framework/settings/const_settings.h"
#include "framework/utils/extensions.h"
#include "framework/utils/json_helper.h"
#include "framework/utils/random_list.h"
#include "framework/utils/stopwatch_time.h"
#include "framework/utils/texture_2d_utils.h"
#include "framework/utils/weighted_random.h"
#include "platform/render/texture.h"
#include "platform/storage/preferences.h"
#include "platform/ui/sprite.h"
#include "support/test_engine.h"

namespace dentwell::Zelq {
namespace {

using namespace std::chrono_literals;

TEST(Utils, RepeatWrapsFromEitherSide) {
    // Whole numbers include the upper bound, so 0 to 4 has a period of 5 and -6 becomes -6 + 10 =
    // 4. Floats leave it out: 3 in the range 1 to 3 wraps to 1. An empty range gives its lower
    // bound.
    EXPECT_EQ(MathExtentions::Repeat(5, 0, 4), 0);
    EXPECT_EQ(MathExtentions::Repeat(-6, 0, 4), 4);
    EXPECT_EQ(MathExtentions::Repeat(3, 0, 0), 0);
    EXPECT_EQ(MathExtentions::Repeat(-0.5f, 0.0f, 2.0f), 1.5f);
    EXPECT_EQ(MathExtentions::Repeat(3.0f, 1.0f, 3.0f), 1);
}

TEST(Utils, SuperSmoothLerpIsAlikeAtAnyFrameRateAndRestsWhenTimeDoes) {
    using VectorExtentions::SuperSmoothLerp;
    // The target moves from 0 to 10 in one second while the follower starts at -3 with speed 2.
    // The exact answer is 10 - 10/2 + (-3 + 10/2) * e^-2, about 5.27, whether reached in 1 step or
    // in 240.
    const auto follow = [](int steps) {
        Vec3 follower(-3, 0, 0);
        const float step = 1.0f / static_cast<float>(steps);
        for (int i = 0; i < steps; ++i)
            follower = SuperSmoothLerp(follower, kRight * (10 * step * i), kRight * (10 * step * (i + 1)), step, 2);
        return follower.x;
    };
    EXPECT_NEAR(follow(1), 5 + 2 * std::exp(-2.0f), 0.001f);
    EXPECT_NEAR(follow(240), follow(1), 0.001f);
    // No time passes, so the follower stays although the target jumps.
    EXPECT_EQ(SuperSmoothLerp(kUp, {}, kRight, 0, 2), kUp);
}

TEST(Utils, RandomPicksStayInRangeAndRespectTheirRules) {
    TestEngine engine;
    // Weights 1, 1, 2 become running shares of the total: 0.25, 0.5, 1. Thus 0.3 falls to index 1,
    // and a needle beyond the end gets the last index.
    const std::vector<float> lookups = WeightedRandom::CalcLookups(std::vector<float>{1, 1, 2});
    for (const auto& [needle, index] : {std::pair(0.1f, 0), {0.3f, 1}, {0.9f, 2}, {1.5f, 2}}) {
        EXPECT_EQ(WeightedRandom::BinarySearch(needle, lookups), index);
    }
    EXPECT_EQ(WeightedRandom::RandomW({}), -1);

    RandomList<int> deck{1, 2, 3, 4, 5};
    std::set<int> dealt;
    for (int i = 0; i < 5; ++i) {
        // Five draws give five different cards, yet the deck still holds them all: the 5 can be
        // picked by rule even after it was dealt.
        dealt.insert(deck.Get());
        EXPECT_EQ(Utils::GetRandomElement(deck, [](int card) { return card > 4; }), 5);
    }
    EXPECT_EQ(dealt.size(), 5u);
    EXPECT_THROW(Utils::GetRandomElement(std::vector<int>()), Error);
}

TEST(Utils, TimeStampsKeepTheirStoredFormAndRubbishGivesTheFallback) {
    TestEngine engine({.startDate = std::chrono::system_clock::time_point(1s)});
    Utils::SetCurrentTimeToPref("stamp");
    // The exact text is pinned because stamps outlive the program; one stored in another form
    // could not be read back.
    EXPECT_EQ(Preferences::GetString("stamp"), "-8602016068844775808");
    // Here and in the next two checks the fallback is the opposite of the expected answer, so a
    // pass proves that the stamp was read. The time must be exceeded, not just met: zero seconds
    // have not passed yet.
    EXPECT_FALSE(Utils::HasTimePassed("stamp", 0, true));
    engine.Run(1);
    EXPECT_TRUE(Utils::HasTimePassed("stamp", 0.5s, false));
    EXPECT_FALSE(Utils::HasTimePassed("stamp", 1, true));
    for (const char* rubbish : {"", "soon", "4611686018427387903"}) {
        Preferences::SetString("stamp", rubbish);
        EXPECT_TRUE(Utils::HasTimePassed("stamp", 1, true)) << rubbish;
    }
}

TEST(Utils, ConvertTexts) {
    EXPECT_EQ(Utils::ToEnum<Scenes>("mainmenu"), Scenes::MainMenu);
    EXPECT_EQ(Utils::ToEnum<Scenes>("49"), Scenes::OceanCitySandbox);
    EXPECT_EQ(Utils::ToEnum("Moon", Scenes::Arena), Scenes::Arena);
    // Complete numeric entities are removed, not decoded; one without its semicolon stays as it
    // is.
    EXPECT_EQ(Utils::UnencodeHtml("a&#39;b&#x27;c&#1"), "abc&#1");
    EXPECT_EQ(Utils::ConvertToString(std::vector{7, 9}), "Length = 2\n0:\t7\n1:\t9\n");

    // The hour is dropped and 3250 ms splits into 3 s and 250 ms. Comparing parsed nodes keeps the
    // check independent of the JSON layout.
    const std::vector<StopwatchTime> times{StopwatchTime::FromTimeSpan(1h + 5min + 3250ms)};
    const std::string json = Tools::JsonHelper::ToJson(times);
    EXPECT_EQ(Node::FromJson(json),
              Node::FromJson(R"({"Items": [{"Minutes": 5, "Seconds": 3, "Milliseconds": 250}]})"));
    EXPECT_EQ(Tools::JsonHelper::FromJson<StopwatchTime>(json), times);
}

TEST(Utils, AnIconComesBackFromTheCacheAndADamagedOneIsDeleted) {
    TestEngine engine;
    const Pixel orange{255, 128, 0, 255};
    // Stored under a name with a slash and found by the part before it.
    Texture2DUtils::CacheLikeIconFor("org.game/extra", Texture(Bitmap({2, 2}, orange)));
    EXPECT_EQ(Texture2DUtils::TryLoadIconFor("org.game")->GetTexture()->GetBitmap().At(1, 1), orange);

    const auto file = ConstSettings::GetStorageIconPath("org.game").value();
    Files::WriteAtomically(file, "no picture");
    EXPECT_FALSE(Texture2DUtils::TryLoadIconFor("org.game"));
    EXPECT_FALSE(std::filesystem::exists(file));
    // Both errors come from the one damaged load; the good load before it logs nothing.
    EXPECT_EQ(engine.TakeErrors().size(), 2u);
}

}  // namespace
}  // namespace dentwell::Zelq
