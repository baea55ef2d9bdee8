#include "catalogue.h"
#include "framework/scenes/scene_loader_base.h"
#include "platform/core/error.h"
#include "platform/scene/scene_manager.h"
#include "player.h"

namespace dentwell::playtest {
namespace {

using namespace Zelq::SceneLoaderBase;

constexpr float kDefaultTimeout = 30;  // seconds

void AwaitScene(Player& player, const std::string& scene, float timeout) {
    if (player.RunUntil([&] { return IsSceneActive(scene) && !IsLoadingLevel(); }, timeout)) return;
    throw Error("not in {} after {} s, but in {}{}", scene, timeout, GetCurrentSceneName(),
                IsLoadingLevel() ? ", on the way to " + GetTargetSceneName() : "");
}

Node UntilScene(Player& player, const Arguments& arguments) {
    AwaitScene(player, arguments.Text(0), arguments.Number(1, kDefaultTimeout));
    return {};
}

/// Takes the way that the menu's Play button takes.
Node GoTo(Player& player, const Arguments& arguments) {
    const std::string& scene = arguments.Text(0);
    if (!SceneManager::CanLoad(scene)) throw Error("there is no scene {} in the build", scene);
    AwaitScene(player, IsSceneActive(zero_scene) ? first_scene() : GetTargetSceneName(), kDefaultTimeout);
    ChooseCar(static_cast<int>(arguments.Number(1, 0)));
    SwitchViaEmpty(scene);
    AwaitScene(player, scene, kDefaultTimeout);
    return {};
}

const Step kUntilScene{"until scene", &UntilScene};
const Step kGoTo{"goto", &GoTo};

}  // namespace
}  // namespace dentwell::playtest
