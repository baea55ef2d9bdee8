/*
 * Runs a timed level from its opening to one result. Start prepares the car, the texts and the
 * opening, whose end calls ShowInputPanel to enable the controls and start the clock. From then on
 * events decide: the finish trigger leads to Finish, while the clock, the fall zone's crash report
 * and, after a delay, the car's death lead to Lose. These paths share isWon and isLost, which keep
 * a later event from turning a loss into a win or the reverse. Derived classes supply the level
 * number and the unlocking.
 */
#include "modes/race/skill_test/skill_level_controller_base.h"

#include "audio/click_sounds.h"
#include "audio/sound_names.h"
#include "framework/hidden_menu/hidden_menu_extension.h"
#include "framework/layout/canvas_constructor.h"
#include "gameplay/level/finish_trigger.h"
#include "gameplay/level/timer.h"
#include "modes/race/skill_test/cut_scenes.h"
#include "modes/race/skill_test/lose_panel.h"
#include "modes/race/skill_test/slow_motion_trigger.h"
#include "modes/race/skill_test/start_screen.h"
#include "modes/race/skill_test/win_panel.h"
#include "platform/prelude.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "player/car/car_model.h"
#include "player/consumables/consumable_item.h"
#include "player/consumables/consumable_items_panel.h"
#include "vehicle/driving/car_controller.h"
#include "vehicle/health/car_health.h"

namespace dentwell {
namespace {

using Self = SkillLevelControllerBase;
using Zelq::CanvasConstructor;

// Shared by the hidden menu, which writes it, and Start, which reads it once, so a change made
// during a level shows only when another one starts.
struct DeveloperSwitch {
    bool showFinishInstantlyButton = false;
};

void AddGUILineToHiddenMenu(RectTransform& parent) {
    CanvasConstructor::AddToggle(
        CanvasConstructor::AddHorizontal(parent), "Show finish button in Skill Levels", false,
        [](CanvasConstructor::ChangeToggle&, bool on) { RunState<DeveloperSwitch>().showFinishInstantlyButton = on; });
}

const Zelq::HiddenMenuExtensionAttribute kFinishToggle{
    Zelq::HiddenMenuExtension::GUILine, "SkillLevelControllerBase.AddGUILineToHiddenMenu", &AddGUILineToHiddenMenu};

}  // namespace

void SkillLevelControllerBase::Describe(Fields& fields) {
    fields.Required("timer", timer);
    fields.Required("finishTrigger", finishTrigger);
    fields.Required("slowMotionTrigger", slowMotionTrigger);
    fields.Required("losePanel", losePanel);
    fields.Required("winPanel", winPanel);
    fields.Required("inputPanel", inputPanel);
    fields.Required("carModel", carModel);
    fields.Required("startScreen", startScreen);
    fields.Required("levelNumberText", levelNumberText);
    fields.Optional("finishInstantlyButton", finishInstantlyButton);
    fields.Required("consumableItemsPanel", consumableItemsPanel);
    fields.Optional("finishCutScene", finishCutScene);
    fields.Optional("startCutScene", startCutScene);
    fields.Optional("isLastLevel", isLastLevel);
    fields.Optional("timeBeforeLosePanelShow", timeBeforeLosePanelShow);
    fields.Optional("consumableUseTime", consumableUseTime);
}

void SkillLevelControllerBase::Awake() {
    // Stays hidden unless Start finds the developer switch on.
    if (finishInstantlyButton) finishInstantlyButton->gameObject().SetActive(false);
}

void SkillLevelControllerBase::OnEnable() {
    if (finishTrigger) finishTrigger->OnFinish.Add(this, &Self::Finish);
    slowMotionTrigger->OnCrashed.Add(this, &Self::Lose);
    timer->OnTimeIsOver.Add(this, &Self::Lose);
    slowMotionTrigger->OnEntered.Add(this, &Self::SlowMotionTriggerEnter);
    consumableItemsPanel->OnConsumableUseClick.Add(this, &Self::ConsumableUsed);
}

// Can run while a scene is torn down, when a referenced component may already be gone, hence the
// checks before the removals.
void SkillLevelControllerBase::OnDisable() {
    if (finishTrigger) finishTrigger->OnFinish.RemoveAll(this);
    if (timer) timer->OnTimeIsOver.RemoveAll(this);
    if (consumableItemsPanel) consumableItemsPanel->OnConsumableUseClick.RemoveAll(this);
    if (slowMotionTrigger) {
        slowMotionTrigger->OnCrashed.RemoveAll(this);
        slowMotionTrigger->OnEntered.RemoveAll(this);
    }
}

void SkillLevelControllerBase::Start() {
    Vorn::CarController& car = *carModel->CurrentCarController();
    timer->Stop();
    // Subscribed here and not in OnEnable, because it needs the current car; OnDeath takes it off
    // again.
    car.CarHealth()->OnDie.Add(this, &Self::OnDeath);
    HideInputPanel();
    // Has to come before the next line and PlayOpening, which both read the number that it sets.
    SetLevelNumberText();
    levelNumberText->SetText("LVL " + currentLevelNumber);
    levelNumberText->gameObject().SetActive(true);
    PlayOpening(car.transform());
    if (finishCutScene) finishCutScene->SetCameraTarget(car.transform());
    if (isLastLevel) winPanel->InitLastLevelPanel();
    if (finishInstantlyButton && RunState<DeveloperSwitch>().showFinishInstantlyButton) {
        finishInstantlyButton->gameObject().SetActive(true);
        finishInstantlyButton->onClick.Add(this, &Self::FinishInstantlyClick);
    }
}

void SkillLevelControllerBase::PlayOpening(Transform& car) {
    // Given to one of the two only, so that the clock starts once. With a cut scene it goes there,
    // and the start screen gets an empty action and plays alongside.
    const Action handOver(this, &Self::ShowInputPanel);
    if (!currentLevelNumber.empty()) startScreen->Show(currentLevelNumber, startCutScene ? Action() : handOver);
    if (startCutScene) startCutScene->Show(car, handOver);
}

void SkillLevelControllerBase::ShowInputPanel() {
    // The opening can still be running when the level is decided, for example by the instant
    // finish button, and its late callback would otherwise start the clock again.
    if (isWon || isLost) return;
    inputPanel->SetActive(true);
    timer->StartTimer();
}

void SkillLevelControllerBase::HideInputPanel() { inputPanel->SetActive(false); }

void SkillLevelControllerBase::Finish() {
    if (isLost || isWon) return;
    isWon = true;
    timer->Stop();
    HideInputPanel();
    if (finishCutScene) {
        finishCutScene->Show({this, &Self::ShowWinPanel});
    } else {
        ShowWinPanel();
    }
    // Runs at once even when a cut scene holds back the win panel, so progress does not depend on
    // the player watching it to the end.
    UnlockLevel();
}

void SkillLevelControllerBase::ShowWinPanel() { winPanel->Show(currentLevelNumber); }

void SkillLevelControllerBase::Lose() {
    // A wreck sets no flag until its delay has passed, so a car that dies and still rolls over the
    // finish within those two seconds wins, and the late loss is dropped here.
    if (isWon) return;
    isLost = true;
    timer->Stop();
    HideInputPanel();
    losePanel->Show();
}

void SkillLevelControllerBase::OnDeath() {
    // One death is enough: without this, further reports during the delay would each start another
    // LoseAfterDelay.
    carModel->CurrentCarController()->CarHealth()->OnDie.Remove(this, &Self::OnDeath);
    // After a fall it is the fall zone that reports the loss.
    if (!isFellOutOfPlatform) StartRoutine(LoseAfterDelay());
}

Routine SkillLevelControllerBase::LoseAfterDelay() {
    co_await Seconds(timeBeforeLosePanelShow);
    Lose();
}

void SkillLevelControllerBase::FinishInstantlyClick() {
    finishInstantlyButton->onClick.Remove(this, &Self::FinishInstantlyClick);
    Finish();
}

void SkillLevelControllerBase::ConsumableUsed(ConsumableItem& item) {
    // A boost that would do nothing now, as a repair of a whole car, stays the player's.
    if (!WouldHelp(item.Type(), *carModel->CurrentCarController())) return PlayInterfaceSound(SoundNames::UiError);
    consumableItemsPanel->SetItemPurchased(item, false);
    switch (item.Type()) {
        case ConsumableType::Time:
            return timer->AddTime(consumableUseTime);
        case ConsumableType::Health:
            return carModel->RecoverCar();
        case ConsumableType::Nitro:
            return carModel->CurrentCarController()->FillBoost();
        default:
            return;
    }
}

}  // namespace dentwell
