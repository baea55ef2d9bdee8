#pragma once

#include "platform/core/color.h"
#include "platform/core/event.h"
#include "platform/scene/component.h"

namespace dentwell {

class ParticleSystem;

/// A gate on a trigger, and the place where a car leaves it. Without a portal system it does nothing.
class Portal : public Component {
public:
    Event<Transform&, Portal&> OnPlayerEnter;

    void Describe(Fields& fields) override;
    void OnTriggerEnter(Collider& other) override;

    Transform& ExitPoint() const { return *exitPoint; }
    void SetColor(Color color);
    void UseExitParticles();

private:
    void Start() override;

    Ref<Transform> exitPoint;
    Ref<ParticleSystem> particle;
    std::vector<Ref<ParticleSystem>> colors;  // those that take the system's colour
    std::vector<Ref<ParticleSystem>> exitParticles;
};

}  // namespace dentwell
