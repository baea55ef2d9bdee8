#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/prelude.h"
#include "platform/render/camera.h"
#include "player.h"
#include "player_car.h"

namespace dentwell::playtest {
namespace {

/// Where the main camera is, as the player's car sees it (x to its right, y up, z along it), how high its own up
/// stands (1 upright, -1 upside down), whether it is inside the car's box, and whether solid scenery stands between
/// it and the middle of the car.
Node ReadCamera() {
    const Vorn::CarController& car = PlayerCar();
    const Ref<Camera> camera = Camera::Main();
    if (!camera) throw Error("no camera");
    const Vec3 eye = camera->transform().Position();
    const Vec3 middle = car.transform().TransformPoint(car.Bounds().center);
    const Vec3 local = car.transform().InverseTransformPoint(eye);
    const float gap = Distance(eye, middle);
    const auto hit =
        gap <= 0 ? std::nullopt : Physics::Raycast(eye, (middle - eye) / gap, gap, LayerMask::Of({0, 10, 11, 21}));
    const bool hidden = hit.has_value();
    return Node::Map({{"local", WriteField(local)},
                      {"up", Dot(camera->transform().Up(), kUp)},
                      {"inside", car.Bounds().Contains(local)},
                      {"hidden", hidden},
                      {"by", hit ? hit->collider->gameObject().Name() : std::string()}});
}

const Printable kCamera{"camera", &ReadCamera};

}  // namespace
}  // namespace dentwell::playtest
