/*
 * Adds the open world's races to `print race`, the name under which ReadRace also registers. One
 * pass over the race holders joins each one's place in the scene with its saved times, and the
 * controller, timer and boundary checker then supply the state of the race being driven.
 */
#include "framework/scenes/scene_loader.h"
#include "modes/race/sandbox/race_holder.h"
#include "modes/race/sandbox/race_timer.h"
#include "modes/race/sandbox/sandbox_race_controller.h"
#include "modes/race/sandbox/track_boundary_checker.h"
#include "platform/prelude.h"
#include "platform/ui/text.h"
#include "player.h"
#include "save/save_manager.h"

namespace dentwell::playtest {
namespace {

Node Vector(Vec3 v) { return Node::List({v.x, v.y, v.z}); }

/// The open world's races, with their start zones and best times, and the one that runs.
Node ReadSandboxRaces() {
    const Ref<SandBoxRaceController> controller = FindObjectOfType<SandBoxRaceController>();
    // A map without entries adds nothing to what the other reader of this name found.
    if (!controller) return Node::Map({});
    const Ref<SaveManager> save = SaveManager::instance();
    std::vector<Node> races;
    for (const Ref<RaceHolder>& holder : FindObjectsOfType<RaceHolder>()) {
        std::vector<Node> best;
        // Without a save manager the races are still listed, each with an empty list of best
        // times.
        if (save) {
            // Times are looked up by the current scene and the race's id together.
            for (const float time : save->GetRaceTimes(Zelq::SceneLoader::GetCurrentScene(), holder->RaceId())) {
                best.emplace_back(time);
            }
        }
        races.push_back(Node::Map({{"id", holder->RaceId()},
                                   {"zone", Vector(holder->transform().Position())},
                                   {"start", Vector(holder->PlayerStartPoint().Position())},
                                   {"best", Node::List(std::move(best))}}));
    }
    const Ref<RaceHolder> current = controller->CurrentRace();
    const Ref<RaceTimer> timer = FindObjectOfType<RaceTimer>();
    const Ref<TrackBoundaryChecker> boundary = FindObjectOfType<TrackBoundaryChecker>();
    // What the off-track warning counts, while it shows.
    Node warning;
    if (const Ref<GameObject> shown = FindObject("OffTrack")) {
        for (const Ref<Text>& text : shown->GetComponentsInChildren<Text>()) {
            if (text->Name() == "Seconds") warning = Node(text->GetText());
        }
    }
    // None of these keys occurs in ReadRace's map, so merging the two loses nothing. With no race
    // chosen, "current" is null, and without a timer "time" is 0.
    return Node::Map({{"races", Node::List(std::move(races))},
                      {"warning", warning},
                      {"racing", controller->IsRacing()},
                      {"current", current ? Node(current->RaceId()) : Node()},
                      {"bots", static_cast<int>(controller->SelectedBots().size())},
                      {"time", timer ? timer->ElapsedTime() : 0.0f},
                      {"offTrack", boundary && boundary->IsPlayerOffTrack()}});
}

const Printable kSandboxRaces{"race", &ReadSandboxRaces};

}  // namespace
}  // namespace dentwell::playtest
