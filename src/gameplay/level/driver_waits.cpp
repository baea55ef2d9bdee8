#include "platform/prelude.h"
#include "vehicle/drivers/base_ai_control.h"

namespace dentwell {
namespace {

/// Holds the computer's driver of its car back for the first `seconds` of the level, pedals and wheel let go, so that
/// the player has a moment to get going before the hunters set off. A driver already switched off is left alone.
class DriverWaits : public Component {
public:
    void Describe(Fields& fields) override { fields.Optional("seconds", seconds); }

private:
    // After the driver has taken the wheel.
    int ExecutionOrder() const override { return 1; }

    void Start() override {
        const Ref<Vorn::BaseAIControl> driver = GetComponent<Vorn::BaseAIControl>();
        if (!driver || !driver->IsEnabled() || seconds <= 0) return;
        driver->ReleaseControls();
        driver->SetEnabled(false);
        StartRoutine(Wake(driver));
    }

    Routine Wake(Ref<Vorn::BaseAIControl> driver) {
        co_await Seconds(seconds);
        if (driver) driver->SetEnabled(true);
    }

    float seconds = 3;
};

const Registered<DriverWaits> kTypes;

}  // namespace
}  // namespace dentwell
