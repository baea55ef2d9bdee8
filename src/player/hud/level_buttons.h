#pragma once

#include "platform/tween/tween.h"
#include "player/widgets/click_listener.h"
#include "services/analytics/restart_level_analytics.h"
#include "vehicle/rig/mobile_ui.h"

namespace dentwell {

class Image;
class MoneyDisplay;
class Text;

/// Asks for a repair, for money or else for an advert, and then cools down.
class RepairCarButton : public ClickListener, public IRepairButton {
public:
    static constexpr int repairCost = 500;
    static constexpr float cooldownDuration = 30;  // game seconds

    void Describe(Fields& fields) override;
    void Restore();

private:
    void Start() override { CheckTypeRestore(); }
    void OnClick() override;
    static bool CheckEnoughCoins();
    /// The player's car has no dent and no part that a repair would mend.
    static bool NothingToRepair();
    void CheckTypeRestore();
    void StartCooldown();

    Ref<Text> text;
    Ref<Image> image;
    Ref<MoneyDisplay> moneyDisplay;
    Tween fillTween;
};

class RestartButton : public ClickListener, public IRestartButton {
private:
    void OnClick() override;
};

}  // namespace dentwell
