#pragma once

#include "platform/ui/selectable.h"

namespace dentwell {

/// A value between two ends, from left to right. It moves the anchors of its fill and its handle within their parents.
class Slider final : public Selectable, public IDragHandler {
public:
    void Describe(Fields& fields) override;
    void OnPointerDown(const PointerEventData& event) override;
    void OnDrag(const PointerEventData& event) override;

    float Value() const { return value; }
    /// Raises `onValueChanged` when the value changes.
    void SetValue(float newValue);
    void SetValueWithoutNotify(float newValue);
    float NormalizedValue() const { return InverseLerp(minValue, maxValue, value); }
    float MinValue() const { return minValue; }
    float MaxValue() const { return maxValue; }
    /// Keeps the value in range and raises nothing.
    void SetMaxValue(float max);

    Event<float> onValueChanged;
    bool wholeNumbers = false;
    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;

private:
    void OnEnable() override;

    float value = 0;
    float minValue = 0;
    float maxValue = 1;
};

}  // namespace dentwell
