#pragma once

#include "platform/scene/component.h"

namespace dentwell {

class CarModel;
class Image;

/// Puts the player's car back where it started, repaired, behind a fade.
class CarRespawnManager : public Component {
public:
    void Describe(Fields& fields) override;
    /// Ignored while a respawn runs. The driving controls are shown at its end; hiding them is up to the caller.
    void RespawnCar();

private:
    Routine Respawn();

    Ref<CarModel> carModel;
    Ref<Image> fade;
    Ref<GameObject> inputUI;
    RoutineHandle recovering;
};

}  // namespace dentwell
