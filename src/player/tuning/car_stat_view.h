#pragma once

#include "platform/scene/component.h"
#include "platform/tween/tween.h"
#include "player/tuning/car_pump_settings.h"

namespace dentwell {

class Image;
class Text;

/// One stat of a car, measured against the best car's.
struct CarStat {
    float current = 0;
    float top = 0;
    float fill = 0;  // 0 where there is nothing to measure against

    static CarStat Of(CarPumpType type, const CarPumpSettings& car, const TopCarSettings& best);
};

/// The bar of one stat.
class CarStatView : public Component {
public:
    void Describe(Fields& fields) override;
    CarPumpType Type() const { return type; }
    void Show(const CarPumpSettings& car, const TopCarSettings& best);
    /// Marks the gain at once, and lets the bar grow into it.
    void Pump(const CarPumpSettings& car, const TopCarSettings& best);

private:
    /// Writes the numbers, and gives the fill.
    float Draw(const CarPumpSettings& car, const TopCarSettings& best);

    CarPumpType type = CarPumpType::None;
    Ref<Image> currentFillImage;
    Ref<Image> pumpedFillImage;
    Ref<Text> currentStepText;
    Ref<Text> topValue;
    Ref<Text> currentValue;
    Tween fillAnimation;
};

/// All the bars below it.
class CarPumpDisplay : public Component {
public:
    void Show(const CarPumpSettings& car, const TopCarSettings& best) const;
    void Pump(CarPumpType type, const CarPumpSettings& car, const TopCarSettings& best) const;
};

}  // namespace dentwell
