#include "platform/ui/focus.h"

#include "platform/core/hook.h"
#include "platform/device/application.h"
#include "platform/input/input_state.h"
#include "platform/prelude.h"
#include "platform/ui/event_system.h"
#include "platform/ui/focus_candidates.h"
#include "platform/ui/keyed_control.h"
#include "platform/ui/pointer.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/slider.h"

namespace dentwell {
namespace {

constexpr int kFocusFinger = -1000;    // the pointer that the focus presses with
constexpr float kFirstRepeat = 0.42f;  // seconds before a held arrow repeats
constexpr float kRepeat = 0.11f;       // seconds between repeats
constexpr float kStickOn = 0.55f;      // how far the stick goes over before it counts as an arrow
constexpr float kStickOff = 0.35f;     // and how far back before it is let go
constexpr float kSliderSteps = 10;     // a slider's range takes this many presses
constexpr std::array kDirections{Vec2(0, 1), Vec2(0, -1), Vec2(-1, 0), Vec2(1, 0)};
constexpr std::array<std::array<KeyCode, 2>, 4> kArrowKeys{{{KeyCode::Up, KeyCode::PadUp},
                                                            {KeyCode::Down, KeyCode::PadDown},
                                                            {KeyCode::Left, KeyCode::PadLeft},
                                                            {KeyCode::Right, KeyCode::PadRight}}};
constexpr std::array kPressKeys{KeyCode::Return, KeyCode::PadA};
constexpr std::array kBackKeys{KeyCode::Escape, KeyCode::PadB};

struct Held {
    KeyCode key = KeyCode::None;  // None for the stick
    int direction = -1;
    float repeatAt = 0;  // unscaled seconds
};

struct FocusState {
    Ref<Selectable> current;
    bool shown = false;
    bool picked = false;  // by the game rather than by the player, so it follows the screen while it builds up
    std::map<std::uint64_t, Ref<Selectable>> lastOnFloor;  // by the life of what lies under each menu
    std::vector<Lifetime> drivers;
    Pointer presser{kFocusFinger};
    KeyCode pressKey = KeyCode::None;
    Held held;
    int stickDirection = -1;
    Vec2 mouse{-1};
    std::size_t touches = 0;
};

FocusState& State() { return RunState<FocusState>(); }

bool GameHasKeys() {
    std::erase_if(State().drivers, [](const Lifetime& life) { return !life.IsAlive(); });
    return !State().drivers.empty();
}

/// The keys take over from the mouse, if they had not already.
void Show(FocusState& state, Ref<Selectable> control) {
    if (state.current != control && state.current) state.current->SetFocused(false);
    state.current = control;
    state.shown = true;
    if (!control) return;
    control->SetFocused(true);
    if (const Ref<ScrollRect> scroll = control->GetComponentInParent<ScrollRect>()) {
        scroll->ScrollTo(control->rectTransform());
    }
}

void Hide(FocusState& state) {
    if (state.current) state.current->SetFocused(false);
    state.shown = false;
}

/// The mouse and fingers take over from the keys.
void FollowPointers(FocusState& state, const InputState& input) {
    const bool moved = input.mouseInside && input.mouse != state.mouse;
    const bool touched = std::ranges::any_of(input.touches, [](const Touch& touch) {
        return touch.phase == TouchPhase::Began && touch.fingerId != kFocusFinger;
    });
    state.mouse = input.mouseInside ? input.mouse : state.mouse;
    if (moved || touched) Hide(state);
}

int StickDirection(FocusState& state, const InputState& input) {
    const Vec2 stick(input.pad[static_cast<int>(PadAxis::LeftX)], input.pad[static_cast<int>(PadAxis::LeftY)]);
    const float reach = std::max(std::abs(stick.x), std::abs(stick.y));
    if (reach < kStickOff) return state.stickDirection = -1;
    if (state.stickDirection >= 0 || reach < kStickOn) return -1;
    const bool across = std::abs(stick.x) > std::abs(stick.y);
    state.stickDirection = across ? (stick.x < 0 ? 2 : 3) : (stick.y > 0 ? 0 : 1);
    return state.stickDirection;
}

/// The direction whose key went down or repeats in this frame, and that key.
std::optional<Held> ArrowPressed(FocusState& state, const InputState& input) {
    const float now = Time::UnscaledNow();
    for (int direction = 0; direction < 4; ++direction) {
        for (const KeyCode key : kArrowKeys[direction]) {
            if (input.WentDown(key)) return state.held = {key, direction, now + kFirstRepeat};
        }
    }
    if (const int stick = StickDirection(state, input); stick >= 0)
        return state.held = {KeyCode::None, stick, now + kFirstRepeat};
    Held& held = state.held;
    const bool stillHeld = held.key == KeyCode::None
                               ? state.stickDirection == held.direction && held.direction >= 0
                               : input.held[InputState::Index(held.key)] && !input.IsTaken(held.key);
    if (!stillHeld || held.direction < 0 || now < held.repeatAt) return std::nullopt;
    held.repeatAt = now + kRepeat;
    return held;
}

std::optional<KeyCode> AnyWentDown(const InputState& input, std::span<const KeyCode> keys) {
    for (const KeyCode key : keys) {
        if (input.WentDown(key)) return key;
    }
    return std::nullopt;
}

void Take(InputState& input, std::optional<KeyCode> key) {
    if (key && *key != KeyCode::None) input.Take(*key);
}

Ref<Selectable> DefaultOf(const FocusState& state, const FocusCandidates& found) {
    if (const auto last = state.lastOnFloor.find(found.floor);
        last != state.lastOnFloor.end() && found.Has(last->second)) {
        return last->second;
    }
    InputState& input = InputState::Get();
    for (const FocusCandidate& candidate : found.all) {
        const Ref<KeyedControl> keyed = candidate.control->GetComponent<KeyedControl>();
        if (keyed && input.ButtonNamed(keyed->Button()).keys[InputState::Index(KeyCode::Return)])
            return candidate.control;
    }
    if (const Ref<GameObject> selected = EventSystem::Selected()) {
        if (const Ref<Selectable> control = selected->GetComponent<Selectable>(); found.Has(control)) return control;
    }
    // A dialog starts at its top; a screen at its biggest control, which is what it is about.
    return found.floor ? found.First() : found.Largest();
}

void PressNow(FocusState& state, Selectable& control, KeyCode key) {
    state.presser.Withdraw();
    state.presser.MoveTo(control.rectTransform().ScreenRect().Center(), control.gameObject());
    state.presser.Press();
    state.pressKey = key;
}

void ReleaseWhenLetGo(FocusState& state, const InputState& input) {
    if (!state.presser.IsDown()) return;
    const bool held = input.held[InputState::Index(state.pressKey)];
    const bool stays = state.current && state.current->IsActiveAndEnabled() && state.current->IsInteractable();
    if (held && stays) return;
    state.presser.Release(stays && !input.canceled);
    state.presser.Withdraw();
}

void StepSlider(Slider& slider, int direction) {
    const float step = slider.wholeNumbers ? 1 : (slider.MaxValue() - slider.MinValue()) / kSliderSteps;
    slider.SetValue(Clamp(slider.Value() + kDirections[direction].x * step, slider.MinValue(), slider.MaxValue()));
}

/// Returns whether the arrow was used.
bool Move(FocusState& state, const FocusCandidates& found, const Held& arrow) {
    if (!state.shown || !found.Has(state.current)) {
        if (arrow.key != KeyCode::None && InputState::Get().ControlHolds(arrow.key)) return false;
        Show(state, DefaultOf(state, found));
        return true;
    }
    const Vec2 towards = kDirections[arrow.direction];
    if (const Ref<Slider> slider = state.current.As<Slider>(); slider && towards.y == 0) {
        StepSlider(*slider, arrow.direction);
        return true;
    }
    Ref<Selectable> next = found.Nearest(*state.current, towards, FocusCandidates::Within::Group);
    if (!next && arrow.key != KeyCode::None && InputState::Get().ControlHolds(arrow.key)) return false;
    if (!next) next = found.Nearest(*state.current, towards, FocusCandidates::Within::Screen);
    if (next) Show(state, next);
    return true;
}

bool GoBack(FocusState& state, InputState& input, const FocusCandidates& found, KeyCode key) {
    if (const Ref<Selectable> back = found.TopmostBackKey()) {
        Pointer& presser = state.presser;
        presser.Withdraw();
        presser.MoveTo(back->rectTransform().ScreenRect().Center(), back->gameObject());
        presser.Press();
        presser.Release(true);
        presser.Withdraw();
        return true;
    }
    if (key != KeyCode::PadB) return false;
    // On the pad, B is the back key wherever the game does not drive with it.
    input.held.set(InputState::Index(KeyCode::Escape));
    input.Queue([](InputState& later) { return later.SetKey(KeyCode::Escape, false); });
    return true;
}

void Navigate() {
    FocusState& state = State();
    InputState& input = InputState::Get();
    FollowPointers(state, input);
    ReleaseWhenLetGo(state, input);
    if (input.typing) return;

    const std::optional<Held> arrow = ArrowPressed(state, input);
    const std::optional<KeyCode> press = AnyWentDown(input, kPressKeys);
    const std::optional<KeyCode> back = AnyWentDown(input, kBackKeys);
    if (!arrow && !press && !back && !state.shown) return;

    const FocusCandidates found = FocusCandidates::Find(GameHasKeys());
    if (state.shown && (state.picked || !found.Has(state.current))) {
        Show(state, DefaultOf(state, found));
        state.picked = true;
    }
    if (found.all.empty()) return;
    // What the player leads it to, it keeps; keys that went to another control leave it where the game put it.
    if (arrow && Move(state, found, *arrow)) {
        Take(input, arrow->key);
        state.picked = false;
    }
    if (press && (state.shown || !input.ControlHolds(*press))) {
        state.picked = false;
        if (!state.shown) Show(state, DefaultOf(state, found));
        if (state.current && !state.current.As<Slider>()) PressNow(state, *state.current, *press);
        input.Take(*press);
    }
    if (back && !InputCapture::Current() && GoBack(state, input, found, *back)) input.Take(*back);
    if (!state.current || state.picked) return;
    std::erase_if(state.lastOnFloor, [](const auto& entry) { return !entry.second; });
    state.lastOnFloor[found.floor] = state.current;
}

const Hook kNavigate{Phase::Input, "focus", &Navigate, 15};
const Registered<BackKey> kTypes;

}  // namespace

Ref<Selectable> Focus::Current() { return State().shown ? State().current : nullptr; }
bool Focus::IsShown() { return State().shown && State().current; }
void Focus::Set(Ref<Selectable> control) { Show(State(), control); }

void Focus::KeysDriveGame(const Tracked& owner, bool drive) {
    std::vector<Lifetime>& drivers = State().drivers;
    std::erase_if(drivers, [&](const Lifetime& life) { return life.Id() == owner.Life().Id() || !life.IsAlive(); });
    if (drive) drivers.push_back(owner.Life());
}

}  // namespace dentwell
