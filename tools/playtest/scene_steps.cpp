#include "catalogue.h"
#include "framework/scenes/scene_loader_base.h"
#include "platform/core/error.h"
#include "platform/scene/scene_manager.h"
#include "platform/ui/ui_probe.h"
#include "player.h"

namespace dentwell::playtest {
namespace {

using namespace Zelq::SceneLoaderBase;

constexpr float kDefaultTimeout = 30;  // seconds

bool HasArrived(const std::string& scene) { return IsSceneActive(scene) && !IsLoadingLevel(); }

void AwaitScene(Player& player, const std::string& scene, float timeout) {
    if (player.RunUntil([&] { return HasArrived(scene); }, timeout)) return;
    throw Error("not in {} after {} s, but in {}{}", scene, timeout, GetCurrentSceneName(),
                IsLoadingLevel() ? ", on the way to " + GetTargetSceneName() : "");
}

Node UntilScene(Player& player, const Arguments& arguments) {
    AwaitScene(player, arguments.Text(0), arguments.Number(1, kDefaultTimeout));
    return {};
}

/// The same for a player who closes a full-screen ad on the way.
Node Arrive(Player& player, const Arguments& arguments) {
    const std::string& scene = arguments.Text(0);
    const auto canCloseAd = [] {
        return std::ranges::any_of(UiProbe::Visible(), [](const UiProbe::Entry& entry) {
            return entry.tappable && entry.object->Name() == "CloseAd";
        });
    };
    if (player.RunUntil([&] { return canCloseAd() || HasArrived(scene); }, kDefaultTimeout) && canCloseAd()) {
        Perform(player, Arguments("tap CloseAd"));
    }
    AwaitScene(player, scene, kDefaultTimeout);
    return {};
}

/// Takes the way that the menu's Play button takes, closing a full-screen ad on the way as `arrive` does.
Node GoTo(Player& player, const Arguments& arguments) {
    const std::string& scene = arguments.Text(0);
    if (!SceneManager::CanLoad(scene)) throw Error("there is no scene {} in the build", scene);
    // A copy: the name of a transition's target dies with the transition, which may end while it waits.
    const std::string booting = IsSceneActive(zero_scene) ? first_scene() : GetTargetSceneName();
    Arrive(player, Arguments(booting));
    ChooseCar(static_cast<int>(arguments.Number(1, 0)));
    SwitchViaEmpty(scene);
    return Arrive(player, Arguments(scene));
}

const Step kUntilScene{"until scene", &UntilScene};
const Step kArrive{"arrive", &Arrive};
const Step kGoTo{"goto", &GoTo};

}  // namespace
}  // namespace dentwell::playtest
