/*
 * Loads the save as the first instance wakes, holds it as this object's own fields, and hands
 * encoded copies to a writer whose results come back later. Update, FinishWriting and OnDestroy
 * collect those results; a failure goes to the log and, except in OnDestroy, to one notice for a
 * run of failures. An unreadable file is moved aside before a new one is written. Level counts and
 * the last launched drift level live in Preferences instead.
 */
#include "save/save_manager.h"

#include "framework/localization/localization_manager.h"
#include "framework/scenes/scene_loader.h"
#include "framework/service_ui/service_message.h"
#include "platform/prelude.h"
#include "platform/scene/scene_manager.h"
#include "platform/storage/preferences.h"
#include "save/file/save_file.h"
#include "save/lists.h"

namespace dentwell {

namespace {
const Registered<SaveManager> kTypes;
}

std::filesystem::path SaveManager::File() { return Files::DataFolder() / "playerInfo.dat"; }

void SaveManager::Describe(Fields& fields) {
    fields.Optional("money", money);
    fields.Optional("targetFPS", targetFPS);
}

void SaveManager::Awake() {
    // A later copy leaves before Load, so the first instance and its unsaved changes stay in use.
    if (instance()) return Destroy(gameObject());
    InstanceOf<SaveManager>() = this;
    DontDestroyOnLoad(gameObject());
    Load();
}

// A second copy lives until the end of its first frame, and must not write its blank fields over the save.
void SaveManager::OnEnable() {
    if (instance() == this) SceneManager::OnActiveSceneChanged().Add(this, &SaveManager::TryResetCheckpoint);
}

void SaveManager::OnDisable() { SceneManager::OnActiveSceneChanged().Remove(this, &SaveManager::TryResetCheckpoint); }

void SaveManager::Load() {
    try {
        const std::optional<std::string> bytes = Files::Read(File());
        if (!bytes) return;
        // Assigns the saved part alone and leaves the component's own state as it is. Decoding
        // finishes first, so a decode that throws leaves the defaults untouched.
        static_cast<PlayerData_Storage&>(*this) = DecodeSave(*bytes);
    } catch (const std::exception& error) {
        Log::Error("The save cannot be read, so this is a new game: {}", error.what());
        damagedFileInTheWay = !SetAsideDamagedFile();
        return;
    }
    // The current car must name a saved record. With cars a and b and a current id of c, it
    // becomes a; with no cars it becomes empty.
    if (!Exist(uniqIDCurrentCar)) uniqIDCurrentCar = cars.empty() ? "" : cars.front().uniqID;
    DriftProgress.RewardPanelShown = true;
}

// True means that the path is free, whether a file was moved or none was there. False keeps
// damagedFileInTheWay set, and the next Save tries again.
bool SaveManager::SetAsideDamagedFile() {
    try {
        // symlink_status does not follow a link, so a link with a missing target also counts as
        // something in the way.
        if (std::filesystem::exists(std::filesystem::symlink_status(File()))) {
            Log::Warning("The unreadable save is kept as {}", Files::SetAside(File()).string());
        }
        return true;
    } catch (const std::exception& error) {
        Log::Error("Nothing is saved while the unreadable save cannot be moved away: {}", error.what());
        return false;
    }
}

void SaveManager::Save() {
    // Writing now would replace the unreadable file, so this save is given up; unwritten lets
    // OnDestroy try once more.
    if (damagedFileInTheWay && !SetAsideDamagedFile()) {
        unwritten = true;
        return TellNotKept();
    }
    damagedFileInTheWay = false;
    // The fields are encoded before the writer gets them, so later changes in the game cannot mix
    // into this save.
    writer.Write(EncodeSave(*this));
}

void SaveManager::FinishWriting() {
    writer.Finish();
    Report(writer.TakeOutcomes());
}

// A player who made room on the disk and quits keeps what the failed saves held, with one more try at the end.
void SaveManager::OnDestroy() {
    // Like Report, but without the notice. The last outcome decides: a failure and then a success
    // leaves unwritten false, a success and then a failure leaves it true.
    const auto finish = [this] {
        writer.Finish();
        for (const std::optional<std::string>& failure : writer.TakeOutcomes()) {
            if (failure) Log::Error("The save cannot be written: {}", *failure);
            unwritten = failure.has_value();
        }
    };
    finish();
    // Writes again only when the file is behind the game and the path is free.
    if (!unwritten || (damagedFileInTheWay && !SetAsideDamagedFile())) return;
    writer.Write(EncodeSave(*this));
    finish();
}

void SaveManager::Report(const std::vector<std::optional<std::string>>& outcomes) {
    for (const std::optional<std::string>& failure : outcomes) {
        unwritten = failure.has_value();
        if (!failure) {
            // A written save ends the run of failures: a notice still waiting is dropped, and the
            // next failure tells the player anew. Failure, failure, success, failure asks for two
            // notices.
            toldNotKept = noticeWaiting = false;
            continue;
        }
        Log::Error("The save cannot be written: {}", *failure);
        TellNotKept();
    }
}

// Once, and not in the log only: a player who never learns of it loses everything since.
void SaveManager::TellNotKept() {
    if (std::exchange(toldNotKept, true)) return;
    noticeWaiting = true;
    ShowWaitingNotice();
}

// A disk that is full as the game starts fails its first saves before the texts are in.
void SaveManager::ShowWaitingNotice() {
    constexpr float kNoticeSeconds = 6;
    // Tried from TellNotKept and then from Update, so the notice stays pending until there are
    // texts to show it with.
    if (!noticeWaiting || !Zelq::LocalizationManager::HasTexts()) return;
    noticeWaiting = false;
    Zelq::ServiceMessage::Show(Zelq::LocalizationManager::GetString("save.not_kept"), kNoticeSeconds);
}

CarData* SaveManager::GetCar(std::string_view uniqID) {
    const auto found = std::ranges::find(cars, uniqID, &CarData::uniqID);
    return found == cars.end() ? nullptr : &*found;
}

bool SaveManager::Exist(std::string_view uniqID) const {
    return std::ranges::find(cars, uniqID, &CarData::uniqID) != cars.end();
}

void SaveManager::BuyCar(std::string_view uniqID) {
    if (CarData* car = GetCar(uniqID)) car->unlocked = true;
}

bool SaveManager::CheckCarBought(std::string_view uniqID) const {
    const auto found = std::ranges::find(cars, uniqID, &CarData::uniqID);
    return found != cars.end() && found->unlocked;
}

// Existing records keep their state, and ids that left the catalogue stay. Saved a and b with ids
// b, c, c gives a, b, c, since the second c finds the first.
void SaveManager::UpdateCarsData(std::span<const std::string> ids) {
    for (const std::string& id : ids) {
        if (!Exist(id)) cars.push_back({.uniqID = id});
    }
}

void SaveManager::UnlockCarPack(CarPack pack) {
    UnlockedCarPackProducts.push_back(pack);
    Save();
}

bool SaveManager::GetCarPackUnlockStatus(CarPack pack) const { return saved::Holds(UnlockedCarPackProducts, pack); }

// Sets the index to -1, not to the 0 of a new player, and the lives and seconds to their default
// 0. An absent value stays absent, and then nothing is written.
void SaveManager::ResetCheckpointData() {
    if (!CheckpointData) return;
    *CheckpointData = {.CurrentCheckpointIndex = dentwell::CheckpointData::kNoCheckpoint};
    Save();
}

void SaveManager::TryResetCheckpoint() {
    if (Zelq::SceneLoader::GetCurrentScene() == Zelq::Scenes::MainMenu) ResetCheckpointData();
}

SkillLevelProgressData* SaveManager::ProgressOf(SkillLevelType type) {
    switch (type) {
        case SkillLevelType::SkillTest:
            return &SkillTestProgress;
        case SkillLevelType::WipeOut:
            return &WipeOutProgress;
        case SkillLevelType::DriftLevels:
            return &DriftProgress;
        case SkillLevelType::DeadEndRun:
            return &DeadEndRunProgress;
        default:
            return nullptr;
    }
}

std::string_view SaveManager::UnlockedLevelsKey(SkillLevelType type) {
    switch (type) {
        case SkillLevelType::SkillTest:
            return SkillTestLevelsKey;
        case SkillLevelType::WipeOut:
            return WipeOutLevelsKey;
        case SkillLevelType::DriftLevels:
            return DriftLevelsKey;
        case SkillLevelType::DeadEndRun:
            return DeadEndRunLevelKey;
        default:
            return {};
    }
}

int SaveManager::GetUnlockedSkillLevelsCount(SkillLevelType type) {
    const std::string_view key = UnlockedLevelsKey(type);
    // A family with nothing stored yet counts 1 unlocked level; a type that is no family counts 0.
    return key.empty() ? 0 : Preferences::GetInt(key, 1);
}

bool SaveManager::CheckNewSkillLevelUnlocked(SkillLevelType type) {
    const SkillLevelProgressData* progress = ProgressOf(type);
    return progress && progress->NewLevelUnlocked;
}

void SaveManager::SkillLevelProgressShown(SkillLevelType type) {
    if (SkillLevelProgressData* progress = ProgressOf(type)) progress->NewLevelUnlocked = false;
    Save();
}

bool SaveManager::WasSkillRewardPanelShown(SkillLevelType type) {
    const SkillLevelProgressData* progress = ProgressOf(type);
    return progress && progress->RewardPanelShown;
}

void SaveManager::SaveLaunchedDriftLevelIndex(int index) {
    Preferences::SetInt(LaunchedDriftLevelIndexKey, index);
    Preferences::Save();
}

int SaveManager::GetLaunchedDriftLevelIndex() { return Preferences::GetInt(LaunchedDriftLevelIndexKey); }

bool SaveManager::WasDialogShown(DialogType type) const { return saved::Holds(ShownDialogs, type); }

RaceRecord* SaveManager::FindRaceRecord(Zelq::Scenes level, std::string_view raceId) {
    const auto found = std::ranges::find_if(
        RaceRecords, [&](const RaceRecord& record) { return record.Level == level && record.RaceId == raceId; });
    return found == RaceRecords.end() ? nullptr : &*found;
}

RaceRecord& SaveManager::GetOrCreateRaceRecord(Zelq::Scenes level, std::string_view raceId) {
    RaceRecord* record = FindRaceRecord(level, raceId);
    return record ? *record : RaceRecords.emplace_back(level, std::string(raceId));
}

std::optional<int> SaveManager::TryAddRaceRecord(Zelq::Scenes level, std::string_view raceId, float time) {
    // The record is created before the time is judged. If the time is not taken, the new record
    // stays in memory and reaches the file with a later save.
    const std::optional<int> insertIndex = GetOrCreateRaceRecord(level, raceId).TryAddNewRecord(time);
    if (insertIndex) Save();
    return insertIndex;
}

std::vector<float> SaveManager::GetRaceTimes(Zelq::Scenes level, std::string_view raceId) {
    const RaceRecord* record = FindRaceRecord(level, raceId);
    return record ? record->TimeList : std::vector<float>();
}

std::optional<float> SaveManager::GetBestRaceTime(Zelq::Scenes level, std::string_view raceId) {
    const RaceRecord* record = FindRaceRecord(level, raceId);
    return record ? record->GetBestTime() : std::nullopt;
}

// Asking adds a record with 0 points when the event has none yet, so this read can change the
// data. None gives 0.
int SaveManager::GetEventPassPoints(ThematicEventType type) {
    const ThematicEventData* event = ThematicEventsData.GetEventData(type);
    return event ? event->PointsCollected : 0;
}

bool SaveManager::IsEventPassTierClaimed(ThematicEventType type, int tierIndex) {
    const ThematicEventData* event = ThematicEventsData.GetEventData(type);
    // ClaimedPassTiers starts at -1, so tier 0 is unclaimed at first. After two claims it is 1:
    // tiers 0 and 1 are claimed, tier 2 is not.
    return event && event->ClaimedPassTiers >= tierIndex;
}

void SaveManager::ClaimEventPassTier(ThematicEventType type) {
    if (ThematicEventData* event = ThematicEventsData.GetEventData(type)) event->ClaimPassTier();
}

}  // namespace dentwell
