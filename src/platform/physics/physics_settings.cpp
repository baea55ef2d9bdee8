/*
 * Loads the authored gravity and layer rules and turns them into the table that the simulation
 * looks collisions up in.
 */
#include "platform/physics/physics_settings.h"

#include "platform/prelude.h"

namespace dentwell {
namespace {

class AuthoredSettings final : public Resource {
public:
    struct Rule {
        LayerIndex layer;
        LayerMask ignores;

        void Describe(Fields& fields) {
            fields.Required("layer", layer);
            fields.Required("ignores", ignores);
        }
    };

    void Describe(Fields& fields) override {
        fields.Required("gravity", gravity);
        fields.Optional("matrix", rules);
    }

    Vec3 gravity;
    std::vector<Rule> rules;
};

const Registered<AuthoredSettings> kType{"PhysicsSettings"};

}  // namespace

PhysicsSettings PhysicsSettings::Load() {
    const Asset<AuthoredSettings> authored = Resources::Load<AuthoredSettings>("physics");
    PhysicsSettings settings{authored->gravity};
    // Layers collide unless a rule says otherwise, so the rules can only take pairs away and their
    // order does not matter.
    settings.collidesWith.fill(LayerMask::All());
    for (const auto& [layer, ignores] : authored->rules) {
        for (int other = 0; other < kLayerCount; ++other) {
            if (!ignores.Contains(other)) continue;
            // Both directions are cleared to keep the table symmetric. A rule that layer 3 ignores
            // 5 takes 5 out of row 3 and 3 out of row 5, so it need not be written twice.
            settings.collidesWith[layer].bits &= ~LayerMask::Of({other}).bits;
            settings.collidesWith[other].bits &= ~LayerMask::Of({layer}).bits;
        }
    }
    return settings;
}

}  // namespace dentwell
