#pragma once

#include <optional>

#include "platform/core/color.h"
#include "platform/scene/component.h"

namespace dentwell {

/// The look of the air. The defaults are a clear day.
struct Atmosphere {
    Color zenith{0.16f, 0.42f, 0.86f};
    Color horizon{0.74f, 0.86f, 0.96f};  // also the fog's colour
    Color ground{0.42f, 0.40f, 0.34f};   // what paint mirrors below the horizon, and the light from below
    /// The light from above, which is all that shadows get; by default it follows from the sky's colours.
    std::optional<Color> ambient;
    float ambientIntensity = 1;

    float clouds = 0.45f;  // 0 is clear and 1 overcast
    Color cloudColor = kWhite;
    std::optional<Color> cloudShade;  // their undersides
    float stars = 0;                  // 0..1
    float sunSize = 2;                // degrees; 0 hides the disc
    float rotation = 0;               // degrees; turns the clouds and stars

    float fogStart = 60;  // metres
    float fogEnd = 1100;  // where nothing else is left; never beyond the camera's far clip

    void Describe(Fields& fields);
};

/// The scene's sky, fill light and fog. The one enabled last holds. Its clouds drift when it is given a speed.
class Sky : public Component, public Atmosphere {
public:
    /// Empty when the scene has none.
    static Ref<Sky> Current();

    void Describe(Fields& fields) override;

    // Degrees a second by which `rotation` grows, at a fresh random rate between the two each frame.
    float speedMin = 0;
    float speedMax = 0;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
};

}  // namespace dentwell
