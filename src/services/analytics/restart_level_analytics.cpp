/*
 * Turns a restart click into an analytics event with the active scene's name, listening only while
 * the component is enabled.
 */
#include "services/analytics/restart_level_analytics.h"

#include "platform/prelude.h"
#include "platform/scene/scene_manager.h"
#include "services/analytics/analytics_sender.h"

namespace dentwell {

namespace {
const Registered<RestartLevelAnalytics> kTypes;
}

void RestartLevelAnalytics::Describe(Fields& fields) { fields.Optional("restartButton", restartButton); }

void RestartLevelAnalytics::OnEnable() {
    if (!restartButton) restartButton = GetComponent<IRestartButton>();
    restartButton->OnRestartClick.Add(this, &RestartLevelAnalytics::ReportClick);
}

void RestartLevelAnalytics::OnDisable() {
    if (restartButton) restartButton->OnRestartClick.Remove(this, &RestartLevelAnalytics::ReportClick);
}

void RestartLevelAnalytics::ReportClick() {
    if (const Ref<AnalyticsSender> sender = AnalyticsSender::instance()) {
        // The name is read inside the click handler, before the scene begins to change, so it is
        // still that of the level being restarted.
        sender->Send(AnalyticsSender::RestartButtonClickEvent, SceneManager::ActiveScene().Name(), false);
    }
}

}  // namespace dentwell
