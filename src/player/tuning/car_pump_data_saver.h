#pragma once

#include <string_view>
#include <vector>

#include "platform/content/asset.h"
#include "player/tuning/car_pump_settings.h"

namespace dentwell {

class CarsData;

/// Every car's tuning, in two JSON files beside the save.
class CarPumpDataSaver {
public:
    static constexpr std::string_view carsSettingsFileName = "cars_settings.json";
    static constexpr std::string_view topSettingsValuesFileName = "top_settings.json";
    /// The preference without which the files are not trusted.
    static constexpr std::string_view JSONDataKey = "CarPumpSaved";

    /// Null until `InitCarPumpDataSaver`, and so for as long as tuning is switched off.
    static CarPumpDataSaver* Instance();
    /// Reads the files, or measures the catalogue's cars and writes them. Once a run: later calls do nothing.
    static void InitCarPumpDataSaver(const Asset<CarsData>& catalogue);

    /// Null for a car without a record. A reset invalidates it.
    CarPumpSettings* GetSettings(std::string_view uniqId);
    const TopCarSettings& Top() const { return topCarSettings; }
    void Save() const;
    /// Takes every car back to step 0, and saves.
    void TestResetCarSettings();
    static void ClearData();

private:
    void Init();
    bool Read();
    void MeasureCars();

    Asset<CarsData> cars;
    TopCarSettings topCarSettings;
    std::vector<CarPumpSettings> carSettingsList;
};

}  // namespace dentwell
