/*
 * Compares what the car data says with the car that appears. The Catalogue, WheelCustomizer and
 * CarModel tests work on a bare TestEngine, loading data or spawning single objects. PlayerCarTest
 * runs the game instead: it changes the save or a data file, relaunches, and inspects the records
 * or the car in a level.
 */
#include "garage_fixture.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "player/car/car_customizer.h"
#include "player/car/car_model.h"
#include "player/catalogue/cars_data.h"
#include "player/progression/drift_unlockable_cars_data.h"
#include "vehicle/damage/vehicle_damage_controller.h"
#include "vehicle/driving/car_controller.h"

namespace dentwell {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(Catalogue, EveryCarIsWhatItsEntrySays) {
    TestEngine engine;
    const auto catalogue = Resources::Load<CarsData>("catalogue/cars");
    const auto driftCars = Resources::Load<DriftUnlockableCarsData>("catalogue/drift_cars");
    for (const CarInfo& info : catalogue->CarsInfo()) {
        SCOPED_TRACE(info.CarName);
        const Ref<GameObject> car = Instantiate(Template::Load(info.ResourcePath));
        EXPECT_EQ(car->GetComponent<Vorn::CarController>()->VehicleName, info.CarName);
        // The garage shows the template's paint and a level the entry's.
        EXPECT_EQ(car->transform().Find("Shell")->GetComponent<MeshRenderer>()->Materials()[0]->color,
                  info.Material->color);
        // Rim indices count from 0, so with three rims the highest valid index is 2.
        for (const CustomizationItem& rim : catalogue->GetWheelCustomizationItems(info.UniqID)) {
            EXPECT_LT(rim.Index, car->GetComponent<CarCustomizer>()->GetRimsCount());
        }
        // Checked both ways: a car that can change its skin has items, one that cannot has none.
        // The drift points below are tied to their flag likewise.
        EXPECT_EQ(catalogue->GetSkinCustomizationItems(info.UniqID).empty(), !info.CanChangeSkin);
        EXPECT_EQ(driftCars->GetDriftPointsToUnlock(info.UniqID) > 0, info.CarForDriftPoints);
        DestroyNow(car);
    }
}

TEST(Catalogue, AnUnknownIdIsLoggedAndAnsweredWithNothing) {
    TestEngine engine;
    const auto catalogue = Resources::Load<CarsData>("garage/cars");
    EXPECT_EQ(catalogue->GetPrice("lost"), 0);
    EXPECT_FALSE(catalogue->IsCarForSkillTest("lost"));
    // ElementsAre demands exactly two errors, one for each question, both naming the id.
    EXPECT_THAT(engine.TakeErrors(), ElementsAre(HasSubstr("lost"), HasSubstr("lost")));
}

TEST(WheelCustomizer, IgnoresWhatItLacksAndChangesRimsWithoutTyres) {
    TestEngine engine;
    const auto wheel = TestEngine::Spawn(R"({WheelCustomizer: {rimsParent: Rims, rims: [A, B]},
        children: [{name: Rims, scale: 2, children: [{name: A}, {name: B, active: false}]}]})")
                           ->GetComponent<WheelCustomizer>();
    wheel->ChangeTireSize(1);
    // Rim 1 goes first: if 2 or -1 were acted on afterwards, B might no longer be the one shown.
    // Its world scale of 2 comes from Rims and must survive the change.
    for (const int rim : {1, 2, -1}) wheel->ChangeRim(rim);
    EXPECT_FALSE(FindObject("A"));
    EXPECT_EQ(FindObject("B")->transform().WorldScale(), Vec3(2));
}

TEST(CarModel, LogsAndStopsWithoutAChoiceOrATemplate) {
    TestEngine engine;
    const auto spawn = [] { return TestEngine::Spawn("CarModel: {currentCarData: catalogue/current_car}"); };
    spawn();
    // emplace creates the missing choice with only a path, to a template that is not there. The
    // second CarModel reads the same loaded object and so gets past the first error to the second.
    Resources::Load<CurrentCarData>("catalogue/current_car")->CurrentCarInfo.emplace().ResourcePath = "cars/fleet/lost";
    EXPECT_FALSE(spawn()->GetComponent<CarModel>()->CurrentCarController());
    EXPECT_THAT(engine.TakeErrors(), ElementsAre(HasSubstr("no car has been chosen"), HasSubstr("cars/fleet/lost")));
}

class PlayerCarTest : public GarageTest {
protected:
    // The car belongs to the level's scene, so the reference must not be kept across the next GoTo
    // or Relaunch.
    Vorn::CarController& EnterLevel() {
        GoTo("Level_1");
        return *FindObjectOfType<CarModel>()->CurrentCarController();
    }
};

TEST_F(PlayerCarTest, EachCarGetsOneRecordHoweverOftenTheMenuOpens) {
    // A menu that added records at each opening would now hold more than one per entry.
    Relaunch();
    ASSERT_EQ(Save().cars.size(), Resources::Load<CarsData>("garage/cars")->CarsInfo().size());
    EXPECT_EQ(Save().cars[1].uniqID, "priced");
}

TEST_F(PlayerCarTest, SavedIndicesThatNoItemHasLeaveTheCarAsItIs) {
    CarData& saved = *Save().GetCar("free");
    saved.InstalledRimIndex = saved.InstalledTrailIndex = saved.InstalledSkinIndex = saved.colorIndex = 99;
    Relaunch();
    const Transform& car = EnterLevel().transform();
    EXPECT_TRUE(Shown("Rim0"));
    EXPECT_EQ(car.Find("LeftSide/TrailLeft")->ChildCount(), 0);
    EXPECT_EQ(car.Find("Shell")->GetComponent<MeshRenderer>()->Materials()[0]->color.b,
              Resources::Load<CarsData>("garage/cars")->GetMaterial("free")->color.b);
}

TEST_F(PlayerCarTest, TheRemoteDamageFactorCountsOnlyWhenItAsksTo) {
    for (const bool change : {false, true}) {
        // fmt turns the doubled braces into single ones and writes the bool as true or false. The
        // file is in place before Relaunch, and its factor of 3 replaces the car's 2.5 only when
        // NeedChange is true.
        Files::WriteAtomically(engine.DataFolder() / "remote-config.json",
                               fmt::format(R"({{"DamageFactor": {{"NeedChange": {}, "DamageFactor": 3}}}})", change));
        Relaunch();
        EXPECT_EQ(EnterLevel().DamageController()->DamageFactor(), change ? 3 : 2.5f);
    }
}

}  // namespace
}  // namespace dentwell
