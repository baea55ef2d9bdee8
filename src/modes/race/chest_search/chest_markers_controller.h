#pragma once

#include <optional>
#include <vector>

#include "platform/core/maths.h"
#include "platform/scene/component.h"

namespace dentwell {

class Camera;
class Chest;
class Image;

/// Where the edge marker goes on a screen of `screen` pixels, for a chest projected at `projected` (pixels from the
/// bottom left, z the depth): on the screen, at its edge, or on the far edge when the chest is behind the camera;
/// never under a top banner of `banner` pixels.
Vec3 PlaceEdgeMarker(Vec3 projected, bool behind, Vec2 markerSize, glm::ivec2 screen, std::optional<Vec2> banner);

/// Points at the nearest chest still to collect, from the edge of the screen when it is out of sight.
class ChestMarkersController : public Component {
public:
    void Describe(Fields& fields) override;
    void SetTargets(const std::vector<Ref<Chest>>& chests);

private:
    void Start() override;
    void Update() override;
    void RemoveTarget(Chest& chest);
    Chest& Nearest() const;

    Ref<Image> markerImage;
    Vec3 offset;  // added to the chest's position, in metres
    std::vector<Ref<Chest>> _targets;
    Ref<Camera> _mainCamera;
    Vec2 bannerSize;  // pixels, kept from the last top banner
};

}  // namespace dentwell
