/*
 * Gives wheels the default surface and looks up, once per object, whether what they touch has its
 * own.
 */
#include "vehicle/wheels/ground_detection.h"

#include "vehicle/package/settings.h"

namespace dentwell::Vorn {

const Registered<GroundDetection> kTypes;

void GroundDetection::Describe(Fields& fields) {
    Singleton::Describe(fields);
    fields.Required("DefaultGroundConfig", DefaultGroundConfig);
}

const Asset<GroundConfig>& GroundDetection::GetDefaultGroundConfig() {
    if (!Instance()) {
        Instantiate(B::ResourcesSettings().DefaultGroundDetection);
        Log::Info("GroundDetection has been created");
    }
    // Relies on the new object having set Instance by the time Instantiate returns.
    return Instance()->DefaultGroundConfig;
}

Ref<IGroundEntity> GroundDetection::GetGroundEntity(const GameObject& object) {
    if (!Instance()) {
        Log::Error("Scene without GroundDetection");
        return {};
    }
    const auto [entry, isNew] = Instance()->groundsDictionary.try_emplace(object.Life().Id());
    // An empty answer is remembered too, so an IGroundEntity added later goes unnoticed.
    if (isNew) entry->second = object.GetComponent<IGroundEntity>();
    return entry->second;
}

}  // namespace dentwell::Vorn
