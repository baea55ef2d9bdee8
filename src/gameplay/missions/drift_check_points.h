#pragma once

#include <vector>

#include "platform/core/event.h"
#include "platform/scene/component.h"

namespace dentwell {

class AudioSource;
class Collider;
class ParticleSystem;
class Text;

enum class CheckPointShowMode { Incremental, Random };

/// A gate of a drift mission. Only an active gate has a trigger.
class DriftCheckPoint : public Component {
public:
    Event<DriftCheckPoint&> OnPointCompleted;

    void Describe(Fields& fields) override;

    void EnablePoint();
    void DisablePoint();
    void SetNumber(int index);
    void SetStart();
    void SetFinish();
    bool IsActive() const { return active; }
    /// What the gate reads, for the playtest.
    std::string Label() const;

private:
    void OnTriggerEnter(Collider& other) override;

    Ref<Text> text;
    Ref<Text> checkPoint;
    Ref<ParticleSystem> idle;
    Ref<ParticleSystem> explode;
    Ref<Collider> collider;
    Ref<AudioSource> audioSource;
    bool active = false;
};

/// Shows the gates one at a time, in order or at random, and tells when one was passed and when the last was.
class DriftCheckPointsController : public Component {
public:
    Event<> OnCheckpointReached;
    Event<> OnFinishReached;

    void Describe(Fields& fields) override;
    /// Before the missions that read the first gate as they start.
    int ExecutionOrder() const override { return -10; }

    Ref<DriftCheckPoint> CounterPoint() const { return counterPoint; }
    Ref<DriftCheckPoint> LastPoint() const { return lastPoint; }
    const std::vector<Ref<DriftCheckPoint>>& CheckPoints() const { return checkPoints; }
    /// A level-editing operation.
    void RemoveAllPoints();

private:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void PointCompleted(DriftCheckPoint& point);
    void NextInOrder();
    void NextAtRandom(DriftCheckPoint& passed);

    CheckPointShowMode nextPointShowMode = CheckPointShowMode::Incremental;
    std::vector<Ref<DriftCheckPoint>> checkPoints;
    int counterPointIndex = 0;
    Ref<DriftCheckPoint> counterPoint;
    Ref<DriftCheckPoint> lastPoint;
    bool started = false;
};

}  // namespace dentwell
