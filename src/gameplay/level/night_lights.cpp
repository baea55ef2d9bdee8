#include "platform/prelude.h"
#include "vehicle/effects/car_lighting.h"

namespace dentwell {
namespace {

/// For a level at night: every car in it drives with its headlamps on, the player's included.
class NightLights : public Component {
private:
    void Start() override { StartRoutine(SwitchOn()); }

    /// The lamps set themselves off as they start, so this waits for them.
    Routine SwitchOn() {
        co_await NextFrame();
        for (const Ref<Vorn::CarLighting>& car : FindObjectsOfType<Vorn::CarLighting>(Inactive::Include)) {
            if (!car->MainLightsIsOn()) car->SetActiveMainLights(true);
        }
    }
};

const Registered<NightLights> kTypes;

}  // namespace
}  // namespace dentwell
