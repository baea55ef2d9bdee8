/*
 * Lets cars and a ball touch the pickups on a test track and reads the effect: money paid, boost
 * left, engine health. Pickups are spawned where the car stands, so a short run is enough for the
 * contact to count.
 */
#include "gameplay/boosters/boosters.h"

#include "level_track.h"
#include "vehicle/damage/damageable_object.h"

namespace dentwell {
namespace {

TEST(Boosters, ACoinPaysOnceForAnyCarAndReturnsOnlyWhenAsked) {
    Vorn::TestTrack track;
    const auto coin = track.Spawn("{template: pickups/coin}")->GetComponentInChildren<MoneyBooster>();
    int paid = 0;
    coin->OnMoneyBoosted.Add([&](int amount) { paid += amount; });
    // A body that is no car passes through first and must not use up the coin.
    const auto ball = track.Spawn("{position: [0, 1, 0], SphereCollider: {}, Rigidbody: {}}");
    track.Run(0.2f);
    Destroy(ball);
    EXPECT_EQ(paid, 0);

    // Tagged Enemy on purpose: payment does not depend on the player's tag. The car then stays for
    // five seconds and is still paid once.
    track.TakeCar("with: {tag: Enemy}, children: [{BoxCollider: {center: [0, 1, 0]}}]");
    track.Run(5);
    EXPECT_EQ(paid, 10);

    // The later request replaces the earlier one, so after 1.5 s nothing has come back; after 2.5
    // s the coin is there and pays the waiting car again.
    coin->StartReactivationRoutine(1);
    coin->StartReactivationRoutine(2);
    track.Run(1.5f);
    EXPECT_EQ(paid, 10);
    track.Run(1);
    EXPECT_EQ(paid, 20);
}

TEST(Boosters, NitroFillsHalfATankAndAKitRepairs) {
    Vorn::TestTrack track;
    track.TakeCar("CarController: {Engine: {EnableBoost: true, BoostAmount: 4}}");
    track.keys->throttle = track.keys->boost = true;
    // The tank has to be empty first, or the first pickup's share could not be told from what was
    // left.
    ASSERT_TRUE(track.RunUntil([&] { return track.car->BoostAmount() <= 0; }));
    track.keys->throttle = track.keys->boost = false;
    track.Place({});
    track.car->EngineDamageableObject->Kill();
    // Each pickup adds half of 4, giving 2 and then 4; the third finds the tank full and changes
    // nothing.
    for (const float seconds : {2, 4, 4}) {
        track.Spawn("{template: pickups/nitro}");
        track.Run(0.1f);
        EXPECT_NEAR(track.car->BoostAmount(), seconds, 0.2f);
    }
    track.Spawn("{template: pickups/repair}");
    track.Run(0.1f);
    EXPECT_EQ(track.car->EngineHealth(), 1);
}

}  // namespace
}  // namespace dentwell
