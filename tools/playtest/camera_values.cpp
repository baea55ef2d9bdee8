#include "platform/physics/physics.h"
#include "platform/prelude.h"
#include "platform/render/camera.h"
#include "platform/render/quality.h"
#include "player.h"
#include "player_car.h"

namespace dentwell::playtest {
namespace {

/// The layers that hide the car from the view: the ground and what stands on it.
LayerMask Solid() {
    LayerMask mask;
    for (const char* layer : {"Default", "Ground", "Obstacle", "Floor"})
        mask = mask | LayerMask::Of({*LayerNamed(layer)});
    return mask;
}

/// Where the main camera is, as the player's car sees it, how upright it stands, whether it is inside the car's box,
/// whether solid scenery stands between it and the middle of the car, and how far off moving things still cast shadows.
Node ReadCamera() {
    const Vorn::CarController& car = PlayerCar();
    const Ref<Camera> camera = Camera::Main();
    if (!camera) throw Error("no camera");
    const Vec3 eye = camera->transform().Position();
    const Vec3 middle = car.transform().TransformPoint(car.Bounds().center);
    const Vec3 local = car.transform().InverseTransformPoint(eye);
    const float gap = Distance(eye, middle);
    const bool hidden = gap > 0 && Physics::Raycast(eye, (middle - eye) / gap, gap, Solid()).has_value();
    return Node::Map({{"local", WriteField(local)},
                      {"up", Dot(camera->transform().Up(), kUp)},
                      {"inside", car.Bounds().Contains(local)},
                      {"hidden", hidden},
                      {"shadows", Quality::Current().shadowDistance}});
}

const Printable kCamera{"camera", &ReadCamera};

}  // namespace
}  // namespace dentwell::playtest
