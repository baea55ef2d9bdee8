#pragma once

#include <vector>

#include "platform/core/spline.h"
#include "platform/scene/component.h"

namespace dentwell {

/// A smooth track through points in its object's space.
class DollyPath : public Component {
public:
    void Describe(Fields& fields) override;

    float Length() const { return Line().Length(); }
    bool IsLooped() const { return looped; }
    /// In the world, facing along the track; `position` is 0 at the start and 1 at the end.
    Pose PoseAt(float position) const;

private:
    void OnLoaded() override;
    const Spline& Line() const;

    std::vector<Vec3> points;
    bool looped = false;
    mutable Spline line;
};

/// Carries its object along a path on game time.
class DollyCart : public Component {
public:
    void Describe(Fields& fields) override;

    /// The share of the path behind it. It stops at 1 on an open path and counts on, lap by lap, on a looped one.
    float Position() const { return position; }
    void SetPosition(float share);
    /// In metres a second.
    float Speed() const { return speed; }
    void SetSpeed(float metresPerSecond) { speed = metresPerSecond; }

private:
    void OnEnable() override { SetPosition(position); }
    void Update() override;

    Ref<DollyPath> path;
    float speed = 0;
    float position = 0;
};

}  // namespace dentwell
