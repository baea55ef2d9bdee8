/*
 * Gives the game one object that survives scene changes and sends its events to AnalyticsManager.
 * A switch set in the content decides whether an event is sent or merely written to the log.
 */
#include "services/analytics/analytics_sender.h"

#include "framework/scenes/scene_loader.h"
#include "platform/prelude.h"
#include "services/analytics/analytics_manager.h"

namespace dentwell {

namespace {
const Registered<AnalyticsSender> kTypes;
}

void AnalyticsSender::Describe(Fields& fields) { fields.Optional("sendRealAnalytics", sendRealAnalytics); }

void AnalyticsSender::Awake() {
    // The first sender stays; one that arrives with a later scene destroys its own object before
    // it registers.
    if (instance()) return Destroy(gameObject());
    InstanceOf<AnalyticsSender>() = this;
    DontDestroyOnLoad(gameObject());
}

void AnalyticsSender::Send(std::string_view eventName, std::string_view text, bool addSceneName) const {
    // For the text "12" in a scene called Garage this makes "Garage_12". Without the scene name an
    // empty text stays empty, and the event is then sent with no fields.
    const std::string message =
        addSceneName ? fmt::format("{}_{}", EnumName(Zelq::SceneLoader::GetCurrentScene()), text) : std::string(text);
    if (sendRealAnalytics) {
        AnalyticsManager::Log(eventName, message);
        Log::Info("<b><color=green>Аналитика по уровню отправлена.</color></b>");
    } else {
        Log::Info("{}", message);
        Log::Info("<b><color=red>Аналитика по уровню не отправлена.</color></b>");
    }
}

void AnalyticsSender::SendGlobal(std::string_view text) const { Send(CustomEventName, text, false); }

}  // namespace dentwell
