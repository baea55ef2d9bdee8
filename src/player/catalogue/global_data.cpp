/*
 * Keeps one asset for each type: `Initialize` builds the service with the trails in it, and
 * `GlobalTrails` fetches them back through the service container.
 */
#include "player/catalogue/global_data.h"

#include "platform/prelude.h"
#include "player/catalogue/customization_data.h"

namespace dentwell {
namespace {

class GlobalDataService : public IGlobalDataService {
    // A type not stored yet gets an empty entry here, so `GetData` returns an empty asset for it.
    Asset<Resource>& Slot(std::type_index type) override { return data[type]; }

    std::map<std::type_index, Asset<Resource>> data;
};

const Registered<GlobalDataInitializer> kTypes;

}  // namespace

Asset<TrailsCustomizationData> GlobalTrails() {
    const auto services = Services::ServiceContainer::Instance();
    // A missing container and a missing service both end in an empty asset.
    const auto globalData = services ? services->Get<IGlobalDataService>() : nullptr;
    return globalData ? globalData->GetData<TrailsCustomizationData>() : nullptr;
}

void GlobalDataInitializer::Describe(Fields& fields) {
    fields.Required("trailsCustomizationData", trailsCustomizationData);
}

std::shared_ptr<IGlobalDataService> GlobalDataInitializer::Initialize() const {
    auto service = std::make_shared<GlobalDataService>();
    service->SaveData(trailsCustomizationData);
    return service;
}

}  // namespace dentwell
