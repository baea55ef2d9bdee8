#pragma once

#include "platform/physics/dynamics/messages.h"

namespace dentwell {
struct PhysicsSettings;
}

namespace dentwell::physics {

/// Finds what is inside which trigger, remembers it from step to step, and tells the scene.
class TriggerOverlaps {
public:
    /// Once the bodies have moved. What has passed right through a trigger counts as inside it for this step.
    void Find(std::span<Body* const> stepping, const PhysicsSettings& settings);
    void Deliver();
    void Forget(const Fixture& fixture);
    /// Whether one of the body's fixtures is inside a trigger, or is one that holds something.
    bool Holds(const Body& body) const;

private:
    struct Message {
        Stage stage;
        Party first;
        Party second;
    };

    void FindAround(const Body& body, const PhysicsSettings& settings);
    void Queue(Stage stage, const FixturePair& pair) {
        messages.push_back({stage, Party(*pair.first), Party(*pair.second)});
    }

    std::vector<FixturePair> current;
    std::vector<FixturePair> previous;
    std::vector<Message> messages;
};

}  // namespace dentwell::physics
