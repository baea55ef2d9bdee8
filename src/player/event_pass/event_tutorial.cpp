// How an event introduces itself: a welcome and then, once, a finger on its pass.
#include "platform/prelude.h"
#include "platform/storage/preferences.h"
#include "platform/ui/canvas.h"
#include "player/event_pass/thematic_event_pass.h"
#include "player/hints/tutorial_hint.h"
#include "player/widgets/panels.h"
#include "save/save_manager.h"

namespace dentwell {
namespace {

/// It never opens by itself: the scene calls `ShowOnce`. It then waits for `screen`, so that it covers no other news.
class EventWelcomePopUp : public Component {
public:
    Event<> OnClosed;

    static bool CheckEventRunning(ThematicEventType type) {
        if (type == ThematicEventType::None) Log::Warning("Event type is set to None!");
        return false;
    }

    void Describe(Fields& fields) override {
        fields.Required("parentCanvas", parentCanvas);
        fields.Required("popUpPanel", popUpPanel);
        fields.Required("eventType", eventType);
        fields.Optional("canvasOrderOnShow", canvasOrderOnShow);
        fields.Optional("screen", screen);
        fields.Operation("ShowOnce", this, &EventWelcomePopUp::ShowOnce);
        fields.Operation("OnPopUpCLosed", this, &EventWelcomePopUp::OnPopUpCLosed);
    }

    /// Waits for the player's first points, so that nothing stands between a newcomer and the first level.
    void ShowOnce() {
        const std::string_view key = PopUpOpenKey();
        const Ref<SaveManager> save = SaveManager::instance();
        if (key.empty() || Preferences::GetInt(key) != 0 || !save || save->GetEventPassPoints(eventType) <= 0) return;
        if (!waiting) waiting = StartRoutine(ShowOnScreen(key));
    }

    void OnPopUpCLosed() {
        ResetCanvasOrder();
        OnClosed.Raise();
    }

    void ResetCanvasOrder() { parentCanvas->SetSortingOrder(defaultCanvasOrder); }

private:
    void Start() override { CheckEventRunning(eventType); }

    // The menu may open on a mode's news as it starts: the welcome and its hint come when the player is back. A player
    // who leaves for a level first meets them on a later visit.
    Routine ShowOnScreen(std::string_view key) {
        co_await NextFrame();
        if (screen) co_await Until([this] { return screen->ActiveInHierarchy(); });
        Preferences::SetInt(key, 1);
        defaultCanvasOrder = parentCanvas->SortingOrder();
        parentCanvas->SetSortingOrder(canvasOrderOnShow);
        popUpPanel->Show();
    }

    std::string_view PopUpOpenKey() const {
        return eventType == ThematicEventType::Halloween2025 ? "halloween_pop_up_shown" : "";
    }

    Ref<Canvas> parentCanvas;
    Ref<PopUpPanel> popUpPanel;
    ThematicEventType eventType = ThematicEventType::None;
    int canvasOrderOnShow = 99;
    Ref<GameObject> screen;  // where the welcome may be shown
    RoutineHandle waiting;
    int defaultCanvasOrder = 0;
};

class ThematicEventTutorial : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Required("tutorialHint", tutorialHint);
        fields.Required("eventPass", eventPass);
        fields.Required("welcomePopUp", welcomePopUp);
        fields.Required("eventType", eventType);
    }

    void StartTutorial() {
        const std::string key = EnumName(eventType) + "TutorialComplete";
        if (Preferences::GetInt(key) != 0) return;
        tutorialHint->Show();
        Preferences::SetInt(key, 1);
    }

private:
    void OnEnable() override {
        tutorialHint->OnHintTargetClicked.Add(this, &ThematicEventTutorial::HintClickHanlde);
        welcomePopUp->OnClosed.Add(this, &ThematicEventTutorial::StartTutorial);
    }
    void OnDisable() override {
        if (tutorialHint) tutorialHint->OnHintTargetClicked.RemoveAll(this);
        if (welcomePopUp) welcomePopUp->OnClosed.RemoveAll(this);
    }

    void HintClickHanlde(TutorialHint& hint) {
        hint.Hide();
        eventPass->Open();
    }

    Ref<TutorialHint> tutorialHint;
    Ref<ThematicEventPass> eventPass;
    Ref<EventWelcomePopUp> welcomePopUp;
    ThematicEventType eventType = ThematicEventType::None;
};

const Registered<EventWelcomePopUp, ThematicEventTutorial> kTypes;

}  // namespace
}  // namespace dentwell
