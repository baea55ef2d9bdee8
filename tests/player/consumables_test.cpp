#include "player/consumables/consumable_items_panel.h"
#include "save/save_manager.h"
#include "support/ui_driver.h"

namespace dentwell {
namespace {

/// A level's boost panel, beside the save and the money it takes.
Ref<ConsumableItemsPanel> LevelPanel() {
    TestEngine::Spawn("SaveManager: {}");
    return TestEngine::Spawn(R"({name: Level, children: [
        {template: ui/kit/canvas, children: [{template: hud/money}]}, {template: hud/consumables_panel}]})")
        ->GetComponentInChildren<ConsumableItemsPanel>();
}

TEST(ConsumableItemsPanel, StandsDownInALevelThatUsesNoBoost) {
    TestEngine engine;
    const Ref<ConsumableItemsPanel> panel = LevelPanel();
    engine.Run(0.1f);
    EXPECT_EQ(engine.TakeErrors().size(), 1);
    EXPECT_FALSE(panel->gameObject().ActiveInHierarchy());
    EXPECT_FALSE(CanTap("OpenBoosts"));
    EXPECT_TRUE(SaveManager::instance()->Consumables.empty());
}

TEST(ConsumableItemsPanel, StaysWhereTheLevelAnswersItsUseButton) {
    TestEngine engine;
    const Ref<ConsumableItemsPanel> panel = LevelPanel();
    panel->OnConsumableUseClick.Add(panel.Get(), [](ConsumableItem&) {});
    engine.Run(0.1f);
    EXPECT_TRUE(engine.TakeErrors().empty());
    EXPECT_TRUE(CanTap("OpenBoosts"));
    EXPECT_EQ(SaveManager::instance()->Consumables.size(), 3);
}

}  // namespace
}  // namespace dentwell
