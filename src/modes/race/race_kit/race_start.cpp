/*
 * Holds a downhill level's racers at the line and lets them go together. The manager freezes each
 * racer as it enters the list and hands that list to the place controller. The starter hides the
 * controls and launches the countdown, whose event at "GO!" brings control back to it while it is
 * enabled. It then shows the controls, wakes the bots' drivers, shows the places and has the
 * manager free the bodies.
 */
#include "modes/race/race_kit/race_start.h"

#include "modes/race/race_kit/race_place_controller.h"
#include "modes/race/race_kit/racer.h"
#include "platform/prelude.h"
#include "platform/sound/audio_source.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_tweens.h"
#include "player/car/car_model.h"
#include "vehicle/drivers/race_ai_control.h"
#include "vehicle/driving/car_controller.h"

namespace dentwell {

const Registered<RaceStartCountdown, RacersManager, RaceStarter> kTypes;

namespace {

constexpr float kBeat = 1;       // seconds between the numbers
constexpr float kGoFade = 0.5f;  // seconds
constexpr float kGoShown = 1;    // seconds until the canvas goes

}  // namespace

// The hand brake is pulled after the controls are released, so that the release cannot undo it.
void StopRacingBot(Vorn::RaceAIControl& bot) {
    bot.SetEnabled(false);
    bot.ReleaseControls();
    bot.SetHandBrake(true);
}

void RaceStartCountdown::Describe(Fields& fields) {
    fields.Required("countdownText", countdownText);
    fields.Required("canvasGroup", canvasGroup);
    fields.Optional("beep", beep);
    fields.Optional("goBeep", goBeep);
    fields.Optional("OnCountdownFinished", OnCountdownFinished);
}

const std::string& RaceStartCountdown::Shown() const { return countdownText->GetText(); }

// A full run takes 4 seconds: three beats of 1 s, then "GO!" at 3 s, faded out at 3.5 s, and the
// canvas hidden at 4 s.
Routine RaceStartCountdown::Count() {
    counting = true;
    canvasGroup->SetAlpha(1);
    // An earlier run leaves the text faded to 0, so without this a repeated countdown would show
    // nothing.
    countdownText->SetAlpha(1);
    for (const char* number : {"3", "2", "1"}) {
        countdownText->SetText(number);
        if (beep) beep->Play();
        co_await Seconds(kBeat);
    }
    countdownText->SetText("GO!");
    if (goBeep) goBeep->Play();
    // A fade left from an earlier run would otherwise work on the same alpha as the new one.
    fadeTween.Kill();
    fadeTween = TweenAlpha(*countdownText, 0, kGoFade);
    // Raised before the last wait, so the race is already on while "GO!" fades, and `IsCounting`
    // stays true for one more second.
    OnCountdownFinished.Raise();
    co_await Seconds(kGoShown);
    canvasGroup->SetAlpha(0);
    counting = false;
}

void RacersManager::Describe(Fields& fields) {
    fields.Required("carModel", carModel);
    fields.Required("racePlaceController", racePlaceController);
    fields.Optional("activateOneRandomEnemy", activateOneRandomEnemy);
    fields.Optional("botRacers", botRacers);
}

void RacersManager::Start() {
    // With no car, or no `Racer` on it, the list simply holds the bots.
    if (const Ref<Vorn::CarController> car = carModel->CurrentCarController()) {
        if (const Ref<Racer> racer = car->GetComponent<Racer>()) Enter(*racer);
    }
    if (activateOneRandomEnemy && !botRacers.empty()) {
        // The draw is used as an index: with 3 bots it has to be 0, 1 or 2.
        const int chosen = Random().Range(0, static_cast<int>(botRacers.size()));
        // The bots not chosen are switched off and stay out of the list, so neither `StartRace`
        // nor the place controller hears of them.
        for (int i = 0; i < static_cast<int>(botRacers.size()); ++i) botRacers[i]->gameObject().SetActive(i == chosen);
        Enter(*botRacers[chosen]);
    } else {
        for (const Ref<Racer>& bot : botRacers) {
            bot->gameObject().SetActive(true);
            Enter(*bot);
        }
    }
    racePlaceController->AddRacersRange(inRaceRacers);
}

// Freezing and listing belong together: `StartRace` frees exactly the racers in this list.
void RacersManager::Enter(Racer& racer) {
    racer.TurnOffPhysics();
    inRaceRacers.emplace_back(&racer);
}

void RacersManager::StartRace() {
    for (const Ref<Racer>& racer : inRaceRacers) {
        if (racer) racer->TurnOnPhysics();
    }
}

void RaceStarter::Describe(Fields& fields) {
    fields.Required("startCountdown", startCountdown);
    fields.Required("mobileControlsPanel", mobileControlsPanel);
    fields.Required("racePlaceController", racePlaceController);
    fields.Required("racersManager", racersManager);
    fields.Optional("bots", bots);
}

void RaceStarter::OnEnable() { startCountdown->OnCountdownFinished.Add(this, &RaceStarter::StartRace); }

void RaceStarter::OnDisable() {
    // The countdown may be destroyed before this component when a scene closes.
    if (startCountdown) startCountdown->OnCountdownFinished.Remove(this, &RaceStarter::StartRace);
}

void RaceStarter::Start() {
    ShowControls(false);
    startCountdown->StartCountdown();
}

void RaceStarter::StartRace() {
    ShowControls(true);
    for (const Ref<Vorn::RaceAIControl>& bot : bots) {
        if (bot) bot->SetEnabled(true);
    }
    racePlaceController->ShowPacersPlaceBillboard();
    racersManager->StartRace();
}

// Alpha alone would leave an invisible panel that still answers touches.
void RaceStarter::ShowControls(bool shown) {
    mobileControlsPanel->SetAlpha(shown ? 1.0f : 0.0f);
    mobileControlsPanel->SetInteractable(shown);
}

}  // namespace dentwell
