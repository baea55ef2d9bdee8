/*
 * Fills a garage button from a car's data and switches its marks. Init has to come first, because
 * SetDriftModeActive depends on the suitability it stores; selection, drift mode and sale state
 * can then change independently.
 */
#include "player/garage/car_button.h"

#include "platform/prelude.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "player/catalogue/cars_data.h"

namespace dentwell {
namespace {

constexpr float kScaleDuration = 0.33f;  // seconds
constexpr float kScaleIncrease = 1.25f;

const Registered<CarButton> kTypes;

}  // namespace

void CarButton::Describe(Fields& fields) {
    // The base class has fields of its own to bind, so its Describe must run as well.
    ClickListener::Describe(fields);
    fields.Required("selectIgame", selectionMark);
    fields.Required("carImage", carImage);
    fields.Required("suitableForDriftMark", suitableForDriftMark);
    fields.Required("nameText", nameText);
    fields.Required("priceTag", priceTag);
    fields.Required("priceText", priceText);
}

void CarButton::Init(const CarInfo& car) {
    uniqID = car.UniqID;
    carName = car.CarName;
    isSuitableForDrift = car.IsSuitableForDrift;
    gameObject().SetName(carName);
    carImage->SetSprite(car.Icon);
    nameText->SetText(carName);
    priceText->SetText(std::to_string(car.Price));
}

void CarButton::SetSelected(bool selected) {
    // Ends the previous scaling first, so that two tweens never drive the same image when the
    // selection changes within 0.33 seconds.
    scaleTween.Complete();
    scaleTween = TweenScale(carImage->transform(), selected ? kScaleIncrease : 1, kScaleDuration);
    selectionMark->SetActive(selected);
}

void CarButton::SetDriftModeActive(bool active) {
    // The mark needs both conditions: an unsuitable car stays unmarked even in drift mode.
    suitableForDriftMark->SetAlpha(active && isSuitableForDrift ? 1 : 0);
}

void CarButton::SetForSale(bool forSale) { priceTag->SetActive(forSale); }

}  // namespace dentwell
