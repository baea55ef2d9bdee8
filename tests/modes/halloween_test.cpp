#include <gtest/gtest.h>

#include "framework/scenes/scene_loader_base.h"
#include "gameplay/demolition/destructible_object.h"
#include "modes/events/halloween/destructible_objects_spawner.h"
#include "modes/events/halloween/halloween_loser_panel.h"
#include "modes/events/halloween/halloween_points.h"
#include "platform/core/text.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/prelude.h"
#include "platform/storage/files.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "player/car/car_model.h"
#include "player/catalogue/cars_data.h"
#include "player/hud/timer_display.h"
#include "save/save_manager.h"
#include "support/test_engine.h"
#include "support/ui_driver.h"
#include "vehicle/damage/damageable_object.h"
#include "vehicle/driving/car_controller.h"

namespace dentwell {
namespace {

namespace Loader = Zelq::SceneLoaderBase;

/// The real game, brought to a Halloween night with the ads off, so that a doubling pays at once.
class HalloweenNight : public testing::Test {
protected:
    explicit HalloweenNight(int pointsBefore = 0) {
        Arrive("MainMenu");
        Resources::Load<CurrentCarData>("catalogue/current_car")
            ->Clone(Resources::Load<CarsData>("catalogue/cars")->CarsInfo()[0]);
        if (pointsBefore > 0) {
            Save().ThematicEventsData.GetEventData(ThematicEventType::Halloween2025)->PointsCollected = pointsBefore;
        }
    }

    void Arrive(std::string_view scene) {
        ASSERT_TRUE(engine.RunUntil([&] { return Loader::IsSceneActive(scene) && !Loader::IsLoadingLevel(); }));
    }
    void Open(const char* scene) {
        Loader::SwitchToScene(scene);
        Arrive(scene);
    }

    static SaveManager& Save() { return *SaveManager::instance(); }
    static int Total() { return HalloweenPointsCollected(); }
    static Vorn::CarController& Car() { return *FindObjectOfType<CarModel>()->CurrentCarController(); }
    static TimerDisplay& Clock() { return *FindObjectOfType<TimerDisplay>(); }
    static HalloweenPointsDisplay& Counter() { return *FindObjectOfType<HalloweenPointsDisplay>(); }
    /// `Parent/Child`, found by the parent's name.
    static Ref<GameObject> Named(std::string_view path) {
        const auto slash = path.find('/');
        const Ref<GameObject> top = FindObject(path.substr(0, slash), Inactive::Include);
        return slash == path.npos ? top : top->transform().Find(path.substr(slash + 1))->gameObject();
    }
    static std::string Label(std::string_view path) { return Named(path)->GetComponent<Text>()->GetText(); }

    /// The props of that kind that are out.
    static std::vector<Ref<DestructibleObject>> Out(DestructibleType type) {
        std::vector<Ref<DestructibleObject>> out;
        for (const auto& prop : FindObjectsOfType<DestructibleObject>()) {
            if (prop->DestructibleType() == type && prop->GetComponent<Collider>()->IsEnabled()) out.push_back(prop);
        }
        return out;
    }

    /// Drives the player's car into the prop.
    void Ram(const DestructibleObject& prop) {
        const Vec3 at = prop.transform().Position();
        const Ref<Rigidbody> body = Car().RB();
        body->SetPosition(at + Vec3(0, 0.4f, -5));
        body->SetRotation(Quat());
        body->SetVelocity({0, 0, 12});
        engine.Run(0.6f);
    }

    /// The texts of each analytics event of that name so far.
    std::vector<std::string> Sent(std::string_view name) const {
        std::vector<std::string> found;
        const std::string lines = Files::Read(engine.DataFolder() / "events.jsonl").value_or("");
        for (const std::string_view line : Split(lines, '\n')) {
            const Node event = line.empty() ? Node() : Node::FromJson(line);
            if (event["event"] == Node(name)) found.push_back(event["parameters"]["message"].AsString());
        }
        return found;
    }

    TestEngine engine{{.firstScene = "InitScene"}, {{"device.yaml", "ads: none"}}};
};

TEST_F(HalloweenNight, TheHuntStartsAtThreeMinutesAndEachPumpkinBuysOrCostsTenSeconds) {
    Open("Halloween_1");
    EXPECT_NEAR(Clock().TimeLeft() + Clock().TimeSpent(), 180, 0.001f);
    ASSERT_EQ(Out(DestructibleType::Target).size() + Out(DestructibleType::Forbidden).size(), 1);

    ASSERT_TRUE(engine.RunUntil([] { return !Out(DestructibleType::Target).empty(); }, 40));
    const Ref<DestructibleObject> good = Out(DestructibleType::Target).front();
    float before = Clock().TimeLeft();
    Ram(*good);
    EXPECT_EQ(Counter().Collected(), 1);
    EXPECT_NEAR(Clock().TimeLeft(), before + 10 - 0.6f, 0.1f);
    engine.Run(2);
    EXPECT_FALSE(good->gameObject().ActiveSelf()) << "back in its pool 2 s after the break";

    ASSERT_TRUE(engine.RunUntil([] { return !Out(DestructibleType::Forbidden).empty(); }, 120));
    before = Clock().TimeLeft();
    Ram(*Out(DestructibleType::Forbidden).front());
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
    EXPECT_EQ(Total(), 2);
    EXPECT_EQ(Sent("pumpkins_collected"), std::vector<std::string>{"2"});
    EXPECT_EQ(Label("Won/Amount"), " + 2");
    EXPECT_EQ(Label("EventCar/Points"), "2/300");
    EXPECT_FALSE(Car().gameObject().ActiveSelf());

    Tap(engine, "MorePumpkins");
    engine.Run(1);
    EXPECT_EQ(Counter().Collected(), 4);
    EXPECT_EQ(Label("Won/Amount"), " + 4");
    EXPECT_EQ(Total(), 4);
    EXPECT_EQ(Sent("pumpkins_collected"), (std::vector<std::string>{"2", "4"}));
    EXPECT_EQ(Sent("double_pumpkins_ad_click"), std::vector<std::string>{"2"});
    EXPECT_FALSE(CanTap("MorePumpkins"));
}

class NearTheCar : public HalloweenNight {
protected:
    NearTheCar() : HalloweenNight(290) {}
};

TEST_F(NearTheCar, TheTotalCountsPastTheCarAndUncoversItOnce) {
    Open("Halloween_1");
    const auto& cover = *Named("EventCar/Car/Cover")->GetComponent<Image>();
    EXPECT_NEAR(cover.FillAmount(), 10.0f / 300, 0.001f);
    FindObjectOfType<HalloweenLevelsResultPanel>()->UpdateResult(20);
    engine.Run(2.5f);
    EXPECT_EQ(Label("EventCar/Points"), "310/300");
    EXPECT_EQ(cover.FillAmount(), 0);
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

    DestructibleObject& HandOut() { return spawner->SpawnObject({0, 0, 0}, Quat()); }

    TestEngine engine;
    Ref<DestructibleObjectsSpawner> spawner;
};

TEST_F(Pool, AReturnScheduledBeforeAPropCameBackLeavesItsNextHandOutAlone) {
    DestructibleObject& prop = HandOut();
    spawner->ReturnObjectLater(prop, 2);  // as after a break
    prop.OnLifeDurationExpired.Add([&](DestructibleObject& expired) { spawner->ReturnObject(expired); });
    engine.Run(1.2f);
    EXPECT_EQ(spawner->CountActive(), 0);
    EXPECT_EQ(&HandOut(), &prop);
    engine.Run(0.5f);
    EXPECT_TRUE(prop.gameObject().ActiveSelf());
    EXPECT_EQ(spawner->CountActive(), 1);
    EXPECT_NE(&HandOut(), &prop) << "a prop is out once at a time";
    EXPECT_EQ(spawner->CountActive(), 2);
}

}  // namespace
}  // namespace dentwell
