/*
 * Brings the player's car into a scene as the scene wakes. A car that the scene itself holds is
 * taken as it is; otherwise the one chosen in `CurrentCarData` is loaded, dressed from its saved
 * record and tuned. Both ways meet again in `Awake`, which registers the car, applies the remote
 * damage settings and raises `OnCarControllerLoaded` last, so that listeners get a finished car.
 */
#include "player/car/car_model.h"

#include "framework/scenes/scene_loader.h"
#include "platform/prelude.h"
#include "player/car/car_customizer.h"
#include "player/catalogue/cars_data.h"
#include "player/catalogue/global_data.h"
#include "player/tuning/car_pump_data_saver.h"
#include "save/save_manager.h"
#include "services/analytics/analytics_sender.h"
#include "services/remote_config/remote_config_service.h"
#include "vehicle/damage/vehicle_damage_controller.h"
#include "vehicle/driving/car_controller.h"
#include "vehicle/health/car_health.h"
#include "vehicle/rig/game_controller.h"

namespace dentwell {
namespace {

/// Glides its object to a place, and puts it back when disabled.
class CarAnimation : public Component {
public:
    void Describe(Fields& fields) override { fields.Required("finalPosition", finalPosition); }

private:
    // The share of the remaining way covered in one frame: from 10 units off, 9 remain after the
    // first frame and 8.1 after the second.
    static constexpr float kShareAFrame = 0.1f;

    void Awake() override { initialPosition = transform().Position(); }
    void Update() override { transform().SetPosition(Lerp(transform().Position(), finalPosition, kShareAFrame)); }
    void OnDisable() override { transform().SetPosition(initialPosition); }

    Vec3 finalPosition;
    Vec3 initialPosition;
};

const Registered<CarModel, CarAnimation> kTypes;

void ReportCar(std::string_view name) {
    if (const auto sender = AnalyticsSender::instance()) {
        sender->SendGlobal(fmt::format("{}_CarName_{}", EnumName(Zelq::SceneLoader::GetCurrentScene()), name));
    }
}

}  // namespace

void CarModel::Describe(Fields& fields) {
    fields.Required("currentCarData", currentCarData);
    fields.Optional("playerCar", playerCar);
    fields.Optional("showCarHealthBar", showCarHealthBar);
}

void CarModel::Awake() {
    if (playerCar) {
        currentCarController = playerCar;
        ReportCar(playerCar->VehicleName);
    } else {
        CreateChosenCar();
    }
    // Empty when `CreateChosenCar` has logged an error: then no car is registered and the event is
    // not raised.
    if (!currentCarController) return;
    Vorn::GameController::SetLoadedCar(currentCarController);
    if (showCarHealthBar) currentCarController->GetComponent<CarHealth>()->ShowPlayerHealth();
    ApplyRemoteDamageSettings();
    OnCarControllerLoaded.Raise(*currentCarController);
}

void CarModel::CreateChosenCar() {
    const std::optional<CarInfo>& info = currentCarData->CurrentCarInfo;
    if (!info) return Log::Error("CarModel: no car has been chosen.");
    const Template car = Template::Load(info->ResourcePath);
    if (!car) return Log::Error("CarModel: there is no car at '{}'.", info->ResourcePath);
    currentCarController = Instantiate(car, transform().WorldPose())->GetComponent<Vorn::CarController>();
    ApplySavedCustomization();
    TryInitCarSettings(info->UniqID);
    ReportCar(info->CarName);
}

void CarModel::TryInitCarSettings(std::string_view uniqID) {
    CarPumpDataSaver* tuning = CarPumpDataSaver::Instance();
    // Without a saver, or without settings for this id, the car keeps the tuning of its template.
    if (const CarPumpSettings* settings = tuning ? tuning->GetSettings(uniqID) : nullptr) {
        currentCarController->InitSettings(settings->CurrentTuning());
    }
}

void CarModel::ApplySavedCustomization() {
    const Ref<SaveManager> save = SaveManager::instance();
    const auto customizer = currentCarController ? currentCarController->GetComponent<CarCustomizer>() : nullptr;
    // Null stands for no save manager, no customizer on the car or no record found; in each case
    // the template's look stays.
    const CarData* saved = save && customizer ? save->GetCar(currentCarData->CurrentCarInfo->UniqID) : nullptr;
    if (!saved) return;
    customizer->ChangeWheelSize(saved->InstalledWheelSizeIndex);
    customizer->ChangeRim(saved->InstalledRimIndex);
    // `CurrentCarData::Clone` has put the runtime material here, so the car wears the garage's
    // colour and skin.
    customizer->ChangeColorMaterial(currentCarData->CurrentCarInfo->Material);
    // A negative index means that no trail is installed; 0 is looked up like any other.
    if (saved->InstalledTrailIndex < 0) return;
    if (const auto trails = GlobalTrails()) customizer->ChangeTrail(trails->GetTrailEffect(saved->InstalledTrailIndex));
}

// Runs for a scene's own car as well as for a chosen one. An early return ends only this step:
// `Awake` still raises its event.
void CarModel::ApplyRemoteDamageSettings() {
    const auto services = Services::ServiceContainer::Instance();
    if (!services) return Log::Error("CarModel: ServiceContainer is not initialized. Cannot access services.");
    const auto remote = services->Get<IRemoteConfigService>();
    if (!remote) {
        return Log::Error("CarModel: RemoteConfigService is not initialized. Cannot access remote configurations.");
    }
    auto& damage = *currentCarController->GetComponent<Vorn::VehicleDamageController>();
    if (const auto factor = remote->GetConfig<DamageFactorConfig>(RemoteConfigType::DamageFactor); factor.NeedChange) {
        damage.SetDamageAndMeshFactor(factor.DamageFactor);
    }
    const auto deform = remote->GetConfig<DeformMultiplierConfig>(RemoteConfigType::CarDeformMultiplier);
    damage.ApplyDeformMultiplierCoefficient(deform.DeformMultiplierCoefficient);
}

void CarModel::RecoverCar() { currentCarController->DamageController()->Recover(); }

// Both values must reach 1: at 0.99 of either the car is not whole. Nor is a car that lacks one of
// the two components, so `WouldHelp` then answers true for a repair.
bool IsWhole(const Vorn::CarController& car) {
    return car.CarHealth() && car.DamageController() && car.CarHealth()->GetCurrentHealth() >= 1 &&
           car.DamageController()->MeshHealth() >= 1;
}

}  // namespace dentwell
