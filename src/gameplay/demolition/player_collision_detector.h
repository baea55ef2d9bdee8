#pragma once

#include "platform/core/event.h"
#include "platform/scene/component.h"

namespace dentwell {

/// Reports each new contact with a car, known by the tag of its body's object.
class PlayerCollisionDetector : public Component {
public:
    Event<const Collision&> OnPlayerCollisionEnter;
    Event<const Collision&> OnEnemyCollisionEnter;

    void Describe(Fields& fields) override;
    void OnCollisionEnter(const Collision& collision) override;
};

}  // namespace dentwell
