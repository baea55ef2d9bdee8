/*
 * Ties each saved C++ type to its names in the file, for reading and writing alike. A Schema
 * specialization holds a record's class name and a Members function, which hands each file name
 * together with its field to a visitor. The reader's visitor looks the name up and fills the
 * field; the writer visits once to list the types and once to put the values. The concepts let
 * both sides choose their overload from a field's type.
 */
#pragma once

#include <string_view>
#include <type_traits>

#include "save/player_data.h"

// The names under which the file knows each type, and each record's members in the file's order. They are fixed by
// the saves that players already have.
namespace dentwell::saved {

// Without a definition here, a type that has no specialization fails the Record concept. A
// specialization must be declared before the first use of Schema with its type.
template <class T>
struct Schema;

// std::string, std::vector and std::optional are classes too, but have no Schema, so they go to
// overloads of their own.
template <class T>
concept Record = std::is_class_v<T> && requires {
    Schema<T>::kName;
};

// A `value_type` alone would also let in std::string and std::optional, so the type must be
// exactly a vector or a deque with the default allocator.
template <class T>
concept List = requires {
    typename T::value_type;
}
&&(std::is_same_v<T, std::vector<typename T::value_type>> || std::is_same_v<T, std::deque<typename T::value_type>>);

// clang-format off
template <class T> inline constexpr std::string_view kEnumName;
// The writer puts these names into class records and into the names of lists. Apart from CarPack,
// the reader compares them letter by letter, so a changed name would make it refuse the saves that
// have the old one.
template <> inline constexpr std::string_view kEnumName<SkillLevelType> = "Game.Scripts.MainMenu.SkillLevelType";
template <> inline constexpr std::string_view kEnumName<ConsumableType> = "Game.Scripts.ConsumableItems.ConsumableType";
template <> inline constexpr std::string_view kEnumName<ThematicEventType> =
    "Scripts.MainMenu.ThematicEvents.ThematicEventType";
template <> inline constexpr std::string_view kEnumName<DialogType> = "Game.Scripts.Dialogs.DialogType";
template <> inline constexpr std::string_view kEnumName<RemoteConfigType> =
    "Infrastructure.Service.RemoteConfig.RemoteConfigType";
template <> inline constexpr std::string_view kEnumName<Zelq::Scenes> = "Zelq.Scenes";
template <> inline constexpr std::string_view kEnumName<CarPack> = "Game.Scripts.SaveData.CarPack";  // any name is read
// clang-format on

template <>
struct Schema<CarData> {
    // Compared as a whole, with any namespace. This class has none, while others below do.
    static constexpr std::string_view kName = "CarData";
    // The writer passes a const record and the reader one to be filled, so this function may only
    // hand the fields on. The visitor is taken by value and has to keep its results through
    // references.
    static void Members(auto& car, auto member) {
        // The order of these calls is the order in which the writer describes the members and puts
        // their values. The reader goes by name alone.
        member("uniqID", car.uniqID);
        member("unlocked", car.unlocked);
        member("colorIndex", car.colorIndex);
        // Case matters, and the file mixes both styles. A name that the file does not have is no
        // error when reading: the member counts as absent and takes its default.
        member("InstalledWheelSizeIndex", car.InstalledWheelSizeIndex);
        member("InstalledRimIndex", car.InstalledRimIndex);
        member("InstalledSpoilerIndex", car.InstalledSpoilerIndex);
        member("InstalledSkinIndex", car.InstalledSkinIndex);
        member("InstalledCommonSkinIndex", car.InstalledCommonSkinIndex);
        member("InstalledTrailIndex", car.InstalledTrailIndex);
        member("purchasedWheels", car.purchasedWheels);
        member("purchasedSpoilers", car.purchasedSpoilers);
        member("purchasedSkins", car.purchasedSkins);
    }
};

template <>
struct Schema<SkillLevelProgressData> {
    // The writer tells classes apart by this name, so no two specializations may share one.
    // Objects of the second would be written as if they had the layout of the first.
    static constexpr std::string_view kName = "SkillLevelProgressData";
    static void Members(auto& progress, auto member) {
        member("LevelType", progress.LevelType);
        member("UnlockedLevelIndex", progress.UnlockedLevelIndex);
        member("NewLevelUnlocked", progress.NewLevelUnlocked);
        member("RewardPanelShown", progress.RewardPanelShown);
    }
};

template <>
struct Schema<DriftPointProgressData> {
    static constexpr std::string_view kName = "DriftPointProgressData";
    static void Members(auto& drift, auto member) {
        // ThematicEventData has a member of this name too. They do not clash, because a name is
        // looked up only in the layout of the object at hand.
        member("UnlockedCars", drift.UnlockedCars);
        member("CurrentDriftPoints", drift.CurrentDriftPoints);
        member("NewEarnedPoints", drift.NewEarnedPoints);
        member("DriftPointsToUnlockNextCar", drift.DriftPointsToUnlockNextCar);
        member("TotalDriftPoints", drift.TotalDriftPoints);
        member("LastAnalyticsSendDriftPoints", drift.LastAnalyticsSendDriftPoints);
    }
};

template <>
struct Schema<ConsumableItemData> {
    static constexpr std::string_view kName = "ConsumableItemData";
    static void Members(auto& item, auto member) {
        member("Type", item.Type);
        member("IsPurchased", item.IsPurchased);
    }
};

template <>
struct Schema<CheckpointData> {
    // A class name is stricter than a member name: if it differs from the one in the file, the
    // reader throws and takes no default.
    static constexpr std::string_view kName = "CheckpointData";
    static void Members(auto& checkpoint, auto member) {
        member("CurrentCheckpointIndex", checkpoint.CurrentCheckpointIndex);
        member("LivesUsed", checkpoint.LivesUsed);
        member("TimeSpentBeforeCheckpoint", checkpoint.TimeSpentBeforeCheckpoint);
    }
};

template <>
struct Schema<CommonCustomizationUnlockData> {
    static constexpr std::string_view kName = "Game.Scripts.SaveData.CommonCustomizationUnlockData";
    static void Members(auto& unlocks, auto member) {
        member("UnlockedCommonSkins", unlocks.UnlockedCommonSkins);
        member("UnlockedTrails", unlocks.UnlockedTrails);
    }
};

template <>
struct Schema<ThematicEventData> {
    static constexpr std::string_view kName = "Game.Scripts.SaveData.ThematicEventData";
    static void Members(auto& event, auto member) {
        member("EventType", event.EventType);
        member("UnlockedCars", event.UnlockedCars);
        member("ClaimedPassTiers", event.ClaimedPassTiers);
        member("PointsCollected", event.PointsCollected);
    }
};

template <>
struct Schema<ThematicEventsData> {
    static constexpr std::string_view kName = "Game.Scripts.SaveData.ThematicEventsData";
    // Even with a single member this is an object of its own in the file, with an id and a class
    // name that the reader checks before it looks for the member.
    static void Members(auto& events, auto member) { member("Events", events.Events); }
};

template <>
struct Schema<SkillLevelRecord> {
    static constexpr std::string_view kName = "Game.Scripts.SkillTestLevels.SkillLevelRecord";
    static void Members(auto& record, auto member) {
        member("Level", record.Level);
        member("TimeList", record.TimeList);
    }
};

template <>
struct Schema<RaceRecord> {
    static constexpr std::string_view kName = "Game.Scripts.SandBox.RaceRecord";
    static void Members(auto& record, auto member) {
        member("Level", record.Level);
        member("RaceId", record.RaceId);
        member("TimeList", record.TimeList);
    }
};

template <>
struct Schema<RemoteConfigParam> {
    static constexpr std::string_view kName = "Infrastructure.Service.RemoteConfig.RemoteConfigParam";
    static void Members(auto& param, auto member) {
        member("configType", param.configType);
        // Passed on like any other field; nothing here looks inside the text.
        member("jsonData", param.jsonData);
    }
};

template <>
struct Schema<RemoteConfigSavedData> {
    static constexpr std::string_view kName = "Infrastructure.Service.RemoteConfig.RemoteConfigSavedData";
    static void Members(auto& config, auto member) { member("savedParams", config.savedParams); }
};

template <>
struct Schema<PlayerData_Storage> {
    // DecodeSave begins with this type, so the root object of a save must have this class name.
    static constexpr std::string_view kName = "PlayerData_Storage";
    // A new field needs its line here to be saved, and both directions then follow from its type.
    // Files from before it lack the name, so it reads as null. A field without a line is neither
    // written nor read.
    static void Members(auto& data, auto member) {
        member("uniqIDCurrentCar", data.uniqIDCurrentCar);
        member("money", data.money);
        member("TotalScore", data.TotalScore);
        member("cars", data.cars);
        member("roundFlag", data.roundFlag);
        member("round", data.round);
        member("targetFPS", data.targetFPS);
        member("isMoneyPack150Accrued", data.isMoneyPack150Accrued);
        // This name and the next two begin in lower case, unlike their fields. The file's spelling
        // counts: changed to match the field, it would no longer be found in existing saves, and
        // their records would be lost on reading.
        member("skillLevelRecords", data.SkillLevelRecords);
        member("raceRecords", data.RaceRecords);
        member("consumables", data.Consumables);
        // A member name that equals a class name. The two are used apart, one to find the value
        // and the other to check the object it leads to.
        member("CheckpointData", data.CheckpointData);
        member("SkillTestProgress", data.SkillTestProgress);
        member("WipeOutProgress", data.WipeOutProgress);
        member("DriftProgress", data.DriftProgress);
        member("DeadEndRunProgress", data.DeadEndRunProgress);
        member("UnlockedCarPackProducts", data.UnlockedCarPackProducts);
        member("ShownDialogs", data.ShownDialogs);
        member("DriftPointsProgressData", data.DriftPointsProgressData);
        member("DriftTutorialCompleted", data.DriftTutorialCompleted);
        member("RemoteConfigSavedData", data.RemoteConfigSavedData);
        member("ThematicEventsData", data.ThematicEventsData);
        member("CommonCustomizationUnlockData", data.CommonCustomizationUnlockData);
    }
};

}  // namespace dentwell::saved
