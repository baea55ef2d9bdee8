#pragma once

#include <span>
#include <vector>

#include "platform/scene/component.h"

namespace dentwell {

class Racer;
class Spline;
class SplineContainer;

/// Ranks a race's cars every physics step by how far along the track each has come; a finished car keeps the place
/// that it finished in.
class RacePlaceController : public Component {
public:
    /// A fall back along the track of up to this share is ignored, so that a car that rolls back a little, or is
    /// matched to a slightly earlier point for a moment, keeps its progress.
    static constexpr float kIgnoredDrop = 0.005f;

    void Describe(Fields& fields) override;

    void AddRacer(Racer& racer) { racers.emplace_back(&racer); }
    void AddRacersRange(std::span<const Ref<Racer>> added) { racers.insert(racers.end(), added.begin(), added.end()); }
    void ClearRacers();
    /// The first racer to finish is first, the next second, whatever their progress. A second call counts nothing.
    void RegisterFinish(Racer& racer);
    /// For a race whose track is chosen at its start; also shows every racer's place.
    void SetTrackSpline(SplineContainer& container);
    void ShowPacersPlaceBillboard();

    std::span<const Ref<Racer>> Racers() const { return racers; }
    int FinishedCount() const { return finishedCount; }

private:
    void FixedUpdate() override;
    void Track(Racer& racer);
    void Rank();

    Ref<SplineContainer> splineContainer;
    std::vector<Ref<Racer>> racers;
    int finishedCount = 0;
};

}  // namespace dentwell
