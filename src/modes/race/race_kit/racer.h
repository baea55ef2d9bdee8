#pragma once

#include "platform/core/maths.h"
#include "platform/scene/component.h"

namespace dentwell {

class Camera;
class Rigidbody;
class Text;

/// The place number that floats over a racing car: turned about the vertical towards the camera, and upright however
/// the car tilts. Over the player's own car it shows `ownLook` instead, a small badge low over the roof that leaves
/// the road ahead clear; over a rival the number keeps between `screenShare` of the view's height, so that it reads
/// far down the road and does not fill the view alongside.
class RacePositionBillboard : public Component {
public:
    void Describe(Fields& fields) override;
    /// After the cameras have moved, so the number never lags a frame behind.
    int ExecutionOrder() const override { return 1000; }

    void SetPosition(int position);

private:
    void Awake() override;
    void OnEnable() override;
    void LateUpdate() override;
    void KeepOnScreenShare(float distance);

    Ref<Text> postionText;
    Ref<GameObject> rivalLook;
    Ref<GameObject> ownLook;
    Ref<Text> ownText;
    float size = 0;          // metres: the rival's number's height at its own scale
    Vec2 screenShare{0, 1};  // the least and most of the view's height that it takes
    Ref<Transform> mainCameraTransform;
    Ref<Camera> mainCamera;
    bool own = false;
};

/// A car in a race, the player's or a bot's: its progress along the track, its place, and how far it has driven.
class Racer : public Component {
public:
    void Describe(Fields& fields) override;

    int PlaceInRace() const { return placeInRace; }
    /// Metres driven since tracking last started.
    float TotalDistanceTraveled() const { return totalDistanceTraveled; }

    void ChangePlace(int place);
    /// Also clears `IsFinished`, which is how a new race forgets the last one's finish.
    void ShowPlaceBillboard();
    void HidePlaceBillboard();
    /// Kinematic: held where it stands until `TurnOnPhysics`.
    void TurnOffPhysics();
    void TurnOnPhysics();
    void StartDistanceTracking();
    void StopDistanceTracking() { isRaceStarted = false; }
    void ResetDistanceTracking();
    void FinishRace(int place);

    /// The share of the track behind the car plus the laps completed; not metres.
    float DistanceAlongTrack = 0;
    /// Nothing advances it: tracks are run once, from start to finish.
    int CurrentLap = 1;
    bool IsFinished = false;

private:
    void Awake() override;
    void Update() override;

    Ref<RacePositionBillboard> positionBillboard;
    int placeInRace = 0;
    Ref<Rigidbody> body;
    Vec3 lastPosition;
    float totalDistanceTraveled = 0;  // metres
    bool isRaceStarted = false;
};

}  // namespace dentwell
