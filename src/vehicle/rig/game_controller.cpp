/*
 * Settles which car the player drives and keeps the rig, the car lists and the audio listener in
 * step with that choice. Start gathers the scene's vehicles, chooses the car, binds the rig and
 * then raises OnCarInited. Later SetNextCar and TryResetCar change playerCar and end in
 * UpdateSelectedCars, without which the rig would stay on the old car. Cars built from the
 * settings' templates sleep under an inactive holder until they are placed and unparented.
 */
#include "vehicle/rig/game_controller.h"

#include "platform/device/application.h"
#include "platform/device/device.h"
#include "platform/prelude.h"
#include "platform/scene/scene_manager.h"
#include "platform/sound/audio_listener.h"
#include "platform/ui/text.h"
#include "vehicle/driving/car_controller.h"
#include "vehicle/package/settings.h"
#include "vehicle/rig/initialize_player.h"

namespace dentwell::Vorn {
namespace {

const Registered<GameController> kTypes;

constexpr float kRebuildDrop = 2;  // metres
constexpr float kSlowestTime = 0.1f, kFastestTime = 2;

struct Statics {
    Event<CarController&> onCarInited;
    Ref<CarController> loadedCar;
};

/// The first of the settings' cars of that name, or of any. It has not woken, and goes unless it is taken from its
/// parent.
Ref<CarController> SleepingAvailableCar(std::optional<std::string_view> name) {
    // Under an inactive parent the copies do not wake. Destruction is asked for up front, so the
    // candidates that are not chosen go with the holder whichever way the loop ends; the caller
    // must unparent the chosen one before that destruction takes place.
    const Ref<GameObject> holder = GameObject::Create("Candidates");
    holder->SetActive(false);
    Destroy(holder);
    for (const Template& source : B::GameSettings().AvailableVehicles) {
        const auto car = Instantiate(source, holder->transform())->GetComponent<CarController>();
        if (car && (!name || car->VehicleName == *name)) return car;
    }
    return {};
}

}  // namespace

Event<CarController&>& GameController::OnCarInited() { return RunState<Statics>().onCarInited; }

bool GameController::IsMobilePlatform() { return Device().mobile; }

void GameController::SetLoadedCar(Ref<CarController> car) { RunState<Statics>().loadedCar = car; }

void GameController::Describe(Fields& fields) {
    Singleton::Describe(fields);
    fields.Optional("TimeScaleText", timeScaleText);
    fields.Optional("StartPositions", startPositions);
    fields.Optional("AllCars", AllCars);
    fields.Optional("PlayerCar1", playerCar);
    fields.Operation("SetNextCar", this, &GameController::SetNextCar);
    fields.Operation("TryResetCar", this, &GameController::TryResetCar);
    fields.Operation("RestartScene", this, &GameController::RestartScene);
    fields.Operation("UpdateSelectedCars", this, &GameController::UpdateSelectedCars);
    fields.Operation("ChangeTimeScale", this, &GameController::ChangeTimeScale);
}

void GameController::Start() {
    if (timeScaleText) timeScaleText->gameObject().SetActive(false);
    if (startPositions.empty()) {
        for (const Ref<GameObject>& point : FindAllWithTag("Respawn")) startPositions.emplace_back(point->transform());
    }
    std::erase_if(AllCars, [](const Ref<CarController>& car) { return !car; });
    allVehicles = FindObjectsOfType<VehicleController>();
    // Authored cars keep their places at the front, and the others found in the scene follow
    // without duplicates.
    for (const Ref<CarController>& car : FindObjectsOfType<CarController>()) {
        if (std::ranges::find(AllCars, car) == AllCars.end()) AllCars.push_back(car);
    }
    ChoosePlayerCar();
    UpdateSelectedCars();
    // Listeners are told after the rig is bound, so they can already use Player1.
    OnCarInited().Raise(*playerCar);
    Screen::Settings().sleepTimeout = Screen::SleepTimeout::NeverSleep;
}

// The scene's own choice wins, then the loader's car, then the first in AllCars; a template is
// built only when all three are empty.
void GameController::ChoosePlayerCar() {
    if (!playerCar) playerCar = RunState<Statics>().loadedCar;
    if (!playerCar && !AllCars.empty()) playerCar = AllCars.front();
    if (playerCar) return;
    playerCar = SleepingAvailableCar(std::nullopt);
    // The pose is set while the car still sleeps, so it wakes in place once it leaves the holder.
    if (!startPositions.empty()) playerCar->transform().SetWorldPose(StartPose());
    playerCar->transform().SetParent(nullptr);
    allVehicles.emplace_back(playerCar);
    AllCars.push_back(playerCar);
}

Pose GameController::StartPose() const { return startPositions.empty() ? Pose() : startPositions.front()->WorldPose(); }

Ref<InitializePlayer> GameController::UpdateSelectedCar(Ref<InitializePlayer> rig, Ref<CarController> car) {
    if (!rig || rig->Car() != car) {
        if (rig) Destroy(rig->gameObject());
        const ResourcesSettings& resources = B::ResourcesSettings();
        rig = Instantiate(IsMobilePlatform() ? resources.PlayerControllerTemplate_ForMobile
                                             : resources.PlayerControllerTemplate)
                  ->GetComponent<InitializePlayer>();
    }
    // A rig kept for the same car is bound again too, so its parts initialise afresh.
    if (!rig->Initialize(car)) return rig;
    rig->gameObject().SetName(fmt::format("PlayerController_{}", car->Name()));
    Log::Info("Player for {} is initialized", car->Name());
    car->gameObject().GetOrAddComponent<AudioListener>()->SetEnabled(true);
    return rig;
}

void GameController::SetNextCar() {
    if (const auto listener = playerCar ? playerCar->GetComponent<AudioListener>() : nullptr)
        listener->SetEnabled(false);
    const auto current = std::ranges::find(AllCars, playerCar);
    // With three cars and the last one current, next is 3, which wraps to 0. A player's car that
    // is not in the list leads to the first.
    const std::size_t next = !playerCar ? 1 : current == AllCars.end() ? 0 : current - AllCars.begin() + 1;
    if (AllCars.empty()) return;
    playerCar = AllCars[next % AllCars.size()];
    UpdateSelectedCars();
}

// Without a template of its name, the scene's first vehicle stands as one.
Ref<CarController> GameController::MakeCarLike(Ref<CarController> model) const {
    if (const auto car =
            SleepingAvailableCar(model ? std::optional<std::string_view>(model->VehicleName) : std::nullopt)) {
        return car;
    }
    const auto first = allVehicles.empty() ? nullptr : allVehicles.front().As<CarController>();
    return first ? Instantiate(first) : nullptr;
}

// A car missing from allVehicles is refused before anything is built, since listed is the slot the
// new car takes over. The old pose is read before the old car goes, and the new one is placed 2 m
// higher, so a car at height 1 comes back at 3.
void GameController::TryResetCar() {
    const Ref<CarController> old = playerCar;
    const auto listed = std::ranges::find(allVehicles, Ref<VehicleController>(old));
    const Ref<CarController> made = old && listed == allVehicles.end() ? nullptr : MakeCarLike(old);
    if (!made) return Log::Error("The player's car has no template to be rebuilt from");

    const Pose pose = old ? old->transform().WorldPose() : StartPose();
    made->transform().SetWorldPose({pose.position + kUp * kRebuildDrop, pose.rotation});
    made->transform().SetParent(nullptr);
    if (old) {
        *listed = made;
        // Taking over the old car's place keeps the order that SetNextCar walks through.
        std::ranges::replace(AllCars, old, made);
        Destroy(old->gameObject());
    }
    playerCar = made;
    UpdateSelectedCars();
}

void GameController::RestartScene() { SceneManager::LoadScene(SceneManager::ActiveScene().Name()); }

// At a scale of 1.8, a delta of 0.5 gives 2, the upper bound. The label shows only while the scale
// is not about 1.
void GameController::ChangeTimeScale(float delta) {
    Time::SetScale(Clamp(Time::Scale() + delta, kSlowestTime, kFastestTime));
    if (!timeScaleText) return;
    timeScaleText->gameObject().SetActive(!Approximately(Time::Scale(), 1));
    timeScaleText->SetText(fmt::format("Time scale: {:g}", Time::Scale()));
}

}  // namespace dentwell::Vorn
