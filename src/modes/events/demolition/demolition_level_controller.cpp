/*
 * Runs a timed demolition round: broken props report to a listener that adds time to, or takes
 * time from, one shared timer. The listeners live from enable to disable, and the countdown begins
 * in Start.
 */
#include "gameplay/demolition/destructible_object.h"
#include "platform/prelude.h"
#include "player/hud/timer_display.h"

namespace dentwell {
namespace {

/// A countdown that each broken target lengthens and each forbidden prop shortens.
class DemolitionLevelController : public Component {
    void Describe(Fields& fields) override {
        fields.Required("timer", timer);
        fields.Optional("levelTime", levelTime);
        fields.Optional("additionalTime", additionalTime);
        fields.Required("destructibleObjects", destructibleObjects);
    }

    void OnEnable() override {
        timer->OnTimeEnd.Add(this, [] { Log::Info("GAME OVER"); });
        for (const auto& prop : destructibleObjects) {
            if (prop) prop->OnObjectDestructed.Add(this, &DemolitionLevelController::OnPropBroken);
        }
    }

    void OnDisable() override {
        // The timer and the props are tested here, since either may already be gone when this
        // component is disabled.
        if (timer) timer->OnTimeEnd.RemoveAll(this);
        for (const auto& prop : destructibleObjects) {
            if (prop) prop->OnObjectDestructed.RemoveAll(this);
        }
    }

    void Start() override { timer->StartTimer(levelTime); }

    void OnPropBroken(DestructibleObject& prop) {
        // With the default of 10 seconds, two targets and one forbidden prop give 20 - 10, a net
        // gain of 10. A prop of another type leaves the clock alone.
        if (prop.DestructibleType() == DestructibleType::Forbidden) timer->DecreaseTime(additionalTime);
        if (prop.DestructibleType() == DestructibleType::Target) timer->AddTime(additionalTime, true);
    }

    Ref<TimerDisplay> timer;
    float levelTime = 180;  // seconds
    float additionalTime = 10;
    std::vector<Ref<DestructibleObject>> destructibleObjects;
};

const Registered<DemolitionLevelController> kTypes;

}  // namespace
}  // namespace dentwell
