#pragma once

#include "platform/content/asset.h"
#include "platform/scene/component.h"

namespace dentwell {

class Camera;
class Image;
class RenderTexture;

/// Shows what a camera sees in this object's `Image`, as a map or a mirror does. The camera draws into a texture of
/// the image's size in pixels, and only while this is enabled, so a closed map costs nothing; author the camera
/// disabled when this starts inactive.
class CameraImage : public Component {
public:
    void Describe(Fields& fields) override;

    /// What the camera draws into, made when this is first enabled.
    const Asset<RenderTexture>& Target() const { return texture; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override { FitTexture(); }
    void FitTexture();

    Ref<Camera> camera;
    Ref<Image> image;
    float resolution = 1;  // texture pixels to a screen pixel
    Asset<RenderTexture> texture;
};

}  // namespace dentwell
