#pragma once

#include <vector>

#include "platform/core/spline.h"
#include "platform/scene/component.h"

namespace dentwell {

class Road;

/// A line in the scene, in its object's own space: through `points`, or along the middle of a `road`.
class SplineContainer : public Component {
public:
    void Describe(Fields& fields) override;

    const Spline& GetSpline();

private:
    std::vector<Vec3> points;
    bool closed = false;
    Ref<Road> road;
    Spline spline;
};

}  // namespace dentwell
