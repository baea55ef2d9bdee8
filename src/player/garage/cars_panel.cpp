/*
 * Shows and hides the garage panel, scrolling to the selected car shortly after it opens and
 * leaving a drivable car selected, where there is one, as it closes.
 */
#include "player/garage/cars_panel.h"

#include "platform/prelude.h"
#include "player/garage/car_selection.h"

namespace dentwell {
namespace {

constexpr float kLayoutDelay = 0.05f;  // seconds

const Registered<CarsPanel> kTypes;

}  // namespace

void CarsPanel::Describe(Fields& fields) { fields.Required("carSelection", carSelection); }

void CarsPanel::Show() {
    gameObject().SetActive(true);
    StartRoutine(ScrollToSelectedCar());
}

void CarsPanel::Hide() {
    // Only for an open panel, so hiding it again doesn't change the car.
    if (gameObject().ActiveSelf()) carSelection->KeepTheChosenCar();
    gameObject().SetActive(false);
}

Routine CarsPanel::ScrollToSelectedCar() {
    // Gives the newly shown cards time to be laid out before their positions are used.
    co_await Seconds(kLayoutDelay);
    carSelection->MoveCarsScrollToSelected();
}

}  // namespace dentwell
