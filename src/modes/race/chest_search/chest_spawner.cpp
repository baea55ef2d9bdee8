/*
 * Runs a wave from its announcement to its last chest. StartNewWave shows the title and starts the
 * Tour routine, which drops a chest on each of the first three spots of the rank's list, hands
 * them to the markers and raises OnWaveSpawned through the closing fade. From then on CollectChest
 * counts the chests in and raises OnWaveComplete at the last one. Awake must have passed first,
 * because it checks and shuffles the lists that the waves draw from.
 */
#include "modes/race/chest_search/chest_spawner.h"

#include "audio/audio_controller.h"
#include "framework/localization/localization_manager.h"
#include "framework/utils/utils.h"
#include "modes/race/chest_search/chest_hud.h"
#include "modes/race/chest_search/chest_markers_controller.h"
#include "platform/prelude.h"
#include "platform/render/camera.h"
#include "player/widgets/notices.h"

namespace dentwell {
namespace {

const Registered<ChestSpawner> kTypes;

constexpr float kTourDelay = 2;        // seconds before the first chest is shown
constexpr float kBlinkSeconds = 0.8f;  // the fade between two views
constexpr float kDropSeconds = 1;
constexpr float kDropViewing = 1.5f;  // the drop's length that the camera stays on a chest
constexpr float kLastFadeSeconds = 1;
constexpr float kTitleIn = 0.5f, kTitleOut = 5;

}  // namespace

void ChestSpawner::Describe(Fields& fields) {
    fields.Required("standartSpawnPoints", standartSpawnPoints);
    fields.Required("rareSpawnPoints", rareSpawnPoints);
    fields.Required("legendarySpawnPoints", legendarySpawnPoints);
    fields.Required("fade", fade);
    fields.Required("spawnCamera", spawnCamera);
    fields.Required("waveNumberText", waveNumberText);
    fields.Required("chestMarker", chestMarker);
    fields.Required("chestsVisualization", chestsVisualization);
    fields.Optional("spawnInstantly", spawnInstantly);
}

// A list that is too short throws before ready is set, so every later StartNewWave throws as well
// instead of reading past the end of a list.
void ChestSpawner::Awake() {
    for (const auto& [name, spots] :
         {std::pair{"standartSpawnPoints", &standartSpawnPoints}, std::pair{"rareSpawnPoints", &rareSpawnPoints},
          std::pair{"legendarySpawnPoints", &legendarySpawnPoints}}) {
        if (std::ssize(*spots) < chestForWaveCount) {
            throw Error("{} holds {} spots, and a wave needs at least {}", name, spots->size(), chestForWaveCount);
        }
    }
    chestsVisualization->Init(chestForWaveCount);
    for (auto* spots : {&standartSpawnPoints, &rareSpawnPoints, &legendarySpawnPoints})
        Zelq::Utils::ShuffleThis(*spots);
    ready = true;
}

const std::vector<Ref<ChestSpawnPoint>>& ChestSpawner::SpotsOf(ChestRank rank) const {
    switch (rank) {
        case ChestRank::Rare:
            return rareSpawnPoints;
        case ChestRank::Legendary:
            return legendarySpawnPoints;
        default:
            return standartSpawnPoints;
    }
}

std::string ChestSpawner::WaveName(ChestRank rank) {
    return fmt::format("{} {}", Zelq::LocalizationManager::GetString(waveTextKey), static_cast<int>(rank));
}

// The shuffle in Awake decides which spot is at the front, so ask only after it. The Tour reads
// the list in the same order, which makes this the spot of the first chest in a standard wave.
Transform& ChestSpawner::GetFirstChestCarSpawnPoint() const { return standartSpawnPoints.front()->CarNearSpawnPoint(); }

void ChestSpawner::StartNewWave(ChestRank rank) {
    if (!ready) throw Error("{} cannot start a wave: its spot lists are too short", Path());
    _currentRank = rank;
    const std::string waveName = WaveName(rank);
    waveNumberText->ShowText(waveName, kTitleIn, kTitleOut);
    StartRoutine(Tour(SpotsOf(rank)));
    chestsVisualization->StartNewWave(rank, waveName);
}

// Takes the spots by value, so the routine holds its own copy across its waits and the span below
// stays valid.
Routine ChestSpawner::Tour(std::vector<Ref<ChestSpawnPoint>> spots) {
    // This wait does not go through Length, so it remains even when spawnInstantly cuts the other
    // times to 0.
    co_await Seconds(kTourDelay);
    _collected = 0;
    _spawnedChests.clear();
    const float blink = Length(kBlinkSeconds);
    // Each chest takes 0.8 s of blink and 1 * 1.5 s of viewing, 2.3 s in all, so with the first
    // delay the markers get their targets after about 2 + 3 * 2.3 = 8.9 s.
    for (const Ref<ChestSpawnPoint>& spot : std::span(spots).first(chestForWaveCount)) {
        Chest& chest = spot->SpawnChest(*spawnCamera);
        chest.OnCollect.Add(this, &ChestSpawner::CollectChest);
        _spawnedChests.emplace_back(chest);
        fade->FadeInOut(blink / 2, blink / 2, {spot.Get(), &ChestSpawnPoint::FocusCamera});
        co_await Seconds(blink);
        spot->ShowChest(Length(kDropSeconds));
        co_await Seconds(Length(kDropSeconds) * kDropViewing);
    }
    chestMarker->SetTargets(_spawnedChests);
    const float last = Length(kLastFadeSeconds);
    fade->FadeInOut(last, last, {this, [this] {
                                     spawnCamera->gameObject().SetActive(false);
                                     OnWaveSpawned.Raise();
                                 }});
}

// The chest's own event goes out before OnWaveComplete, so a listener to both has handled the last
// chest by the time the wave ends.
void ChestSpawner::CollectChest(Chest& chest) {
    chest.OnCollect.Remove(this, &ChestSpawner::CollectChest);
    std::erase_if(_spawnedChests, [&](const Ref<Chest>& one) { return one.Get() == &chest; });
    OnChestCollect.Raise(chest);
    chestsVisualization->CollectChest(++_collected);
    Zelq::AudioController::PlaySound("box_click");
    // The count is raised just above, so this holds once a wave, on the third chest; the Tour sets
    // it back to 0.
    if (_collected == chestForWaveCount) OnWaveComplete.Raise(_currentRank);
}

}  // namespace dentwell
