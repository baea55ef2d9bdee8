#pragma once

#include <vector>

#include "platform/core/color.h"
#include "platform/core/event.h"
#include "platform/scene/component.h"

namespace dentwell {

class DriftHandler;
class DriftScoreCounterUi;

/// From this slip angle up, a drift earns `Multiplier` times the base rate and the counter praises it.
struct DriftMultiplier {
    float RequiredDriftAngle = 0;  // degrees
    int Multiplier = 1;
    std::string PraiseText;
    Color PraiseTextColor = kWhite;
    void Describe(Fields& fields);
};

/// Turns the drifts that a `DriftHandler` reports into points: they grow while the car slides, are banked when the
/// drift ends and lost when it fails.
class DriftScoreSystem : public Component {
public:
    /// With the points just banked, before the totals take them in.
    Event<int> OnScoreUpdated;
    /// On every sliding frame, with the running drift's unrounded points.
    Event<float> OnCurrentScoreChanged;

    void Describe(Fields& fields) override;

    int TotalDriftScore() const { return totalDriftScore; }
    int CollectedPointsOnSession() const { return collectedPointsOnSession; }
    float CurrentDriftScore() const { return currentDriftScore; }
    /// The multiplier of the last sliding frame.
    int CurrentMultiplier() const { return multiplier; }
    bool IsFinished() const { return finished; }

    /// Banks the running drift; later drifts no longer show the counter.
    void FinishRace();
    /// Adds to the total and its display, not to the points collected here.
    void SetDriftScore(int score);
    void DoubleCollectedPoints();

    /// The row for a slip angle: the last in list order that it reaches, or the first when it reaches none.
    static const DriftMultiplier& RowFor(const std::vector<DriftMultiplier>& rows, float angle, int& multiplier);

private:
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void StartDrift();
    void UpdateScore(float angle);
    void BankDrift();
    void FailDrift();

    Ref<DriftHandler> driftHandler;
    Ref<DriftScoreCounterUi> driftScoreCounterUi;
    std::vector<DriftMultiplier> driftMultipliers;
    int baseScorePerSecond = 10;

    float currentDriftScore = 0;
    int scorePerSecond = 0;
    int multiplier = 0;  // of the last sliding frame
    int totalDriftScore = 0;
    int collectedPointsOnSession = 0;
    bool startDrift = false;
    bool finished = false;
};

}  // namespace dentwell
