/*
 * Turns the legs into runs of closely spaced steps in world space, each with a position and a
 * speed. Runs samples a leg along its road or takes its points, then passes every step to Extend,
 * which fills the gaps. Loading the component calls Runs as well, so a route without legs, or with
 * a leg that yields no step, throws at load.
 */
#include "gameplay/level/demonstration_route.h"

#include "platform/geometry/road/road.h"
#include "platform/prelude.h"

namespace dentwell {
namespace {

using Leg = DemonstrationRoute::Leg;
using Run = DemonstrationRoute::Run;

const Registered<DemonstrationRoute> kTypes;

constexpr float kSpacing = 1;        // metres
constexpr float kSpeedOffRoad = 20;  // m/s

// Blends from each swerve to the next: x of 0 at 100 m and 3 at 120 m gives 1.5 at 110 m. Before
// the first swerve and from the last one on the offset is 0, so a lone swerve does nothing, and a
// last x of 0 brings the car back without a jump.
float SwerveAt(const Leg& leg, float distance) {
    const RoadPath& path = leg.road->Path();
    for (std::size_t i = 1; i < leg.swerves.size(); ++i) {
        const auto &before = leg.swerves[i - 1], &after = leg.swerves[i];
        const float from = path.DistanceOf(before.at), until = path.DistanceOf(after.at);
        if (distance >= from && distance < until) {
            return SmoothStep(before.x, after.x, InverseLerp(from, until, distance));
        }
    }
    return 0;
}

Run AlongRoad(const Leg& leg) {
    RoutePace pace = leg.pace;
    pace.spacing = kSpacing;
    const Run whole = leg.road->Route(pace);
    const RoadPath& path = leg.road->Path();
    // An open road has one gap fewer than steps, while a closed one also has the gap from last to
    // first. Over 100 m, 101 open steps or 100 closed ones both lie 1 m apart.
    const float spacing = path.Length() / static_cast<float>(whole.size() - (path.IsClosed() ? 0 : 1));
    const float from = path.DistanceOf(leg.from), until = path.DistanceOf(leg.until);
    Run steps;
    for (std::size_t i = 0; i < whole.size(); ++i) {
        const float distance = static_cast<float>(i) * spacing;
        // A stretch whose end lies before its start keeps no step, and Runs then throws.
        if (distance < from || distance > until) continue;
        const Vec3 aside = leg.road->FrameAt(distance).Right() * SwerveAt(leg, distance);
        steps.push_back({whole[i].position + aside, leg.speed.value_or(whole[i].speed)});
    }
    return steps;
}

Run ThroughPoints(const Leg& leg, const Transform& space) {
    Run steps;
    for (const Vec3 point : leg.points)
        steps.push_back({space.TransformPoint(point), leg.speed.value_or(kSpeedOffRoad)});
    return steps;
}

void Extend(Run& run, const RouteStep& next) {
    const Vec3 last = run.empty() ? next.position : run.back().position;
    // A gap of 2.6 m becomes 3 spans of about 0.87 m, all at the new step's speed. The first step
    // of a run has no gap and is added once, thanks to the minimum of 1.
    const int spans = std::max(1, RoundToInt(Distance(last, next.position) / kSpacing));
    for (int i = 1; i <= spans; ++i) {
        run.push_back({Lerp(last, next.position, static_cast<float>(i) / static_cast<float>(spans)), next.speed});
    }
}

}  // namespace

void DemonstrationRoute::Swerve::Describe(Fields& fields) {
    fields.Required("at", at);
    fields.Optional("x", x);
}

void DemonstrationRoute::Leg::Describe(Fields& fields) {
    fields.Optional("road", road);
    fields.Optional("from", from);
    fields.Optional("until", until);
    fields.Optional("pace", pace);
    fields.Optional("swerves", swerves);
    fields.Optional("points", points);
    fields.Optional("speed", speed);
    fields.Optional("afterPortal", afterPortal);
}

void DemonstrationRoute::Describe(Fields& fields) { fields.Required("legs", legs); }

std::vector<Run> DemonstrationRoute::Runs() const {
    std::vector<Run> runs;
    for (const Leg& leg : legs) {
        const Run steps = leg.road ? AlongRoad(leg) : ThroughPoints(leg, transform());
        if (steps.empty()) throw Error("a leg of {} needs points, or a stretch of road", Path());
        // The new run is empty, so no straight line is drawn across the portal.
        if (runs.empty() || leg.afterPortal) runs.emplace_back();
        for (const RouteStep& step : steps) Extend(runs.back(), step);
    }
    if (runs.empty()) throw Error("{} needs a leg", Path());
    return runs;
}

}  // namespace dentwell
