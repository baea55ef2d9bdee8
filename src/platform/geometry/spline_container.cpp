/*
 * Builds a spline in the object's own space when first asked and keeps it for later calls; a road
 * takes precedence over `points`.
 */
#include "platform/geometry/spline_container.h"

#include "platform/geometry/road/road.h"
#include "platform/prelude.h"

namespace dentwell {

void SplineContainer::Describe(Fields& fields) {
    fields.Optional("points", points);
    fields.Optional("closed", closed);
    fields.Optional("road", road);
}

const Spline& SplineContainer::GetSpline() {
    constexpr float kRoadPointSpacing = 10;  // metres
    if (!spline.Points().empty()) return spline;
    if (!road) return spline = Spline(points, closed);
    std::vector<Vec3> middle;
    const RoadPath& path = road->Path();
    // A 95 m road gives 10 spans; an open one gets 11 points, a closed one 10, as an eleventh
    // would repeat the first.
    const int spans = std::max(3, CeilToInt(path.Length() / kRoadPointSpacing));
    for (int i = 0; i < spans + (path.IsClosed() ? 0 : 1); ++i) {
        const RoadFrame frame = road->FrameAt(path.Length() * static_cast<float>(i) / static_cast<float>(spans));
        middle.push_back(transform().InverseTransformPoint(frame.position));
    }
    return spline = Spline(std::move(middle), path.IsClosed());
}

const Registered<SplineContainer> kTypes;

}  // namespace dentwell
