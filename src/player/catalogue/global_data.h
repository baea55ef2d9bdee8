#pragma once

#include <map>
#include <typeindex>

#include "framework/hosts/service_registry.h"
#include "platform/content/asset.h"

namespace dentwell {

struct TrailsCustomizationData;

/// Assets that the boot scene hands to the rest of the game, one of each type.
class IGlobalDataService : public IService {
public:
    template <class T>
    void SaveData(const Asset<T>& data) {
        Slot(typeid(T)) = data;
    }

    /// Empty when none was stored.
    template <class T>
    Asset<T> GetData() {
        return Slot(typeid(T)).template As<T>();
    }

private:
    virtual Asset<Resource>& Slot(std::type_index type) = 0;
};

/// The trails that the boot scene has stored; empty in a scene that was started on its own.
Asset<TrailsCustomizationData> GlobalTrails();

class GlobalDataInitializer : public Component {
public:
    void Describe(Fields& fields) override;
    std::shared_ptr<IGlobalDataService> Initialize() const;

private:
    Asset<TrailsCustomizationData> trailsCustomizationData;
};

}  // namespace dentwell
