/*
 * Plays the Halloween nights in the running game and some of their parts alone in an empty engine.
 * A night keeps two counts: the counter on screen holds what was gathered tonight, and the save
 * receives it when the night ends or is left, which the tests read as Total. Small fixtures put
 * the player's car where it is needed, by setting its body, and then let game time run. Much
 * depends on time, such as the countdowns, cooldowns, fades and pools, so the waits sit just
 * before or just after the moment in question. Many tests also end a night twice or repeat a call,
 * to show that it is paid once.
 */
#include <gtest/gtest.h>

#include "gameplay/demolition/destructible_object.h"
#include "modes/events/halloween/bombs.h"
#include "modes/events/halloween/boss.h"
#include "modes/events/halloween/destructible_objects_spawner.h"
#include "modes/events/halloween/floating_reward.h"
#include "modes/events/halloween/halloween_loser_panel.h"
#include "modes/events/halloween/halloween_points.h"
#include "modes/events/halloween/magma.h"
#include "modes/events/halloween/pinata.h"
#include "platform/core/text.h"
#include "platform/input/input.h"
#include "platform/input/input_feed.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/prelude.h"
#include "platform/storage/files.h"
#include "platform/ui/focus.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "player/car/car_model.h"
#include "player/hud/timer_display.h"
#include "save/save_manager.h"
#include "support/game_in_menu.h"
#include "support/test_engine.h"
#include "support/ui_driver.h"
#include "vehicle/damage/damageable_object.h"
#include "vehicle/damage/vehicle_damage_controller.h"
#include "vehicle/drivers/pursuit_ai_control.h"
#include "vehicle/driving/car_controller.h"
#include "vehicle/health/car_health.h"

namespace dentwell {
namespace {

/// The real game, brought to a Halloween night with the ads off, so that a doubling pays at once.
class HalloweenNight : public GameInMenu {
protected:
    // The earlier points go into the save before a test opens a night, so that the night starts
    // from them. With 0 the save is left as it is.
    explicit HalloweenNight(int pointsBefore = 0) {
        if (pointsBefore > 0) {
            Save().ThematicEventsData.GetEventData(ThematicEventType::Halloween2025)->PointsCollected = pointsBefore;
        }
    }

    static int Total() { return HalloweenPointsCollected(); }
    static TimerDisplay& Clock() { return *FindObjectOfType<TimerDisplay>(); }
    static HalloweenPointsDisplay& Counter() { return *FindObjectOfType<HalloweenPointsDisplay>(); }
    /// `Parent/Child`, found by the parent's name.
    static Ref<GameObject> Named(std::string_view path) {
        // Only the first slash splits the path: `EventCar/Car/Cover` looks for an object EventCar
        // and then for `Car/Cover` below it. Without a slash the object itself is returned. Hidden
        // objects are found as well, since panels are read whether or not they are open.
        const auto slash = path.find('/');
        const Ref<GameObject> top = FindObject(path.substr(0, slash), Inactive::Include);
        return slash == path.npos ? top : top->transform().Find(path.substr(slash + 1))->gameObject();
    }
    static std::string Label(std::string_view path) { return Named(path)->GetComponent<Text>()->GetText(); }

    /// The props of that kind that are out.
    static std::vector<Ref<DestructibleObject>> Out(DestructibleType type) {
        std::vector<Ref<DestructibleObject>> out;
        for (const auto& prop : FindObjectsOfType<DestructibleObject>()) {
            // A broken prop stays active for a while before it goes back to its pool, so being
            // active is not enough; the enabled collider marks one that can still be hit.
            if (prop->DestructibleType() == type && prop->GetComponent<Collider>()->IsEnabled()) out.push_back(prop);
        }
        return out;
    }

    /// Drives the player's car into the prop.
    void Ram(const DestructibleObject& prop) {
        const Vec3 at = prop.transform().Position();
        const Ref<Rigidbody> body = Car().RB();
        // Starts 5 m short at 12 m/s, so even the car's centre arrives after about 0.42 s, inside
        // the 0.6 s that are run. Tests that compare the clock have to take off those 0.6 s.
        body->SetPosition(at + Vec3(0, 0.4f, -5));
        body->SetRotation(Quat());
        body->SetVelocity({0, 0, 12});
        engine.Run(0.6f);
    }

    /// The texts of each analytics event of that name so far.
    std::vector<std::string> Sent(std::string_view name) const {
        std::vector<std::string> found;
        for (const Node& parameters : engine.Events(name)) found.push_back(parameters["message"].AsString());
        return found;
    }
};

TEST_F(HalloweenNight, TheHuntStartsAtThreeMinutesAndEachPumpkinBuysOrCostsTenSeconds) {
    Open("Halloween_1");
    // The sum is compared because some time has already passed since the scene opened; left and
    // spent together still give the full three minutes.
    EXPECT_NEAR(Clock().TimeLeft() + Clock().TimeSpent(), 180, 0.001f);
    ASSERT_EQ(Out(DestructibleType::Target).size() + Out(DestructibleType::Forbidden).size(), 1);

    ASSERT_TRUE(engine.RunUntil([] { return !Out(DestructibleType::Target).empty(); }, 40));
    const Ref<DestructibleObject> good = Out(DestructibleType::Target).front();
    // Fetched before the hit, so that the same candle can be checked once its pumpkin is broken.
    const Ref<Transform> candle = good->transform().Find("Model/Candle");
    ASSERT_TRUE(candle && candle->gameObject().ActiveInHierarchy());
    float before = Clock().TimeLeft();
    Ram(*good);
    EXPECT_EQ(Counter().Collected(), 1);
    EXPECT_FALSE(candle->gameObject().ActiveInHierarchy()) << "the candle goes out with the pumpkin";
    // With 170 s left before the hit, 179.4 s would be left after it: ten won and 0.6 spent on the
    // drive.
    EXPECT_NEAR(Clock().TimeLeft(), before + 10 - 0.6f, 0.1f);
    engine.Run(2);
    EXPECT_FALSE(good->gameObject().ActiveSelf()) << "back in its pool 2 s after the break";

    ASSERT_TRUE(engine.RunUntil([] { return !Out(DestructibleType::Forbidden).empty(); }, 120));
    before = Clock().TimeLeft();
    Ram(*Out(DestructibleType::Forbidden).front());
    // The same sum with the sign turned: 170 s would become 159.4 s. The count below stays at 1,
    // as a forbidden pumpkin costs time but no points.
    EXPECT_NEAR(Clock().TimeLeft(), before - 10 - 0.6f, 0.1f);
    EXPECT_EQ(Counter().Collected(), 1);
}

TEST_F(HalloweenNight, TheNightEndsOnceBanksItsCountAndDoublesItOnce) {
    Open("Halloween_1");
    for (int n = 0; n < 2; ++n) {
        ASSERT_TRUE(engine.RunUntil([] { return !Out(DestructibleType::Target).empty(); }, 40));
        Ram(*Out(DestructibleType::Target).front());
    }
    ASSERT_EQ(Counter().Collected(), 2);

    // The clock runs out as the car dies: one ending.
    Clock().DecreaseTime(999);
    Car().EngineDamageableObject->Kill();
    engine.Run(2);
    // Two endings would have banked 4 and sent two events.
    EXPECT_EQ(Total(), 2);
    EXPECT_EQ(Sent("pumpkins_collected"), std::vector<std::string>{"2"});
    EXPECT_EQ(Label("Won/Amount"), " + 2");
    EXPECT_EQ(Label("EventCar/Points"), "2/300");
    EXPECT_FALSE(Car().gameObject().ActiveSelf());

    Tap(engine, "MorePumpkins");
    engine.Run(1);
    EXPECT_EQ(Counter().Collected(), 4);
    EXPECT_EQ(Label("Won/Amount"), " + 4");
    // The doubling adds only the missing 2 to the 2 already saved, while the event reports the new
    // count of 4. The click event carries the count from before the doubling.
    EXPECT_EQ(Total(), 4);
    EXPECT_EQ(Sent("pumpkins_collected"), (std::vector<std::string>{"2", "4"}));
    EXPECT_EQ(Sent("double_pumpkins_ad_click"), std::vector<std::string>{"2"});
    EXPECT_FALSE(CanTap("MorePumpkins"));
}

// A video that doubles nothing would be sold for nothing: the end panel offers one only for a night with pumpkins.
TEST_F(HalloweenNight, TheEndPanelOffersToDoubleOnlyANightThatHasPumpkins) {
    for (const std::string_view scene : {"Halloween_1", "Halloween_2", "WAR_Hell"}) {
        Open(scene);
        if (scene == "Halloween_2") {
            Clock().DecreaseTime(999);  // a wreck there only costs a life
        } else {
            Car().EngineDamageableObject->Kill();  // on the devil's night, the wreck bursts a pumpkin beside it
        }
        ASSERT_TRUE(engine.RunUntil([] { return CanTap("Restart"); }, 5)) << scene;
        EXPECT_TRUE(CanTap("Exit")) << scene;
        // Compared with the counter instead of a fixed answer, because the wreck in WAR_Hell may
        // itself add a pumpkin and so change what the panel has to offer.
        EXPECT_EQ(CanTap("MorePumpkins"), Counter().Collected() > 0) << scene << " with " << Counter().Collected();
    }
}

class NearTheCar : public HalloweenNight {
protected:
    // Ten points short of the 300 that the car costs, so one good night goes past the price.
    NearTheCar() : HalloweenNight(290) {}
};

TEST_F(NearTheCar, TheTotalCountsPastTheCarAndUncoversItOnce) {
    Open("Halloween_1");
    const auto& cover = *Named("EventCar/Car/Cover")->GetComponent<Image>();
    // The cover shows the part still missing: (300 - 290) / 300, about 0.033.
    EXPECT_NEAR(cover.FillAmount(), 10.0f / 300, 0.001f);
    FindObjectOfType<HalloweenLevelsResultPanel>()->UpdateResult(20);
    engine.Run(2.5f);
    EXPECT_EQ(Label("EventCar/Points"), "310/300");
    EXPECT_EQ(cover.FillAmount(), 0);
    // The same result shown again must give 310 once more and not 330, and the car must stay
    // uncovered.
    FindObjectOfType<HalloweenLevelsResultPanel>()->UpdateResult(20);
    engine.Run(2.5f);
    EXPECT_EQ(Label("EventCar/Points"), "310/300");
}

/// A pool of crates that live a second, as a level hands them out.
class Pool : public testing::Test {
protected:
    Pool() {
        engine.Spawn("{position: [0, -1, 0], BoxCollider: {size: [200, 2, 200]}}");
        spawner = engine
                      .Spawn(
                          "{DestructibleObjectsSpawner: {objectPrefab: {template: props/crate, DestructibleObject: "
                          "{LifeDuration: 1}}}}")
                      ->GetComponent<DestructibleObjectsSpawner>();
    }

    // Props are always handed out at the same spot, so tests tell them apart by address and not by
    // position.
    DestructibleObject& HandOut() { return spawner->SpawnObject({0, 0, 0}, Quat()); }

    TestEngine engine;
    Ref<DestructibleObjectsSpawner> spawner;
};

TEST_F(Pool, AReturnScheduledBeforeAPropCameBackLeavesItsNextHandOutAlone) {
    DestructibleObject& prop = HandOut();
    spawner->ReturnObjectLater(prop, 2);  // as after a break
    // The pool is told of an expired life by this listener. The crate lives one second, so it is
    // back before the check at 1.2 s.
    prop.OnLifeDurationExpired.Add([&](DestructibleObject& expired) { spawner->ReturnObject(expired); });
    engine.Run(1.2f);
    EXPECT_EQ(spawner->CountActive(), 0);
    // The addresses match, so the pool gave out the returned crate again instead of making a new
    // one. The reference `prop` therefore stays good through both hand-outs.
    EXPECT_EQ(&HandOut(), &prop);
    engine.Run(0.5f);
    EXPECT_TRUE(prop.gameObject().ActiveSelf());
    EXPECT_EQ(spawner->CountActive(), 1);
    EXPECT_NE(&HandOut(), &prop) << "a prop is out once at a time";
    EXPECT_EQ(spawner->CountActive(), 2);
}

TEST(Lives, TwoLossesAtOnceLeaveNeitherIconShowingAndTheLastEndsTheNightOnce) {
    TestEngine engine;
    engine.Spawn(R"(
        name: Row
        LivesManager: {lifeIcons: [L0, L1, L2]}
        children: [{each: {i: 3}, name: L$(i), Image: {}}])");
    // Three icons make three lives, and they go from the last to the first: L2, then L1, then L0.
    const auto lives = engine.Find<LivesManager>("Row");
    int ends = 0;
    lives->OnAllLivesLost.Add([&] { ++ends; });
    lives->LoseLife();
    engine.Run(0.2f);
    // Comes 0.2 s after the first loss, while the icon of that one is still fading. The second
    // fade must not leave L2 half visible.
    lives->LoseLife();
    engine.Run(0.6f);
    EXPECT_EQ(engine.Find<Image>("L2")->Alpha(), 0) << "the first fade is completed, not cut short";
    EXPECT_EQ(engine.Find<Image>("L1")->Alpha(), 0);
    EXPECT_EQ(engine.Find<Image>("L0")->Alpha(), 1);
    // One life is left for two calls. The first takes it and ends the night; the second finds
    // none, so the count stays at 0 and the event is not raised again.
    lives->LoseLife();
    lives->LoseLife();
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(lives->Lives(), 0);
}

/// The pinata alone on open ground, and heavy blocks tagged as the player's car to knock it and ram it.
class Pinata : public testing::Test {
protected:
    Pinata() {
        engine.Spawn("{position: [0, -1, 0], BoxCollider: {size: [200, 2, 200]}}");
        engine.Spawn("{template: modes/halloween/pinata}");
        manager = FindObjectOfType<PinataManager>(Inactive::Include);
        // Adds up the rewards, so a pinata that paid twice would show as 10 and not as 5.
        manager->OnPinataDestroyed.Add([this](int reward) { paid += reward; });
    }

    static PumpkinPinata& Pumpkin() { return *FindObjectOfType<PumpkinPinata>(Inactive::Include); }

    /// A car-sized block that runs at `at` from 6 m short of it, along z, and is gone after `seconds`.
    void Ram(Vec3 at, float seconds = 0.5f) {
        // The block is 4.4 m long, so its front starts 6 - 2.2 = 3.8 m short of `at` and gets
        // there after about 0.42 s at 9 m/s. It has no gravity and therefore keeps its height on
        // the way, also when it is aimed above the ground.
        const auto block =
            engine.Spawn(fmt::format("{{tag: Player, position: [{}, {}, {}], BoxCollider: {{size: [1.8, 1.4, 4.4]}}, "
                                     "Rigidbody: {{mass: 1500, useGravity: false}}}}",
                                     at.x, at.y, at.z - 6));
        block->GetComponent<Rigidbody>()->SetVelocity({0, 0, 9});
        engine.Run(seconds);
        Destroy(block);
        // Destroyed objects may linger until the frame ends, so two frames pass before a test goes
        // on.
        engine.Frames(2);
    }
    /// Where it has come to rest.
    void RamThePumpkin(float seconds = 0.5f) {
        const Ref<Rigidbody> body = Pumpkin().GetComponent<Rigidbody>();
        // The aim is worked out once from the pumpkin's position, so it must be nearly still or
        // the block would run past it.
        ASSERT_TRUE(engine.RunUntil([&] { return Length(body->Velocity()) < 0.3f; }, 10));
        // The block is 1.4 m high, so it passes between 1.2 and 2.6 m above the origin of the
        // body.
        Ram(body->Position() + Vec3(0, 1.9f, 0), seconds);
    }

    TestEngine engine;
    Ref<PinataManager> manager;
    int paid = 0;
};

TEST_F(Pinata, ACarUnderItKnocksItDownAndThreeRamsBreakItForFiveThenItHangsAgain) {
    ASSERT_TRUE(Pumpkin().IsHanging());
    // Aimed at the ground below the pinata, with the block's underside just at ground level. The
    // two seconds after it give the pumpkin time to drop.
    Ram({0, 0.7f, 0}, 0.4f);
    engine.Run(2);
    ASSERT_FALSE(Pumpkin().IsHanging());
    EXPECT_EQ(Pumpkin().Hits(), 0) << "the fall itself counts nothing";
    for (int hit = 1; hit <= 3; ++hit) {
        RamThePumpkin();
        // Longer than the half second in which further hits are ignored, so each ram counts for
        // itself.
        engine.Run(0.6f);
        EXPECT_EQ(Pumpkin().Hits(), hit);
    }
    // The third hit does not pay at once; the reward and the return to the rope are due only after
    // the wait below.
    EXPECT_EQ(paid, 0);
    engine.Run(2.1f);
    EXPECT_EQ(paid, 5);
    EXPECT_TRUE(Pumpkin().IsHanging());
    EXPECT_NEAR(Distance(Pumpkin().transform().Position(), {0, 5, 0}), 0, 0.01f);
}

TEST_F(Pinata, RamsWithinHalfASecondCountOnce) {
    Ram({0, 0.7f, 0}, 0.4f);
    engine.Run(2);
    // Taken once and used for both rams, since waiting for the pumpkin to rest in between would
    // use up the half second.
    const Vec3 at = Pumpkin().transform().Position() + Vec3(0, 1.9f, 0);
    Ram(at, 0.3f);
    // Aimed 2 m further along z, as the first block pushes the pumpkin that way. The runs of 0.3 s
    // keep the two contacts close enough together.
    Ram(at + Vec3(0, 0, 2), 0.3f);
    EXPECT_EQ(Pumpkin().Hits(), 1);
}

/// The pinata night, with its own car to put where a test needs it.
class PinataNight : public HalloweenNight {
protected:
    PinataNight() { Open("Halloween_2"); }

    static LivesManager& Lives() { return *FindObjectOfType<LivesManager>(); }

    // Speed is cleared as well as the place, so the car does not carry its old motion along. Two
    // frames then let the triggers see it there.
    void PlaceCar(Vec3 at) {
        const Ref<Rigidbody> body = Car().RB();
        body->SetPosition(at);
        body->SetRotation(Quat());
        body->SetVelocity({});
        engine.Frames(2);
    }
};

TEST_F(PinataNight, ThePitAndAWreckEachCostALifeAndTheThirdEndsTheNight) {
    const auto pit = FindObjectOfType<Magma>()->transform().Position();
    // Three metres above the pit, so that the car falls in by itself.
    PlaceCar(pit + Vec3(0, 3, 0));
    engine.Run(3);
    EXPECT_EQ(Lives().Lives(), 2);
    EXPECT_GT(Car().CarHealth()->GetCurrentHealth(), 0.9f) << "back where it started, repaired";
    Car().EngineDamageableObject->Kill();
    engine.Run(3);
    EXPECT_EQ(Lives().Lives(), 1);
    // Added before the last life goes, so that the ending has something to bank and to show.
    Counter().AddPoints(4);
    PlaceCar(pit + Vec3(0, 3, 0));
    engine.Run(2);
    EXPECT_EQ(Lives().Lives(), 0);
    // The save has the points as soon as the night ends, while the label on the panel needs two
    // more seconds to reach them.
    EXPECT_EQ(Total(), 4);
    EXPECT_EQ(Label("Won/Amount"), "+4");
    engine.Run(2);
    EXPECT_EQ(Label("Total/Amount"), "4") << "the total counts up as the four pumpkins fly";
}

TEST_F(PinataNight, LeavingEarlyBanksTheNight) {
    Counter().AddPoints(12);
    // No ending is played here: going back to the menu is itself what banks the twelve points, and
    // it does so once.
    Open("MainMenu");
    EXPECT_EQ(Total(), 12);
    EXPECT_EQ(Sent("pumpkins_collected"), std::vector<std::string>{"12"});
}

TEST_F(PinataNight, AWreckedGhoulIsHiddenFiveSecondsLaterAndBackRepairedHalfASecondAfter) {
    // The ghoul is looked up while it is active and kept by reference, because FindObject would
    // not return it while it is hidden.
    Vorn::CarController& ghoul = *FindObject("Ghoul0")->GetComponent<Vorn::CarController>();
    ghoul.EngineDamageableObject->Kill();
    engine.Run(4.9f);
    EXPECT_TRUE(ghoul.gameObject().ActiveSelf());
    // 4.9 + 0.3 = 5.2 s after the wreck, just past the five seconds. The next half second brings
    // it to 5.7 s, just past the return at 5.5 s.
    engine.Run(0.3f);
    EXPECT_FALSE(ghoul.gameObject().ActiveSelf());
    engine.Run(0.5f);
    EXPECT_TRUE(ghoul.gameObject().ActiveSelf());
    EXPECT_TRUE(ghoul.CarHealth()->IsAlive());
}

/// The boss night with the car kept out of the devil's way, so that only the test decides when it dies.
class BossNight : public HalloweenNight {
protected:
    BossNight() { Open("WAR_Hell"); }
    static BossController& Boss() { return *FindObjectOfType<BossController>(); }
    // The wait gives the end panel time to fill in. Texts that tell when the car died must not
    // include it.
    void Die() {
        Car().EngineDamageableObject->Kill();
        engine.Run(1.5f);
    }
};

TEST_F(BossNight, TheDevilIsNearAtFifteenHereAtThirtyAndAngryAtTwoAndAHalfMinutes) {
    EXPECT_TRUE(engine.RunUntil([] { return ShowsText("DEVIL TRUCK IS NEAR!"); }, 20));
    EXPECT_NEAR(Clock().TimeLeft(), 15, 0.5f);
    EXPECT_TRUE(engine.RunUntil([] { return ShowsText("DEVIL TRUCK IS HERE!"); }, 20));
    // The rage is timed from this moment: the devil arrives after a countdown of 30 s and grows
    // angry 120 s later, which makes the 150 s of the test's name.
    const float arrival = Time::SinceSceneLoad();
    EXPECT_TRUE(Boss().IsActive());
    EXPECT_FALSE(FindObject("Clock"));
    EXPECT_TRUE(engine.Logged("SPAWN POINT: ("));
    EXPECT_EQ(Boss().State(), BossSateType::Normal);
    Boss().BossCar().GetComponent<Vorn::PursuitAIControl>()->SetEnabled(false);  // the car must live on
    ASSERT_TRUE(engine.RunUntil([] { return Boss().State() == BossSateType::Angry; }, 130));
    EXPECT_NEAR(Time::SinceSceneLoad() - arrival, 120, 0.5f);
    ASSERT_TRUE(engine.RunUntil([] { return Time::SinceSceneLoad() >= 200.1f; }, 60));
    // 200.1 s is 3 minutes and 20 seconds. Die runs another 1.5 s, to 201.6 s, so a label taken at
    // the end of it would read 03 : 21; the expected text proves that the time of death is kept.
    Die();
    EXPECT_EQ(Label("SurvivedTime"), "03 : 20");
    EXPECT_EQ(Boss().State(), BossSateType::Angry) << "the rage would have come at 210 s";
}

TEST_F(BossNight, ADeathBeforeTheDevilEndsTheNightAtOnceAndARepairedCarBanksNoMore) {
    for (const auto& prop : Out(DestructibleType::Target)) {
        // Stops at three, so the count is known however many pumpkins the scene has out.
        if (Counter().Collected() == 3) break;
        Ram(*prop);
    }
    ASSERT_EQ(Counter().Collected(), 3);
    // Three rams of 0.6 s, these 4 s and the 1.5 s of Die come to 7.3 s, well before the devil is
    // due at 30 s.
    engine.Run(4);
    Die();
    EXPECT_FALSE(Boss().IsActive());
    EXPECT_EQ(Label("SurvivedTime"), TimerDisplay::GetTimeString(Clock().TimeSpent())) << "the countdown counts";
    EXPECT_LT(Clock().TimeSpent(), 15);
    EXPECT_EQ(Total(), 3);
    EXPECT_EQ(Label("Won/Amount"), "+3");
    EXPECT_FALSE(FindObject("Help")) << "the night's help goes with the night";

    // The car is made whole so that it can die a second time. The second death must add nothing to
    // the save and send no second event.
    FindObjectOfType<CarModel>()->RecoverCar();
    engine.Run(1);
    Die();
    EXPECT_EQ(Total(), 3);
    EXPECT_EQ(Sent("pumpkins_collected"), std::vector<std::string>{"3"});
    // As long as the whole countdown, so a timer that had survived the ending would have brought
    // the boss by now.
    engine.Run(30);
    EXPECT_FALSE(Boss().IsActive()) << "no boss after the end";
}

TEST_F(BossNight, TheArrowsWalkTheEndPanelWhileTheNightGoesOnAndWStillDrives) {
    Counter().AddPoints(1);  // a night with a pumpkin, whose panel offers to double it
    Die();
    engine.Run(1.5f);
    const auto focused = [] { return Focus::Current() ? Focus::Current()->gameObject().Name() : ""; };
    // The buttons stand in the order MorePumpkins, Exit, Restart from left to right. The walk goes
    // to the right end, back to the left end and then to the middle, where the stick takes over.
    const std::pair<KeyCode, const char*> steps[] = {{KeyCode::Right, "Restart"},
                                                     {KeyCode::Left, "Exit"},
                                                     {KeyCode::Left, "MorePumpkins"},
                                                     {KeyCode::Right, "Exit"}};
    for (const auto& [key, expected] : steps) {
        InputFeed::Key(key, true);
        engine.Frames(3);
        // Read while the key is still down, as the axis would be 0 after the release in any case.
        EXPECT_EQ(Input::GetAxis("Horizontal"), 0) << "the arrow went to the panel";
        InputFeed::Key(key, false);
        engine.Frames();
        EXPECT_EQ(focused(), expected);
    }
    // The pad's stick, from its first lean to its full push, moves the ring and never the wheel.
    for (const float lean : {0.3f, 0.9f}) {
        // The stick is not brought back to the middle between the two leans, so both belong to one
        // push. The ring moves by one button, from Exit to Restart.
        InputFeed::Pad(PadAxis::LeftX, lean);
        engine.Frames(3);
        EXPECT_EQ(Input::GetAxis("Horizontal"), 0) << lean;
    }
    EXPECT_EQ(focused(), "Restart");
    // The stick must be let go before the car is driven, or its lean would still be there as
    // input.
    InputFeed::Pad(PadAxis::LeftX, 0);
    engine.Frames();

    FindObjectOfType<CarModel>()->RecoverCar();
    engine.Run(1);
    // W is no arrow, so it goes to the car even though the panel is open.
    InputFeed::Key(KeyCode::W, true);
    engine.Run(1.5f);
    EXPECT_GT(Length(Car().RB()->Velocity()), 2) << "a repaired car drives on under the panel";
    InputFeed::Key(KeyCode::W, false);
    engine.Frames();
}

TEST_F(BossNight, EscapeOnTheEndPanelLeavesAsItsExitDoesRatherThanPauseTheNightBehindIt) {
    Die();
    engine.Run(1.5f);
    // Nothing is tapped here; arriving in the menu shows that the key was taken by the end panel.
    PressKey(engine, KeyCode::Escape);
    Arrive("MainMenu");
}

/// Objects of that name that are out.
std::vector<Ref<GameObject>> Active(std::string_view name) {
    std::vector<Ref<GameObject>> found;
    // Every object has a Transform, so this walks over all active objects, and more than one may
    // bear the name. Hidden or pooled ones are left out.
    for (const auto& place : FindObjectsOfType<Transform>()) {
        if (place->gameObject().Name() == name) found.emplace_back(place->gameObject());
    }
    return found;
}

TEST_F(HalloweenNight, BombsFallEveryFiveSecondsTheOldestGoesEveryTwelveAndAFireBurnsTheCarInIt) {
    Open("Halloween_1");
    const float start = Time::SinceSceneLoad();
    // Half a second past the minute, so that the drop and the removal due at 60 s have both taken
    // place.
    ASSERT_TRUE(engine.RunUntil([&] { return Time::SinceSceneLoad() - start >= 60.5f; }, 70));
    // 60 / 5 = 12 bombs have fallen and 60 / 12 = 5 of them were taken away, which leaves 7.
    EXPECT_EQ(Active("Bomb").size(), 12u - 5u);

    // A fire with no other near it.
    const auto fires = Active("Zone");
    const auto alone = std::ranges::find_if(fires, [&](const Ref<GameObject>& fire) {
        return std::ranges::count_if(fires, [&](const Ref<GameObject>& other) {
                   // A fire is at distance 0 from itself and is counted too, so a count of 1 means
                   // that no other lies within 8 m. A second fire nearby would add its own damage
                   // to the sum below.
                   return Distance(other->transform().Position(), fire->transform().Position()) < 8;
               }) == 1;
    });
    ASSERT_NE(alone, fires.end());
    const Ref<Rigidbody> body = Car().RB();
    body->SetPosition((*alone)->transform().Position() + Vec3(0, 0.4f, 0));
    body->SetVelocity({});
    const float before = Car().EngineDamageableObject->Health;
    engine.Run(1.8f);
    // In 1.8 s the fire burns at 0, 0.5, 1 and 1.5 s. Four burns cost 4 in all, so each takes 1.
    EXPECT_NEAR(before - Car().EngineDamageableObject->Health, 4, 0.01f) << "at once, then every half second";
    body->SetPosition({0, 0.4f, -60});
    const float after = Car().EngineDamageableObject->Health;
    engine.Run(1);
    EXPECT_EQ(Car().EngineDamageableObject->Health, after);
}

TEST_F(HalloweenNight, TheWarningGoesWhenTheCarLeavesTwoFiresThatOverlap) {
    Open("Halloween_1");
    ASSERT_TRUE(engine.RunUntil([] { return Active("Zone").size() >= 2; }, 30));
    const auto fires = Active("Zone");
    // The second fire's bomb is moved so that its fire overlaps the first one's on its right.
    const Vec3 at = fires[0]->transform().Position();
    const Ref<Rigidbody> second = fires[1]->GetComponentInParent<Rigidbody>();
    // The body sits on the bomb and not on the fire, so the bomb is shifted by the distance its
    // fire has to travel. Afterwards the second fire lies exactly 3 m to the right of the first.
    second->SetPosition(second->transform().Position() + at + Vec3(3, 0, 0) - fires[1]->transform().Position());
    engine.Frames(2);

    // Into the first fire; into the second while the first one's warning stands high; out of the first; out of both.
    const Ref<Rigidbody> body = Car().RB();
    body->SetRotation(Quat());
    body->SetVelocity({});
    // With the fires at x = 0 and x = 3, the car stands 1.5 m from the first and 4.5 m from the
    // second, then 1.5 m from both, then 4.5 m from the first and 1.5 m from the second. The short
    // stays make the later steps fall into the warning's running fades.
    for (const auto& [x, seconds] : {std::pair{-1.5f, 0.25f}, {1.5f, 0.3f}, {4.5f, 0.6f}}) {
        body->SetPosition(at + Vec3(x, 0.4f, 0));
        body->SetVelocity({});
        engine.Run(seconds);
    }
    body->SetPosition({0, 0.4f, -60});
    engine.Run(1);
    const Ref<Image> warning = FindObjectOfType<BombWithDamageZone>()->AlertImage();
    // Checked before it is used, since the image is fetched from a bomb found in the scene.
    ASSERT_TRUE(warning);
    EXPECT_EQ(warning->GetColor().a, 0) << "the screen is clear again";
}

TEST_F(HalloweenNight, ABombOnACarCostsItTenAndLeavesNoFire) {
    Open("Halloween_1");
    ASSERT_TRUE(engine.RunUntil([] { return !Active("Bomb").empty(); }, 6));
    const Ref<GameObject> bomb = Active("Bomb").front();
    const Vec3 above = bomb->transform().Position();
    const Ref<Rigidbody> body = Car().RB();
    // Only x and z are taken from the bomb, so the car waits on the ground right below it.
    body->SetPosition({above.x, 0.4f, above.z});
    body->SetVelocity({});
    const float before = Car().EngineDamageableObject->Health;
    ASSERT_TRUE(engine.RunUntil([&] { return Car().EngineDamageableObject->Health < before; }, 5));
    // Two more seconds under the same spot: a fire would burn every half second and push the loss
    // beyond 10.
    engine.Run(2);
    EXPECT_EQ(before - Car().EngineDamageableObject->Health, 10);
    EXPECT_FALSE(bomb->transform().Find("Zone")->gameObject().ActiveSelf());
}

TEST_F(PinataNight, AGhoulPaysExtraForOneCrashASecondAlsoAfterItWasHiddenMidCooldown) {
    constexpr float kGhoulsExtra = 8;  // the night's `damageValue`
    Vorn::CarController& ghoul = *FindObject("Ghoul1")->GetComponent<Vorn::CarController>();
    // The ghoul must not drive on its own, or a real crash would mix with the reports raised by
    // the test.
    ghoul.GetComponent<Vorn::PursuitAIControl>()->SetEnabled(false);
    const auto report = [&] { ghoul.DamageController()->OnDamageAction.Raise(Vorn::DamageData{}); };
    const auto engineHealth = [&] { return ghoul.EngineDamageableObject->Health; };
    float before = engineHealth();
    report();
    engine.Run(0.1f);
    report();
    report();
    // Three reports within 0.1 s take 8 together and not 24.
    EXPECT_EQ(before - engineHealth(), kGhoulsExtra) << "three reports of one crash";
    // Past the one second of the cooldown, so the next report is a new crash and costs the full 8
    // again.
    engine.Run(1.2f);
    before = engineHealth();
    report();
    EXPECT_EQ(before - engineHealth(), kGhoulsExtra);

    // A blow on the wreck in its last moment out, then hidden before its cooldown ended.
    ghoul.EngineDamageableObject->Kill();
    // The wreck is hidden after 5 s, so this report starts a cooldown with about 0.2 s left to run
    // before the ghoul disappears.
    engine.Run(4.8f);
    report();
    ASSERT_TRUE(engine.RunUntil([&] { return !ghoul.gameObject().ActiveSelf(); }, 1));
    ASSERT_TRUE(engine.RunUntil([&] { return ghoul.gameObject().ActiveSelf(); }, 2));
    // A full second after the return, by which the cooldown has to be over even though the ghoul
    // was hidden for part of it.
    engine.Run(1);
    before = engineHealth();
    report();
    EXPECT_EQ(before - engineHealth(), kGhoulsExtra) << "the cooldown ended with its time";
}

TEST_F(PinataNight, AnEnemyInTheMagmaHidesTheTruckAndItsCycleStartsAgainAlone) {
    // Only the ghoul put there goes into the magma: the ghouls are stopped once their wait at the start is over.
    engine.Run(3.1f);
    for (const char* name : {"Ghoul0", "Ghoul1", "Ghoul2"}) {
        const auto driver = FindObject(name)->GetComponent<Vorn::PursuitAIControl>();
        driver->SetEnabled(false);
        driver->ReleaseControls();
    }
    // Either truck will do, as the test follows the cycle and not one particular truck.
    const auto truckOut = [] { return !Active("Truck0").empty() || !Active("Truck1").empty(); };
    ASSERT_TRUE(engine.RunUntil(truckOut, 30));
    // The truck has been out for a while but not for its full time, so what hides it next is the
    // ghoul in the magma and not its own time out.
    engine.Run(5);
    ASSERT_TRUE(truckOut());
    const Ref<Rigidbody> ghoul = FindObject("Ghoul0")->GetComponent<Rigidbody>();
    ghoul->SetPosition(FindObjectOfType<Magma>()->transform().Position() + Vec3(0, 2, 0));
    ASSERT_TRUE(engine.RunUntil([&] { return !truckOut(); }, 2));
    const float hidden = Time::SinceSceneLoad();
    ASSERT_TRUE(engine.RunUntil(truckOut, 30));
    // The delay is counted from the moment of hiding. The narrow tolerance would show a cycle that
    // had kept its old timing.
    EXPECT_NEAR(Time::SinceSceneLoad() - hidden, 25, 0.1f) << "another comes the spawn delay after the hide";
    engine.Run(18);
    EXPECT_TRUE(truckOut()) << "the hidden truck's time out ended with it";
    // 18 + 2.5 = 20.5 s after it came, the new truck is gone; at 18 s it was still there, so it
    // had its own full time out.
    engine.Run(2.5f);
    EXPECT_FALSE(truckOut());
}

TEST(Counter, QuickAdditionsCountAtOnceAndShowOnceHalfASecondAfterTheLast) {
    TestEngine engine;
    const auto counter =
        engine.Spawn("{Text: {text: '0'}, HalloweenPointsDisplay: {text: .}}")->GetComponent<HalloweenPointsDisplay>();
    const auto& label = *counter->GetComponent<Text>();
    engine.Frames(1);
    counter->AddPoints(1);
    engine.Run(0.2f);
    counter->AddPoints(1);
    // The count is right at once, although the label has yet to change.
    EXPECT_EQ(counter->Collected(), 2);
    // 0.65 s after the first addition and 0.45 s after the second. The first one's half second is
    // over, yet the label waits for the second one's, due at 0.7 s.
    engine.Run(0.45f);
    EXPECT_EQ(label.GetText(), "0") << "the first change was cut short";
    engine.Run(0.1f);
    // At 0.75 s both additions appear together, so the label goes from 0 straight to 2.
    EXPECT_EQ(label.GetText(), "2");
}

TEST(Rewards, IconsLeaveATenthOfASecondApartAndEachArrivesOnce) {
    TestEngine engine;
    engine.Spawn(R"(
        name: Flight
        FloatingRewardAnimator: {prefab: {name: Icon, FloatingItem: {}}, startPoint: From, endPoint: To, flyDuration: 0.5}
        children: [{name: From, position: [0, 0, 0]}, {name: To, position: [100, 0, 0]}])");
    const auto animator = engine.Find<FloatingRewardAnimator>("Flight");
    std::vector<float> arrivals;
    animator->OnFloatingItemEndReach.Add([&] { arrivals.push_back(Time::Now()); });
    // A flight without icons must not report an arrival, or a listener would count a reward that
    // was never sent.
    animator->AnimateReward(0);
    engine.Run(1);
    EXPECT_TRUE(arrivals.empty());
    const float start = Time::Now();
    animator->AnimateReward(3);
    engine.Run(1);
    // Stops the test on a wrong count, since the loop below reads three entries.
    ASSERT_EQ(arrivals.size(), 3u);
    // Each flight takes 0.5 s and each icon leaves 0.1 s after the one before, so they arrive at
    // 0.5, 0.6 and 0.7 s, all within the second that was run.
    for (std::size_t i = 0; i < 3; ++i) EXPECT_NEAR(arrivals[i] - start, 0.5f + 0.1f * static_cast<float>(i), 0.04f);
    EXPECT_TRUE(Active("Icon").empty()) << "back in the pool";
}

}  // namespace
}  // namespace dentwell
