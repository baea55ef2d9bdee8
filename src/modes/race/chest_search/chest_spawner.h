#pragma once

#include <vector>

#include "modes/race/chest_search/chest.h"

namespace dentwell {

class AppearingText;
class ChestMarkersController;
class CollectedChestsVisualization;
class ScreenFade;

/// Lays out the three chests of each wave on spots shuffled at the start, shows where they fell in a short camera
/// tour, and counts them in.
class ChestSpawner : public Component {
public:
    static constexpr int chestForWaveCount = 3;
    static constexpr std::string_view waveTextKey = "wave";

    Event<Chest&> OnChestCollect;
    Event<ChestRank> OnWaveComplete;
    /// The tour is over and the player may drive.
    Event<> OnWaveSpawned;

    void Describe(Fields& fields) override;

    /// Tours and then arms the wave of that rank.
    void StartNewWave(ChestRank rank);
    /// Beside the first standard spot, after the shuffle: the car's first place.
    Transform& GetFirstChestCarSpawnPoint() const;
    /// The localized "wave" and the wave's number.
    static std::string WaveName(ChestRank rank);

private:
    void Awake() override;
    const std::vector<Ref<ChestSpawnPoint>>& SpotsOf(ChestRank rank) const;
    Routine Tour(std::vector<Ref<ChestSpawnPoint>> spots);
    void CollectChest(Chest& chest);
    float Length(float seconds) const { return spawnInstantly ? 0 : seconds; }

    std::vector<Ref<ChestSpawnPoint>> standartSpawnPoints;
    std::vector<Ref<ChestSpawnPoint>> rareSpawnPoints;
    std::vector<Ref<ChestSpawnPoint>> legendarySpawnPoints;
    Ref<ScreenFade> fade;
    Ref<Camera> spawnCamera;
    Ref<AppearingText> waveNumberText;
    Ref<ChestMarkersController> chestMarker;
    Ref<CollectedChestsVisualization> chestsVisualization;
    bool spawnInstantly = false;

    std::vector<Ref<Chest>> _spawnedChests;
    ChestRank _currentRank = ChestRank::None;
    int _collected = 0;
    bool ready = false;  // the lists are long enough
};

}  // namespace dentwell
