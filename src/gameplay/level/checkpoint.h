#pragma once

#include "platform/core/event.h"
#include "platform/scene/component.h"

namespace dentwell {

class BoxCollider;
class ParticleSystem;
class PopUpText;

/// A gate on a course that tells its level once, the first time the player's car passes it in a run.
class Checkpoint : public Component {
public:
    static constexpr std::string_view PlayerTag = "Player";
    static constexpr std::string_view checkPointReachedKey = "checkPointReached";

    /// With `Index`.
    Event<int> OnActivate;

    void Describe(Fields& fields) override;

    int Index() const { return index; }
    /// Switches the gate off for the rest of the run, both its trigger and what shows it.
    void DisableCollider();

private:
    void OnLoaded() override;
    void OnTriggerEnter(Collider& other) override;

    Ref<ParticleSystem> enterEffect;
    Ref<BoxCollider> triggerCollider;
    Ref<PopUpText> popUpText;
    Ref<GameObject> triggerVisualObject;
    int index = 0;
};

}  // namespace dentwell
