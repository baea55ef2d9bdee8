/*
 * Shows a car's health as a coloured bar and, where one is bound, a percentage text. InitCarHealth
 * subscribes to the car's change event and then sends the present value through UpdateHealthBar,
 * the path that later changes take too.
 */
#include "vehicle/health/health_container.h"

#include "platform/prelude.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "vehicle/health/car_health.h"

namespace dentwell {
namespace {

const Registered<HealthContainer> kTypes;

constexpr Color kGreen{0, 1, 0, 1};
constexpr Color kYellow{1, 235.0f / 255, 4.0f / 255, 1};
constexpr Color kRed{1, 0, 0, 1};
constexpr int kYellowUpTo = 50;  // percent
constexpr int kRedUpTo = 25;

}  // namespace

void HealthContainer::Describe(Fields& fields) {
    fields.Required("healthBar", healthBar);
    fields.Optional("healthPercentText", healthPercentText);
}

void HealthContainer::InitCarHealth(CarHealth& health) {
    if (healthPercentText) healthPercentText->SetColor(kGreen);
    health.OnCarHealthChanged.Add(this, &HealthContainer::UpdateHealthBar);
    UpdateHealthBar(CarHealth::GetHealthPercent(health.GetCurrentHealth()));
}

void HealthContainer::UpdateHealthBar(int currentHealth) {
    // A 1 counts as empty, so the text reads 0% and the fill is 0.
    const int percent = currentHealth == 1 ? 0 : currentHealth;
    UpdateImage(percent);
    UpdateText(percent);
}

void HealthContainer::UpdateImage(int percent) {
    // Both limits are inclusive and red is tested first: 25 gives red, 26 and 50 yellow, 51 green.
    healthBar->SetColor(percent <= kRedUpTo ? kRed : percent <= kYellowUpTo ? kYellow : kGreen);
    healthBar->SetFillAmount(static_cast<float>(percent) / 100);
}

void HealthContainer::UpdateText(int percent) {
    if (healthPercentText) healthPercentText->SetText(fmt::format("{}%", percent));
}

}  // namespace dentwell
