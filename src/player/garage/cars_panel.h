/*
 * Wraps one car selection in a panel that can be opened and closed.
 */
#pragma once

#include "platform/scene/component.h"

namespace dentwell {

class CarSelection;

/// The garage's screen.
class CarsPanel : public Component {
public:
    void Describe(Fields& fields) override;
    Ref<dentwell::CarSelection> CarSelection() const { return carSelection; }
    void Show();
    void Hide();

private:
    Routine ScrollToSelectedCar();

    // The namespace is needed because inside this class the plain name means the method above.
    Ref<dentwell::CarSelection> carSelection;
};

}  // namespace dentwell
