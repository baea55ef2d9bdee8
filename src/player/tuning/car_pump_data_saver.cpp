/*
 * Keeps a tuning record for each car of the catalogue and mirrors the records in JSON. The first
 * initialisation reads the files or, if the preference or the list is missing, measures the cars
 * and writes both files. After that callers change records through the pointers from GetSettings
 * and call Save. The best values are written only after that first measuring: they come from base
 * values, which buying steps does not alter.
 */
#include "player/tuning/car_pump_data_saver.h"

#include "framework/utils/json_helper.h"
#include "platform/prelude.h"
#include "platform/storage/files.h"
#include "platform/storage/preferences.h"
#include "player/catalogue/cars_data.h"
#include "vehicle/driving/car_controller.h"

namespace dentwell {
namespace {

std::filesystem::path CarsFile() { return Files::DataFolder() / CarPumpDataSaver::carsSettingsFileName; }
std::filesystem::path TopFile() { return Files::DataFolder() / CarPumpDataSaver::topSettingsValuesFileName; }

}  // namespace

CarPumpDataSaver* CarPumpDataSaver::Instance() {
    CarPumpDataSaver& store = RunState<CarPumpDataSaver>();
    // The object itself exists from the first call, so the catalogue being set is what marks it as
    // initialised.
    return store.cars ? &store : nullptr;
}

void CarPumpDataSaver::InitCarPumpDataSaver(const Asset<CarsData>& catalogue) {
    if (Instance()) return;
    CarPumpDataSaver& store = RunState<CarPumpDataSaver>();
    store.cars = catalogue;
    store.Init();
}

void CarPumpDataSaver::Init() {
    // Removing the files makes Read fail, which leads on to measuring.
    if (Preferences::GetInt(JSONDataKey) != 1) ClearData();
    if (Read()) return;
    MeasureCars();
    for (const CarPumpSettings& car : carSettingsList) topCarSettings.UpdateTopCarSettings(car);
    // Save comes last because it sets the preference. If a first run breaks off before that, the
    // next one clears the files and measures again.
    Files::WriteAtomically(TopFile(), WriteField(topCarSettings).ToJson(true));
    Save();
}

bool CarPumpDataSaver::Read() {
    // This file alone decides the result. A missing file of best values is only logged.
    const std::optional<std::string> list = Files::Read(CarsFile());
    if (!list) return false;
    carSettingsList = Tools::JsonHelper::FromJson<CarPumpSettings>(*list);
    if (const std::optional<std::string> top = Files::Read(TopFile())) {
        ReadField(Node::FromJson(*top), topCarSettings, {.lenient = true});
    } else {
        Log::Error("file {} doesn't exist", TopFile().string());
    }
    return true;
}

void CarPumpDataSaver::MeasureCars() {
    const Ref<GameObject> bench = GameObject::Create("TuningBench");
    bench->SetActive(false);  // so that no car wakes
    carSettingsList.clear();
    for (const CarInfo& info : cars->CarsInfo()) {
        const Ref<GameObject> car = Instantiate(Template::Load(info.ResourcePath), bench->transform());
        carSettingsList.push_back(GetCarSettingsFrom(*car->GetComponent<Vorn::CarController>()));
        // The measured settings carry no id, and GetSettings finds records by it.
        carSettingsList.back().UniqId = info.UniqID;
    }
    DestroyNow(bench);
}

CarPumpSettings* CarPumpDataSaver::GetSettings(std::string_view uniqId) {
    const auto found = std::ranges::find(carSettingsList, uniqId, &CarPumpSettings::UniqId);
    return found == carSettingsList.end() ? nullptr : &*found;
}

void CarPumpDataSaver::Save() const {
    Files::WriteAtomically(CarsFile(), Tools::JsonHelper::ToJson(carSettingsList, true));
    Preferences::SetInt(JSONDataKey, 1);
}

void CarPumpDataSaver::TestResetCarSettings() {
    MeasureCars();
    Save();
}

void CarPumpDataSaver::ClearData() {
    // Removing a file that does not exist is no error, so this also works on a first run.
    std::filesystem::remove(CarsFile());
    std::filesystem::remove(TopFile());
}

}  // namespace dentwell
