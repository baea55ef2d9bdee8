#pragma once

#include "platform/core/event.h"
#include "platform/scene/game_object.h"
#include "platform/ui/pointer_events.h"

namespace dentwell {

/// Hands touches, the mouse and keyed controls to the UI at the start of each frame. It is part of the engine: no
/// scene needs an object for it.
namespace EventSystem {

/// The object of the topmost graphic that takes pointers at that pixel.
Ref<GameObject> Raycast(Vec2 screenPoint);
inline bool IsPointerOverUi(Vec2 screenPoint) { return static_cast<bool>(Raycast(screenPoint)); }
/// The object that would take a press, or failing that a click, on `hit`.
Ref<GameObject> PressTarget(Ref<GameObject> hit);

/// The control that was pressed last; a selected input field takes the typing.
Ref<GameObject> Selected();
void SetSelected(Ref<GameObject> object);

}  // namespace EventSystem

/// While enabled, only the UI below this object takes pointers, and the game reads no keys, axes or touches.
/// For what covers the whole application, such as a full-screen ad. Of several, the newest holds.
class InputCapture final : public Component {
public:
    static Ref<InputCapture> Current();
    void Describe(Fields& fields) override;

    /// The back key was pressed.
    Event<> onBack;

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// Lets content bind operations to the pointer events of an object.
class PointerEvents final : public Component,
                            public IPointerDownHandler,
                            public IPointerUpHandler,
                            public IPointerClickHandler {
public:
    void Describe(Fields& fields) override;
    void OnPointerDown(const PointerEventData&) override { onDown.Raise(); }
    void OnPointerUp(const PointerEventData&) override { onUp.Raise(); }
    void OnPointerClick(const PointerEventData&) override { onClick.Raise(); }

    Event<> onDown;
    Event<> onUp;
    Event<> onClick;
};

}  // namespace dentwell
