#pragma once

#include <vector>

#include "platform/core/event.h"
#include "platform/scene/component.h"

namespace dentwell {

class Button;
class Checkpoint;

/// Remembers the last check point that the car passed, and offers to carry the car back there.
class CheckPointsManager : public Component {
public:
    /// The move button was pressed; with the last check point passed.
    Event<Transform&> OnMoveToCheckpointClick;

    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void CheckpointEntered(int index);
    void MoveClick();

    Ref<Button> moveToCheckpointButton;
    std::vector<Ref<Checkpoint>> checkpoints;  // entry i is the one whose index is i
    Ref<Checkpoint> _currentCheckpoint;
};

}  // namespace dentwell
