#pragma once

#include <string>
#include <vector>

#include "platform/core/event.h"
#include "platform/scene/component.h"

namespace dentwell {

class Collider;
class PlayerDetectTrigger;
class Spline;
class SplineContainer;
namespace Vorn {
class AIPath;
class RaceAIControl;
}  // namespace Vorn

/// One race of an open world. Its own trigger is the start zone, and it knows where the racers line up, the route of
/// the bots, the track and the finish.
class RaceHolder : public Component {
public:
    /// The player has driven into this start zone.
    static Event<RaceHolder&>& OnPlayerEnterRaceZone();
    /// The player has driven out of a start zone.
    static Event<>& OnPlayerExitRaceZone();

    void Describe(Fields& fields) override;

    const std::string& RaceId() const { return raceId; }
    const Transform& PlayerStartPoint() const { return *playerStartPoint; }
    SplineContainer& TrackSplineContainer() const { return *trackSplineContainer; }
    const Spline& TrackSpline() const;
    PlayerDetectTrigger& WinZoneTrigger() const { return *winZoneTrigger; }
    /// The finish view's own flag, whatever its parents say.
    bool IsFinishViewActive() const;
    std::size_t BotPositionCount() const { return botPositions.size(); }

    /// Lines the bots up, shows the race's own objects and hides the others.
    void BeginRace(std::vector<Ref<Vorn::RaceAIControl>> bots);
    void ChangeRaceStatus(bool running);
    void StartRace();
    void EndRace();

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    void OnLoaded() override;
    /// Listens to `SandBoxRaceController::OnRaceStatus`.
    void OnEnable() override;
    void OnDisable() override;

    std::string raceId = "Race_1";
    Ref<Transform> playerStartPoint;
    std::vector<Ref<Transform>> botPositions;
    Ref<Vorn::AIPath> raceAIPath;
    Ref<GameObject> inRaceObject;
    Ref<GameObject> finishView;
    Ref<PlayerDetectTrigger> winZoneTrigger;
    Ref<SplineContainer> trackSplineContainer;
    std::vector<Ref<GameObject>> raceHideObjects;
    Ref<Collider> startZone;
    std::vector<Ref<Vorn::RaceAIControl>> botsInRace;
};

}  // namespace dentwell
