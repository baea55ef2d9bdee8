/*
 * Runs the scene side of one open-world race. The start zone's trigger announces the player
 * through events shared by all holders. `BeginRace` then lines the bots up with their drivers off,
 * `StartRace` turns the drivers on and `EndRace` turns them off again. The race controller's
 * status event reaches each enabled holder, so during a race the other start zones close too.
 */
#include "modes/race/sandbox/race_holder.h"

#include "gameplay/level/player_detect_trigger.h"
#include "modes/race/sandbox/sandbox_race_controller.h"
#include "platform/geometry/spline_container.h"
#include "platform/physics/collider.h"
#include "platform/prelude.h"
#include "vehicle/drivers/race_ai_control.h"

namespace dentwell {
namespace {

const Registered<RaceHolder> kTypes;

struct Statics {
    Event<RaceHolder&> onEnter;
    Event<> onExit;
};

}  // namespace

Event<RaceHolder&>& RaceHolder::OnPlayerEnterRaceZone() { return RunState<Statics>().onEnter; }
Event<>& RaceHolder::OnPlayerExitRaceZone() { return RunState<Statics>().onExit; }

void RaceHolder::Describe(Fields& fields) {
    fields.Optional("_raceId", raceId);
    fields.Required("_playerStartPoint", playerStartPoint);
    fields.Required("_botPositions", botPositions);
    fields.Required("_raceAIPath", raceAIPath);
    fields.Required("_inRaceObject", inRaceObject);
    fields.Required("_finishView", finishView);
    fields.Required("_winZoneTrigger", winZoneTrigger);
    fields.Required("_trackSplineContainer", trackSplineContainer);
    fields.Optional("_raceHideObjects", raceHideObjects);
    fields.Optional("_collider", startZone);
}

void RaceHolder::OnLoaded() {
    // The zone is used unchecked later on, so a holder with no collider at all fails here, at
    // loading.
    if (!startZone) startZone = GetComponent<Collider>();
    if (!startZone) throw Error("a race needs a start zone: a trigger on its own object");
    // A solid collider would stop the car instead of reporting that it drove in.
    startZone->SetTrigger(true);
}

void RaceHolder::OnEnable() { SandBoxRaceController::OnRaceStatus().Add(this, &RaceHolder::ChangeRaceStatus); }

void RaceHolder::OnDisable() { SandBoxRaceController::OnRaceStatus().Remove(this, &RaceHolder::ChangeRaceStatus); }

const Spline& RaceHolder::TrackSpline() const { return trackSplineContainer->GetSpline(); }

bool RaceHolder::IsFinishViewActive() const { return finishView->ActiveSelf(); }

void RaceHolder::BeginRace(std::vector<Ref<Vorn::RaceAIControl>> bots) {
    inRaceObject->SetActive(true);
    botsInRace = std::move(bots);
    for (std::size_t i = 0; i < botsInRace.size(); ++i) {
        Vorn::RaceAIControl& bot = *botsInRace[i];
        // The reset comes before the route is given, so it cannot wipe the new one.
        bot.ResetAI();
        bot.AIPath = raceAIPath;
        bot.SetEnabled(false);
        // `at` throws when there are more bots than positions; callers keep to `BotPositionCount`.
        bot.transform().SetWorldPose(botPositions.at(i)->WorldPose());
    }
    ChangeRaceStatus(true);
}

// It can be called twice with the same value, as happens when a race begins, because it only sets
// states.
void RaceHolder::ChangeRaceStatus(bool running) {
    for (const Ref<GameObject>& hidden : raceHideObjects) {
        if (hidden) hidden->SetActive(!running);
    }
    startZone->SetEnabled(!running);
}

void RaceHolder::StartRace() {
    for (const Ref<Vorn::RaceAIControl>& bot : botsInRace) {
        if (bot) bot->SetEnabled(true);
    }
}

// The start zone and the hidden objects do not come back here, but through
// `ChangeRaceStatus(false)` when the status event is raised.
void RaceHolder::EndRace() {
    inRaceObject->SetActive(false);
    for (const Ref<Vorn::RaceAIControl>& bot : botsInRace) {
        if (bot) bot->SetEnabled(false);
    }
}

void RaceHolder::OnTriggerEnter(Collider& other) {
    // The tag keeps bots that cross the zone from bringing up the start button.
    if (other.CompareTag(PlayerDetectTrigger::PlayerTag)) OnPlayerEnterRaceZone().Raise(*this);
}

void RaceHolder::OnTriggerExit(Collider& other) {
    if (other.CompareTag(PlayerDetectTrigger::PlayerTag)) OnPlayerExitRaceZone().Raise();
}

}  // namespace dentwell
