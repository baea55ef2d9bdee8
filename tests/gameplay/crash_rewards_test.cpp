/*
 * Raises made-up blows on the player's car and checks the money paid, the word shown and the
 * level's statistics. The collision handler sits on the level object, while the pop-up manager on
 * the canvas holds the reward table. Hit raises a blow and then lets game time pass, so the delay
 * a test picks decides whether the next blow on the same bot can pay. Money is read from the
 * shared save as a difference from its value at the start. Tests of row choice and pooling call
 * the pop-up manager directly.
 */
#include "gameplay/crash_rewards/car_collision_handler.h"
#include "gameplay/crash_rewards/collision_pop_ups.h"
#include "gameplay/crash_rewards/level_collision_manager.h"
#include "level_track.h"
#include "platform/physics/collider.h"
#include "platform/ui/text.h"
#include "save/save_manager.h"
#include "vehicle/damage/damageable_object.h"
#include "vehicle/damage/vehicle_damage_controller.h"

namespace dentwell {
namespace {

constexpr std::string_view kRewards = R"(name: RewardsLevel, CarCollisionHandler: {carLoader: CarModel},
    LevelCollisionManager: {moneyDisplay: Money, popUpsManager: PopUps})";

/// The player's car on a level with the crash rewards, rows at 10, 20 and 35 m/s, and two bots beside it.
class CrashRewards : public testing::Test {
protected:
    CrashRewards()
        : track(kRewards, R"({name: Store, SaveManager: {}}, {template: hud/money},
            {name: Hud, template: ui/kit/canvas, children: [{name: PopUps, Rect: {anchor: Fill},
              CollisionPopUpsManager: {popUpMessagePrefab: modes/war/pop_up, carCollisionHandler: ^, popUpContainer: .,
                popUpShowPositions: [.], popUpsConfig: {popUpSettings: [
                  {message: HIT, relativeVelocityThreshold: 10, rewardAmount: 10},
                  {message: SMASH, relativeVelocityThreshold: 20, rewardAmount: 25},
                  {message: WRECKED, relativeVelocityThreshold: 35, rewardAmount: 50}]}}}]})") {
        // The blows are made up, so the bots only have to exist as live cars; they never need to
        // touch the player.
        for (const float x : {-10.0f, 10.0f}) {
            bots.push_back(track.AddCar(fmt::format("tag: Enemy, position: [{}, 0, 30]", x)));
        }
        popUps = TestEngine::Find<CollisionPopUpsManager>("PopUps");
        track.Run(0.2f);
    }

    /// What the player's car reports for a blow from that car, of that speed.
    void Hit(const Ref<Vorn::CarController>& other, float speed, float secondsAfter = 0.6f) {
        // No bodies meet here. Filling in the collision by hand makes the speed exact, which a
        // simulated crash could not promise for cases such as 9.9 against a threshold of 10.
        Collision collision;
        collision.rigidbody = other->RB();
        collision.collider = other->GetComponent<Collider>();
        collision.relativeVelocity = {0, 0, -speed};
        track.car->GetComponent<Vorn::VehicleDamageController>()->OnCollisionDetect.Raise(collision);
        // The default 0.6 s outlasts the half second in which the same bot is not paid again, so
        // calls that leave it alone don't affect each other.
        track.Run(secondsAfter);
    }

    int Paid() const { return SaveManager::instance()->money - startMoney; }
    LevelCollisionStatistics Statistics() const {
        return track.level->GetComponent<LevelCollisionManager>()->GetStatistics();
    }

    LevelTrack track;
    std::vector<Ref<Vorn::CarController>> bots;
    Ref<CollisionPopUpsManager> popUps;
    // Members are set up in the order they are declared. This one must stay below `track`, whose
    // scene spawns the SaveManager that it reads.
    int startMoney = SaveManager::instance()->money;
};

TEST_F(CrashRewards, AHardHitOnALiveBotPaysItsRowAndShowsItsWord) {
    // 9.9 falls just short of the lowest row, 10 reaches it exactly, 27 passes 20 but not 35, and
    // 50 is beyond the last row.
    const std::tuple<float, int, std::string_view> cases[] = {
        {9.9f, 0, ""}, {10, 10, "HIT"}, {27, 25, "SMASH"}, {50, 50, "WRECKED"}};
    int total = 0;
    std::string shown;
    popUps->OnCollisionProcessed.Add([&](const PopUpSettings& row) { shown = row.message; });
    for (const auto& [speed, pay, word] : cases) {
        // Without this, a blow that shows nothing would leave the word of the blow before it in
        // place.
        shown.clear();
        Hit(bots[0], speed);
        total += pay;
        EXPECT_EQ(Paid(), total) << speed;
        EXPECT_EQ(shown, word) << speed;
    }
    // Four blows, three paid: 10 + 25 + 50 = 85. The one at 9.9 m/s is left out of the count as
    // well as the money.
    EXPECT_EQ(Statistics().TotalCollisionsCount, 3);
    EXPECT_EQ(Statistics().TotalMoneyAmount, 85);
}

TEST_F(CrashRewards, TheSameBotPaysOnceInHalfASecondUnlessAnotherCameBetween) {
    Hit(bots[0], 25, 0.2f);
    Hit(bots[0], 25, 0.2f);
    EXPECT_EQ(Paid(), 25);
    // The first bot's last blow was 0.3 s before its next one, still inside the half second. It
    // pays because the other bot was hit in between: 25 + 10 + 10 = 45.
    Hit(bots[1], 12, 0.1f);
    Hit(bots[0], 12, 0.1f);
    EXPECT_EQ(Paid(), 45);
    EXPECT_EQ(Statistics().TotalCollisionsCount, 3);
    EXPECT_EQ(Statistics().TotalMoneyAmount, 45);
}

TEST_F(CrashRewards, AWreckAndAnythingButABotPayNothing) {
    int others = 0;
    track.level->GetComponent<CarCollisionHandler>()->OnCollisionWithOther.Add([&](float) { ++others; });
    bots[0]->EngineDamageableObject->Kill();
    Hit(bots[0], 40);
    // This is a full car like the bots, so the missing Enemy tag is what sets it apart.
    const auto crate = track.AddCar("tag: Untagged, position: [30, 0, 30]");
    Hit(crate, 40);
    EXPECT_EQ(Paid(), 0);
    // Two blows give one report, so the wreck and the untagged car are not both passed on as a hit
    // on something else.
    EXPECT_EQ(others, 1);
}

TEST_F(CrashRewards, AHandlerSwitchedOffAndOnAgainStillPaysOnce) {
    const auto handler = track.level->GetComponent<CarCollisionHandler>();
    // Both rounds end switched on. The blow at 22 m/s must then pay the 20 m/s row once: not 0
    // from a lost listener, nor a multiple of 25 from listeners piling up.
    for (int round = 0; round < 2; ++round) {
        handler->SetEnabled(false);
        handler->SetEnabled(true);
    }
    Hit(bots[0], 22);
    EXPECT_EQ(Paid(), 25);
}

TEST(CollisionPopUps, TheRowIsTheLastWhoseThresholdTheSpeedReachesWalkingInOrder) {
    // Doubled braces come out of fmt as single ones; the two plain pairs take the object's name
    // and its rows.
    const auto table = [](std::string_view name, std::string_view rows) {
        return fmt::format(R"({{name: {}, Rect: {{}}, CollisionPopUpsManager: {{popUpMessagePrefab: modes/war/pop_up,
            carCollisionHandler: ^, popUpContainer: ., popUpShowPositions: [.], popUpsConfig: {{popUpSettings: [{}]}}}}}})",
                           name, rows);
    };
    const LevelTrack track("CarCollisionHandler: {carLoader: CarModel}",
                           table("Rising",
                                 "{message: A, relativeVelocityThreshold: 15, rewardAmount: 1},"
                                 "{message: B, relativeVelocityThreshold: 25, rewardAmount: 2}") +
                               "," +
                               table("Unordered",
                                     "{message: A, relativeVelocityThreshold: 25, rewardAmount: 1},"
                                     "{message: B, relativeVelocityThreshold: 15, rewardAmount: 2}"));
    const auto rising = TestEngine::Find<CollisionPopUpsManager>("Rising");
    // 12 reaches neither row, yet the first one comes back. A returned row is therefore no proof
    // that the speed reached its threshold.
    EXPECT_EQ(rising->GetConfig(12).message, "A");
    EXPECT_EQ(rising->GetConfig(25).message, "B");
    // 20 reaches B's threshold of 15, but the walk meets A's 25 first and goes no further, leaving
    // the first row. Tables have to list their thresholds in rising order for the later rows to
    // count.
    EXPECT_EQ(TestEngine::Find<CollisionPopUpsManager>("Unordered")->GetConfig(20).message, "A");
}

TEST_F(CrashRewards, APoolOfPopUpsGrowsForABurstAndKeepsTwentyAfterIt) {
    // No time passes between the calls, so all 21 messages are up together, one more than the pool
    // keeps.
    for (int i = 0; i < 21; ++i) popUps->ShowEnemyCollisionPopUp(12);
    EXPECT_EQ(popUps->GetComponentsInChildren<PopUpMessage>(Inactive::Include).size(), 21u);
    EXPECT_EQ(popUps->GetComponentsInChildren<PopUpMessage>().size(), 21u);
    track.Run(1);
    EXPECT_EQ(popUps->GetComponentsInChildren<PopUpMessage>().size(), 0u);
    // The twenty left are inactive and ready for reuse; the extra one is gone from the hierarchy
    // altogether.
    EXPECT_EQ(popUps->GetComponentsInChildren<PopUpMessage>(Inactive::Include).size(), 20u);
    // Showing the pop-up is what pays: no collision was raised here, yet each call added the 10 of
    // the HIT row.
    EXPECT_EQ(Paid(), 21 * 10);
}

}  // namespace
}  // namespace dentwell
