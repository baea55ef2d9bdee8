#pragma once

#include "platform/core/maths.h"
#include "platform/scene/component.h"

namespace dentwell::Zelq {

/// Moves its object once, to an edge or the middle of an orthographic camera's view.
class Alignment : public Component {
public:
    /// With `centerRelative` the offset is a share of the way from the middle to the edge; otherwise world units.
    enum class vAlignment { none, top, center, bottom, centerRelative };
    enum class hAlignment { none, left, center, right, centerRelative };

    void Describe(Fields& fields) override;
    /// The offsets that would put the object where it now is, in the camera's view.
    Vec2 CalculateOffsetForPosition() const;
    /// The same, after which both axes count from the middle.
    Vec2 GetRelativePosition();

protected:
    /// What it aligns to, in world units.
    virtual Rect Area() const;

private:
    /// A position on one axis is `origin + offset * unit`.
    struct Frame {
        Vec2 origin;
        Vec2 unit;
    };

    void Awake() override;
    void Start() override;
    void Apply();
    Frame FrameIn(const Rect& area) const;

    bool awakeApply = true;  // else just before its first frame
    bool relative = false;   // both axes are `centerRelative`
    vAlignment vAlign = vAlignment::none;
    hAlignment hAlign = hAlignment::none;
    float xOffset = 0;
    float yOffset = 0;
};

/// The same against the part of the screen that no cut-out covers.
class SafeAreaAlignment : public Alignment {
public:
    void Describe(Fields& fields) override;

private:
    Rect Area() const override;

    bool relativeSafeArea = true;
};

}  // namespace dentwell::Zelq
