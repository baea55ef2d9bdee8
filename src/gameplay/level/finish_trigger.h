#pragma once

#include "platform/core/event.h"
#include "platform/scene/component.h"

namespace dentwell {

/// The finish line. Its object goes a second after the player has reached it.
class FinishTrigger : public Component {
public:
    /// For each of the player's colliders that enters.
    Event<> OnFinish;

    void Describe(Fields& fields) override;
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace dentwell
