#pragma once

#include <vector>

#include "platform/content/asset.h"
#include "platform/core/event.h"
#include "platform/scene/component.h"

namespace dentwell {

class RectTransform;
class Text;
struct CarColorsData;

namespace Vorn {
class CarController;
}

/// Picks the level's bots from the cars that the scene holds inactive, paints and wakes them as the level starts, and
/// says how many took part and when one of them dies.
class EnemyCarSpawn : public Component {
public:
    static constexpr int lowEndDeviceMaxBotsCount = 5;
    static constexpr int highEndDeviceMaxBotsCount = 12;
    static constexpr int highEndDeviceMinMemorySize = 7000;  // MB
    /// The bounds of the testers' count.
    static constexpr int maxTestingBotsCount = 15;
    static constexpr int minTestingBotsCount = 1;

    /// With the number of bots woken.
    Event<int> OnEnemyCarsSpawned;
    /// Once for each death of any of the cars, chosen or not.
    Event<> OnEnemyDestroyed;

    void Describe(Fields& fields) override;

    /// 5, or 12 on a device with enough memory when the remote configuration allows it.
    static int GetBotsMaxCount();
    /// The testers' count for the next level to start; 0 for none. It lasts for the run.
    static int& BotsTestingCount();
    /// The developer menu's block, from `heightPosition` downwards; gives the height below it.
    static float AddBlockToHiddenMenu(RectTransform& parent, float heightPosition);
    static void UpdateBotsText(Text& text);

private:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Spawn();
    void Paint(Vorn::CarController& car) const;
    void HandleEnemyCarDestroyed() { OnEnemyDestroyed.Raise(); }

    std::vector<Ref<Vorn::CarController>> carModels;
    Asset<CarColorsData> carColorsData;
};

}  // namespace dentwell
