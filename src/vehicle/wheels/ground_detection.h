#pragma once

#include <cstdint>
#include <unordered_map>

#include "vehicle/package/singleton.h"
#include "vehicle/wheels/ground_entity.h"

namespace dentwell::Vorn {

/// The scene's default surface, and a memory of which object has a surface of its own.
class GroundDetection : public Singleton<GroundDetection> {
public:
    Asset<GroundConfig> DefaultGroundConfig;

    void Describe(Fields& fields) override;

    /// Makes the settings' `DefaultGroundDetection` when the scene has no instance.
    static const Asset<GroundConfig>& GetDefaultGroundConfig();
    /// Empty for an object of the default surface.
    static Ref<IGroundEntity> GetGroundEntity(const GameObject& object);

private:
    std::unordered_map<std::uint64_t, Ref<IGroundEntity>> groundsDictionary;  // by the object's id
};

}  // namespace dentwell::Vorn
