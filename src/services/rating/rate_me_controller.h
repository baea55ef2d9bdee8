#pragma once

#include <vector>

#include "platform/core/event.h"
#include "platform/scene/component.h"

namespace dentwell {

class Button;
class RateMeStar;
class RateMeStarAnimatorController;

/// The panel of stars. Enough of them lead to the store's review; fewer only let the panel close.
class RateMeController : public Component {
public:
    /// The store has run its review without an error.
    Event<> OnReviewShown;

    void Describe(Fields& fields) override;
    void ShowRateMePanel();
    void CloseRateMePanel();

private:
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void StarClick(int index);
    void RateButtonClick();
    void LightStars(int count);
    Routine Review();

    int minStarsToRate = 4;
    Ref<RateMeStarAnimatorController> starsAnimatorController;
    Ref<Button> rateMeButton;
    Ref<Button> closeButton;
    Ref<GameObject> rateMePanel;  // not this component's own object, which stays active
    Ref<GameObject> glareAnimation;
    std::vector<Ref<RateMeStar>> rateMeStars;
    bool isStarsFixed = false;
    bool isPositive = false;
};

}  // namespace dentwell
