/*
 * Spawns the boost panel of a level and checks when it stays, when it withdraws and what an
 * advertising video pays. The panel depends on somebody listening to OnConsumableUseClick: without
 * a listener it reports an error and hides. The save is the shared state, and the tests read its
 * Consumables records to see what was registered or bought. The last test plays through a whole
 * game and restarts it to read the result back from the file.
 */
#include "framework/ads/ads_interop.h"
#include "player/consumables/consumable_items_panel.h"
#include "save/save_manager.h"
#include "services/online_game.h"
#include "support/ui_driver.h"

namespace dentwell {
namespace {

/// A level's boost panel, beside the money it takes.
Ref<ConsumableItemsPanel> BoostPanel() {
    return TestEngine::Spawn(R"({name: Level, children: [
        {template: ui/kit/canvas, children: [{template: hud/money}]}, {template: hud/consumables_panel}]})")
        ->GetComponentInChildren<ConsumableItemsPanel>();
}

/// The same beside the save, where no game runs.
Ref<ConsumableItemsPanel> LevelPanel() {
    // The save is spawned before the panel, which fills its records.
    TestEngine::Spawn("SaveManager: {}");
    return BoostPanel();
}

TEST(ConsumableItemsPanel, StandsDownInALevelThatUsesNoBoost) {
    TestEngine engine;
    const Ref<ConsumableItemsPanel> panel = LevelPanel();
    engine.Run(0.1f);
    EXPECT_EQ(engine.TakeErrors().size(), 1);
    EXPECT_FALSE(panel->gameObject().ActiveInHierarchy());
    EXPECT_FALSE(CanTap("OpenBoosts"));
    // A panel that stands down must not leave records in the save either.
    EXPECT_TRUE(SaveManager::instance()->Consumables.empty());
}

TEST(ConsumableItemsPanel, StaysWhereTheLevelAnswersItsUseButton) {
    TestEngine engine;
    const Ref<ConsumableItemsPanel> panel = LevelPanel();
    // The listener is added before the engine runs, so the panel finds it when it starts.
    panel->OnConsumableUseClick.Add(panel.Get(), [](ConsumableItem&) {});
    engine.Run(0.1f);
    EXPECT_TRUE(engine.TakeErrors().empty());
    EXPECT_TRUE(CanTap("OpenBoosts"));
    EXPECT_EQ(SaveManager::instance()->Consumables.size(), 3);
}

/// Whether the save holds the time boost as bought.
bool OwnsTimeBoost() {
    const auto& records = SaveManager::instance()->Consumables;
    const auto time = std::ranges::find(records, ConsumableType::Time, &ConsumableItemData::Type);
    // A missing record and one that is not bought both count as not owned.
    return time != records.end() && time->IsPurchased;
}

TEST(ConsumableItemsPanel, AVideoWatchedToTheEndPaysItsBoostEvenWhenTheLevelHasGoneMeanwhile) {
    struct Row {
        bool levelGoes, watched;
    };
    for (const auto [levelGoes, watched] : {Row{false, true}, Row{true, true}, Row{true, false}}) {
        const std::string row = fmt::format("level goes {}, watched {}", levelGoes, watched);
        OnlineGame game;
        game.GoTo("Train");
        // With no money the boost cannot be bought outright, so the video is the way to it.
        SaveManager::instance()->money = 0;
        const Ref<ConsumableItemsPanel> panel = BoostPanel();
        panel->OnConsumableUseClick.Add(panel.Get(), [](ConsumableItem&) {});
        game.engine.Run(0.5f);
        Tap(game.engine, "OpenBoosts");
        Tap(game.engine, "BuyTime");
        Tap(game.engine, "Watch");
        // The level may go away once the video is showing and not sooner, or the row would test
        // something else.
        ASSERT_TRUE(game.engine.RunUntil(&Zelq::AdsInterop::isFullscreenAdVisible)) << row;
        if (levelGoes) DestroyNow(*FindObject("Level"));
        // Twenty seconds see the video to its end, while two close it early and must pay nothing.
        game.engine.Run(watched ? 20 : 2);
        Tap(game.engine, "CloseAd");
        game.engine.Run(1);
        EXPECT_FALSE(Zelq::AdsInterop::isFullscreenAdVisible()) << row;
        EXPECT_EQ(OwnsTimeBoost(), watched) << row;
        game.Restart();  // and it is in the save file
        EXPECT_EQ(OwnsTimeBoost(), watched) << row;
    }
}

}  // namespace
}  // namespace dentwell
