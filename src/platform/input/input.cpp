/*
 * Answers the game's questions about the current frame from what `InputState` settled at its
 * start. Presses and releases come from comparing the last frame with this one. Keys that are
 * muted or taken by an on-screen control are reported as idle in both frames, so they give neither
 * a press nor a release. Axes add up keys, fed values and the pad before controls get a say.
 */
#include "platform/input/input.h"

#include "platform/core/enum_names.h"
#include "platform/core/text.h"
#include "platform/input/input_state.h"

namespace dentwell::Input {
namespace {

/// A key or a button in the last frame and in this one.
struct Switch {
    bool before = false;
    bool now = false;

    bool WentDown() const { return now && !before; }
    bool WentUp() const { return before && !now; }
};

Switch ReadKey(KeyCode key) {
    const InputState& state = InputState::Get();
    const std::size_t index = InputState::Index(key);
    // Blanking both frames matters: a key that is taken while held would otherwise seem to be
    // released.
    if (state.KeysMuted() || state.taken[index]) return {};
    return {state.wasHeld[index], state.held[index]};
}

Switch ReadButton(std::string_view name) {
    InputState& state = InputState::Get();
    // Looked up before anything else, so an unknown name throws even while input is muted.
    const InputState::NamedButton& button = state.ButtonNamed(name);
    const Switch keys{state.WasHeld(button), state.IsHeld(button)};
    return (keys.before || keys.now) && !state.KeysMuted() && !button.IsTaken() ? keys : Switch{};
}

Switch ReadMouse() {
    for (const Touch& touch : Touches()) {
        if (touch.fingerId != kMouseFinger) continue;
        // The phase stands in for the two frames: `Began` reads as up then down, `Ended` and
        // `Canceled` as down then up, and the rest as held. No mouse touch means idle, as during a
        // capture, when `Touches` is empty.
        return {touch.phase != TouchPhase::Began,
                touch.phase != TouchPhase::Ended && touch.phase != TouchPhase::Canceled};
    }
    return {};
}

float ReadPad(const InputState& state, const AxisBinding& binding) {
    const auto read = [&state](PadAxis axis) {
        const auto index = static_cast<std::size_t>(axis);
        return state.padTaken[index] ? 0.0f : state.pad[index];
    };
    // Two triggers can form one axis: 1 on `pad` and 0.25 on `padNegative` make 0.75.
    const float raw = read(binding.pad) - read(binding.padNegative);
    // Rescales what lies beyond the dead zone, so the axis starts from 0 at its rim instead of
    // jumping. With a dead zone of 0.15, a raw -0.575 becomes -0.5.
    return Sign(raw) * InverseLerp(binding.deadZone, 1, std::abs(raw));
}

}  // namespace

bool GetKeyDown(KeyCode key) { return ReadKey(key).WentDown(); }

bool GetButton(std::string_view name) { return ReadButton(name).now; }
bool GetButtonDown(std::string_view name) { return ReadButton(name).WentDown(); }
bool GetButtonUp(std::string_view name) { return ReadButton(name).WentUp(); }

float GetAxisPushed(std::string_view name) {
    InputState& state = InputState::Get();
    const InputState::NamedAxis& axis = state.AxisNamed(name);
    // Clamped because keys and stick may push the same way at once.
    return state.captured ? 0 : Clamp(axis.fromKeys + axis.fed + ReadPad(state, axis.binding), -1, 1);
}

float GetAxis(std::string_view name) {
    InputState& state = InputState::Get();
    const InputState::NamedAxis& axis = state.AxisNamed(name);
    const float value = GetAxisPushed(name);
    if (value == 0) return 0;
    // The control on the side being pushed decides, so a blocked brake doesn't stop the other
    // direction. A gate, where there is one, blocks both.
    const bool blocked =
        (value > 0 ? axis.positive : axis.negative)->IsBlocked() || (axis.gate && axis.gate->IsBlocked());
    return blocked ? 0 : value;
}

std::string KeyLabel(std::string_view button) {
    InputState& state = InputState::Get();
    const InputState::NamedButton& named = state.ButtonNamed(button);
    // A button without a pad label falls through to its key, even for a player on the pad.
    if (state.padLast && !named.padLabel.empty()) return named.padLabel;
    std::string name = EnumName(named.firstKey);
    if (name == "Escape") return "Esc";
    if (name == "Return") return "Enter";
    for (const std::string_view prefix : {"Digit", "Left", "Right"}) {
        // "LeftShift" becomes "Shift" and "Digit1" becomes "1". A key whose whole name is the
        // prefix keeps it, as nothing would be left to show.
        if (name.starts_with(prefix) && name != prefix) return name.substr(prefix.size());
    }
    return name;
}

// The span looks into the state's own list, so it shouldn't be kept past the frame: the next one
// adds and erases touches.
std::span<const Touch> Touches() {
    const InputState& state = InputState::Get();
    return state.captured ? std::span<const Touch>() : state.touches;
}

Vec2 MousePosition() { return InputState::Get().mouse; }
bool GetMouseButton() { return ReadMouse().now; }
bool GetMouseButtonDown() { return ReadMouse().WentDown(); }
bool GetMouseButtonUp() { return ReadMouse().WentUp(); }

}  // namespace dentwell::Input
