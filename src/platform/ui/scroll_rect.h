#pragma once

#include "platform/ui/selectable.h"

namespace dentwell {

/// A handle that is dragged along its parent. The value runs from left to right, or from bottom to top.
class Scrollbar final : public Selectable, public IDragHandler {
public:
    void Describe(Fields& fields) override;
    void OnPointerDown(const PointerEventData& event) override;
    void OnDrag(const PointerEventData& event) override;

    float Value() const { return value; }
    /// Moves the handle and sets its share of the track, raising nothing.
    void Show(float newValue, float handleShare);

    Event<float> onValueChanged;
    Ref<RectTransform> handleRect;
    bool vertical = true;

private:
    float TrackShareAt(Vec2 screenPoint) const;

    float value = 0;
    float size = 0.2f;
    float grip = 0;  // from the handle's start to the pointer, as a share of the track
};

/// Moves `content` inside the viewport by drag, fling and wheel, on real time. Clipping is a `Mask`'s job.
class ScrollRect final : public UiElement, public IDragHandler, public IScrollHandler {
public:
    void Describe(Fields& fields) override;
    void OnBeginDrag(const PointerEventData& event) override;
    void OnDrag(const PointerEventData& event) override;
    void OnEndDrag(const PointerEventData& event) override;
    void OnScroll(const PointerEventData& event) override;

    /// The authored viewport, else its own rectangle.
    RectTransform& Viewport() const;
    /// 0 shows the left end, or the bottom. All four bring the layout up to date first.
    float HorizontalNormalizedPosition() const;
    float VerticalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float position);
    void SetVerticalNormalizedPosition(float position);
    /// Brings something inside the content as near to the middle as it can come.
    void ScrollTo(const RectTransform& target);
    void StopMovement();

    Ref<RectTransform> content;
    Ref<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    /// Each is hidden while the content fits.
    Ref<Scrollbar> horizontalScrollbar;
    Ref<Scrollbar> verticalScrollbar;

private:
    void Start() override;
    void LateUpdate() override;
    void OnDisable() override;

    Rect BoundsInView(const RectTransform& rect) const;
    Vec2 Axes() const { return {horizontal ? 1 : 0, vertical ? 1 : 0}; }
    Vec2 Overshoot() const;
    float Position(int axis) const;
    void SetPosition(int axis, float position);
    void Move(Vec2 distance);
    void Coast(float seconds);
    void ShowOn(Ref<Scrollbar> bar, int axis) const;

    Vec2 velocity;    // canvas units a second
    Vec2 dragged;     // in this frame
    Vec2 wheelAhead;  // still to be scrolled
    bool dragging = false;
    bool springing = false;  // dragged or flung past an end, and on its way back
};

}  // namespace dentwell
