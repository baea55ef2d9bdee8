#pragma once

#include "platform/core/event.h"
#include "platform/scene/component.h"
#include "platform/scene/routine.h"

namespace dentwell {

class Button;
class Text;

/// The start button of a start zone, and the warning, with its seconds, for a car that has left the track.
class SandBoxRaceCanvas : public Component {
public:
    Event<> OnStartRaceClicked;

    void Describe(Fields& fields) override;

    void ChangeRaceButtonStatus(bool status);
    void ShowOffTrackWarning(float timeToRespawn);
    void HideOffTrackWarning();

private:
    void OnEnable() override;
    void OnDisable() override;
    void StartClicked() { OnStartRaceClicked.Raise(); }
    Routine CountDown(float remaining);

    Ref<Button> startRaceButton;
    Ref<GameObject> offTrackWarning;
    Ref<Text> timeToReturn;
    RoutineHandle warningCountdown;
};

}  // namespace dentwell
