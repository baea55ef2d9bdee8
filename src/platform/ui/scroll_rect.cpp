/*
 * Scrolls content by shifting its anchored position, with scrollbars as a second way in. Drag
 * events move the content at once and add up the distance, while the wheel only stores distance
 * still to go. LateUpdate then either measures the drag's speed or, with no drag under way, lets
 * the content coast and brings it back within its ends. It finishes by showing the result on the
 * bars through a call that raises nothing, so the bars' own events, which set the position, are
 * not echoed.
 */
#include "platform/ui/scroll_rect.h"

#include "platform/prelude.h"
#include "platform/ui/layout.h"
#include "platform/ui/planar.h"

namespace dentwell {
namespace {

constexpr float kWheelStep = 110;  // units a notch
constexpr float kWheelRate = 18;   // the rates are shares a second
constexpr float kFlingDrag = 3;
constexpr float kFlingSmoothing = 20;
constexpr float kSpringRate = 14;
constexpr float kStretch = 0.35f;   // of a drag past an end
constexpr float kAtRest = 0.05f;    // units
constexpr float kSlowestFling = 8;  // units a second
constexpr float kShortestHandle = 0.08f;

// The share left after that time. Two short frames multiply to the same as one long one, so motion
// doesn't hang on the frame rate: at rate 14, 0.05 seconds leave about half.
float Decayed(float rate, float seconds) { return std::exp(-rate * seconds); }

}  // namespace

void Scrollbar::Describe(Fields& fields) {
    Selectable::Describe(fields);
    fields.Required("handleRect", handleRect);
    fields.Optional("vertical", vertical);
}

// Not clamped: a point off the track gives less than 0 or more than 1.
float Scrollbar::TrackShareAt(Vec2 screenPoint) const {
    const RectTransform& track = *handleRect->ParentRect();
    const Rect area = track.LocalRect();
    return ((track.ScreenToLocal(screenPoint) - area.min) / glm::max(area.size, 1.0f))[vertical ? 1 : 0];
}

void Scrollbar::OnPointerDown(const PointerEventData& event) {
    Selectable::OnPointerDown(event);
    grip = TrackShareAt(event.position) - value * (1 - size);
    // A press off the handle centres the handle on the pointer. With size 0.2 and value 0.5 the
    // handle spans 0.4 to 0.6: a press at 0.45 grips at 0.05, one at 0.9 grips at 0.1 and gives
    // the value 1.
    if (grip < 0 || grip > size) grip = size / 2;
    OnDrag(event);
}

void Scrollbar::OnDrag(const PointerEventData& event) {
    // A handle that fills the track has nowhere to go, and 1 - size would divide by zero.
    if (!AcceptsInput() || size >= 1) return;
    Show((TrackShareAt(event.position) - grip) / (1 - size), size);
    onValueChanged.Raise(value);
}

void Scrollbar::Show(float newValue, float handleShare) {
    value = Clamp01(newValue);
    size = Clamp(handleShare, kShortestHandle, 1);
    const int axis = vertical ? 1 : 0;
    Anchors anchors = kFillParent;
    anchors.min[axis] = value * (1 - size);
    anchors.max[axis] = anchors.min[axis] + size;
    if (anchors.min != handleRect->AnchorMin() || anchors.max != handleRect->AnchorMax()) {
        handleRect->SetAnchors(anchors.min, anchors.max);
    }
}

void ScrollRect::Describe(Fields& fields) {
    fields.Required("content", content);
    fields.Optional("viewport", viewport);
    fields.Optional("horizontal", horizontal);
    fields.Optional("vertical", vertical);
    fields.Optional("horizontalScrollbar", horizontalScrollbar);
    fields.Optional("verticalScrollbar", verticalScrollbar);
}

RectTransform& ScrollRect::Viewport() const { return viewport ? *viewport : rectTransform(); }

Rect ScrollRect::BoundsInView(const RectTransform& rect) const {
    // From local places, so that it also holds while a panel round the view is scaled to nothing.
    Rect bounds = rect.LocalRect();
    // Adds offsets only, so it holds for a rectangle below the viewport with no turn or scale
    // between them.
    for (Ref<Transform> at = rect.transform(); at && at != &Viewport().transform(); at = at->Parent()) {
        bounds.min += Vec2(at->LocalPosition());
    }
    return bounds;
}

// How far the content lies outside its allowed range; moving by the negative puts it back. With a
// view of 100 and content of 300, its low edge may lie from 200 below the view's to level with it,
// so 30 above gives 30.
Vec2 ScrollRect::Overshoot() const {
    const Rect view = Viewport().LocalRect();
    const Rect bounds = BoundsInView(*content);
    const Vec2 spare = view.size - bounds.size;
    // Content that fits rests where its pivot puts it.
    const Vec2 rest = view.min + glm::max(spare, 0.0f) * content->Pivot();
    return (bounds.min - glm::clamp(bounds.min, rest + glm::min(spare, 0.0f), rest)) * Axes();
}

float ScrollRect::Position(int axis) const {
    const Rect view = Viewport().LocalRect();
    const Rect bounds = BoundsInView(*content);
    const float range = bounds.size[axis] - view.size[axis];
    return range > 0 ? (view.min[axis] - bounds.min[axis]) / range : 0;
}

void ScrollRect::SetPosition(int axis, float position) {
    Layout::UpdateNow();
    StopMovement();
    Vec2 distance;
    // A higher position moves the content towards the low end, hence the order of the subtraction:
    // from 0.25 to 0.75 over a range of 200 is -100. Content that fits has no range and stays put.
    distance[axis] = (Position(axis) - Clamp01(position)) * std::max(0.0f, (content->Size() - Viewport().Size())[axis]);
    Move(distance);
}

float ScrollRect::HorizontalNormalizedPosition() const {
    Layout::UpdateNow();
    return Position(0);
}

float ScrollRect::VerticalNormalizedPosition() const {
    Layout::UpdateNow();
    return Position(1);
}

void ScrollRect::SetHorizontalNormalizedPosition(float position) { SetPosition(0, position); }
void ScrollRect::SetVerticalNormalizedPosition(float position) { SetPosition(1, position); }

void ScrollRect::ScrollTo(const RectTransform& target) {
    Layout::UpdateNow();
    StopMovement();
    Move((Viewport().LocalRect().Center() - BoundsInView(target).Center()) * Axes());
    // Centring may have pulled an end into view, so this has to measure again after the first
    // move.
    Move(-Overshoot());
}

void ScrollRect::StopMovement() {
    velocity = wheelAhead = {};
    springing = false;
}

void ScrollRect::Move(Vec2 distance) {
    if (distance != Vec2()) content->SetAnchoredPosition(content->AnchoredPosition() + distance);
}

void ScrollRect::OnBeginDrag(const PointerEventData&) {
    StopMovement();
    dragging = true;
}

void ScrollRect::OnDrag(const PointerEventData& event) {
    const RectTransform& view = Viewport();
    Vec2 distance = (view.ScreenToLocal(event.position) - view.ScreenToLocal(event.position - event.delta)) * Axes();
    const Vec2 overshoot = Overshoot();
    for (const int axis : {0, 1}) {
        // Equal signs mean a drag further out, which is slowed; one back towards the content keeps
        // its full length.
        if (overshoot[axis] * distance[axis] > 0) distance[axis] *= kStretch;
    }
    dragged += distance;
    Move(distance);
}

void ScrollRect::OnEndDrag(const PointerEventData&) {
    dragging = false;
    springing = true;
}

void ScrollRect::OnScroll(const PointerEventData& event) {
    // A view that only scrolls sideways takes the vertical wheel too.
    const Vec2 notches = vertical ? -event.scrollDelta : Vec2(event.scrollDelta.y - event.scrollDelta.x, 0);
    velocity = {};
    wheelAhead += notches * Axes() * kWheelStep;
}

void ScrollRect::Start() {
    if (horizontalScrollbar)
        horizontalScrollbar->onValueChanged.Add(this, &ScrollRect::SetHorizontalNormalizedPosition);
    if (verticalScrollbar) verticalScrollbar->onValueChanged.Add(this, &ScrollRect::SetVerticalNormalizedPosition);
}

void ScrollRect::LateUpdate() {
    if (!content) return;
    const float seconds = Time::UnscaledDelta();
    const Vec2 distance = std::exchange(dragged, {});
    if (!dragging) {
        Coast(seconds);
    } else if (seconds > 0) {
        // Blends in this frame's speed, about 28% of it at 60 frames a second, so holding still
        // before letting go lets the fling die away.
        velocity = Lerp(distance / seconds, velocity, Decayed(kFlingSmoothing, seconds));
    }
    ShowOn(horizontalScrollbar, 0);
    ShowOn(verticalScrollbar, 1);
}

void ScrollRect::Coast(float seconds) {
    // The last unit goes in one step, since a decaying share would never use it up.
    const Vec2 wheeled = wheelAhead * (Length(wheelAhead) < 1 ? 1 : 1 - Decayed(kWheelRate, seconds));
    wheelAhead -= wheeled;
    Move(velocity * seconds + wheeled);

    const Vec2 overshoot = Overshoot();
    const bool outside = Length(overshoot) > kAtRest;
    velocity *= Length(velocity) < kSlowestFling ? 0 : Decayed(outside ? 2 * kSpringRate : kFlingDrag, seconds);
    // After a drag the content eases back; otherwise, as with the wheel, it stops hard at the end.
    if (outside) Move(-overshoot * (springing ? 1 - Decayed(kSpringRate, seconds) : 1));
    // Kept until the fling is over, so that one which reaches the end later still springs back.
    if (!outside && velocity == Vec2()) springing = false;
}

void ScrollRect::ShowOn(Ref<Scrollbar> bar, int axis) const {
    if (!bar) return;
    const float shown = Viewport().Size()[axis];
    const float whole = content->Size()[axis];
    // The spare unit keeps a tiny difference in size from bringing up the bar.
    bar->gameObject().SetActive(whole > shown + 1);
    if (whole > shown) bar->Show(Position(axis), shown / whole);
}

void ScrollRect::OnDisable() {
    UiElement::OnDisable();
    StopMovement();
    // Left set, this would keep LateUpdate from coasting after the view is enabled again.
    dragging = false;
}

const Registered<Scrollbar, ScrollRect> kTypes;

}  // namespace dentwell
