/*
 * Switches a rain effect on and off, by a timer, by the quality level and by zones under cover.
 * Awake makes one instance of the rain, which StartRain hangs on the main camera and StopRain
 * takes back under the controller. If automatic rain is on, Start and a change of quality begin
 * the rain and the cycle that toggles it. NoRainZone goes through the same two calls, and
 * isRainActive keeps all these callers in agreement.
 */
#include "modes/race/drift/weather_controller.h"

#include "gameplay/level/player_detect_trigger.h"
#include "platform/physics/collider.h"
#include "platform/prelude.h"
#include "platform/render/camera.h"
#include "platform/render/quality.h"
#include "player/settings/quality_level_manager.h"

namespace dentwell {

void WeatherController::Describe(Fields& fields) {
    fields.Required("rain", rainTemplate);
    fields.Optional("startRainAutomatically", startRainAutomatically);
    fields.Optional("minChangeWatherInterval", minChangeWatherInterval);
    fields.Optional("maxChangeWatherInterval", maxChangeWatherInterval);
    fields.Operation("StartRain", this, &WeatherController::StartRain);
    fields.Operation("StopRain", this, &WeatherController::StopRain);
}

// With the minimum at 2, levels 0 and 1 get no automatic rain.
bool WeatherController::CheckQualityLevel() { return Quality::Level() >= MinQualityLevelToActivate; }

void WeatherController::StartRain() {
    // A repeated call does nothing. Without a main camera the flag stays false, so a later call
    // can try again.
    if (!rain || isRainActive) return;
    const auto camera = Camera::Main();
    if (!camera) return;
    rain->transform().SetParent(&camera->transform(), Keep::LocalPose);
    // The local pose is cleared after the change of parent, which puts the rain exactly at the
    // camera whatever offset it had before.
    rain->transform().SetLocalPosition({});
    rain->transform().SetLocalRotation(Quat());
    rain->SetActive(true);
    isRainActive = true;
}

void WeatherController::StopRain() {
    if (!rain || !isRainActive) return;
    rain->SetActive(false);
    // Back under the controller, the idle rain no longer depends on the life of the camera.
    rain->transform().SetParent(&transform(), Keep::LocalPose);
    isRainActive = false;
}

void WeatherController::Awake() {
    rain = Instantiate(rainTemplate, &transform());
    // Kept inactive to match isRainActive, which starts as false.
    rain->SetActive(false);
}

void WeatherController::Start() {
    if (!startRainAutomatically || !CheckQualityLevel()) return;
    StartRain();
    StartCycle();
}

void WeatherController::OnEnable() {
    QualityLevelManager::OnQualityChange().Add(this, &WeatherController::QualityChanged);
}

void WeatherController::OnDisable() {
    QualityLevelManager::OnQualityChange().RemoveAll(this);
    // Ends the toggling but leaves the rain as it is at that moment.
    cycle.Stop();
}

// The rain may be riding on a camera that is not this scene's.
void WeatherController::OnDestroy() {
    if (rain) Destroy(&*rain);
}

void WeatherController::QualityChanged(int) {
    if (!CheckQualityLevel()) {
        StopRain();
        return cycle.Stop();
    }
    if (!startRainAutomatically) return;
    // Does nothing if it is raining already. The cycle is started afresh either way, so the next
    // toggle is a full interval away.
    StartRain();
    StartCycle();
}

void WeatherController::StartCycle() {
    // The old routine is stopped first; two at once would toggle the rain against each other.
    cycle.Stop();
    cycle = StartRoutine(Cycle());
}

Routine WeatherController::Cycle() {
    while (true) {
        // The wait comes first because the callers have just started the rain. Each interval is
        // drawn anew: draws of 7 and then 5 seconds stop the rain at 7 and bring it back at 12.
        co_await Seconds(Random().Range(minChangeWatherInterval, maxChangeWatherInterval));
        if (isRainActive) {
            StopRain();
        } else {
            StartRain();
        }
    }
}

namespace {

/// Keeps the rain off while the player's car is under cover, and brings it back on the way out if it rained.
class NoRainZone : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Required("weatherController", weatherController);
        fields.Optional("noRainZone", noRainZone);
    }

private:
    void OnEnable() override {
        // A zone that names no trigger uses the one on its own object.
        if (!noRainZone) noRainZone = GetComponent<PlayerDetectTrigger>();
        noRainZone->OnPlayerDetected.Add(this, &NoRainZone::Entered);
        noRainZone->OnPlayerExit.Add(this, &NoRainZone::Left);
    }

    void OnDisable() override {
        if (noRainZone) noRainZone->OnPlayerDetected.RemoveAll(this);
        if (noRainZone) noRainZone->OnPlayerExit.RemoveAll(this);
    }

    void Entered(Collider&) {
        // Must be read before StopRain, which clears the state that it remembers.
        wasRainActive = weatherController->IsRainActive();
        weatherController->StopRain();
    }

    void Left(Collider&) {
        // The exchange also forgets the state, so a second exit without an entry starts nothing.
        if (!std::exchange(wasRainActive, false)) return;
        weatherController->StartRain();
    }

    Ref<WeatherController> weatherController;
    Ref<PlayerDetectTrigger> noRainZone;
    bool wasRainActive = false;
};

}  // namespace

// Placed after NoRainZone, which has to be defined before it is registered.
const Registered<WeatherController, NoRainZone> kTypes;

}  // namespace dentwell
