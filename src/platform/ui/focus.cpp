#include "platform/ui/focus.h"

#include "platform/core/hook.h"
#include "platform/device/application.h"
#include "platform/input/input_state.h"
#include "platform/prelude.h"
#include "platform/scene/enabled_list.h"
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
constexpr float kStickRest = 0.05f;    // below which a stick that a menu holds counts as let go
constexpr float kPadInUse = 0.5f;      // a stick or trigger pushed this far tells that the player is on the pad
constexpr float kSliderSteps = 10;     // a slider's range takes this many presses
constexpr float kAwaitPreferred = 1;   // seconds that the focus waits for the game's choice to come into reach
constexpr std::array kDirections{Vec2(0, 1), Vec2(0, -1), Vec2(-1, 0), Vec2(1, 0)};
constexpr std::array<std::array<KeyCode, 2>, 4> kArrowKeys{{{KeyCode::Up, KeyCode::PadUp},
                                                            {KeyCode::Down, KeyCode::PadDown},
                                                            {KeyCode::Left, KeyCode::PadLeft},
                                                            {KeyCode::Right, KeyCode::PadRight}}};
constexpr std::array kPressKeys{KeyCode::Return, KeyCode::PadA};
constexpr std::array kBackKeys{KeyCode::Escape, KeyCode::PadB};
constexpr KeyCode kHudKey = KeyCode::Tab;

struct Held {
    KeyCode key = KeyCode::None;  // None for the stick
    int direction = -1;
    float repeatAt = 0;  // unscaled seconds
};

/// A control that Enter pressed and that went away after it, as a button that opens a panel over itself.
struct Opener {
    Ref<Selectable> control;
    std::uint64_t floor = 0;
    std::optional<float> backAt;  // unscaled seconds
};

struct FocusState {
    Ref<Selectable> current;
    bool shown = false;
    bool picked = false;    // by the game rather than by the player, so it follows the screen while it builds up
    bool onHud = false;     // Tab has lent the keys from the driving to the level's buttons
    bool keysLast = false;  // the keys or the pad were used last rather than the mouse or a finger
    std::map<std::uint64_t, Ref<Selectable>> lastOnFloor;  // by the life of what lies under each menu
    Ref<Selectable> preferred;  // where the game would have it start, until the player leads it
    float preferredAt = 0;      // unscaled seconds
    // Where the focus stood when its control went away, as when a button opens a panel in its own place.
    std::optional<Vec2> lostAt;
    std::uint64_t lostOnFloor = 0;
    Ref<Selectable> pressed;  // the last control that Enter pressed, until it goes away or another is pressed
    std::uint64_t pressedOnFloor = 0;
    std::vector<Opener> openers;  // those that went away, the latest last
    Vec2 lastPlace;
    std::uint64_t lastFloor = 0;
    std::vector<Lifetime> drivers;
    FocusCandidates found;  // kept for its memory
    Pointer presser{kFocusFinger};
    KeyCode pressKey = KeyCode::None;
    Held held;
    int stickDirection = -1;
    Vec2 mouse{-1};
    Ref<Selectable> told;  // what `changed` last said
    Event<const Ref<Selectable>&> changed;
};

FocusState& State() { return RunState<FocusState>(); }

bool GameHasKeys() {
    std::erase_if(State().drivers, [](const Lifetime& life) { return !life.IsAlive(); });
    return !State().drivers.empty();
}

/// Tells whoever listens where the focus stands now, if that is not what they were last told.
void Tell(FocusState& state) {
    const Ref<Selectable> now = state.shown ? state.current : nullptr;
    if (now == state.told) return;
    state.told = now;
    state.changed.Raise(now);
}

/// The keys take over from the mouse, if they had not already.
void Show(FocusState& state, Ref<Selectable> control) {
    if (state.current != control && state.current) state.current->SetFocused(false);
    state.current = control;
    state.shown = true;
    if (control) {
        control->SetFocused(true);
        if (const Ref<ScrollRect> scroll = control->GetComponentInParent<ScrollRect>()) {
            scroll->ScrollTo(control->rectTransform());
        }
    }
    Tell(state);
}

void Hide(FocusState& state) {
    if (state.current) state.current->SetFocused(false);
    state.shown = false;
    Tell(state);
}

/// The mouse and fingers take over from the keys.
void FollowPointers(FocusState& state, const InputState& input) {
    const bool moved = input.mouseInside && input.mouse != state.mouse;
    const bool touched = std::ranges::any_of(input.touches, [](const Touch& touch) {
        return touch.phase == TouchPhase::Began && touch.fingerId != kFocusFinger;
    });
    state.mouse = input.mouseInside ? input.mouse : state.mouse;
    if (moved || touched) {
        Hide(state);
        state.keysLast = false;
    }
}

/// Whether a key or a pad's button went down in this frame, or a stick or trigger is pushed, as while driving.
bool KeysInUse(const InputState& input) {
    if ((input.held & ~input.wasHeld).any()) return true;
    if (std::ranges::any_of(input.pad, [](float value) { return std::abs(value) > kPadInUse; })) return true;
    return std::ranges::any_of(input.axes, [](const auto& axis) { return std::abs(axis.second.fed) > kPadInUse; });
}

/// A dialog, or a panel over the driving, that the focus may stand on: what opens in front of the player.
bool PanelOpen(const FocusCandidates& found) { return !found.all.empty() && (found.floor || found.heldPanel); }

float StickReach(const InputState& input) {
    return std::max(std::abs(input.pad[static_cast<int>(PadAxis::LeftX)]),
                    std::abs(input.pad[static_cast<int>(PadAxis::LeftY)]));
}

/// While the focus stands on a menu over the driving, the stick moves it and steers nothing, however little it leans.
void TakeStick(InputState& input) {
    input.padTaken.set(static_cast<std::size_t>(PadAxis::LeftX));
    input.padTaken.set(static_cast<std::size_t>(PadAxis::LeftY));
}

int StickDirection(FocusState& state, const InputState& input) {
    const Vec2 stick(input.pad[static_cast<int>(PadAxis::LeftX)], input.pad[static_cast<int>(PadAxis::LeftY)]);
    const float reach = StickReach(input);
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
    const bool stillHeld = held.key == KeyCode::None ? state.stickDirection == held.direction && held.direction >= 0
                                                     : input.held[InputState::Index(held.key)];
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

/// Whether the control went while its neighbours stayed, as a button does that opens a panel in its place; not when
/// the whole screen went.
bool HiddenAlone(const Ref<Selectable>& control) {
    const Ref<Transform> parent = control ? control->transform().Parent() : nullptr;
    return parent && parent->gameObject().ActiveInHierarchy();
}

/// Whether the game's choice is still on its way in, as a panel's first control while the panel slides in.
bool AwaitsPreferred(const FocusState& state, const FocusCandidates& found) {
    const Ref<Selectable>& preferred = state.preferred;
    return preferred && !found.Has(preferred) && found.floor == 0 && preferred->gameObject().ActiveInHierarchy() &&
           Time::UnscaledNow() < state.preferredAt + kAwaitPreferred;
}

/// While the game places the focus (`placing`), it waits for a preferred control that is on its way in, as a card that
/// grows into place, rather than stand on another for a moment.
Ref<Selectable> DefaultOf(const FocusState& state, const FocusCandidates& found, bool placing = false) {
    if (found.Has(state.preferred)) return state.preferred;
    if (placing && AwaitsPreferred(state, found)) return nullptr;
    // What a control opened has gone: back to that control, however far the player went within it.
    for (auto opener = state.openers.rbegin(); opener != state.openers.rend(); ++opener) {
        if (opener->floor == found.floor && found.Has(opener->control)) return opener->control;
    }
    if (const auto last = state.lastOnFloor.find(found.floor);
        last != state.lastOnFloor.end() && found.Has(last->second)) {
        return last->second;
    }
    if (state.lostAt && state.lostOnFloor == found.floor) {
        if (const Ref<Selectable> near = found.Closest(*state.lostAt)) return near;
    }
    if (const Ref<Selectable> start = found.Start()) return start;
    InputState& input = InputState::Get();
    for (const FocusCandidate& candidate : found.all) {
        const Ref<KeyedControl> keyed = candidate.control->GetComponent<KeyedControl>();
        if (keyed && input.ButtonNamed(keyed->Button()).keys[InputState::Index(KeyCode::Return)])
            return candidate.control;
    }
    if (const Ref<GameObject> selected = EventSystem::Selected()) {
        if (const Ref<Selectable> control = selected->GetComponent<Selectable>(); found.Has(control)) return control;
    }
    // A dialog and a level's buttons start at the top; a menu's screen at its biggest control, which is what it is
    // about.
    return found.floor || state.onHud || found.heldPanel ? found.First() : found.Largest();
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

/// The key that an arrow stands for: the stick leans as the pad's cross would press.
KeyCode KeyOf(const Held& arrow) { return arrow.key != KeyCode::None ? arrow.key : kArrowKeys[arrow.direction][1]; }

/// Returns whether the arrow was used; otherwise it goes to the control that holds its key.
bool Move(FocusState& state, const FocusCandidates& found, const Held& arrow) {
    // On the level's buttons, the keys are lent to the focus, even those of the driving controls.
    const bool heldElsewhere = !state.onHud && !found.heldPanel && InputState::Get().ControlHolds(KeyOf(arrow));
    const Vec2 towards = kDirections[arrow.direction];
    if (!state.shown || !found.Has(state.current)) {
        if (heldElsewhere) return false;
        const bool wasHidden = !state.shown;
        Show(state, DefaultOf(state, found));
        // In a dialog, whose answers stand in a row, the first sideways arrow already picks from where the ring starts:
        // Right in a question of Cancel and OK stands on OK, as on a desktop, however soon after the question came.
        // Elsewhere, and on a control marked to start on or a slider, the first arrow only shows the ring.
        const bool picks = wasHidden && found.floor && towards.y == 0 && found.Has(state.current) &&
                           !state.current->GetComponent<FocusStart>() && !state.current.As<Slider>();
        if (!picks) return true;
    }
    if (const Ref<Slider> slider = state.current.As<Slider>(); slider && towards.y == 0) {
        StepSlider(*slider, arrow.direction);
        return true;
    }
    Ref<Selectable> next = found.Nearest(*state.current, towards, FocusCandidates::Within::Group);
    if (!next && heldElsewhere) return false;
    if (!next) next = found.Nearest(*state.current, towards, FocusCandidates::Within::Screen);
    if (next) Show(state, next);
    return true;
}

/// A dialog or panel whose way back cannot be pressed yet, as while it scales in or before its buttons come, keeps
/// the back key from the screen behind it, which would take it as its own: the first screen's question whether to
/// quit, or a level's pause under the panel that ends it.
bool WayBackComing(const FocusCandidates& found) {
    const auto holdsBackKey = [](const Transform& panel) {
        return static_cast<bool>(panel.gameObject().GetComponentInChildren<BackKey>(Inactive::Include));
    };
    if (found.floor) return found.floorOwner && holdsBackKey(*found.floorOwner);
    // Over the driving, a panel that holds the keys and whose way back has not come in yet, as while it scales in.
    return found.heldPanel && std::ranges::any_of(HoldsKeys::Enabled(), [&](const Ref<HoldsKeys>& panel) {
               return panel && holdsBackKey(panel->transform());
           });
}

/// Returns whether the back key went to the car.
bool LeaveHud(FocusState& state) { return std::exchange(state.onHud, false); }

/// A panel's own back button first, then from the level's buttons to the car, and only then what the key does itself.
bool GoBack(FocusState& state, InputState& input, const FocusCandidates& found, KeyCode key) {
    // What the back key leads to may choose again; a dialog that it closes leaves the screen under it its own choice,
    // as the card just played when the rating's question goes.
    if (!found.floor) state.preferred = nullptr;
    if (const Ref<Selectable> back = found.TopmostBackKey()) {
        PressNow(state, *back, key);
        state.presser.Release(true);
        state.presser.Withdraw();
        return true;
    }
    if (LeaveHud(state)) return true;
    if (WayBackComing(found)) return true;
    if (key != KeyCode::PadB) return false;
    // On the pad, B is the back key wherever the game does not drive with it.
    input.held.set(InputState::Index(KeyCode::Escape));
    input.Queue([](InputState& later) { return later.SetKey(KeyCode::Escape, false); });
    return true;
}

/// Notes where the focus stands, and when its control goes, puts it on another: for a while the game's choice,
/// which follows the screen while it builds up.
void FollowScreen(FocusState& state, const FocusCandidates& found) {
    if (state.pressed && !found.Has(state.pressed)) {
        state.openers.push_back({state.pressed, state.pressedOnFloor});
        state.pressed = nullptr;
    }
    if (found.Has(state.current)) {
        state.lastPlace = state.current->rectTransform().ScreenRect().Center();
    } else if (state.shown && !state.picked && HiddenAlone(state.current)) {
        state.lostAt = state.lastPlace;
        state.lostOnFloor = state.lastFloor;
    }
    state.lastFloor = found.floor;
    if (state.shown && (state.picked || !found.Has(state.current))) {
        Show(state, DefaultOf(state, found, true));
        state.picked = true;
    }
    // An opener that is back has its turn while what it opened goes, which may fade out for a moment after it.
    const float now = Time::UnscaledNow();
    std::erase_if(state.openers, [&](Opener& opener) {
        if (!found.Has(opener.control)) return !opener.control;
        if (!opener.backAt) opener.backAt = now;
        if (state.current != opener.control) return now > *opener.backAt + kAwaitPreferred;
        state.lastOnFloor[opener.floor] = opener.control;  // where the focus stays while the screen settles
        state.lostAt.reset();
        return true;
    });
}

/// What the player leads the focus to, it keeps. Within a dialog (`onFloor`), the screen under it keeps the game's
/// choice for when the dialog goes, as the card just played under the rating's question, closed by Enter on its Close.
void LeadTo(FocusState& state, bool onFloor = false) {
    state.picked = false;
    state.lostAt.reset();
    if (!onFloor) state.preferred = nullptr;
}

void Press(FocusState& state, InputState& input, const FocusCandidates& found, KeyCode key) {
    if (!state.shown) Show(state, DefaultOf(state, found));
    LeadTo(state, found.floor != 0);
    state.pressed = state.current;
    state.pressedOnFloor = found.floor;
    if (state.current && !state.current.As<Slider>()) PressNow(state, *state.current, key);
    input.Take(key);
}

/// While the game drives, Tab (the pad's Back, by its alias) takes the keys to the level's own buttons, such as the
/// boosts, and back to the car.
void ToggleHud(FocusState& state, InputState& input) {
    state.onHud = !state.onHud;
    state.shown = true;
    state.picked = true;
    input.Take(kHudKey);
    Tell(state);
}

void Remember(FocusState& state, const FocusCandidates& found) {
    if (!state.current || state.picked) return;
    std::erase_if(state.lastOnFloor, [](const auto& entry) { return !entry.second; });
    state.lastOnFloor[found.floor] = state.current;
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
    const bool hudKey = input.WentDown(kHudKey);
    const bool driving = GameHasKeys();
    const bool stickLeans = driving && StickReach(input) > kStickRest;
    state.keysLast |= KeysInUse(input);
    const bool idle = !arrow && !press && !back && !hudKey && !state.shown && !stickLeans;
    if (idle && !state.keysLast) return;

    if (hudKey && driving) ToggleHud(state, input);
    state.onHud &= driving;
    FocusCandidates& found = state.found;
    found.Find(!driving      ? FocusCandidates::Scope::Screen
               : state.onHud ? FocusCandidates::Scope::Hud
                             : FocusCandidates::Scope::Menus);
    // On the keys or the pad, a panel that opens shows the ring at once on what Enter or A would press, as the pause or
    // the end of a level; for the mouse or a finger it stays hidden.
    if (idle) {
        if (!PanelOpen(found)) return;
        state.shown = true;
        state.picked = true;
    }
    FollowScreen(state, found);
    if (found.all.empty()) {
        // An arrow that went to the car steers it for as long as it is held: it does not repeat into a panel that
        // opens meanwhile, as the wasted panel over a car that died on the throttle.
        if (arrow && driving) state.held.direction = -1;
        if (back && !InputCapture::Current() && WayBackComing(found)) input.Take(*back);
        return;
    }
    if (stickLeans) TakeStick(input);
    // An arrow that went on to a control that holds it, as the garage's car arrows, still leads from where the focus
    // stands: should that control go, the focus takes the place of it.
    // With nothing to move from while the control that the game chose comes in, the arrow waits with it rather than
    // go on to a control that holds it: Right as the palette slides in must not change the car.
    if (arrow && !found.Has(state.current) && AwaitsPreferred(state, found)) {
        if (arrow->key != KeyCode::None) input.Take(arrow->key);
    } else if (arrow) {
        if (Move(state, found, *arrow)) {
            if (arrow->key != KeyCode::None) input.Take(arrow->key);
        } else if (arrow->key == KeyCode::None) {
            // The stick presses what the cross would, as the garage's car arrows, for one step.
            const KeyCode cross = KeyOf(*arrow);
            input.held.set(InputState::Index(cross));
            input.Queue([cross](InputState& later) { return later.SetKey(cross, false); });
        }
        if (state.shown) LeadTo(state, found.floor != 0);
    }
    if (press && (state.shown || !input.ControlHolds(*press))) Press(state, input, found, *press);
    if (back && !InputCapture::Current() && GoBack(state, input, found, *back)) input.Take(*back);
    Remember(state, found);
}

const Hook kNavigate{Phase::Input, "focus", &Navigate, 15};
const Registered<BackKey, FocusStart, FocusGroup, HoldsKeys, NoFocusStop> kTypes;

}  // namespace

const std::vector<Ref<HoldsKeys>>& HoldsKeys::Enabled() { return EnabledList<HoldsKeys>::All(); }

void HoldsKeys::OnEnable() {
    UiElement::OnEnable();
    EnabledList<HoldsKeys>::Add(this);
}

void HoldsKeys::OnDisable() {
    UiElement::OnDisable();
    EnabledList<HoldsKeys>::Remove(this);
}

Ref<Selectable> Focus::Current() { return State().shown ? State().current : nullptr; }
Event<const Ref<Selectable>&>& Focus::Changed() { return State().changed; }
bool Focus::IsShown() { return State().shown && State().current; }
void Focus::Set(Ref<Selectable> control) {
    LeadTo(State());
    Show(State(), control);
}
void Focus::StartOn(const Ref<Selectable>& control) {
    State().preferred = control;
    State().preferredAt = Time::UnscaledNow();
}

void Focus::KeysDriveGame(const Tracked& owner, bool drive) {
    std::vector<Lifetime>& drivers = State().drivers;
    std::erase_if(drivers, [&](const Lifetime& life) { return life.Id() == owner.Life().Id() || !life.IsAlive(); });
    if (drive) drivers.push_back(owner.Life());
}

}  // namespace dentwell
