/*
 * Lets scripts read a drift scene's score and its count-down as maps of named values. Both readers
 * look up the game's objects afresh on every call and keep nothing between calls, so an answer
 * shows the scene as it is at that moment. Each throws when the one object it depends on is
 * absent.
 */
#include "gameplay/drift/drift_handler.h"
#include "gameplay/drift/drift_score_system.h"
#include "gameplay/drift/drift_win_panel.h"
#include "gameplay/missions/count_down_timer.h"
#include "gameplay/missions/drift_check_points.h"
#include "gameplay/missions/hit_targets.h"
#include "gameplay/missions/time_mission.h"
#include "gameplay/tutorial/tutorial_base.h"
#include "modes/race/drift/drift_level_controller.h"
#include "modes/race/drift/drift_missions.h"
#include "modes/race/drift/weather_controller.h"
#include "platform/core/enum_names.h"
#include "platform/prelude.h"
#include "player.h"

namespace dentwell::playtest {
namespace {

Node ReadDrift() {
    const auto score = FindObjectOfType<DriftScoreSystem>();
    if (!score) throw Error("this scene counts no drifts");
    const auto handler = FindObjectOfType<DriftHandler>();
    // These six keys are there whenever the call succeeds. Without a handler, `drifting` is false
    // rather than an error.
    Node value = Node::Map({{"running", score->CurrentDriftScore()},
                            {"banked", score->TotalDriftScore()},
                            {"collected", score->CollectedPointsOnSession()},
                            {"multiplier", score->CurrentMultiplier()},
                            {"drifting", handler && handler->IsDrift()},
                            {"finished", score->IsFinished()}});
    // From here on a key exists only if its object is in the scene. With gives back the extended
    // map, so each result must be assigned to value.
    if (const auto level = FindObjectOfType<DriftLevelController>()) {
        value = value.With("ended", level->HasEnded()).With("need", level->NeedPoints());
    }
    if (const auto missions = FindObjectOfType<DriftMissionsManager>()) {
        value = value.With("mission", EnumName(missions->CurrentMissionType()));
    }
    if (const auto mission = FindObjectOfType<TimeMissionBase>()) value = value.With("outcome", mission->HasEnded());
    // A controller with no current gate adds no key, and the test also keeps Label from being
    // called on null.
    if (const auto gates = FindObjectOfType<DriftCheckPointsController>(); gates && gates->CounterPoint()) {
        value = value.With("gate", gates->CounterPoint()->Label());
    }
    if (const auto targets = FindObjectOfType<TargetsSpawner>()) value = value.With("targets", targets->Standing());
    if (const auto tutorial = FindObjectOfType<TutorialBase>()) {
        value = value.With("step", EnumName(tutorial->CurrentStep())).With("stepIndex", tutorial->StepIndex());
    }
    if (const auto weather = FindObjectOfType<WeatherController>()) value = value.With("rain", weather->IsRainActive());
    return value;
}

Node ReadCountDown() {
    const auto timer = FindObjectOfType<CountDownTimer>();
    if (!timer) throw Error("this scene has no clock");
    return Node::Map({{"left", timer->TimeLeft()}, {"running", timer->IsRunning()}, {"shown", timer->IsShown()}});
}

// Scripts reach one entry of the map by a path, such as `drift.multiplier`.
const Printable kDrift{"drift", &ReadDrift};
const Printable kCountDown{"clock", &ReadCountDown};

}  // namespace
}  // namespace dentwell::playtest
