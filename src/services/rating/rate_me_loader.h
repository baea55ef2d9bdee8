#pragma once

#include "platform/scene/component.h"

namespace dentwell {

class RateMeController;

/// In the main menu: asks for a rating on the first and the third return from a level, until one has been given.
class RateMeLoader : public Component {
public:
    /// For the transition under way: whether the panel will show on arrival.
    static bool CheckIsRateMeNext();

    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void Start() override { TryToShowRateMeDialog(); }
    void OnDisable() override;
    void TryToShowRateMeDialog();

    Ref<RateMeController> rateMeController;
};

}  // namespace dentwell
