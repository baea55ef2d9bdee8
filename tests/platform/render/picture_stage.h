#pragma once

#include "platform/render/camera.h"
#include "platform/render/graphics.h"
#include "support/test_engine.h"

namespace dentwell {

inline void PrintTo(Pixel pixel, std::ostream* out) { *out << pixel.ToColor().Hex(); }

inline constexpr Color kRed{1, 0, 0};
inline constexpr Color kGreen{0, 1, 0};
inline constexpr Color kBlue{0, 0, 1};

MATCHER_P(Shows, color, "shows " + color.Hex()) {
    const Color off = arg.ToColor() - color;
    return std::max({std::abs(off.r), std::abs(off.g), std::abs(off.b), std::abs(off.a)}) < 0.05f;
}

/// A small screen, and a camera ten metres before the origin that looks at it over black.
class PictureStage : public testing::Test {
protected:
    static constexpr int kScreen = 128;

    /// Draws the screen and gives the pixel at which a point of the world appears.
    Pixel At(Vec3 point) const {
        const glm::ivec2 place = camera->WorldToScreenPoint(point);
        return Graphics::Screenshot().At(place.x, place.y);
    }
    float BrightnessAt(Vec3 point) const {
        const Color color = At(point).ToColor();
        return (color.r + color.g + color.b) / 3;
    }
    void LookFrom(Vec3 position) const {
        camera->transform().SetWorldPose({position, LookRotation(-position, position.z == 0 ? kForward : kUp)});
    }

    TestEngine engine{{.screenSize = {kScreen, kScreen}}};
    Ref<Camera> camera = engine.Spawn("{position: [0, 0, -10], Camera: {backdrop: Color}}")->GetComponent<Camera>();
};

}  // namespace dentwell
