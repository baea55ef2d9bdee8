/*
 * Decides how many bots a level gets, picks that many at random from the listed cars and wakes
 * them. The count comes from the testers' setting if there is one, otherwise from the remote
 * configuration and the device's memory, and is then limited by the cars at hand. The testers'
 * setting is shared run state: the hidden menu's buttons write it and `Spawn` reads it, so a
 * change made after the spawn does not alter the bots already awake.
 */
#include "gameplay/enemies/enemy_car_spawn.h"

#include "framework/hidden_menu/hidden_menu_extension.h"
#include "framework/hosts/service_registry.h"
#include "framework/layout/canvas_constructor.h"
#include "framework/utils/utils.h"
#include "gameplay/cars/cars_manager.h"
#include "platform/device/device.h"
#include "platform/prelude.h"
#include "platform/scene/scene_manager.h"
#include "platform/ui/text.h"
#include "player/car/car_customizer.h"
#include "player/catalogue/customization_data.h"
#include "services/analytics/analytics_sender.h"
#include "services/remote_config/remote_config_service.h"
#include "vehicle/driving/car_controller.h"
#include "vehicle/health/car_health.h"

namespace dentwell {
namespace {

using Zelq::CanvasConstructor;

const Registered<EnemyCarSpawn> kTypes;

// Prefers the car's own reference and searches its components only when that is empty. `OnEnable`
// and `OnDisable` both look the health up here, so that they reach the same event.
Ref<CarHealth> HealthOf(const Vorn::CarController& car) {
    return car.CarHealth() ? car.CarHealth() : car.GetComponent<CarHealth>();
}

// The button labels further down spell out 15 and 1 as plain text, so a changed bound stops the
// build until they are changed too.
static_assert(EnemyCarSpawn::maxTestingBotsCount == 15 && EnemyCarSpawn::minTestingBotsCount == 1,
              "the buttons name the bounds");

struct BotsTesting {
    int count = 0;
};

/// One press of a button of the block: a count of 0, none yet, also becomes 1.
void StepBots(Text& count, int step) {
    int& bots = EnemyCarSpawn::BotsTestingCount();
    // At 15 another press up stays at 15, and at 1 a press down stays at 1, so the buttons cannot
    // bring the count back to 0.
    bots = std::clamp(bots + step, EnemyCarSpawn::minTestingBotsCount, EnemyCarSpawn::maxTestingBotsCount);
    EnemyCarSpawn::UpdateBotsText(count);
}

constexpr float kLineHeight = 25;
constexpr float kButtonsHeight = 70;

float AddBotsBlock(RectTransform& parent, float heightPosition) {
    return EnemyCarSpawn::AddBlockToHiddenMenu(parent, heightPosition);
}

// Below the ads' block, which testers reach for first.
constexpr int kBelowTheAds = -200;
const Zelq::HiddenMenuExtensionAttribute kBotsBlock{Zelq::HiddenMenuExtension::GUIBlock,
                                                    "EnemyCarSpawn.AddBlockToHiddenMenu", &AddBotsBlock, kBelowTheAds};

}  // namespace

void EnemyCarSpawn::Describe(Fields& fields) {
    fields.Required("carModels", carModels);
    fields.Optional("carColorsData", carColorsData);
}

int& EnemyCarSpawn::BotsTestingCount() { return RunState<BotsTesting>().count; }

int EnemyCarSpawn::GetBotsMaxCount() {
    // A missing registry, a missing service and a switched-off setting all end in the low count of
    // 5, so a level can start without the remote configuration.
    const Ref<Services::ServiceContainer> registry = Services::ServiceContainer::Instance();
    if (!registry) {
        Log::Warning("EnemyCarSpwn: ServiceContainer is not initialized");
        return lowEndDeviceMaxBotsCount;
    }
    const Ref<IRemoteConfigService> remote = registry->Get<IRemoteConfigService>();
    if (!remote) {
        Log::Warning("EnemyCarSpawn: RemoteConfigService is not initialized");
        return lowEndDeviceMaxBotsCount;
    }
    const auto config = remote->GetConfig<BotsSpawnCountConfig>(RemoteConfigType::BotsSpawnCount);
    if (!config.ChangeBotsCountOnTopDevices) return lowEndDeviceMaxBotsCount;
    // The limit itself counts as high-end: 7000 MB gives 12 bots, 6999 gives 5.
    return Device().memoryMb >= highEndDeviceMinMemorySize ? highEndDeviceMaxBotsCount : lowEndDeviceMaxBotsCount;
}

void EnemyCarSpawn::OnEnable() {
    // Covers the whole list, not just the chosen cars, so it does not depend on `Spawn` having
    // run.
    for (const auto& car : carModels) {
        if (const Ref<CarHealth> health = car ? HealthOf(*car) : nullptr) {
            health->OnDie.Add(this, &EnemyCarSpawn::HandleEnemyCarDestroyed);
        }
    }
}

void EnemyCarSpawn::OnDisable() {
    for (const auto& car : carModels) {
        if (const Ref<CarHealth> health = car ? HealthOf(*car) : nullptr) health->OnDie.RemoveAll(this);
    }
}

void EnemyCarSpawn::Start() { Spawn(); }

void EnemyCarSpawn::Spawn() {
    const int wanted = BotsTestingCount() > 0 ? BotsTestingCount() : GetBotsMaxCount();
    // The empty list is handled apart because `std::clamp` needs its lower bound not to exceed the
    // upper one, and 1 to 0 would break that. Otherwise 12 wanted with 8 cars gives 8.
    const int count = carModels.empty() ? 0 : std::clamp(wanted, 1, static_cast<int>(carModels.size()));
    if (const auto sender = AnalyticsSender::instance()) {
        sender->Send(AnalyticsSender::EnemyBotsCountEvent, std::to_string(count), true);
    }
    // Taking the front of a shuffled list gives a random choice that uses no entry twice.
    const auto chosen = Zelq::Utils::Shuffle(carModels);
    for (const auto& car : std::span(chosen).first(static_cast<std::size_t>(count))) {
        // Painted while still inactive, so that the bot does not appear in its old colour first.
        Paint(*car);
        car->gameObject().SetActive(true);
        CarsManager::AddCar(car);
    }
    Log::Info("EnemyCarSpawn: {} bots of {}", count, carModels.size());
    OnEnemyCarsSpawned.Raise(count);
}

void EnemyCarSpawn::Paint(Vorn::CarController& car) const {
    // Without a palette the car keeps the colour it has; the empty check also keeps the random
    // pick from being asked to choose among nothing.
    if (!carColorsData || carColorsData->AvailableColors.empty()) return;
    if (const auto colors = car.GetComponent<CarColorController>()) {
        colors->ChangeMainColor(Zelq::Utils::GetRandomElement(carColorsData->AvailableColors));
    }
}

float EnemyCarSpawn::AddBlockToHiddenMenu(RectTransform& parent, float heightPosition) {
    // From a height of 100 the title stands at 100, the buttons at 125 and the count at 195, and
    // 220 is returned for the next block.
    const float y = heightPosition;
    CanvasConstructor::AddText("- - - Bots count settings - - -", parent, kLineHeight, y);
    RectTransform& row = CanvasConstructor::AddHorizontal(parent, kButtonsHeight, y + kLineHeight);
    Text& count = CanvasConstructor::AddText("", parent, kLineHeight, y + kLineHeight + kButtonsHeight);
    UpdateBotsText(count);
    // `count` is a reference, so the callbacks reach the text object itself and still work after
    // this method has returned, as long as that text exists.
    CanvasConstructor::AddButton(row, "Add bot (Max = 15)", {&count, [&count] { StepBots(count, 1); }});
    CanvasConstructor::AddButton(row, "Remove bot (Min = 1)", {&count, [&count] { StepBots(count, -1); }});
    return y + kLineHeight * 2 + kButtonsHeight;
}

// A count of 0 means that the testers have set none and the level uses `GetBotsMaxCount`.
void EnemyCarSpawn::UpdateBotsText(Text& text) { text.SetText(fmt::format("Bots count = {}", BotsTestingCount())); }

}  // namespace dentwell
