/*
 * Ties a camera to an image through a render texture, and runs the camera only between enabling
 * and disabling.
 */
#include "platform/ui/camera_image.h"

#include "platform/prelude.h"
#include "platform/render/camera.h"
#include "platform/render/texture.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"

namespace dentwell {
namespace {

const Registered<CameraImage> kTypes;

constexpr float kLargestSide = 2048;  // pixels

}  // namespace

void CameraImage::Describe(Fields& fields) {
    fields.Required("camera", camera);
    fields.Optional("image", image);
    fields.Optional("resolution", resolution);
}

void CameraImage::OnEnable() {
    if (!image) image = GetComponent<Image>();
    // Made once and kept when this is disabled, so the sprite set on the image still shows the
    // same texture after enabling again.
    if (!texture) {
        texture = MakeAsset<RenderTexture>();
        image->SetSprite(Sprite::Of(texture));
    }
    FitTexture();
    camera->target = texture;
    camera->SetEnabled(true);
}

void CameraImage::OnDisable() {
    if (camera) camera->SetEnabled(false);
}

void CameraImage::FitTexture() {
    // By its laid-out size, so that a panel growing into view does not remake the texture in every frame.
    const Ref<Canvas> canvas = GetComponentInParent<Canvas>();
    const float scale = canvas ? canvas->ScaleFactor() : 1;
    const Vec2 pixels = RectTransform::Of(gameObject()).Size() * scale * resolution;
    // A 300 by 200 rectangle at scale 2 and resolution 0.5 gives 300 by 200 pixels. The lower
    // bound keeps a collapsed rectangle from asking for a texture without pixels.
    texture->size = glm::clamp(glm::round(pixels), Vec2(1), Vec2(kLargestSide));
}

}  // namespace dentwell
