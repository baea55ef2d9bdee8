/*
 * Holds the input of a run and moves it on once a frame. Reports wait in a queue until
 * `BeginFrame` applies them in order. A report that returns false stays at the front, together
 * with all behind it, until the next frame; that is how a quick press and release are both seen.
 * Buttons know the on-screen controls that may take their keys, and axes point to their buttons.
 * Key axes move last, from the settled keys.
 */
#include "platform/input/input_state.h"

#include "platform/core/hook.h"
#include "platform/device/device.h"
#include "platform/prelude.h"

namespace dentwell {
namespace {

bool HasEnded(const Touch& touch) { return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled; }

// The hook's function reaches the state through `Get`, so it works on that of the current run.
const Hook kBeginFrame{Phase::Input, "input", [] { InputState::Get().BeginFrame(); }, -10};

}  // namespace

bool InputState::NamedButton::IsTaken() const {
    // Where the game shows no on-screen controls at all, the hidden ones must not swallow the keys.
    return std::ranges::any_of(controls, [](const auto& one) { return one && (Device().mobile || one->TakesInput()); });
}

// What stands in a control's place takes its keys, so the pad's axis goes on to the game too.
bool InputState::NamedButton::IsBlocked() const {
    // Blocked is narrower than taken: one reachable control among the button's is enough to let
    // the axis through.
    return IsTaken() && std::ranges::none_of(controls, [](const auto& one) { return one && one->IsReachable(); });
}

InputState& InputState::Get() { return RunState<InputState>(); }

// Asks whether the controls take input at this moment. Unlike `IsTaken`, it doesn't count hidden
// ones on mobile.
bool InputState::ControlHolds(KeyCode key) const {
    const auto takes = [](const auto& control) { return control && control->TakesInput(); };
    return std::ranges::any_of(buttons, [&](const auto& entry) {
        return entry.second.keys[Index(key)] && std::ranges::any_of(entry.second.controls, takes);
    });
}

InputState::InputState() {
    const Asset<InputSettings> settings = Resources::Load<InputSettings>("input");
    if (!settings) throw FatalError("content/input.yaml is missing");
    aliases = settings->aliases;
    for (const auto& [name, keys] : settings->buttons) {
        // All buttons are made before the axes, which keep pointers to them. Removing one later
        // would leave an axis dangling.
        NamedButton& button = buttons[name];
        button.firstKey = keys.front();
        for (const KeyCode key : keys) button.keys.set(Index(key));
    }
    for (const auto& [name, binding] : settings->axes) {
        axes[name] = {binding, &ButtonNamed(binding.negative), &ButtonNamed(binding.positive),
                      binding.gate.empty() ? nullptr : &ButtonNamed(binding.gate)};
    }
    // Has to follow the axes, whose bindings it reads.
    LabelPadSides(settings->buttons);
}

// A button that pushes an axis is named after the pad's stick or trigger for that side, which is how a pad player
// drives; any other after its first pad button.
void InputState::LabelPadSides(const std::map<std::string, std::vector<KeyCode>>& keys) {
    for (const auto& [name, list] : keys) {
        const auto pad = std::ranges::find_if(list, IsPadKey);
        if (pad != list.end()) buttons[name].padLabel = PadLabel(*pad);
    }
    // The second pass overwrites the first: a button with a pad key that also pushes an axis on a
    // trigger ends up with the trigger's label.
    for (const auto& [name, axis] : axes) {
        // An axis on a single stick has no `padNegative`, so both its buttons are named after that
        // stick.
        const PadAxis negative =
            axis.binding.padNegative != PadAxis::None ? axis.binding.padNegative : axis.binding.pad;
        if (negative != PadAxis::None) buttons[axis.binding.negative].padLabel = PadLabel(negative);
        if (axis.binding.pad != PadAxis::None) buttons[axis.binding.positive].padLabel = PadLabel(axis.binding.pad);
    }
}

InputState::NamedButton& InputState::ButtonNamed(std::string_view name) {
    const auto found = buttons.find(name);
    if (found == buttons.end()) throw Error("there is no input button named {}", name);
    return found->second;
}

InputState::NamedAxis& InputState::AxisNamed(std::string_view name) {
    const auto found = axes.find(name);
    if (found == axes.end()) throw Error("there is no input axis named {}", name);
    return found->second;
}

bool InputState::SetKey(KeyCode key, bool down) {
    // Read before the alias is applied, because the key that was really pressed tells which device
    // is in use.
    const bool fromPad = IsPadKey(key);
    if (const auto alias = aliases.find(key); alias != aliases.end()) key = alias->second;
    const std::size_t index = Index(key);
    // A key may change once a frame. Press and release in one batch: the press is applied, then
    // `held` differs from `wasHeld` and the release waits a frame. A repeated press changes
    // nothing and passes.
    if (held[index] != down && held[index] != wasHeld[index]) return false;
    if (down) padLast = fromPad;
    // A repeated press gets here as well, so holding the key can go on deleting.
    if (down && key == KeyCode::Backspace) typed += '\b';
    held[index] = down;
    return true;
}

bool InputState::SetPointer(int finger, Vec2 position, TouchPhase phase) {
    const auto touch = std::ranges::find(touches, finger, &Touch::fingerId);
    if (touch == touches.end()) {
        // A move or release of an unknown finger makes no touch, but the mouse's position below
        // still follows it.
        if (phase == TouchPhase::Began) touches.push_back({finger, position});
    } else if (touch->phase == TouchPhase::Began || HasEnded(*touch)) {
        return false;  // a press and a release each keep their place for their frame
    } else {
        // Added up, since several moves can arrive in one frame; `AgeTouches` sets it back to
        // zero.
        touch->deltaPosition += position - touch->position;
        touch->position = position;
        touch->phase = phase == TouchPhase::Began ? TouchPhase::Moved : phase;
    }
    if (finger == Input::kMouseFinger) {
        mouse = position;
        mouseInside = true;
    }
    return true;
}

void InputState::BeginFrame() {
    // Copied before any report is applied; otherwise no key would ever show as newly pressed.
    wasHeld = held;
    wheel = {};
    typed.clear();
    canceled = false;
    // Fixed for the whole frame, so a capture that begins midway doesn't split it.
    captured = captures > 0;
    typing = static_cast<bool>(typist);
    // Ageing comes before the reports. Ended touches have had their frame and go, and those that
    // begin now keep `Began` until the next one.
    AgeTouches();
    while (!reports.empty() && reports.front()(*this)) reports.pop_front();
    // A taken key stays taken until it is let go; its next press is free again.
    taken &= held;
    // A pad axis, by contrast, has to be claimed anew every frame.
    padTaken.reset();
    MoveKeyAxes();
}

void InputState::AgeTouches() {
    std::erase_if(touches, HasEnded);
    for (Touch& touch : touches) {
        touch.phase = TouchPhase::Stationary;
        touch.deltaPosition = {};
    }
}

void InputState::MoveKeyAxes() {
    const auto push = [this](const NamedButton& button) {
        return IsHeld(button) && !KeysMuted() && !button.IsTaken() ? 1.0f : 0.0f;
    };
    for (auto& [name, axis] : axes) {
        // Opposite keys held together cancel out, and the axis drifts back to 0.
        const float target = push(*axis.positive) - push(*axis.negative);
        // Changing direction drops the old push at once: from 0.6 with a target of -1, it sets out
        // from 0.
        if (target * axis.fromKeys < 0) axis.fromKeys = 0;
        // At the default speed of 4, a full push takes a quarter of a second. Unscaled time keeps
        // that the same when the game is slowed.
        axis.fromKeys = MoveTowards(axis.fromKeys, target, axis.binding.keySpeed * Time::UnscaledDelta());
    }
}

}  // namespace dentwell
