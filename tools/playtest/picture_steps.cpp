#include "platform/prelude.h"
#include "platform/render/camera.h"
#include "platform/render/graphics.h"
#include "platform/render/quality.h"
#include "player.h"

namespace dentwell::playtest {
namespace {

void Save(const Bitmap& bitmap, const std::filesystem::path& file) {
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    bitmap.Save(file);
}

Node Screenshot(Player&, const Arguments& arguments) {
    Save(Graphics::Screenshot(), arguments.Text(0));
    return {};
}

/// photograph FILE X Y Z TARGET_X TARGET_Y TARGET_Z [FIELD_OF_VIEW]
Node Photograph(Player&, const Arguments& arguments) {
    const auto point = [&](std::size_t first) {
        return Vec3(arguments.Number(first), arguments.Number(first + 1), arguments.Number(first + 2));
    };
    const Pose pose{point(1), LookRotation(point(4) - point(1))};
    const float fieldOfView = arguments.Number(7, 50);
    const Ref<GameObject> tripod = GameObject::Create("Tripod");
    tripod->SetActive(false);
    tripod->transform().SetWorldPose(pose);
    const Ref<Camera> camera = tripod->AddComponent<Camera>();
    camera->fieldOfView = fieldOfView;
    if (const Ref<Camera> main = Camera::Main()) camera->cullingMask = main->cullingMask;
    const Bitmap picture = Graphics::Photograph(*camera, camera->PixelSize());
    DestroyNow(tripod);
    Save(picture, arguments.Text(0));
    return {};
}

Node SetQuality(Player&, const Arguments& arguments) {
    const int level = RoundToInt(arguments.Number(0));
    if (level < 0 || level >= Quality::Count()) throw Error("the quality levels are 0 to {}", Quality::Count() - 1);
    Quality::SetLevel(level);
    return Quality::Current().name;
}

Node Statistics() {
    const Graphics::Statistics frame = Graphics::LastFrame();
    return Node::Map({{"triangles", frame.triangles}, {"draw_calls", frame.drawCalls}});
}

const Step kScreenshot{"screenshot", &Screenshot};
const Step kPhotograph{"photograph", &Photograph};
const Step kQuality{"quality", &SetQuality};
const Printable kStatistics{"stats", &Statistics};

}  // namespace
}  // namespace dentwell::playtest
