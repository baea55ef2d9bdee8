#pragma once

namespace dentwell {

/// The fixed-function state of one draw.
struct DrawMode {
    bool testsDepth = true;
    bool writesDepth = true;
    bool blends = false;  // premultiplied, so that an alpha of 0 adds
    bool cullsBacks = false;
    bool mirrored = false;  // by a negative scale, which turns the triangles over
    int depthBias = 0;      // towards the eye

    bool operator==(const DrawMode&) const = default;
};

/// Skips what is already set.
class DrawModes {
public:
    DrawModes();
    void Set(const DrawMode& mode);

private:
    static void Apply(const DrawMode& mode);

    DrawMode current;
};

}  // namespace dentwell
