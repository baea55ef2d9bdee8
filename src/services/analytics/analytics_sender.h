#pragma once

#include <string_view>

#include "platform/core/run_state.h"
#include "platform/scene/component.h"

namespace dentwell {

/// What the game sends its events through. A scene started on its own has none:
/// `if (const auto sender = AnalyticsSender::instance()) sender->SendGlobal("...");`.
class AnalyticsSender : public Component {
public:
    // The reports are keyed on these exact spellings.
    static constexpr std::string_view CustomEventName = "Custom";
    static constexpr std::string_view SelectCarEventName = "SelectCar";
    static constexpr std::string_view HalloweenPointsCollectedEvent = "pumpkins_collected";
    static constexpr std::string_view HalloweenPassTierEvent = "haloween_tiers_collected";
    static constexpr std::string_view UniqueSkinChangeAnalyticsEvent = "unique_skin_applied";
    static constexpr std::string_view CommonSkinChangeAnalyticsEvent = "common_skin_applied";
    static constexpr std::string_view TrailChangeAnalyticsEvent = "trial_applied";
    static constexpr std::string_view RestartButtonClickEvent = "restart_button_click";
    static constexpr std::string_view DoublePumpkinsAdClickEvent = "double_pumpkins_ad_click";
    static constexpr std::string_view EnemyBotsCountEvent = "enemy_bots_count";

    static Ref<AnalyticsSender> instance() { return InstanceOf<AnalyticsSender>(); }

    void Describe(Fields& fields) override;

    /// The text becomes the field "message", after the scene's name and "_" when `addSceneName`.
    void Send(std::string_view eventName, std::string_view text, bool addSceneName) const;
    /// As the event "Custom".
    void SendGlobal(std::string_view text) const;

private:
    void Awake() override;

    bool sendRealAnalytics = false;
};

}  // namespace dentwell
