/*
 * Draws a car's stats as bars, each filled by its share of the best car's value. CarStat::Of works
 * out the numbers and the share, CarStatView puts them on its texts and images, and CarPumpDisplay
 * passes calls on to the views below it. Show sets a bar outright, while Pump marks the new level
 * and animates the main bar towards it.
 */
#include "player/tuning/car_stat_view.h"

#include "platform/prelude.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_tweens.h"

namespace dentwell {
namespace {

constexpr float kFillDuration = 0.5f;  // seconds

const Registered<CarStatView, CarPumpDisplay> kTypes;

// A best value of 0 gives an empty bar in place of a division by zero.
float Share(float part, float whole) { return whole == 0 ? 0 : part / whole; }

CarStat Against(float current, float top) { return {current, top, Share(current, top)}; }

// Averages shares and not raw values, so that large RPM figures do not drown the torque. A torque
// of 300 against 400 with the other four values at their best gives 0.95.
float MeanMotorShare(const EngineSettings& car, const EngineSettings& best) {
    float sum = 0;
    for (const auto value : EngineSettings::kMotorValues) sum += Share(car.*value, best.*value);
    return sum / std::size(EngineSettings::kMotorValues);
}

}  // namespace

CarStat CarStat::Of(CarPumpType type, const CarPumpSettings& car, const TopCarSettings& best) {
    switch (type) {
        case CarPumpType::Engine:
            // The motor values have no common unit, so the share itself is the number shown,
            // against a top of 1.
            return Against(MeanMotorShare(car.GetCurrentEngineSettings(), best.EngineSettings), 1);
        case CarPumpType::Control:
            // Stiffness scales the car's own friction: 0.8 at step 0 counts as 0.4, which is half
            // a bar if 0.8 is also the best.
            return Against(car.SidewayFrictionAverageValue * car.GetCurrentWheelSidewayStiffness(),
                           best.SidewayFrictionAverageValue);
        case CarPumpType::Durability: {
            constexpr float kWorst = CarPumpConstants::MaxDamageFactor;
            const float damage = car.GetCurrentDamageFactor();
            // Less damage is better, so the bar measures the distance from the worst factor.
            // Damage 3 with a best of 1 gives (5 - 3) / (5 - 1), or 0.5.
            return {damage, best.DamageFactor, Share(kWorst - damage, kWorst - best.DamageFactor)};
        }
        case CarPumpType::Boost:
            return Against(car.GetCurrentBoost(), best.EngineSettings.BoostAmount);
        case CarPumpType::MaxSpeed:
            return Against(car.GetCurrentMaxSpeed(), best.EngineSettings.MaxSpeed);
        default:
            return {};
    }
}

void CarStatView::Describe(Fields& fields) {
    fields.Required("type", type);
    fields.Required("currentFillImage", currentFillImage);
    fields.Required("pumpedFillImage", pumpedFillImage);
    fields.Required("currentStepText", currentStepText);
    fields.Optional("topValue", topValue);
    fields.Optional("currentValue", currentValue);
}

void CarStatView::Show(const CarPumpSettings& car, const TopCarSettings& best) {
    // Clears the gain marked by an earlier purchase, perhaps of another car.
    pumpedFillImage->SetFillAmount(0);
    currentFillImage->SetFillAmount(Draw(car, best));
}

void CarStatView::Pump(const CarPumpSettings& car, const TopCarSettings& best) {
    pumpedFillImage->SetFillAmount(Draw(car, best));
    // The main bar still has its old fill, which is where the animation starts.
    fillAnimation = TweenFill(*currentFillImage, pumpedFillImage->FillAmount(), kFillDuration);
}

float CarStatView::Draw(const CarPumpSettings& car, const TopCarSettings& best) {
    // A tween still running would otherwise write over the fill that Show is about to set, or
    // compete with the one that Pump starts.
    fillAnimation.Kill();
    const CarStat stat = CarStat::Of(type, car, best);
    currentStepText->SetText(fmt::format("{}/{}", car.Step(type), CarPumpConstants::PumpStepsCount));
    if (currentValue) currentValue->SetText(fmt::format("{:.3g}", stat.current));
    if (topValue) topValue->SetText(fmt::format("{:.3g}", stat.top));
    return stat.fill;
}

void CarPumpDisplay::Show(const CarPumpSettings& car, const TopCarSettings& best) const {
    for (const auto& view : GetComponentsInChildren<CarStatView>()) view->Show(car, best);
}

void CarPumpDisplay::Pump(CarPumpType type, const CarPumpSettings& car, const TopCarSettings& best) const {
    for (const auto& view : GetComponentsInChildren<CarStatView>()) {
        // The other stats have not changed, so their bars are left alone.
        if (view->Type() == type) view->Pump(car, best);
    }
}

}  // namespace dentwell
