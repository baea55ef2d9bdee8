/*
 * Turns each frame's touches and mouse state into calls on one `Pointer` per finger, kept between
 * frames in the run's `Routing`. `RouteFrame` reads the current capture once, routes touches
 * before the mouse, and raises the back key last. Enabled captures form a list whose last entry
 * limits what `Raycast` can hit.
 */
#include "platform/ui/event_system.h"

#include "platform/core/hook.h"
#include "platform/input/input_state.h"
#include "platform/prelude.h"
#include "platform/ui/pointer.h"
#include "platform/ui/ui_tree.h"

namespace dentwell {
namespace {

struct Routing {
    std::map<int, Pointer> pointers;
    Ref<GameObject> selected;
    std::vector<Ref<InputCapture>> captures;
    Ref<InputCapture> lastCapture;

    // Makes a pointer only for a finger not yet known. Map references stay valid while other
    // fingers come and go.
    Pointer& PointerOf(int finger) { return pointers.try_emplace(finger, finger).first->second; }
};

void Route(Routing& routing, const Touch& touch) {
    Pointer& pointer = routing.PointerOf(touch.fingerId);
    // Moved before the press, so that the press lands on what is under the touch now.
    pointer.MoveTo(touch.position, EventSystem::Raycast(touch.position));
    if (touch.phase == TouchPhase::Began) pointer.Press();
    if (touch.phase != TouchPhase::Ended && touch.phase != TouchPhase::Canceled) return;
    pointer.Release(touch.phase == TouchPhase::Ended);
    // A lifted finger is over nothing, so its pointer goes; the mouse's stays, as it can hover
    // without a button down.
    if (touch.fingerId == Input::kMouseFinger) return;
    pointer.Withdraw();
    routing.pointers.erase(touch.fingerId);
}

void RouteMouse(Routing& routing, const InputState& input) {
    Pointer& mouse = routing.PointerOf(Input::kMouseFinger);
    // While pressed, the mouse has already been moved by its own touch in `Route`.
    if (!mouse.IsDown()) mouse.MoveTo(input.mouse, input.mouseInside ? EventSystem::Raycast(input.mouse) : nullptr);
    if (input.wheel != Vec2()) mouse.Scroll(input.wheel);
}

void RouteFrame() {
    Routing& routing = RunState<Routing>();
    const InputState& input = InputState::Get();
    UiTree::Get().FitScreen();

    const Ref<InputCapture> capture = InputCapture::Current();
    // Only a capture that has just become current withdraws the pointers, before this frame's
    // touches, so that no press begun beneath it carries on.
    if (std::exchange(routing.lastCapture, capture) != capture && capture) {
        for (auto& [finger, pointer] : routing.pointers) pointer.Withdraw();
    }
    for (const Touch& touch : input.touches) Route(routing, touch);
    RouteMouse(routing, input);
    // The pad's B is the back key wherever the game does not drive with it, as over a full-screen ad.
    const bool back = input.WentDown(KeyCode::Escape) || input.WentDown(KeyCode::PadB);
    // Uses the capture read at the start, so one that a touch opened in this frame does not get
    // the same frame's back key.
    if (capture && back) Guarded(*capture, [&] { capture->onBack.Raise(); });
}

const Hook kRoute{Phase::Input, "pointers", &RouteFrame, 10};
const Registered<InputCapture, PointerEvents> kTypes;

}  // namespace

Ref<GameObject> EventSystem::Raycast(Vec2 screenPoint) {
    const Ref<InputCapture> capture = InputCapture::Current();
    return UiTree::Get().Raycast(screenPoint, capture ? &capture->transform() : nullptr);
}

Ref<GameObject> EventSystem::PressTarget(Ref<GameObject> hit) {
    // Each search starts again from `hit`, so a handler of presses is preferred to one of clicks,
    // and that to one of releases.
    if (const Ref<GameObject> target = FindHandler<IPointerDownHandler>(hit)) return target;
    if (const Ref<GameObject> target = FindHandler<IPointerClickHandler>(hit)) return target;
    return FindHandler<IPointerUpHandler>(hit);
}

Ref<GameObject> EventSystem::Selected() { return RunState<Routing>().selected; }
void EventSystem::SetSelected(Ref<GameObject> object) { RunState<Routing>().selected = object; }

Ref<InputCapture> InputCapture::Current() {
    const auto& captures = RunState<Routing>().captures;
    return captures.empty() ? nullptr : captures.back();
}

void InputCapture::Describe(Fields& fields) { fields.Optional("onBack", onBack); }

void InputCapture::OnEnable() {
    RunState<Routing>().captures.emplace_back(this);
    ++InputState::Get().captures;
    InputState::Get().captured = true;
    // An input field selected before the capture would otherwise go on taking the typing.
    EventSystem::SetSelected(nullptr);
}

void InputCapture::OnDisable() {
    // Removed by value, since captures may end in any order; when the newest goes, the one enabled
    // before it holds again.
    std::erase(RunState<Routing>().captures, Ref(this));
    --InputState::Get().captures;
}

void PointerEvents::Describe(Fields& fields) {
    fields.Optional("onDown", onDown);
    fields.Optional("onUp", onUp);
    fields.Optional("onClick", onClick);
}

}  // namespace dentwell
