/*
 * Scene events switch a simulated hold on or off for two of the driving buttons. Each button has
 * its own routine handle, so the two holds run independently, and the running routine presses its
 * button again whenever it finds it released.
 */
#include "platform/prelude.h"
#include "vehicle/rig/mobile_ui.h"

namespace dentwell {
namespace {

/// Holds driving buttons down for the player, since a hint's holes do not pass touches on. For a scene's events.
class ButtonSimulator : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Operation("SimulateAccelerometer", this, &ButtonSimulator::SimulateAccelerometer);
        fields.Operation("SimulateRightButton", this, &ButtonSimulator::SimulateRightButton);
    }

    void SimulateAccelerometer(bool active) {
        Simulate(accelerator, Vorn::MobileUI::Instance()->AccelerometrButton, active);
    }
    void SimulateRightButton(bool active) { Simulate(right, Vorn::MobileUI::Instance()->RightButton, active); }

private:
    // Switching on twice keeps the routine that already runs.
    void Simulate(RoutineHandle& hold, Ref<CustomButton> button, bool active) {
        if (!active) {
            // Without this the routine would find the button released on the next frame and press
            // it again.
            hold.Stop();
            button->StopSimulateHold();
        } else if (!hold) {
            hold = StartRoutine(Hold(button));
        }
    }

    static Routine Hold(Ref<CustomButton> button) {
        // The reference is tested on every pass, so the routine ends once it is empty.
        while (button) {
            if (!button->Pressed()) button->SimulateHold();
            co_await NextFrame();
        }
    }

    RoutineHandle accelerator;
    RoutineHandle right;
};

const Registered<ButtonSimulator> kTypes;

}  // namespace
}  // namespace dentwell
