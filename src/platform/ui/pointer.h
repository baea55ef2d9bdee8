#pragma once

#include <vector>

#include "platform/scene/game_object.h"
#include "platform/ui/pointer_events.h"

namespace dentwell {

/// The object, from `start` upwards, that has an enabled handler of that kind.
template <class Handler>
Ref<GameObject> FindHandler(Ref<GameObject> start) {
    if (!start) return {};
    for (const Ref<Handler>& handler : start->GetComponentsInParent<Handler>()) {
        const auto component = handler.template As<Component>();
        if (component->IsActiveAndEnabled()) return component->gameObject();
    }
    return {};
}

/// One finger, real or keyed, or the mouse: it turns moves, presses and releases into the UI's events.
class Pointer {
public:
    explicit Pointer(int id) { event.pointerId = id; }

    void MoveTo(Vec2 position, Ref<GameObject> hit);
    void Press();
    void Release(bool mayClick);
    void Scroll(Vec2 notches);
    /// Lets go without a click and leaves all it was over.
    void Withdraw();

    bool IsDown() const { return down; }
    Ref<GameObject> Hit() const { return event.hit; }

private:
    void Hover();
    void Drag();
    void EndPress();

    PointerEventData event;
    std::vector<Ref<GameObject>> hovered;
    Ref<GameObject> pressed;
    Ref<GameObject> clickable;
    Ref<GameObject> draggable;
    bool down = false;
    bool dragging = false;
};

}  // namespace dentwell
