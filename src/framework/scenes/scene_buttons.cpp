/*
 * Turns a click or the back key into a change of scene. Both components receive their targets
 * through Describe and hand them to SwitchTo, which settles on one name and leaves the transition
 * to SceneLoaderBase.
 */
#include "framework/hosts/online_services.h"
#include "framework/pause/key_listener.h"
#include "framework/scenes/scene_loader_base.h"
#include "framework/widgets/pointer_click_handler.h"
#include "platform/prelude.h"

// Each takes its target as a member of `Scenes` or, for any other scene, as a name, which then counts.
namespace dentwell::Zelq {
namespace {

void SwitchTo(const std::string& name, Scenes member) {
    // The member is used only when the name is empty. With neither configured, the name of
    // Scenes::None is what gets passed on.
    SceneLoaderBase::SwitchToScene(name.empty() ? EnumName(member) : name);
}

class GoToSceneButton : public PointerClickBase {
public:
    void Describe(Fields& fields) override {
        fields.Optional("target", target);
        fields.Optional("safeTarget", safeTarget);
        fields.Optional("resetGameMode", resetGameMode);
    }

private:
    void Click(const PointerEventData&) override {
        if (resetGameMode) OnlineServices::Current().ResetGameMode();
        SwitchTo(safeTarget, target);
    }

    Scenes target = Scenes::None;
    std::string safeTarget;
    bool resetGameMode = false;  // of the analytics
};

/// Leaves the scene on the back key.
class SwitchBackToScene : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Optional("sceneName", sceneName);
        fields.Optional("target_scene", target_scene);
        // Offers Leave under a name of its own, so that it can be invoked without the key.
        fields.Operation("Action", this, &SwitchBackToScene::Leave);
    }

private:
    void OnEnable() override { KeyListener::AddKey(KeyCode::Escape, {this, &SwitchBackToScene::ProcessKey}); }
    // Must name the same object and method as OnEnable, or the component would go on reacting to
    // the key while disabled.
    void OnDisable() override { KeyListener::OnKeyPressed().Remove(this, &SwitchBackToScene::ProcessKey); }
    void Leave() { SwitchTo(sceneName, target_scene); }

    void ProcessKey(KeyCode key) {
        if (key == KeyCode::Escape) Leave();
    }

    std::string sceneName;
    Scenes target_scene = Scenes::None;
};

const Registered<GoToSceneButton, SwitchBackToScene> kTypes;

}  // namespace
}  // namespace dentwell::Zelq
