#pragma once

#include "../vehicle/test_track.h"
#include "platform/physics/rigidbody.h"

namespace dentwell {

/// Level asphalt with a `CarModel`, whose car the test drives.
class LevelTrack : public Vorn::TestTrack {
public:
    /// `rules` is YAML for the level's root object; `more`, for further children of it.
    explicit LevelTrack(std::string_view rules, std::string_view more = "") {
        AllowErrors("CarModel: ");  // the game's services are not running
        level = Spawn(fmt::format(R"({{{}, children: [{{name: Car, template: cars/chassis}},
            {{name: CarModel, CarModel: {{playerCar: Car, showCarHealthBar: false, currentCarData: catalogue/current_car}}}}, {}]}})",
                                  rules, more));
        car = Find<Vorn::CarController>("Car");
        keys = car->gameObject().AddComponent<Vorn::Keyboard>();
        car->SetCarControl(keys);
        Run(0.5f);
    }

    Ref<GameObject> level;
};

}  // namespace dentwell
