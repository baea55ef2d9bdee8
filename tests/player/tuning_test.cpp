/*
 * Follows car tuning from the step arithmetic in CarPumpSettings to a purchase in the garage, its
 * survival of a restart and its effect in a level. The game starts with tuning off, so TuningTest
 * creates the saver and reopens the menu; the tests repeat this after Relaunch before they use
 * Car.
 */
#include "garage_fixture.h"
#include "platform/storage/preferences.h"
#include "player/car/car_model.h"
#include "player/catalogue/cars_data.h"
#include "player/tuning/car_pump_data_saver.h"
#include "player/tuning/car_stat_view.h"
#include "vehicle/damage/vehicle_damage_controller.h"
#include "vehicle/driving/car_controller.h"

namespace dentwell {
namespace {

constexpr CarPumpType kStats[] = {CarPumpType::Engine, CarPumpType::Control, CarPumpType::Durability,
                                  CarPumpType::Boost, CarPumpType::MaxSpeed};

TEST(CarPumpSettings, RisesFromTheUntunedCarToExactlyItsBaseValues) {
    CarPumpSettings car{.UniqId = "car",
                        .BaseDamageFactor = 3,
                        .SidewayFrictionAverageValue = 1.2f,
                        .BaseEngineSettings = {200, 7000, 6800, 6500, 6400, 180, 4}};
    TopCarSettings best;
    // best is still empty here, so this guards the fill against a division by zero.
    for (const CarPumpType stat : kStats) EXPECT_TRUE(std::isfinite(CarStat::Of(stat, car, best).fill));
    best.UpdateTopCarSettings(car);

    Vorn::CarTuning tuning = car.CurrentTuning();
    // An untuned car stands at 0.65 of these base values: 7000 gives 4550, 180 gives 117, 4 gives
    // 2.6. Damage runs the other way, 2 * 3 = 6 cut to 5 and falling to 3 when tuned.
    EXPECT_FLOAT_EQ(tuning.MaxRPM, 4550);
    EXPECT_FLOAT_EQ(tuning.MaxSpeed, 117);
    EXPECT_FLOAT_EQ(tuning.BoostAmount, 2.6f);
    EXPECT_EQ(tuning.WheelSidewayStiffness, 0.5f);
    EXPECT_EQ(tuning.DamageFactor, 5) << "twice the base, but at most 5";

    for (const CarPumpType stat : kStats) {
        EXPECT_LT(CarStat::Of(stat, car, best).fill, 0.66f) << "the other stats' steps leave it alone";
        // The sixth pump must do nothing, as there are five steps.
        for (int i = 0; i < 6; ++i) car.Pump(stat);
        EXPECT_EQ(car.Step(stat), 5);
        // car is the only one in best, so a full stat equals the best value and fills to 1.
        EXPECT_EQ(CarStat::Of(stat, car, best).fill, 1);
    }
    tuning = car.CurrentTuning();
    EXPECT_EQ(tuning.MaxMotorTorque, 200);
    EXPECT_EQ(tuning.DamageFactor, 3);
}

class TuningTest : public GarageTest {
protected:
    /// Does what the switch would, and opens the garage anew.
    void SwitchOn() {
        // The saver must exist before the menu opens, so that the garage is built with tuning on.
        CarPumpDataSaver::InitCarPumpDataSaver(Resources::Load<CarsData>("garage/cars"));
        GoTo("MainMenu");
    }
    static const CarPumpSettings& Car(std::string_view id) { return *CarPumpDataSaver::Instance()->GetSettings(id); }
};

TEST_F(TuningTest, IsSwitchedOff) {
    EXPECT_FALSE(Shown("OpenTuning"));
    EXPECT_FALSE(std::filesystem::exists(engine.DataFolder() / "cars_settings.json"));
}

TEST_F(TuningTest, SellsFiveStepsThatLastAndReachTheLevel) {
    SwitchOn();
    Save().money = 650;
    Tap(engine, "OpenTuning");
    engine.Run(1);
    // Five steps at 100 take 650 to 150. That would still pay for a sixth, so the button is
    // blocked by the step limit and not by the money.
    for (int i = 0; i < 5; ++i) Tap(engine, "PumpMaxSpeed");
    EXPECT_FALSE(CanTap("PumpMaxSpeed"));
    EXPECT_EQ(Save().money, 150);
    EXPECT_TRUE(ShowsText("5/5"));

    Relaunch();
    SwitchOn();
    EXPECT_EQ(Car("priced").CurrentMaxSpeedPumpStep, 0);
    const Vorn::CarController& untuned = *Garage().SelectedCar();
    // Copied now, because the garage car goes with its scene at GoTo.
    const float topSpeed = untuned.Engine.MaxSpeed;
    const float torque = untuned.Engine.MaxMotorTorque;
    GoTo("Level_1");
    const Vorn::CarController& car = *FindObjectOfType<CarModel>()->CurrentCarController();
    EXPECT_EQ(car.Engine.MaxSpeed, topSpeed);
    EXPECT_FLOAT_EQ(car.Engine.MaxMotorTorque, torque * 0.65f);
    EXPECT_EQ(car.DamageController()->DamageFactor(), 5);  // twice the car's own, untuned
}

TEST_F(TuningTest, AResetAfterARestartKeepsTheBaseValues) {
    SwitchOn();
    Save().money = 100;
    Tap(engine, "OpenTuning");
    engine.Run(1);
    Tap(engine, "PumpEngine");
    Relaunch();
    SwitchOn();
    EXPECT_EQ(Car("free").CurrentEnginePumpStep, 1);
    Tap(engine, "OpenTuning");
    engine.Run(1);
    Tap(engine, "ResetTuning");
    EXPECT_EQ(Car("free").CurrentEnginePumpStep, 0);
    // The base must equal the car's own figure, not one already scaled by tuning.
    EXPECT_EQ(Car("free").BaseEngineSettings.MaxRPM, Garage().SelectedCar()->Engine.MaxRPM);
    EXPECT_GT(Car("free").SidewayFrictionAverageValue, 0);
}

TEST_F(TuningTest, FilesWithoutTheirPreferenceAreMadeAnew) {
    // The file claims step 4, but without the CarPumpSaved preference it is replaced, so the step
    // reads 0.
    Files::WriteAtomically(engine.DataFolder() / "cars_settings.json",
                           R"({"Items": [{"UniqId": "free", "CurrentBoostPumpStep": 4}]})");
    SwitchOn();
    EXPECT_EQ(Car("free").CurrentBoostPumpStep, 0);
    EXPECT_EQ(Preferences::GetInt("CarPumpSaved"), 1);
}

TEST_F(TuningTest, AVideoPaysThePriceOnceHoweverOftenItWasOffered) {
    SwitchOn();
    Tap(engine, "OpenTuning");
    for (const char* tap : {"PumpBoost", "SkipVideo", "PumpEngine", "WatchVideo"}) {
        engine.Run(1);
        Tap(engine, tap);
    }
    engine.Run(1);
    // Two offers were made and one video watched: 100 and not 200. It pays money only, so the
    // engine step stays 0.
    EXPECT_EQ(Save().money, 100);
    EXPECT_EQ(Car("free").CurrentEnginePumpStep, 0);
}

}  // namespace
}  // namespace dentwell
