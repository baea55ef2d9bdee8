// For scenes in which vehicles are tried out.
#include "platform/input/input.h"
#include "platform/prelude.h"
#include "platform/scene/scene_manager.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "vehicle/rig/game_controller.h"

namespace dentwell::Vorn {
namespace {

// Each trigger callback passes its own value to Begin, which ignores the one that differs from the
// authored action.
enum class DisappearAction { OnEnter = 0, OnExit = 1 };

/// A text in the world that fades for good once any body has entered its trigger, or left it.
class DisappearingText : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Required("Text", text);
        fields.Optional("DisappearTime", disappearTime);
        fields.Optional("Action", action);
    }

    void OnTriggerEnter(Collider&) override { Begin(DisappearAction::OnEnter); }
    void OnTriggerExit(Collider&) override { Begin(DisappearAction::OnExit); }

private:
    void Begin(DisappearAction cause) {
        // A set handle keeps a second body from starting another fade that would write the same
        // alpha.
        if (cause == action && !fading) fading = StartRoutine(Fade());
    }

    Routine Fade() {
        // A disappearTime of zero or less skips the loop, so the division below never sees it and
        // the object goes at once.
        for (float left = disappearTime; left > 0;) {
            left -= Time::Delta();
            // With 3 seconds and a frame of 0.5, left becomes 2.5 and alpha about 0.83. The last
            // step can take left below zero, which the clamp turns into 0.
            text->SetAlpha(Clamp01(left / disappearTime));
            co_await NextFrame();
        }
        // This removes the object that carries the component, which need not be the one that
        // carries the text.
        Destroy(gameObject());
    }

    Ref<Text> text;
    float disappearTime = 3;  // seconds
    DisappearAction action = DisappearAction::OnEnter;
    RoutineHandle fading;
};

struct ButtonScene {
    Ref<Button> Btn;
    std::string Scene;

    void Describe(Fields& fields) {
        fields.Required("Btn", Btn);
        fields.Required("Scene", Scene);
    }
};

/// Buttons that load scenes without a transition, behind Escape, and a help panel behind F1.
class Menu : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Optional("ButtonScenes", buttonScenes);
        fields.Optional("CanHideMainMenu", canHideMainMenu);
        fields.Required("MainParent", mainParent);
        fields.Optional("HelpUIParent", helpParent);
    }

private:
    void Awake() override {
        if (canHideMainMenu) mainParent->SetActive(false);
        for (const ButtonScene& entry : buttonScenes) {
            // The handler keeps its own copy of the name, as entry is only a reference into the
            // list.
            entry.Btn->onClick.Add(this, [scene = entry.Scene] { SceneManager::LoadScene(scene); });
        }
        if (helpParent && GameController::IsMobilePlatform()) helpParent->SetActive(false);
    }

    void Update() override {
        if (helpParent && Input::GetKeyDown(KeyCode::F1)) helpParent->SetActive(!helpParent->ActiveSelf());
        if (canHideMainMenu && Input::GetKeyDown(KeyCode::Escape)) {
            // An open menu can be closed in any case, but a closed one opens only when the build
            // has more than one scene to choose from.
            mainParent->SetActive(!mainParent->ActiveSelf() && SceneManager::ScenesInBuild().size() > 1);
        }
    }

    std::vector<ButtonScene> buttonScenes;
    bool canHideMainMenu = false;
    Ref<GameObject> mainParent;
    Ref<GameObject> helpParent;
};

const Registered<DisappearingText, Menu> kTypes;

}  // namespace
}  // namespace dentwell::Vorn
