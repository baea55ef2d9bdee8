/*
 * Runs the war mode from the first scene to its closing panel and back in by the restart button,
 * then checks the choice of arena by itself. In the full run a remote configuration asks for the
 * small arena, the enemies are destroyed one by one, and the counter, the panel and the player's
 * money are compared. The second test spawns only the manager and two borders, to see what it
 * falls back on when the services are missing.
 */
#include "framework/scenes/scene_loader_base.h"
#include "gameplay/crash_rewards/collision_pop_ups.h"
#include "platform/prelude.h"
#include "platform/ui/text.h"
#include "save/save_manager.h"
#include "support/test_engine.h"
#include "support/ui_driver.h"
#include "vehicle/damage/damageable_object.h"
#include "vehicle/driving/car_controller.h"

namespace dentwell {
namespace {

namespace Loader = Zelq::SceneLoaderBase;

std::string TextOf(std::string_view object) { return TestEngine::Find<Text>(object)->GetText(); }

TEST(War, CountsTheBotsDownToAPanelOfWhatOnlyTheHitsPaidInTheArenaOfTheRemoteSize) {
    TestEngine engine({.firstScene = "InitScene"},
                      {{"remote-config.json", R"({"WarWorldSize": {"WorldSizeType": "Small"}})"}});
    ASSERT_TRUE(engine.RunUntil([] { return Loader::IsSceneActive("MainMenu") && !Loader::IsLoadingLevel(); }));
    SaveManager::instance()->money = 1000;
    Loader::SwitchToScene("WAR");
    ASSERT_TRUE(engine.RunUntil([] { return Loader::IsSceneActive("WAR") && !Loader::IsLoadingLevel(); }));
    engine.Run(0.5f);
    EXPECT_EQ(TextOf("Counter"), "0/5");
    EXPECT_TRUE(engine.Logged("WarWorldManager: remote config loaded worldType - Small"));
    EXPECT_TRUE(FindObject("SmallBorder"));
    EXPECT_FALSE(FindObject("LargeBorder"));

    const auto popUps = TestEngine::Find<CollisionPopUpsManager>("PopUps");
    // These two hits are the only source of pay here. The panel's 60, and the rise from 1000 to
    // 1060, therefore show that destroying the five bots adds nothing.
    for (const float speed : {12.0f, 40.0f}) popUps->ShowEnemyCollisionPopUp(speed);
    std::vector<Ref<Vorn::CarController>> bots;
    for (const auto& car : FindObjectsOfType<Vorn::CarController>()) {
        if (car->gameObject().Tag() == "Enemy") bots.push_back(car);
    }
    ASSERT_EQ(bots.size(), 5u);
    for (std::size_t i = 0; i < bots.size(); ++i) {
        // Checked before every kill, so the panel may not appear while a bot is still left.
        EXPECT_FALSE(ShowsText("Enemies destroyed"));
        bots[i]->EngineDamageableObject->Kill();
        engine.Run(0.2f);
        EXPECT_EQ(TextOf("Counter"), fmt::format("{}/5", i + 1));
    }
    engine.Run(1);
    EXPECT_EQ(TextOf("Destroyed"), "Enemies destroyed: 5");
    EXPECT_EQ(TextOf("Collisions"), "Total collisions: 2");
    EXPECT_EQ(TextOf("Earned"), "Total money earned: 60");
    EXPECT_EQ(SaveManager::instance()->money, 1060);
    Tap(engine, "Restart");
    // WAR is already active and not loading when the button is tapped, so the next wait would be
    // met at once by the old scene. Seeing the loading begin first rules that out.
    ASSERT_TRUE(engine.RunUntil([] { return Loader::IsLoadingLevel(); }));
    ASSERT_TRUE(engine.RunUntil([] { return Loader::IsSceneActive("WAR") && !Loader::IsLoadingLevel(); }));
    engine.Run(0.5f);
    EXPECT_EQ(TextOf("Counter"), "0/5");
}

TEST(War, WithoutTheServicesOrTheRemoteConfigurationTheArenaIsLarge) {
    // First there is no service container at all, then one that holds no remote configuration
    // service. Each has its own error, and both end in the large arena.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"{}", "WarWorldManager:  ServiceContainer is not initialized. Cannot access services."},
        {"{ServiceContainer: {}}",
         "WarWorldManager: RemoteConfigService is not initialized. Cannot access remote configurations."}};
    for (const auto& [services, error] : cases) {
        TestEngine engine;
        TestEngine::Spawn(services);
        // The borders start the wrong way round, large off and small on, so the manager has to
        // switch both to pass.
        TestEngine::Spawn(
            "{WarWorldManager: {largeWorldBorder: Large, smallWorldBorder: Small}, "
            "children: [{name: Large, active: false}, {name: Small}]}");
        engine.Frames(2);
        const std::vector<std::string> errors = engine.TakeErrors();
        ASSERT_FALSE(errors.empty());
        // Only the last error is compared; others may come before it.
        EXPECT_EQ(errors.back(), error);
        EXPECT_TRUE(engine.Logged("WarWorldManager: remote config not loaded worldType - default is large"));
        EXPECT_TRUE(FindObject("Large"));
        EXPECT_FALSE(FindObject("Small"));
    }
}

}  // namespace
}  // namespace dentwell
