// What a pad does to the car that crosses it.
#include "gameplay/acceleration/car_acceleration_trigger.h"
#include "platform/physics/rigidbody.h"
#include "platform/prelude.h"
#include "platform/render/camera.h"
#include "platform/render/particle_system.h"

namespace dentwell {
namespace {

// The limit is on the squared speed, so it lies at about 0.32 m/s. Below that the velocity is too
// small to give a dependable direction, and callers use a rotation instead.
bool IsStanding(const Rigidbody& body) {
    constexpr float kLeastSquaredSpeed = 0.1f;
    return SqrLength(body.Velocity()) < kLeastSquaredSpeed;
}

/// Pushes each announced body along its way, once at a time.
class CarAccelerator : public Component {
    void Describe(Fields& fields) override {
        fields.Required("accelerationTrigger", accelerationTrigger);
        fields.Required("accelerationForce", accelerationForce);
        fields.Required("accelerationDuration", accelerationDuration);
    }

    void OnEnable() override {
        accelerationTrigger->OnPlayerAccelerationStart.Add(this, &CarAccelerator::ApplyAcceleration);
        accelerationTrigger->OnEnemyAccelerationStart.Add(this, &CarAccelerator::ApplyAcceleration);
    }

    // Switching off the component alone, with the object still active, keeps the list, so a body
    // whose push is still running is not pushed twice after switching on again.
    void OnDisable() override {
        // Deactivation ends the pushes, which then cannot strike their bodies off the list.
        if (!gameObject().ActiveInHierarchy()) acceleratingBodies.clear();
        if (!accelerationTrigger) return;
        accelerationTrigger->OnPlayerAccelerationStart.RemoveAll(this);
        accelerationTrigger->OnEnemyAccelerationStart.RemoveAll(this);
    }

    void ApplyAcceleration(Rigidbody& body) {
        // A body already on the list is ignored: crossing again during a push neither adds to the
        // force nor lengthens the push.
        if (std::ranges::count(acceleratingBodies, Ref<Rigidbody>(body)) == 0) StartRoutine(Push(body));
    }

    // Takes a Ref because the body may be destroyed while the routine waits; the check after each
    // wait ends the push then.
    Routine Push(Ref<Rigidbody> body) {
        acceleratingBodies.push_back(body);
        // The duration is counted in whole physics steps: 1.5 s at a step of 0.02 s would be 75
        // pushes. One that rounds to 0 steps gives no push.
        for (int steps = RoundToInt(accelerationDuration / Time::kFixedStep); steps > 0; --steps) {
            co_await FixedStep();
            if (!body) break;
            // Worked out anew in each step, so the push follows the car through a turn, and a car
            // rolling backwards is sped up backwards. Only a standing one is pushed the way it
            // faces.
            const Vec3 direction = IsStanding(*body) ? body->Rotation() * kForward : Normalized(body->Velocity());
            // This mode leaves mass out of account, so light and heavy cars gain speed alike: 10
            // m/s² over 1.5 s adds about 15 m/s.
            body->AddForce(direction * accelerationForce, ForceMode::Acceleration);
        }
        std::erase(acceleratingBodies, body);
    }

    Ref<CarAccelerationTrigger> accelerationTrigger;
    float accelerationForce = 0;     // m/s²
    float accelerationDuration = 0;  // seconds
    std::vector<Ref<Rigidbody>> acceleratingBodies;
};

/// Speed lines at the camera, for any of its pads.
class CarAccelerationVisualEffect : public Component {
    void Describe(Fields& fields) override {
        fields.Required("accelerationTriggers", accelerationTriggers);
        fields.Required("effect", effect);
    }

    void OnEnable() override {
        for (const auto& pad : accelerationTriggers) {
            // Only the player's event is followed, so enemies crossing a pad draw no speed lines.
            pad->OnPlayerAccelerationStart.Add(this, &CarAccelerationVisualEffect::EmitEffect);
        }
    }

    void OnDisable() override {
        for (const auto& pad : accelerationTriggers) {
            if (pad) pad->OnPlayerAccelerationStart.RemoveAll(this);
        }
    }

    void EmitEffect(Rigidbody& car) {
        const Ref<Camera> camera = Camera::Main();
        if (!camera || !effect) return;
        Transform& eye = camera->transform();
        // As a child of the camera the effect keeps moving with the view. The world pose is set
        // after the parent, so it does not depend on where the effect hung before.
        effect->transform().SetParent(eye);
        effect->transform().SetWorldPose(
            {eye.Position(), IsStanding(car) ? eye.Rotation() : LookRotation(car.Velocity())});
        effect->Play();
    }

    std::vector<Ref<CarAccelerationTrigger>> accelerationTriggers;
    Ref<ParticleSystem> effect;
};

const Registered<CarAccelerator, CarAccelerationVisualEffect> kTypes;

}  // namespace
}  // namespace dentwell
