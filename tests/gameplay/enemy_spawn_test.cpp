/*
 * Builds small levels in which bots sleep under an `EnemyCarSpawn`, then checks how many wake,
 * what sets that number and which deaths are reported. `Spawner` writes the scene and subscribes
 * to the spawner's two events as soon as it exists, so a test must run some frames before it reads
 * the results. `Awake` counts cars in the scene while `reported` holds what the event said, so the
 * two can be checked against each other. The testers' count is static and is set through menu
 * buttons before a level is built.
 */
#include "framework/layout/canvas_constructor.h"
#include "gameplay/cars/cars_manager.h"
#include "gameplay/enemies/enemy_car_spawn.h"
#include "platform/device/device.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "support/test_engine.h"
#include "vehicle/damage/damageable_object.h"
#include "vehicle/driving/car_controller.h"
#include "vehicle/health/car_health.h"

namespace dentwell {
namespace {

/// A spawner over so many sleeping bots; it wakes them as it starts.
struct Spawner {
    // Bots stand 4 m apart along x: two models give B0 at x 0 and B1 at x 4, and `refs` becomes
    // "B0,B1,". The trailing commas are legal in YAML lists. The ground box is 2 m high and
    // centred at y -1, so its top is at y 0.
    explicit Spawner(int models) {
        std::string bots, refs;
        for (int i = 0; i < models; ++i) {
            bots += fmt::format(
                "{{name: B{0}, template: cars/chassis, tag: Enemy, active: false, position: [{1}, 0, 0]}},", i, i * 4);
            refs += fmt::format("B{},", i);
        }
        spawn = TestEngine::Spawn(
                    fmt::format(R"({{children: [{{position: [0, -1, 0], BoxCollider: {{size: [400, 2, 400]}}}},
            {}], EnemyCarSpawn: {{carModels: [{}], carColorsData: catalogue/colors}}}})",
                                bots, refs))
                    ->GetComponent<EnemyCarSpawn>();
        // Both handlers capture `this`, so a `Spawner` has to stay where it was built; a copy
        // would not receive the counts.
        spawn->OnEnemyCarsSpawned.Add([this](int count) { reported = count; });
        spawn->OnEnemyDestroyed.Add([this] { ++deaths; });
    }

    int Awake() const {
        return static_cast<int>(
            std::ranges::count_if(spawn->GetComponentsInChildren<Vorn::CarController>(Inactive::Include),
                                  [](const auto& car) { return car->gameObject().ActiveSelf(); }));
    }

    Ref<EnemyCarSpawn> spawn;
    // -1 means that no report has come, which tells a report of zero bots apart from silence.
    int reported = -1;
    int deaths = 0;
};

TEST(EnemyCarSpawn, WithoutTheGamesServicesFiveOfTheBotsWakeAndAFewerAllOfThem) {
    // The smaller of five and the number of models wakes: 20 gives 5, 3 gives 3, and 0 still has
    // to be reported as 0.
    const std::pair<int, int> cases[] = {{20, 5}, {3, 3}, {0, 0}};
    for (const auto& [models, woken] : cases) {
        TestEngine engine;
        const Spawner level(models);
        engine.Frames(2);
        EXPECT_EQ(level.Awake(), woken) << models;
        EXPECT_EQ(level.reported, woken) << models;
        EXPECT_TRUE(engine.Logged("EnemyCarSpwn: ServiceContainer is not initialized"));
    }
}

TEST(EnemyCarSpawn, OnlyABigDeviceGetsTwelveAndOnlyWhenTheRemoteSwitchAllows) {
    // Each of the first two cases fails one condition: plenty of memory without the switch, then
    // the switch with one megabyte too few. 7000 itself is enough.
    const std::tuple<bool, int, int> cases[] = {{false, 16000, 5}, {true, 6999, 5}, {true, 7000, 12}};
    for (const auto& [allowed, memory, bots] : cases) {
        TestEngine engine({.firstScene = "InitScene"},
                          {{"remote-config.json",
                            fmt::format(R"({{"BotsSpawnCount": {{"ChangeBotsCountOnTopDevices": {}}}}})", allowed)}});
        engine.Frames(3);
        // Memory is set after the scene has run, so the count has to follow the value at the time
        // of the call.
        Device().memoryMb = memory;
        EXPECT_EQ(EnemyCarSpawn::GetBotsMaxCount(), bots) << allowed << " " << memory;
    }
}

TEST(EnemyCarSpawn, TheTestersCountTakesOverFromTheNextLevelWithinOneToFifteen) {
    TestEngine engine;
    RectTransform& menu = Zelq::CanvasConstructor::CreateSimpleCanvas();
    EXPECT_EQ(EnemyCarSpawn::AddBlockToHiddenMenu(menu, 40), 160);
    // Buttons are matched by the start of their label. A label that fits none presses nothing and
    // raises no error, so the checks on the count have to catch that.
    const auto press = [&](std::string_view label, int times) {
        for (int i = 0; i < times; ++i) {
            for (const auto& button : menu.GetComponentsInChildren<Button>()) {
                if (button->GetComponentInChildren<Text>()->GetText().starts_with(label)) button->onClick.Raise();
            }
        }
    };
    const auto countLine = [&] {
        for (const auto& text : menu.GetComponentsInChildren<Text>()) {
            if (text->GetText().starts_with("Bots count")) return text->GetText();
        }
        return std::string();
    };
    EXPECT_EQ(countLine(), "Bots count = 0");
    // One step down from 0 is held at the minimum, so the count rises to 1. Twenty steps up would
    // make 21 and stop at 15; thirteen down then leave 2.
    press("Remove bot (Min = 1)", 1);
    EXPECT_EQ(countLine(), "Bots count = 1");
    press("Add bot (Max = 15)", 20);
    EXPECT_EQ(EnemyCarSpawn::BotsTestingCount(), 15);
    press("Remove bot", 13);
    EXPECT_EQ(countLine(), "Bots count = 2");

    // With twenty models the supply is no limit, so waking 2 instead of 5 shows the testers' count
    // at work.
    const Spawner level(20);
    engine.Frames(2);
    EXPECT_EQ(level.Awake(), 2);
}

TEST(EnemyCarSpawn, EveryDeathOfAnyModelIsReportedAndTheWokenAreOffered) {
    TestEngine engine;
    TestEngine::Spawn(
        "{CarsManager: {carModel: Model}, children: [{name: Model, CarModel: {currentCarData: "
        "catalogue/current_car}}]}");
    engine.AllowErrors("CarModel: ");
    // Seven models wake five and leave two asleep, which supplies a sleeper, a victim and a
    // further awake car as the hunter.
    Spawner level(7);
    engine.Frames(2);
    const auto cars = level.spawn->GetComponentsInChildren<Vorn::CarController>(Inactive::Include);
    const auto asleep = std::ranges::find_if(cars, [](const auto& car) { return !car->gameObject().ActiveSelf(); });
    const auto awake = std::ranges::find_if(cars, [](const auto& car) { return car->gameObject().ActiveSelf(); });
    ASSERT_NE(asleep, cars.end());
    ASSERT_NE(awake, cars.end());
    (*awake)->EngineDamageableObject->Kill();
    engine.Frames(2);
    EXPECT_EQ(level.deaths, 1);
    (*asleep)->gameObject().SetActive(true);
    engine.Frames(2);
    (*asleep)->EngineDamageableObject->Kill();
    engine.Frames(2);
    // The second death is that of a model the spawner had left asleep, so listening only to the
    // cars it woke would leave the count at 1.
    EXPECT_EQ(level.deaths, 2);
    // The result is dereferenced at once, which relies on more than one car having been woken.
    const Vorn::CarController& hunter = **std::ranges::find_if(
        cars, [&](const auto& car) { return car->gameObject().ActiveSelf() && car != *awake && car != *asleep; });
    EXPECT_TRUE(CarsManager::GetNearestCar(hunter, hunter.transform().Position()));
}

}  // namespace
}  // namespace dentwell
