#include "gameplay/level/arrow_pointer.h"
#include "gameplay/missions/drift_check_points.h"
#include "gameplay/missions/time_mission.h"
#include "platform/prelude.h"

namespace dentwell {
namespace {

/// Gates that stand up one at a time at random, with an arrow over the car pointing at the next: a score attack that
/// ends only when the time runs out.
class RandomCheckPointMission : public TimeMissionBase {
public:
    void Describe(Fields& fields) override {
        TimeMissionBase::Describe(fields);
        fields.Required("arrowPointer", arrowPointer);
    }

private:
    void Start() override {
        CheckPoints()->OnCheckpointReached.Add(this, &RandomCheckPointMission::CheckpointReached);
        TimeMissionBase::Start();
        PointAtCurrentGate();
    }

    void OnDestroy() override {
        if (CheckPoints()) CheckPoints()->OnCheckpointReached.RemoveAll(this);
        TimeMissionBase::OnDestroy();
    }

    void CheckpointReached() {
        AddTime();
        PointAtCurrentGate();
    }

    void PointAtCurrentGate() {
        if (const auto gate = CheckPoints()->CounterPoint()) arrowPointer->SetTarget(&gate->transform());
    }

    Ref<ArrowPointer> arrowPointer;
};

const Registered<RandomCheckPointMission> kTypes;

}  // namespace
}  // namespace dentwell
