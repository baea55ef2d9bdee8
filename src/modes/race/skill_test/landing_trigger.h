#pragma once

#include "platform/core/event.h"
#include "platform/scene/component.h"

namespace dentwell {

class BoxCollider;

/// The ground under the fall zone. It reports the first car that touches it, and switches its object off.
class LandingTrigger : public Component {
public:
    Event<> OnLanding;

    void OnTriggerEnter(Collider& other) override;

private:
    void OnLoaded() override;

    Ref<BoxCollider> triggerCollider;
};

}  // namespace dentwell
