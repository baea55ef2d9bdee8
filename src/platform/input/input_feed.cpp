#include "platform/input/input_feed.h"

#include <cmath>

#include "platform/input/input_state.h"

namespace dentwell::InputFeed {
namespace {

// A trigger pulled right in also counts as a key, so that it can press an on-screen pedal.
constexpr float kTriggerPressed = 0.95f;
// A stick or trigger pushed this far tells that the player is on the pad.
constexpr float kPadInUse = 0.5f;

/// For a report that never has to wait.
template <class Change>
void Report(Change change) {
    InputState::Get().Queue([change](InputState& state) {
        change(state);
        return true;
    });
}

void Pointer(int finger, Vec2 position, TouchPhase phase) {
    InputState::Get().Queue([=](InputState& state) { return state.SetPointer(finger, position, phase); });
}

}  // namespace

void Key(KeyCode key, bool down) {
    InputState::Get().Queue([=](InputState& state) { return state.SetKey(key, down); });
}

void Button(std::string_view name, bool down) { Key(InputState::Get().ButtonNamed(name).firstKey, down); }

void Pad(PadAxis axis, float value) {
    Report([=](InputState& state) {
        state.pad[static_cast<int>(axis)] = value;
        if (std::abs(value) > kPadInUse) state.padLast = true;
    });
    if (axis == PadAxis::LeftTrigger) Key(KeyCode::PadLeftTrigger, value > kTriggerPressed);
    if (axis == PadAxis::RightTrigger) Key(KeyCode::PadRightTrigger, value > kTriggerPressed);
}

void Axis(std::string_view name, float value) {
    // What feeds an axis by name stands for a pad.
    Report([axis = &InputState::Get().AxisNamed(name), value](InputState& state) {
        axis->fed = value;
        if (std::abs(value) > kPadInUse) state.padLast = true;
    });
}

void Type(std::string text) {
    Report([text = std::move(text)](InputState& state) { state.typed += text; });
}

void PointerDown(int finger, Vec2 position) { Pointer(finger, position, TouchPhase::Began); }
void PointerMove(int finger, Vec2 position) { Pointer(finger, position, TouchPhase::Moved); }
void PointerUp(int finger, Vec2 position) { Pointer(finger, position, TouchPhase::Ended); }

void MouseLeft() {
    Report([](InputState& state) { state.mouseInside = false; });
}

void Wheel(Vec2 notches) {
    Report([=](InputState& state) { state.wheel += notches; });
}

void ReleaseAll() {
    Report([](InputState& state) {
        state.held.reset();
        state.pad.fill(0);
        state.canceled = true;
        for (auto& [name, axis] : state.axes) axis.fed = axis.fromKeys = 0;
        for (Touch& touch : state.touches) {
            if (touch.phase != TouchPhase::Ended) touch.phase = TouchPhase::Canceled;
        }
    });
}

}  // namespace dentwell::InputFeed
