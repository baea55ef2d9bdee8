/*
 * Checks the save codec against byte streams put together by hand, so that a mistake shared by
 * EncodeSave and DecodeSave cannot hide behind a round trip. Small helpers each return the bytes
 * of one record, and tests join them in the order the reader will meet them; a record that
 * announces members or items must be followed by exactly their values. Objects refer to one
 * another by id, and a reference may come before the object it names. The later tests feed broken
 * or oversized streams and expect an Error for each.
 */
#include "save/file/save_file.h"

#include <gmock/gmock.h>

#include "platform/core/error.h"

namespace dentwell {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using Bytes = std::string;

// Streams assembled by hand from the published format, with none of the game's own code.
Bytes Byte(int value) { return Bytes(1, static_cast<char>(value)); }
// Lowest byte first: 300 becomes 44, 1, 0, 0. Byte keeps just the low eight bits, so -1 gives four
// bytes of 255.
Bytes Int(int value) { return Byte(value) + Byte(value >> 8) + Byte(value >> 16) + Byte(value >> 24); }
// The length counts bytes, not letters, and goes seven bits at a time with the high bit meaning
// that more follows. A length of 300 becomes 172, 2, since 44 + 2 * 128 = 300. Two bytes are the
// most written here, so the text must stay under 16384 bytes.
Bytes Str(const std::string& text) {
    const int length = static_cast<int>(text.size());
    return (length < 128 ? Byte(length) : Byte(length | 128) + Byte(length >> 7)) + text;
}

constexpr int kLibrary = 77;
const std::string kGame = "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
const Bytes kNull = Byte(10);

// One member as a class record announces it: its name, the kind of value and any extra bytes that
// kind needs. A plain object needs none, so its details are empty.
struct Member {
    std::string name;
    int binaryType;
    Bytes details;
};
Member IntMember(std::string name) { return {std::move(name), 0, Byte(8)}; }
Member ObjectMember(std::string name) { return {std::move(name), 2, ""}; }

// Names, kinds and details go in three separate runs, not member by member. The values are not
// part of the layout; the caller appends them in the same order.
Bytes Layout(int id, const std::string& name, const std::vector<Member>& members) {
    Bytes bytes = Int(id) + Str(name) + Int(static_cast<int>(members.size()));
    for (const Member& member : members) bytes += Str(member.name);
    for (const Member& member : members) bytes += Byte(member.binaryType);
    for (const Member& member : members) bytes += member.details;
    return bytes;
}
Bytes Class(int id, const std::string& name, const std::vector<Member>& members) {
    return Byte(5) + Layout(id, name, members) + Int(kLibrary);
}
// Reuses the layout announced by the object asId, so just the values follow. That object must come
// earlier in the stream.
Bytes SameClass(int id, int asId) { return Byte(1) + Int(id) + Int(asId); }
Bytes To(int id) { return Byte(9) + Int(id); }
Bytes String(int id, const std::string& text) { return Byte(6) + Int(id) + Str(text); }
// A list is an object that points to a separate array and says how many of its items count; the
// array may be longer. The type argument is a bare T, so streams built with it also check that the
// reader does not depend on the full name.
Bytes List(int id, int itemsId, int size) {
    const std::vector members{ObjectMember("_items"), IntMember("_size"), IntMember("_version")};
    return Byte(4) + Layout(id, "System.Collections.Generic.List`1[[T]]", members) + To(itemsId) + Int(size) + Int(9);
}
Bytes ClassArray(int id, int length) {
    return Byte(7) + Int(id) + Byte(0) + Int(1) + Int(length) + Byte(4) + Str("T") + Int(kLibrary);
}
// The numbers follow as raw four-byte values with no record around each, unlike the items of
// ClassArray.
Bytes IntArray(int id, int length) { return Byte(15) + Int(id) + Int(length) + Byte(8); }
Bytes Root(const std::vector<Member>& members) { return Class(1, "PlayerData_Storage", members); }
// Puts the header and the library record ahead of the given records and the end mark after them.
// The header names 1 as the root's id, which is why Root uses that id.
Bytes Stream(const Bytes& records) {
    return Byte(0) + Int(1) + Int(-1) + Int(1) + Int(0) + Byte(12) + Int(kLibrary) + Str(kGame) + records + Byte(11);
}

// Values differ from their neighbours, as in the first car's 1 to 7, so that swapped members show
// up in a comparison. The Cyrillic name takes 12 bytes for 6 letters, and the name of 300 letters
// needs a length of two bytes.
PlayerData_Storage FullSave() {
    PlayerData_Storage data{.uniqIDCurrentCar = "машина", .money = -5, .targetFPS = 30};
    data.cars = {{"машина", true, 1, 2, 3, 4, 5, 6, 7, {8}, {9, 10}, {11}}, {std::string(300, 'x')}};
    data.SkillLevelRecords = {{Zelq::Scenes::Level_3, 12.5f}};
    data.RaceRecords = {{Zelq::Scenes::City_1, "ring", 61.25f}};
    data.Consumables = {{ConsumableType::Nitro, true}};
    data.CheckpointData = {2, 1, 33.5f};
    data.DeadEndRunProgress = {SkillLevelType::DeadEndRun, 4, true, true};
    data.UnlockedCarPackProducts = {CarPack::ChestSearch, CarPack::ChestSearch, CarPack::Event};
    data.ShownDialogs = {DialogType::HalloweenLevelLaunch};
    data.DriftPointsProgressData = {{"a", "b"}, 1, 2, 3, 4, 5};
    data.RemoteConfigSavedData.savedParams = {{RemoteConfigType::DamageFactor, "{}"}};
    data.ThematicEventsData.Events = {{ThematicEventType::Halloween2025, {"c"}, 2, 700}};
    data.CommonCustomizationUnlockData = {{1}, {2, 3}};
    data.DriftTutorialCompleted = data.roundFlag = data.isMoneyPack150Accrued = true;
    data.TotalScore = 8;
    data.round = 9;
    return data;
}

TEST(SaveFile, EveryMemberSurvivesARoundTrip) {
    // The third save has no checkpoint at all, which is a different state from the default one and
    // must survive as such.
    for (const PlayerData_Storage& data :
         {FullSave(), PlayerData_Storage{}, PlayerData_Storage{.CheckpointData = {}}}) {
        EXPECT_TRUE(DecodeSave(EncodeSave(data)) == data);
    }
}

TEST(SaveFile, IsWrittenInThePublishedFormatUnderTheFixedNames) {
    const Bytes bytes = EncodeSave(FullSave());
    const Bytes library = Int(2);
    EXPECT_TRUE(bytes.starts_with(Byte(0) + Int(1) + Int(-1) + Int(1) + Int(0) + Byte(12) + library + Str(kGame) +
                                  Byte(5) + Int(1) + Str("PlayerData_Storage") + Int(23) + Str("uniqIDCurrentCar") +
                                  Str("money")));
    EXPECT_TRUE(bytes.ends_with(Byte(11)));
    const Bytes listMembers = Int(3) + Str("_items") + Str("_size") + Str("_version");
    // The s suffix is needed where a literal holds zero bytes, since a plain one would end at the
    // first. The escapes are octal, so \10 is 8, the same byte that IntMember uses. An enum value
    // is stored as an object with the single member value__.
    const Bytes records[] = {
        Str("System.Collections.Generic.List`1[[CarData, " + kGame + "]]") + listMembers + "\4\0\0"s +
            Str("CarData[]") + library + "\10\10",
        Str("System.Collections.Generic.List`1[[System.Single, mscorlib, Version=4.0.0.0, Culture=neutral, "
            "PublicKeyToken=b77a5c561934e089]]") +
            listMembers + "\7\0\0\13\10\10"s,
        Str("Zelq.Scenes") + Int(1) + Str("value__") + "\0\10"s + library + Int(7),
        Str("Game.Scripts.SandBox.RaceRecord") + Int(3) + Str("Level") + Str("RaceId") + Str("TimeList") + "\4\1\3",
    };
    for (const Bytes& record : records) {
        EXPECT_THAT(bytes, HasSubstr(record));
    }
}

TEST(SaveFile, ReadsAnotherWritersIdsOrderSharingAndSpareCapacity) {
    const std::vector<Member> car{{"uniqID", 1, ""}, ObjectMember("purchasedWheels"), ObjectMember("purchasedSkins")};
    // The value of "retired" is eight bytes wide, Int(1) + Int(2), and must be stepped over for
    // money to read 1234. Car 32 brings the text 40 with it and car 33 refers back to that text;
    // the nulls after it stand for its two lists. The array of 300 holds two cars and 298 nulls,
    // and its list's size of 2 cuts it there.
    const PlayerData_Storage data = DecodeSave(Stream(
        IntArray(2'000'000'000, 4) + Int(7) + Int(8) + Int(0) + Int(0) +  // before the root, and shared by two lists
        Root({{"uniqIDCurrentCar", 1, ""},
              {"retired", 0, Byte(9)},
              IntMember("money"),
              ObjectMember("cars"),
              ObjectMember("UnlockedCarPackProducts")}) +
        To(40) + Int(1) + Int(2) + Int(1234) + To(30) + To(60) + Class(32, "CarData", car) + String(40, "van") +
        To(50) + To(51) + SameClass(33, 32) + To(40) + Byte(13) + Byte(2) + List(30, 31, 2) + ClassArray(31, 300) +
        To(33) + To(32) + Byte(14) + Int(298) + List(50, 2'000'000'000, 2) + List(51, 2'000'000'000, 0) +
        List(60, 61, 2) + ClassArray(61, 3) + Class(-5, "Any.Name", {IntMember("value__")}) + Int(4) +
        SameClass(-6, -5) + Int(3) + SameClass(-7, -5) + Int(0)));
    EXPECT_EQ(data.uniqIDCurrentCar, "van");
    EXPECT_EQ(data.money, 1234);
    ASSERT_EQ(data.cars.size(), 2);
    EXPECT_EQ(data.cars[0].uniqID, "van");
    EXPECT_TRUE(data.cars[0].purchasedWheels.empty());
    // Lists 50 and 51 share the array 7, 8, 0, 0 but have sizes 2 and 0, so one gives 7, 8 and the
    // other nothing. Cars stand in the array's order, 33 before 32.
    EXPECT_THAT(data.cars[1].purchasedWheels, ElementsAre(7, 8));
    EXPECT_TRUE(data.cars[1].purchasedSkins.empty());
    EXPECT_EQ(data.cars[1].colorIndex, 0);
    EXPECT_THAT(data.UnlockedCarPackProducts, ElementsAre(CarPack::Event, CarPack::ChestSearch));
}

TEST(SaveFile, WhatAnOlderFileLacksIsZeroOrNewButForTheCheckpoint) {
    // Just one member is present, and it is null. The rest must not take the defaults of a new
    // save: targetFPS reads 0, and the checkpoint is absent.
    const PlayerData_Storage data = DecodeSave(Stream(Root({ObjectMember("WipeOutProgress")}) + kNull));
    EXPECT_TRUE((data == PlayerData_Storage{.targetFPS = 0, .CheckpointData = {}}));
}

TEST(SaveFile, RefusesDamagedAndHostileStreams) {
    const Bytes withCars = Root({ObjectMember("cars")}) + To(2);
    Bytes nested = Root({ObjectMember("x")});
    // Every object is the sole member of the one before it, which makes nearly 100,000 levels. A
    // reader that called itself for each level without a limit would run out of stack.
    for (int id = 2; id < 100'000; ++id) nested += SameClass(id, 1);
    // Two thousand references to a car with two thousand wheels: four million items from 18 kB.
    Bytes bomb = withCars + List(2, 3, 2000) + Class(4, "CarData", {ObjectMember("purchasedWheels")}) + To(5) +
                 List(5, 6, 2000) + IntArray(6, 2000) + Bytes(8000, 1) + ClassArray(3, 2000);
    for (int i = 0; i < 2000; ++i) bomb += To(4);
    // Sizes in the millions come with almost no data behind them, so they have to be refused
    // before memory is set aside. The length bytes of the huge text, for instance, spell
    // 2,147,483,647 and no text follows.
    const std::map<std::string, Bytes> streams{
        {"another root class", Stream(Class(1, "System.Diagnostics.Process", {}))},
        {"no root", Stream(String(2, "x"))},
        {"another class for a record", Stream(Root({ObjectMember("CheckpointData")}) + Class(2, "CarData", {}))},
        {"a record that is its own member", Stream(Root({ObjectMember("CheckpointData")}) + To(1))},
        {"a text for a number", Stream(Root({{"money", 1, ""}}) + String(2, "5"))},
        {"a dangling reference", Stream(withCars)},
        {"an id used twice", Stream(Root({}) + String(1, "x"))},
        {"an object of its own class", Stream(SameClass(1, 1))},
        {"a size beyond the array", Stream(withCars + List(2, 3, 2) + ClassArray(3, 1) + kNull)},
        {"a negative size", Stream(withCars + List(2, 3, -1) + ClassArray(3, 0))},
        {"a huge array", Stream(Root({}) + IntArray(2, 2'000'000'000))},
        {"a huge run of nulls",
         Stream(Root({}) + Byte(16) + Int(2) + Int(2'000'000'000) + Byte(14) + Int(2'000'000'000))},
        {"nulls past the array's end", Stream(Root({}) + ClassArray(2, 1) + Byte(13) + Byte(2))},
        {"a huge text", Stream(Root({}) + Byte(6) + Int(2) + "\xff\xff\xff\xff\x07")},
        {"a huge member count", Stream(Byte(5) + Int(1) + Str("PlayerData_Storage") + Int(2'000'000'000))},
        {"endless nesting", Stream(nested + kNull)},
        {"sharing that multiplies", Stream(bomb)},
    };
    for (const auto& [fault, bytes] : streams) EXPECT_THROW(DecodeSave(bytes), Error) << fault;
}

TEST(SaveFile, RefusesAFileCutOffAnywhere) {
    const Bytes whole = EncodeSave(FullSave());
    // Every seventh length is tried. The last check adds the file that lacks just its end mark,
    // which these steps may pass over.
    for (std::size_t size = 0; size < whole.size(); size += 7) {
        ASSERT_THROW(DecodeSave(whole.substr(0, size)), Error) << size;
    }
    EXPECT_THROW(DecodeSave(whole.substr(0, whole.size() - 1)), Error);
}

}  // namespace
}  // namespace dentwell
