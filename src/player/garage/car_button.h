/*
 * Declares a clickable garage button that stands for one car. It reports a click but does not
 * select itself: the listener decides and calls Select or ResetCarButton.
 */
#pragma once

#include <string>

#include "platform/tween/tween.h"
#include "player/widgets/click_listener.h"

namespace dentwell {

class CanvasGroup;
class Image;
class Text;
struct CarInfo;

/// One car in the garage's strip.
class CarButton : public ClickListener {
public:
    // Passes the button itself, so a listener can read UniqID to learn which car was meant.
    Event<CarButton&> OnSelectCar;

    void Describe(Fields& fields) override;
    void Init(const CarInfo& car);
    const std::string& UniqID() const { return uniqID; }
    const std::string& CarName() const { return carName; }

    void Select() { SetSelected(true); }
    void ResetCarButton() { SetSelected(false); }
    void SetDriftModeActive(bool active);
    /// Shows the padlock and the price.
    void SetForSale(bool forSale);

private:
    void OnClick() override { OnSelectCar.Raise(*this); }
    void SetSelected(bool selected);

    Ref<GameObject> selectionMark;
    Ref<Image> carImage;
    Ref<CanvasGroup> suitableForDriftMark;
    Ref<Text> nameText;
    Ref<GameObject> priceTag;
    Ref<Text> priceText;

    std::string uniqID;
    std::string carName;
    bool isSuitableForDrift = false;
    // Kept between calls so that SetSelected can finish a scaling still under way.
    Tween scaleTween;
};

}  // namespace dentwell
