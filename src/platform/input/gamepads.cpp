/*
 * Translates SDL's controller events into `InputFeed` reports and drives the rumble motors. The
 * engine's start hook brings up SDL's controller support, after which `Handle` opens pads, passes
 * on their buttons and axes, and closes them. The open pads and the current rumble live together
 * in `RunState`. Pads are not told apart: all feed the same keys and axes, and all shake together.
 */
#include "platform/input/gamepads.h"

#include <SDL.h>

#include "platform/core/hook.h"
#include "platform/input/input.h"
#include "platform/input/input_feed.h"
#include "platform/prelude.h"
#include "platform/scene/engine.h"

namespace dentwell::Gamepad {
namespace {

// In the order of SDL's buttons and axes.
constexpr std::array kButtons{KeyCode::PadA,
                              KeyCode::PadB,
                              KeyCode::PadX,
                              KeyCode::PadY,
                              KeyCode::PadBack,
                              KeyCode::None,
                              KeyCode::PadStart,
                              KeyCode::PadLeftStick,
                              KeyCode::PadRightStick,
                              KeyCode::PadLeftShoulder,
                              KeyCode::PadRightShoulder,
                              KeyCode::PadUp,
                              KeyCode::PadDown,
                              KeyCode::PadLeft,
                              KeyCode::PadRight};
constexpr std::array kAxes{PadAxis::LeftX,  PadAxis::LeftY,       PadAxis::RightX,
                           PadAxis::RightY, PadAxis::LeftTrigger, PadAxis::RightTrigger};

struct Pads {
    // Pads have to be closed before the subsystem that owns them shuts down. SDL counts its
    // starts, so one that failed here must not be matched by a quit.
    ~Pads() {
        for (SDL_GameController* pad : open) SDL_GameControllerClose(pad);
        if (started) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    }

    std::vector<SDL_GameController*> open;
    bool started = false;
    float rumble = 0;
    float rumbleEnd = 0;  // unscaled seconds
};

// Runs without a window leave SDL's controllers alone. A failed start is logged and the run goes
// on without pads.
void Start() {
    if (Engine::Options().display != Display::Window) return;
    RunState<Pads>().started = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    if (!RunState<Pads>().started) Log::Warning("Gamepads cannot be used: {}", SDL_GetError());
}

void Unplug(SDL_JoystickID id) {
    SDL_GameController* pad = SDL_GameControllerFromInstanceID(id);
    // A pad that was not opened here has nothing to close or let go.
    if (std::erase(RunState<Pads>().open, pad) == 0) return;
    SDL_GameControllerClose(pad);
    // A pad can be pulled out with a button down or a stick pushed. Without these reports the
    // input would stay held.
    for (const KeyCode button : kButtons) InputFeed::Key(button, false);
    for (const PadAxis axis : kAxes) InputFeed::Pad(axis, 0);
}

void MoveAxis(const SDL_ControllerAxisEvent& event) {
    if (event.axis >= kAxes.size()) return;
    const PadAxis axis = kAxes[event.axis];
    // SDL's range is lopsided: -32768 / 32767 is just past -1, hence the clamp.
    const float value = Clamp(static_cast<float>(event.value) / SDL_JOYSTICK_AXIS_MAX, -1, 1);
    // SDL counts a stick's y downwards. It is flipped so that up is positive; triggers and x pass
    // as they are.
    InputFeed::Pad(axis, axis == PadAxis::LeftY || axis == PadAxis::RightY ? -value : value);
}

const Hook kStart{Phase::EngineStart, "gamepads", &Start};

}  // namespace

void Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_CONTROLLERDEVICEADDED:
            // Here `which` is a device index, while on removal it is an instance id, so the two
            // can't be swapped. SDL sends this event for pads already plugged in at the start too,
            // and reports buttons and axes just for opened ones.
            if (SDL_GameController* pad = SDL_GameControllerOpen(event.cdevice.which)) {
                RunState<Pads>().open.push_back(pad);
            }
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            Unplug(event.cdevice.which);
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            // SDL may know more buttons than the table has, and the table's `None` marks one that
            // is ignored.
            if (event.cbutton.button < kButtons.size() && kButtons[event.cbutton.button] != KeyCode::None) {
                InputFeed::Key(kButtons[event.cbutton.button], event.type == SDL_CONTROLLERBUTTONDOWN);
            }
            break;
        case SDL_CONTROLLERAXISMOTION:
            MoveAxis(event.caxis);
            break;
        default:
            break;
    }
}

bool IsConnected() { return !RunState<Pads>().open.empty(); }

void Rumble(float strength, float seconds) {
    Pads& pads = RunState<Pads>();
    // A duration of 0 or less counts as a stop, whatever the strength.
    pads.rumble = seconds > 0 ? Clamp01(strength) : 0;
    pads.rumbleEnd = Time::UnscaledNow() + seconds;
    const auto motor = static_cast<Uint16>(pads.rumble * SDL_MAX_UINT16);
    // Rounded up to at least 1 ms: 0.25 s is 250, and a stop sends strength 0 for 1 ms, which
    // replaces the rumble in progress.
    const auto milliseconds = static_cast<Uint32>(std::max(1, CeilToInt(seconds * 1000)));
    for (SDL_GameController* pad : pads.open) SDL_GameControllerRumble(pad, motor, motor, milliseconds);
}

void StopRumble() { Rumble(0, 0); }

// Goes by the stored end time and doesn't ask the motors, so it falls to 0 by itself once the time
// is up.
float RumbleStrength() {
    const Pads& pads = RunState<Pads>();
    return Time::UnscaledNow() < pads.rumbleEnd ? pads.rumble : 0;
}

}  // namespace dentwell::Gamepad
