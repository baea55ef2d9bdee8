/*
 * Tracks which check point was entered last and passes its transform on when the move button is
 * clicked. Moving the car is left to whoever listens to OnMoveToCheckpointClick.
 */
#include "modes/race/chest_search/check_points_manager.h"

#include "gameplay/level/checkpoint.h"
#include "platform/prelude.h"
#include "platform/ui/button.h"

namespace dentwell {
namespace {

using Self = CheckPointsManager;

const Registered<CheckPointsManager> kTypes;

}  // namespace

void CheckPointsManager::Describe(Fields& fields) {
    fields.Required("moveToCheckpointButton", moveToCheckpointButton);
    fields.Optional("checkpoints", checkpoints);
}

void CheckPointsManager::OnEnable() {
    for (const Ref<Checkpoint>& checkpoint : checkpoints) checkpoint->OnActivate.Add(this, &Self::CheckpointEntered);
    moveToCheckpointButton->onClick.Add(this, &Self::MoveClick);
}

void CheckPointsManager::OnDisable() {
    for (const Ref<Checkpoint>& checkpoint : checkpoints) {
        if (checkpoint) checkpoint->OnActivate.Remove(this, &Self::CheckpointEntered);
    }
    if (moveToCheckpointButton) moveToCheckpointButton->onClick.Remove(this, &Self::MoveClick);
}

void CheckPointsManager::CheckpointEntered(int index) {
    // With 3 check points listed, 0 to 2 pass, while -1 and 3 throw before the list is read.
    if (index < 0 || index >= std::ssize(checkpoints)) throw Error("no check point of index {} is listed", index);
    // The latest entry wins, even when its index is lower than the one before.
    _currentCheckpoint = checkpoints[static_cast<std::size_t>(index)];
    moveToCheckpointButton->gameObject().SetActive(true);
    moveToCheckpointButton->SetInteractable(true);
}

void CheckPointsManager::MoveClick() {
    // Until a check point has been entered there is nowhere to go, and a click does nothing.
    if (_currentCheckpoint) OnMoveToCheckpointClick.Raise(_currentCheckpoint->transform());
}

}  // namespace dentwell
