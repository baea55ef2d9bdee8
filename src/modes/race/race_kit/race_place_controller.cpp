/*
 * Keeps the running order of a race up to date. Each physics step drops racers that no longer
 * exist, measures the unfinished ones against the track spline and then sorts and numbers them.
 * RegisterFinish hands out the final places, and the count it keeps is where the numbering of the
 * others begins.
 */
#include "modes/race/race_kit/race_place_controller.h"

#include <algorithm>

#include "modes/race/race_kit/racer.h"
#include "platform/geometry/spline_container.h"
#include "platform/prelude.h"

namespace dentwell {

const Registered<RacePlaceController> kTypes;

namespace {

// Coarse, since it runs for every car in every step.
constexpr int kSearchResolution = 4;
constexpr int kSearchPasses = 2;

// Finished cars come first, by place, then the rest by distance. Equal cars are ahead in neither
// direction, as the sort requires.
bool Ahead(const Ref<Racer>& a, const Ref<Racer>& b) {
    if (a->IsFinished != b->IsFinished) return a->IsFinished;
    if (a->IsFinished) return a->PlaceInRace() < b->PlaceInRace();
    return a->DistanceAlongTrack > b->DistanceAlongTrack;
}

}  // namespace

void RacePlaceController::Describe(Fields& fields) { fields.Optional("splineContainer", splineContainer); }

void RacePlaceController::ClearRacers() {
    racers.clear();
    // Reset with the list, or the next race's winner would not be first.
    finishedCount = 0;
}

void RacePlaceController::RegisterFinish(Racer& racer) {
    if (racer.IsFinished) return;
    ++finishedCount;
    racer.FinishRace(finishedCount);
}

void RacePlaceController::SetTrackSpline(SplineContainer& container) {
    splineContainer = &container;
    ShowPacersPlaceBillboard();
}

void RacePlaceController::ShowPacersPlaceBillboard() {
    for (const Ref<Racer>& racer : racers) {
        // A racer may have been destroyed since the last physics step.
        if (racer) racer->ShowPlaceBillboard();
    }
}

void RacePlaceController::FixedUpdate() {
    // Must come before Rank, since the comparison dereferences every racer.
    std::erase_if(racers, [](const Ref<Racer>& racer) { return !racer; });
    if (racers.empty() || !splineContainer) return;
    for (const Ref<Racer>& racer : racers) {
        if (!racer->IsFinished) Track(*racer);
    }
    Rank();
}

void RacePlaceController::Track(Racer& racer) {
    const Transform& space = splineContainer->transform();
    const Vec3 local = space.InverseTransformPoint(racer.transform().Position());
    const float t = splineContainer->GetSpline().NearestTo(local, kSearchResolution, kSearchPasses).fraction;
    // Whole laps plus the share of the current one: a quarter of the way round lap 2 gives 1.25.
    // From there a fall to 1.247 is ignored, while one to 1.2 is taken over.
    const float progress = t + static_cast<float>(racer.CurrentLap - 1);
    const float change = progress - racer.DistanceAlongTrack;
    if (change > 0 || change < -kIgnoredDrop) racer.DistanceAlongTrack = progress;
}

void RacePlaceController::Rank() {
    std::ranges::sort(racers, &Ahead);
    // With 2 cars finished, the leader of those still driving gets place 3.
    int place = finishedCount;
    for (const Ref<Racer>& racer : racers) {
        if (!racer->IsFinished) racer->ChangePlace(++place);
    }
}

}  // namespace dentwell
