/*
 * Turns one pointer's movements and presses into handler calls, which all go out through `Tell`.
 * `Press` picks the pressed, clickable and draggable objects once, and later drag and release
 * calls go to those. `MoveTo` keeps the hover list in step and starts or continues a drag, which
 * can end the press early. `Release` and `Withdraw` close what is still open.
 */
#include "platform/ui/pointer.h"

#include "platform/device/application.h"
#include "platform/ui/event_system.h"

namespace dentwell {
namespace {

constexpr float kDragThreshold = 0.014f;  // of the screen's height

/// What ends a state also reaches handlers that have been hidden since it began.
enum class Hidden { Skip, Tell };

// `event` is a copy, so a handler that causes the pointer to change does not alter what the next
// one is told.
template <class Handler>
void Tell(Ref<GameObject> object, void (Handler::*message)(const PointerEventData&), PointerEventData event,
          Hidden hidden = Hidden::Skip) {
    if (!object) return;
    // All are chosen first: one handler's hiding the object must not rob the next of its event.
    std::vector<Ref<Handler>> handlers = object->GetComponents<Handler>();
    std::erase_if(handlers, [hidden](const Ref<Handler>& handler) {
        const auto component = handler.template As<Component>();
        return hidden == Hidden::Skip ? !component->IsActiveAndEnabled() : !component->IsAwake();
    });
    for (const Ref<Handler>& handler : handlers) {
        // Tested again, as an earlier handler may have destroyed this one.
        if (handler) Guarded(*handler.template As<Component>(), [&] { ((*handler).*message)(event); });
    }
}

}  // namespace

void Pointer::MoveTo(Vec2 position, Ref<GameObject> hit) {
    event.delta = position - event.position;
    event.position = position;
    event.hit = hit;
    if (hovered.empty() ? static_cast<bool>(hit) : !hit || hit != hovered.front()) Hover();
    if (down && draggable && event.delta != Vec2()) Drag();
}

void Pointer::Hover() {
    std::vector<Ref<GameObject>> now;
    for (Ref<Transform> at = event.hit ? &event.hit->transform() : nullptr; at; at = at->Parent()) {
        now.emplace_back(at->gameObject());
    }
    // Objects in both lists hear nothing: moving between two buttons of one panel neither leaves
    // nor enters the panel.
    const std::vector<Ref<GameObject>> before = std::exchange(hovered, now);
    for (const Ref<GameObject>& object : before) {
        if (std::ranges::count(now, object) == 0)
            Tell(object, &IPointerExitHandler::OnPointerExit, event, Hidden::Tell);
    }
    for (const Ref<GameObject>& object : now) {
        if (std::ranges::count(before, object) == 0) Tell(object, &IPointerEnterHandler::OnPointerEnter, event);
    }
}

void Pointer::Drag() {
    if (!dragging) {
        // On a screen 1080 pixels high, dragging another object than the pressed one needs more
        // than 15.12 pixels; dragging the pressed one begins with any movement.
        const float threshold = draggable == pressed ? 0 : kDragThreshold * static_cast<float>(Screen::Height());
        if (Distance(event.position, event.pressPosition) <= threshold) return;
        dragging = true;
        if (draggable != pressed) EndPress();
        Tell(draggable, &IDragHandler::OnBeginDrag, event);
    }
    Tell(draggable, &IDragHandler::OnDrag, event);
}

void Pointer::Press() {
    down = true;
    event.delta = {};
    event.pressPosition = event.position;
    pressed = EventSystem::PressTarget(event.hit);
    clickable = FindHandler<IPointerClickHandler>(event.hit);
    draggable = FindHandler<IDragHandler>(event.hit);
    // Done before the press is told, so that a handler may select its own object without losing it
    // here.
    if (EventSystem::Selected() != pressed) EventSystem::SetSelected(nullptr);
    Tell(pressed, &IPointerDownHandler::OnPointerDown, event);
}

void Pointer::EndPress() {
    clickable = nullptr;
    Tell(std::exchange(pressed, nullptr), &IPointerUpHandler::OnPointerUp, event, Hidden::Tell);
}

void Pointer::Release(bool mayClick) {
    if (!std::exchange(down, false)) return;
    // Chosen before `EndPress` clears `clickable`. Where a drag has already ended the press it is
    // null, so no click follows.
    const Ref<GameObject> clicked =
        mayClick && clickable == FindHandler<IPointerClickHandler>(event.hit) ? clickable : nullptr;
    EndPress();
    Tell(clicked, &IPointerClickHandler::OnPointerClick, event);
    if (std::exchange(dragging, false)) Tell(draggable, &IDragHandler::OnEndDrag, event, Hidden::Tell);
}

void Pointer::Scroll(Vec2 notches) {
    // A copy, so that the notches do not stay in later events.
    PointerEventData scroll = event;
    scroll.scrollDelta = notches;
    Tell(FindHandler<IScrollHandler>(event.hit), &IScrollHandler::OnScroll, scroll);
}

void Pointer::Withdraw() {
    // Released first, so that the exits that follow find nothing held down and cannot drag.
    Release(false);
    MoveTo(event.position, nullptr);
}

}  // namespace dentwell
