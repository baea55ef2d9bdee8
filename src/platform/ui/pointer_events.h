#pragma once

#include "platform/core/maths.h"
#include "platform/core/ref.h"

// An event goes to the object that was hit or, failing that, the nearest above it with an enabled handler of that
// kind, and there to every such handler.
namespace dentwell {

class GameObject;

/// Positions are pixels from the bottom left.
struct PointerEventData {
    /// A touch's finger; negative for a key that presses an on-screen control.
    int pointerId = 0;
    Vec2 position;
    Vec2 delta;
    Vec2 pressPosition;
    Vec2 scrollDelta;  // wheel notches
    /// The graphic's object under the pointer, if any.
    Ref<GameObject> hit;
};

class IPointerDownHandler {
public:
    virtual void OnPointerDown(const PointerEventData& event) = 0;

protected:
    ~IPointerDownHandler() = default;
};

/// Told on the object that took the press, even if it has been hidden since.
class IPointerUpHandler {
public:
    virtual void OnPointerUp(const PointerEventData& event) = 0;

protected:
    ~IPointerUpHandler() = default;
};

/// A press and a release on the same object, with no scrolling in between.
class IPointerClickHandler {
public:
    virtual void OnPointerClick(const PointerEventData& event) = 0;

protected:
    ~IPointerClickHandler() = default;
};

/// Entering and leaving are told to the object that is hit and to all above it.
class IPointerEnterHandler {
public:
    virtual void OnPointerEnter(const PointerEventData& event) = 0;

protected:
    ~IPointerEnterHandler() = default;
};

class IPointerExitHandler {
public:
    virtual void OnPointerExit(const PointerEventData& event) = 0;

protected:
    ~IPointerExitHandler() = default;
};

/// A drag that begins on another object than the pressed one ends the press without a click.
class IDragHandler {
public:
    virtual void OnBeginDrag(const PointerEventData&) {}
    virtual void OnDrag(const PointerEventData& event) = 0;
    virtual void OnEndDrag(const PointerEventData&) {}

protected:
    ~IDragHandler() = default;
};

class IScrollHandler {
public:
    virtual void OnScroll(const PointerEventData& event) = 0;

protected:
    ~IScrollHandler() = default;
};

}  // namespace dentwell
