/*
 * Runs a set of drift gates of which one at a time is active. A gate reports a car through
 * OnPointCompleted, and the controller answers inside that call: it disables the passed gate,
 * enables and labels the next, then raises OnCheckpointReached, or OnFinishReached when an ordered
 * chain runs out. The random mode has no last gate and does not raise OnFinishReached. When
 * OnCheckpointReached arrives, CounterPoint already names the new gate, which listeners rely on.
 */
#include "gameplay/missions/drift_check_points.h"

#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/prelude.h"
#include "platform/render/particle_system.h"
#include "platform/sound/audio_source.h"
#include "platform/ui/text.h"
#include "vehicle/driving/car_controller.h"

namespace dentwell {

const Registered<DriftCheckPoint, DriftCheckPointsController> kTypes;

void DriftCheckPoint::Describe(Fields& fields) {
    fields.Required("text", text);
    fields.Optional("checkPoint", checkPoint);
    fields.Optional("idle", idle);
    fields.Optional("explode", explode);
    fields.Required("collider", collider);
    fields.Optional("audioSource", audioSource);
}

void DriftCheckPoint::EnablePoint() {
    active = true;
    collider->SetEnabled(true);
    if (idle) idle->Play();
}

void DriftCheckPoint::DisablePoint() {
    active = false;
    collider->SetEnabled(false);
    text->gameObject().SetActive(false);
    if (checkPoint) checkPoint->gameObject().SetActive(false);
    if (idle) idle->Stop();
    if (explode) explode->Play();
}

void DriftCheckPoint::SetNumber(int index) {
    text->gameObject().SetActive(true);
    if (checkPoint) checkPoint->gameObject().SetActive(true);
    text->SetText(fmt::format("{}", index));
}

// Leaves `checkPoint` as it is: DisablePoint hid it when the controller started, so "Start" stands
// without it, while SetNumber turns it on.
void DriftCheckPoint::SetStart() {
    text->gameObject().SetActive(true);
    text->SetText("Start");
}

void DriftCheckPoint::SetFinish() {
    text->gameObject().SetActive(true);
    text->SetText("Finish");
}

std::string DriftCheckPoint::Label() const { return active ? text->GetText() : ""; }

void DriftCheckPoint::OnTriggerEnter(Collider& other) {
    // A car enters with several colliders in one step; the first switches the gate off.
    if (!active) return;
    const Ref<Rigidbody> body = other.AttachedRigidbody();
    if (!body || !body->GetComponent<Vorn::CarController>()) return;
    OnPointCompleted.Raise(*this);
    if (audioSource) audioSource->Play();
}

void DriftCheckPointsController::Describe(Fields& fields) {
    fields.Optional("nextPointShowMode", nextPointShowMode);
    fields.Required("checkPoints", checkPoints);
    fields.Operation("RemoveAllPoints", this, &DriftCheckPointsController::RemoveAllPoints);
}

void DriftCheckPointsController::OnEnable() {
    // Before Start has run this does nothing, because Start calls it again. Without the test a
    // gate would hold the handler twice, and one pass would move an ordered chain on by two gates.
    if (!started) return;
    for (const auto& point : checkPoints)
        point->OnPointCompleted.Add(this, &DriftCheckPointsController::PointCompleted);
}

void DriftCheckPointsController::OnDisable() {
    for (const auto& point : checkPoints) {
        if (point) point->OnPointCompleted.RemoveAll(this);
    }
}

void DriftCheckPointsController::Start() {
    started = true;
    OnEnable();
    for (const auto& point : checkPoints) point->DisablePoint();
    if (checkPoints.empty()) return;
    counterPoint = checkPoints.front();
    if (checkPoints.size() == 2) {
        counterPoint->SetStart();
    } else {
        counterPoint->SetNumber(1);
    }
    counterPoint->EnablePoint();
}

void DriftCheckPointsController::PointCompleted(DriftCheckPoint& point) {
    if (nextPointShowMode == CheckPointShowMode::Random) return NextAtRandom(point);
    NextInOrder();
}

// The passed gate is not needed here, as it is the one at `counterPointIndex`. With three gates
// the first pass makes the index 1 and the label "2", the second makes it 2 and the label
// "Finish", and the third makes it 3, clears `counterPoint` and raises OnFinishReached. The index
// then stays at the count, and a further call returns at once.
void DriftCheckPointsController::NextInOrder() {
    const int count = static_cast<int>(checkPoints.size());
    if (counterPointIndex >= count) return;
    lastPoint = checkPoints[counterPointIndex];
    lastPoint->DisablePoint();
    if (++counterPointIndex == count) {
        counterPoint = nullptr;
        return OnFinishReached.Raise();
    }
    counterPoint = checkPoints[counterPointIndex];
    counterPoint->EnablePoint();
    if (counterPointIndex == count - 1) {
        counterPoint->SetFinish();
    } else {
        counterPoint->SetNumber(counterPointIndex + 1);
    }
    OnCheckpointReached.Raise();
}

// With a single gate there is no other to draw, so the same one stands again.
void DriftCheckPointsController::NextAtRandom(DriftCheckPoint& passed) {
    passed.DisablePoint();
    lastPoint = &passed;
    ++counterPointIndex;
    const int count = static_cast<int>(checkPoints.size());
    int pick = 0;
    if (count > 1) {
        // Draws from one gate fewer than there are and steps over the passed one, so the same gate
        // cannot come twice running. With four gates and the passed one at 1, draws of 0, 1 and 2
        // become 0, 2 and 3. This needs Range to exclude its upper bound.
        const auto passedAt = std::ranges::find(checkPoints, lastPoint) - checkPoints.begin();
        pick = Random().Range(0, count - 1);
        if (pick >= passedAt) ++pick;
    }
    counterPoint = checkPoints[pick];
    counterPoint->EnablePoint();
    counterPoint->SetNumber(counterPointIndex);
    OnCheckpointReached.Raise();
}

void DriftCheckPointsController::RemoveAllPoints() {
    for (const auto& point : checkPoints) {
        if (point) Destroy(&point->gameObject());
    }
    checkPoints.clear();
}

}  // namespace dentwell
