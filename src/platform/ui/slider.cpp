/*
 * Turns a pointer position or a plain number into a value between two ends, and shows it by moving
 * anchors. Pointer input runs from OnPointerDown through OnDrag to SetValue, and
 * SetValueWithoutNotify is the one place that rounds, clamps and shows the value. SetMaxValue and
 * OnEnable go there directly, so neither raises the event.
 */
#include "platform/ui/slider.h"

#include "platform/prelude.h"

namespace dentwell {

void Slider::Describe(Fields& fields) {
    Selectable::Describe(fields);
    fields.Optional("value", value);
    fields.Optional("minValue", minValue);
    fields.Optional("maxValue", maxValue);
    fields.Optional("wholeNumbers", wholeNumbers);
    fields.Optional("fillRect", fillRect);
    fields.Optional("handleRect", handleRect);
    fields.Optional("onValueChanged", onValueChanged);
    fields.Operation("SetValue", this, &Slider::SetValue);
}

void Slider::OnPointerDown(const PointerEventData& event) {
    Selectable::OnPointerDown(event);
    OnDrag(event);
}

void Slider::OnDrag(const PointerEventData& event) {
    if (!AcceptsInput()) return;
    // Measured against the parent, because the anchors are shares of it. With ends 0 and 10, a
    // press three quarters along gives 7.5.
    const Ref<RectTransform> moving = handleRect ? handleRect : fillRect;
    const RectTransform& track = moving ? *moving->ParentRect() : rectTransform();
    const Rect area = track.LocalRect();
    SetValue(Lerp(minValue, maxValue, InverseLerp(area.min.x, area.Max().x, track.ScreenToLocal(event.position).x)));
}

void Slider::SetValue(float newValue) {
    const float before = value;
    SetValueWithoutNotify(newValue);
    if (value != before) onValueChanged.Raise(value);
}

void Slider::SetValueWithoutNotify(float newValue) {
    // Rounding comes first, so 2.7 rounded to 3 still ends at a maximum of 2.7. If maxValue is
    // below minValue, the value is minValue.
    value = Clamp(wholeNumbers ? std::rint(newValue) : newValue, minValue, std::max(minValue, maxValue));
    const float share = NormalizedValue();
    if (fillRect) fillRect->SetAnchorMax({share, fillRect->AnchorMax().y});
    if (handleRect) handleRect->SetAnchors({share, handleRect->AnchorMin().y}, {share, handleRect->AnchorMax().y});
}

void Slider::SetMaxValue(float max) {
    maxValue = max;
    SetValueWithoutNotify(value);
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    SetValueWithoutNotify(value);
}

const Registered<Slider> kTypes;

}  // namespace dentwell
