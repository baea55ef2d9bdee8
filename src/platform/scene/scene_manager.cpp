/*
 * Queues scene loads and unloads and carries them out one at a time, oldest first. The public
 * calls only append a Request and hand back its shared operation; AdvanceOperations raises the
 * progress of the front one, then does the work and marks it done. LoadNow skips the queue and
 * loads directly. A load that replaces the open scenes also changes the active one, which is
 * announced by name because the old scene is closed by then.
 */
#include "platform/scene/scene_manager.h"

#include <deque>

#include "platform/content/asset.h"
#include "platform/content/content_files.h"
#include "platform/content/object_loader.h"
#include "platform/core/clock_state.h"
#include "platform/core/error.h"
#include "platform/core/log.h"
#include "platform/core/run_state.h"
#include "platform/core/text.h"
#include "platform/scene/project_file.h"
#include "platform/scene/scene_loading.h"
#include "platform/scene/world.h"

namespace dentwell::SceneManager {
namespace {

// How many calls of AdvanceOperations only raise the progress of a load before the next one may
// build it.
constexpr int kLoadStages = 3;

// Either a load or an unload: a non-empty `sceneToLoad` marks a load. The operation is shared with
// the caller, who can read it after the request has left the queue.
struct Request {
    std::shared_ptr<SceneOperation> operation = std::make_shared<SceneOperation>();
    std::string sceneToLoad;
    LoadSceneMode mode = LoadSceneMode::Single;
    Ref<Scene> sceneToUnload;
    int stage = 0;
};

struct State {
    std::deque<Request> requests;
    Event<const std::string&, const std::string&> onActiveSceneChanged;
    Event<Scene&> onSceneLoaded;
};

// Gives the first match in the build list, or -1 when there is none.
int BuildIndexOf(std::string_view name) {
    const auto scenes = ScenesInBuild();
    const auto found = std::ranges::find_if(scenes, [&](const auto& scene) { return EqualsIgnoringCase(scene, name); });
    return found == scenes.end() ? -1 : static_cast<int>(found - scenes.begin());
}

// Turns the caller's spelling into the listed one, so that the file path and the scene's name
// agree: with "Harbour" in the list, "HARBOUR" gives "Harbour". A name that is not listed passes
// unchanged.
std::string ProperName(std::string_view name) {
    const int index = BuildIndexOf(name);
    return index < 0 ? std::string(name) : ScenesInBuild()[index];
}

Node DocumentOf(std::string_view name) { return Content::Document("scenes/" + ProperName(name)); }

void AnnounceActiveScene(const std::string& previous) {
    Guarded("active scene changed", [&] { OnActiveSceneChanged().Raise(previous, std::string(ActiveScene().Name())); });
}

// The new scene is built asleep while the old one stands: a faulty file costs nothing, and shared meshes are reused.
// A replaced scene's objects, and the pictures and sounds that only they used, are freed before the new scene's first
// picture, which is the dearest in memory.
void Load(std::string_view name, LoadSceneMode mode) {
    World& world = World::Get();
    const Node document = DocumentOf(name);
    // Checked before a scene is opened, so a missing file leaves nothing to undo.
    if (!document) throw Error("there is no scene '{}'", name);
    Scene& scene = world.OpenScene(ProperName(name), BuildIndexOf(name));
    try {
        ObjectLoader::BuildScene(document, scene);
    } catch (...) {
        // Removes the half-built scene before the error goes on to the caller; the scenes that
        // were open have not been touched yet.
        world.CloseScene(scene);
        throw;
    }

    // Copied now, because the scene that owns this name may be closed below.
    const std::string previous = ActiveScene().Name();
    if (mode == LoadSceneMode::Single) {
        for (const Ref<Scene>& old : world.Scenes()) {
            if (old && old != &scene && old != &world.PersistentScene()) world.CloseScene(*old);
        }
        // Only a Single load changes the active scene and restarts the scene's clock; an Additive
        // one leaves both as they were.
        world.activeScene = scene;
        RunState<ClockState>().sceneLoadTime = RunState<ClockState>().gameTime;
        world.FreeTheDead();
        Resources::UnloadUnused();
    }
    // Roots is a view of the scene's own list, which changes as roots are added or reparented, so
    // Release is given a copy.
    world.Release(std::vector(scene.Roots().begin(), scene.Roots().end()));
    if (mode == LoadSceneMode::Single) AnnounceActiveScene(previous);
    Guarded("scene loaded", [&] { OnSceneLoaded().Raise(scene); });
}

void Unload(Scene& scene) {
    // Whether it was active, and its name, must be read before closing, after which neither can be
    // asked of the scene.
    const bool wasActive = &scene == &ActiveScene();
    const std::string name = scene.Name();
    World::Get().CloseScene(scene);
    if (wasActive) AnnounceActiveScene(name);
}

}  // namespace

std::span<const std::string> ScenesInBuild() { return ProjectFile::Get().scenes; }

// A scene outside the build list can still be loaded if it has a document. Listed names are
// accepted without looking for one.
bool CanLoad(std::string_view name) { return BuildIndexOf(name) >= 0 || !DocumentOf(name).IsNull(); }

Scene& ActiveScene() { return *World::Get().activeScene; }

void SetActiveScene(Scene& scene) {
    // The switch comes before the announcement, so listeners already see the new scene as active.
    // Setting the same scene again announces nothing.
    const Ref<Scene> previous = std::exchange(World::Get().activeScene, scene);
    if (previous != &scene) AnnounceActiveScene(std::string(previous->Name()));
}

Ref<Scene> FindScene(std::string_view name) {
    for (const Ref<Scene>& scene : OpenScenes()) {
        if (EqualsIgnoringCase(scene->Name(), name)) return scene;
    }
    return {};
}

std::vector<Ref<Scene>> OpenScenes() { return World::Get().Scenes(); }

void LoadScene(std::string_view name, LoadSceneMode mode) {
    if (!LoadSceneAsync(name, mode)) return Log::Error("the scene '{}' is not in the build", name);
    // Marks the request just appended as past its progress stages, so it is built as soon as it is
    // at the front. Requests queued earlier still go first.
    RunState<State>().requests.back().stage = kLoadStages;
}

void LoadScene(int buildIndex, LoadSceneMode mode) {
    if (buildIndex < 0 || buildIndex >= std::ssize(ScenesInBuild())) {
        return Log::Error("no scene has the build index {}", buildIndex);
    }
    LoadScene(ScenesInBuild()[buildIndex], mode);
}

std::shared_ptr<SceneOperation> LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
    if (!CanLoad(name)) return nullptr;
    return RunState<State>().requests.emplace_back(Request{.sceneToLoad = std::string(name), .mode = mode}).operation;
}

Scene& CreateScene(std::string name) { return World::Get().OpenScene(std::move(name), -1); }

std::shared_ptr<SceneOperation> UnloadSceneAsync(std::string_view name) {
    const Ref<Scene> scene = FindScene(name);
    // With one ordinary scene open the list holds 2, so unloading needs at least 3.
    const bool anotherIsOpen = OpenScenes().size() > 2;  // besides the persistent one
    if (!scene || scene == &World::Get().PersistentScene() || !anotherIsOpen) return nullptr;
    return RunState<State>().requests.emplace_back(Request{.sceneToUnload = scene}).operation;
}

Event<const std::string&, const std::string&>& OnActiveSceneChanged() { return RunState<State>().onActiveSceneChanged; }

Event<Scene&>& OnSceneLoaded() { return RunState<State>().onSceneLoaded; }

void LoadNow(std::string_view name) { Load(name, LoadSceneMode::Single); }

bool LoadIsComing() {
    return std::ranges::any_of(RunState<State>().requests,
                               [](const Request& request) { return !request.sceneToLoad.empty(); });
}

bool AdvanceOperations() {
    auto& requests = RunState<State>().requests;
    if (requests.empty()) return false;
    Request& next = requests.front();
    const bool isLoad = !next.sceneToLoad.empty();
    if (isLoad && next.stage < kLoadStages) {
        // With three stages and a ready progress of 0.9, successive calls report 0.3, 0.6 and 0.9,
        // and the fourth may build. Unloads skip this.
        next.operation->progress = SceneOperation::kReadyProgress * (static_cast<float>(++next.stage) / kLoadStages);
        return false;
    }
    // A request held here also holds up those queued behind it, since only the front one is looked
    // at.
    if (!next.operation->allowSceneActivation) return false;

    // Taken off the queue before the work, because listeners may queue further requests, and
    // LoadIsComing should no longer count this one.
    const Request request = std::move(next);
    requests.pop_front();
    if (isLoad) Guarded(request.sceneToLoad, [&] { Load(request.sceneToLoad, request.mode); });
    if (request.sceneToUnload) Unload(*request.sceneToUnload);
    request.operation->progress = 1;
    request.operation->isDone = true;
    return isLoad;
}

}  // namespace dentwell::SceneManager
