/*
 * Saves pictures of the game, sets its quality level and reports what the last frame cost to draw.
 * A screenshot takes the screen as it is, while the other pictures come from a temporary camera:
 * `SetUpTripod` makes it, the step adjusts it, and `ShootAndPackUp` takes the picture and destroys
 * it. The two photograph steps differ only in the origin of their points, and a portrait also
 * creates its own subject and removes it again.
 */
#include "platform/geometry/mesh.h"
#include "platform/prelude.h"
#include "platform/render/camera.h"
#include "platform/render/graphics.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/quality.h"
#include "player.h"
#include "player/settings/quality_level_manager.h"
#include "player_car.h"

namespace dentwell::playtest {
namespace {

void Save(const Bitmap& bitmap, const std::filesystem::path& file) {
    // A bare file name has no parent path, and there is then no folder to create.
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    bitmap.Save(file);
}

Node Screenshot(Player&, const Arguments& arguments) {
    Save(Graphics::Screenshot(), arguments.Text(0));
    return {};
}

/// A camera that draws only when asked to.
Ref<Camera> SetUpTripod(const Pose& pose, float fieldOfView) {
    const Ref<GameObject> tripod = GameObject::Create("Tripod");
    // Switched off before the camera is added, so that the camera is at no moment active in the
    // scene.
    tripod->SetActive(false);
    tripod->transform().SetWorldPose(pose);
    const Ref<Camera> camera = tripod->AddComponent<Camera>();
    camera->fieldOfView = fieldOfView;
    return camera;
}

// Destroys the camera's whole object, so the caller must not use the camera afterwards.
Bitmap ShootAndPackUp(Camera& camera) {
    Bitmap picture = Graphics::Photograph(camera, camera.PixelSize());
    DestroyNow(camera.gameObject());
    return picture;
}

/// FILE X Y Z TARGET_X TARGET_Y TARGET_Z [FIELD_OF_VIEW], both points counted from `origin`.
Node PhotographFrom(const Pose& origin, const Arguments& arguments) {
    const auto point = [&](std::size_t first) {
        return origin.ToWorld({arguments.Number(first), arguments.Number(first + 1), arguments.Number(first + 2)});
    };
    // Words 1 to 3 are the place and 4 to 6 the target. Both go through the origin first, so the
    // direction between them is already in world space.
    const Ref<Camera> camera = SetUpTripod({point(1), LookRotation(point(4) - point(1))}, arguments.Number(7, 50));
    // Shows the same layers as the game's own view; without a main camera the new one keeps its
    // default mask.
    if (const Ref<Camera> main = Camera::Main()) camera->cullingMask = main->cullingMask;
    Save(ShootAndPackUp(*camera), arguments.Text(0));
    return {};
}

Node Photograph(Player&, const Arguments& arguments) { return PhotographFrom({}, arguments); }

Node PhotographCar(Player&, const Arguments& arguments) {
    const Transform& car = PlayerCar().transform();
    // Flattening the car's forward direction keeps the origin upright, so `0 2 -5` is 2 above and
    // 5 behind the car however it pitches or rolls.
    return PhotographFrom({car.Position(), LookRotation(ProjectOnPlane(car.Forward(), kUp))}, arguments);
}

/// Moves the camera, without turning it, to the nearest place from which it sees the whole subject.
void Frame(Camera& camera, const GameObject& subject) {
    constexpr float kFill = 0.96f;  // of the picture
    // Half the usable width and height of the view at a distance of 1. The 0.96 leaves a narrow
    // margin around the subject.
    const Vec2 slope = std::tan(glm::radians(camera.fieldOfView / 2)) * kFill * Vec2(camera.Aspect(), 1);
    // Where the planes that touch the subject on each side cross the camera's own x and y axes.
    Vec2 low(std::numeric_limits<float>::max());
    // The bounds start inside out, so the first vertex replaces both.
    Vec2 high = -low;
    for (const Ref<MeshRenderer>& renderer : subject.GetComponentsInChildren<MeshRenderer>()) {
        if (!renderer->SharedMesh()) continue;
        for (const Vec3 vertex : renderer->SharedMesh()->positions) {
            const Vec3 seen = camera.transform().InverseTransformPoint(renderer->transform().TransformPoint(vertex));
            // A camera moved sideways by c and back by d sees a vertex when x + slope * z is at
            // least c - slope * d and x - slope * z is at most c + slope * d. The tightest of
            // these limits over all vertices are `low` and `high`.
            low = glm::min(low, Vec2(seen) + slope * seen.z);
            high = glm::max(high, Vec2(seen) - slope * seen.z);
        }
    }
    // Solves both limits for d. With slope 0.1 and vertices at x = -1 and 1, z = 0, the bounds are
    // -1 and 1 and the step back is 10. The larger of the two axes is used, so that both fit.
    const Vec2 stepBack = (high - low) / (slope * 2.0f);
    camera.transform().SetPosition(
        camera.transform().TransformPoint(Vec3((low + high) / 2.0f, -std::max(stepBack.x, stepBack.y))));
}

/// portrait FILE PITCH YAW "YAML"
Node Portrait(Player&, const Arguments& arguments) {
    constexpr float kFieldOfView = 14;  // degrees
    Template source;
    ReadField(Node::FromYaml(arguments.Text(3), "portrait"), source);
    const Ref<GameObject> subject = Instantiate(source);
    // Only the turn matters here, because `Frame` works out the position from it.
    const Ref<Camera> camera = SetUpTripod({{}, Euler(arguments.Number(1), arguments.Number(2), 0)}, kFieldOfView);
    camera->backdrop = Backdrop::Color;
    // Zero alpha leaves the area around the subject transparent.
    camera->background = kBlack.WithAlpha(0);
    Frame(*camera, *subject);
    const Bitmap picture = ShootAndPackUp(*camera);
    // Removed before saving, so a file that cannot be written leaves no subject behind in the
    // scene.
    DestroyNow(subject);
    Save(picture, arguments.Text(0));
    return {};
}

Node SetQuality(Player&, const Arguments& arguments) {
    // Rounded before the check, so 1.6 selects level 2.
    const int level = RoundToInt(arguments.Number(0));
    if (level < 0 || level >= Quality::Count()) throw Error("the quality levels are 0 to {}", Quality::Count() - 1);
    Quality::SetLevel(level);
    QualityLevelManager::SaveIndex(level);  // or the next scene would put the old one back
    return Quality::Current().name;
}

Node Statistics() {
    const Graphics::Statistics frame = Graphics::LastFrame();
    return Node::Map({{"triangles", frame.triangles}, {"draw_calls", frame.drawCalls}});
}

const Step kScreenshot{"screenshot", &Screenshot};
const Step kPhotograph{"photograph", &Photograph};
const Step kPhotographCar{"photograph car", &PhotographCar};
const Step kPortrait{"portrait", &Portrait};
const Step kQuality{"quality", &SetQuality};
const Printable kStatistics{"stats", &Statistics};

}  // namespace
}  // namespace dentwell::playtest
