#pragma once

#include <vector>

#include "platform/core/random.h"
#include "platform/geometry/area.h"
#include "platform/scene/instantiate.h"

namespace dentwell {

/// Base of the components that set out many copies of templates as their file is loaded. A template of nothing but
/// `Solid`s costs no object for each copy: all are drawn by one renderer and collide as one mesh.
class Placer : public Component {
public:
    void Describe(Fields& fields) override;

protected:
    /// In the world.
    virtual std::vector<Pose> Places(RandomStream& random) = 0;

    float spin = 0;         // degrees of random yaw either way
    bool shuffled = false;  // else the templates take turns
    bool thinning = false;  // the further away and the lower the quality, the fewer are drawn

private:
    struct Copy {
        Pose pose;
        Vec3 scale;
        bool cleared = false;  // placed, and so counted, but left out
    };

    void OnLoaded() final;
    /// False when the template has more to it than can be merged.
    bool Merge(const Template& source, std::span<const Copy> copies);

    std::vector<Template> templates;
    Vec2 scale{1};    // the least and the most
    Vec2 stretch{1};  // likewise, for the height alone
    bool solid = true;
    int seed = 1;
    /// Emptied once the copies are placed, so that the others stay as they were without it.
    std::vector<Area> clear;
};

}  // namespace dentwell
