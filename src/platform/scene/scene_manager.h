#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/core/event.h"
#include "platform/scene/game_object.h"

namespace dentwell {

/// An open scene: a name and its root objects.
class Scene final : public Tracked {
public:
    const std::string& Name() const { return name; }
    /// -1 for a scene that is not in the build.
    int BuildIndex() const { return buildIndex; }
    std::span<Transform* const> Roots() const { return roots; }

private:
    friend class Transform;
    friend class World;

    std::string name;
    int buildIndex = -1;
    std::vector<Transform*> roots;
};

/// A load or an unload under way. It advances at the start of each frame.
struct SceneOperation {
    static constexpr float kReadyProgress = 0.9f;

    float progress = 0;
    bool isDone = false;
    /// While false, a load holds at `kReadyProgress` and the old scene stays.
    bool allowSceneActivation = true;
};

enum class LoadSceneMode { Single, Additive };

/// The build order is the list in content/project.yaml; scene X is the file content/scenes/X.yaml.
namespace SceneManager {

std::span<const std::string> ScenesInBuild();
/// Names are matched ignoring case.
bool CanLoad(std::string_view name);

Scene& ActiveScene();
void SetActiveScene(Scene& scene);
Ref<Scene> FindScene(std::string_view name);
/// Every open scene; the one that holds the persistent objects comes last.
std::vector<Ref<Scene>> OpenScenes();

/// Loads at the start of the next frame. A scene that is not in the build is a logged error.
void LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
void LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
/// Whether a load is under way: its scene is built at the start of a frame soon.
bool LoadIsComing();
/// Null, and no error, when the scene is not in the build.
std::shared_ptr<SceneOperation> LoadSceneAsync(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
/// An empty scene beside the open ones.
Scene& CreateScene(std::string name);
/// Null when the scene is not open or is the only one. If it was active, another becomes so.
std::shared_ptr<SceneOperation> UnloadSceneAsync(std::string_view name);

/// With the old and the new name, once the new scene's objects have woken and before they start.
Event<const std::string&, const std::string&>& OnActiveSceneChanged();
Event<Scene&>& OnSceneLoaded();

}  // namespace SceneManager
}  // namespace dentwell
