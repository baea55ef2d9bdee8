// Props of the older free-ride maps that push, shuttle, swell, float away, fall apart or vanish.
#include "platform/physics/collider.h"
#include "platform/physics/collision.h"
#include "platform/physics/rigidbody.h"
#include "platform/prelude.h"
#include "platform/render/camera.h"
#include "platform/scene/layers.h"
#include "platform/sound/audio_source.h"
#include "platform/tween/tween.h"

namespace dentwell {
namespace {

/// Sends its body backwards along the world's z once, as it starts, and is gone half a minute later.
class AddForce : public Component {
    static constexpr float kLifetime = 30;  // seconds

    void Describe(Fields& fields) override { fields.Optional("speed", speed); }

    void Start() override {
        // Sets the velocity outright, whatever the body weighs.
        if (const auto body = GetComponent<Rigidbody>()) body->SetVelocity({0, 0, -speed});
        Destroy(&gameObject(), kLifetime);
    }

    float speed = 5;  // m/s
};

/// A pillar that swells and shrinks back when a car runs into it while it is at rest.
class PushingPillar : public Component {
    void Describe(Fields& fields) override {
        fields.Required("bouncePart", bouncePart);
        fields.Optional("maxScale", maxScale);
        fields.Optional("scaleDuration", scaleDuration);
    }

    void Awake() override { vehicleLayer = LayerNamed("Vehicle").value_or(-1); }

    void OnCollisionEnter(const Collision& collision) override {
        if (swelling || collision.Layer() != vehicleLayer) return;
        Log::Info("{}", collision.gameObject().Name());
        swelling = true;
        TweenScale(*bouncePart, maxScale, scaleDuration)
            .SetEase(Ease::OutSine)
            .SetLoops(2, LoopType::Yoyo)
            .OnComplete({this, [this] { swelling = false; }});
    }

    Ref<Transform> bouncePart;
    float maxScale = 1.2f;
    float scaleDuration = 0.5f;  // seconds each way
    int vehicleLayer = -1;
    bool swelling = false;
};

/// A body that shuttles between two points, with a sound that lasts one crossing. It runs while it is seen or the
/// main camera is near.
class MoveRB : public Component {
    static constexpr float kArrival = 1e-5f;      // metres
    static constexpr float kNearCamera = 100;     // metres
    static constexpr float kLeastTravel = 0.01f;  // seconds, for a speed that is not positive

    void Describe(Fields& fields) override {
        fields.Optional("StartPosition", StartPosition);
        fields.Optional("EndPosition", EndPosition);
        fields.Optional("Speed", Speed);
        fields.Optional("UseRBMovePosition", UseRBMovePosition);
        fields.Optional("audioSource", audioSource);
        fields.Optional("needTimeToRefresh", needTimeToRefresh);
    }

    void Start() override {
        body = GetComponent<Rigidbody>();
        const Ref<Transform> parent = transform().Parent();
        from = parent ? parent->TransformPoint(StartPosition) : StartPosition;
        to = parent ? parent->TransformPoint(EndPosition) : EndPosition;
        Place(from);
        target = to;
        // Two equal points make no crossing to time the sound by.
        if (audioSource && from != to) {
            const float travel = Speed > 0 ? Distance(from, to) / Speed : kLeastTravel;
            if (audioSource->Clip()) audioSource->SetPitch(audioSource->Clip()->Length() / travel);
            audioSource->Play();
        }
    }

    void Update() override {
        if ((sinceCheck += Time::Delta()) < needTimeToRefresh) return;
        sinceCheck = 0;
        if (NearCamera()) active = true;
    }

    void FixedUpdate() override {
        if (!active) return;
        const Vec3 here = body ? body->Position() : transform().Position();
        Place(MoveTowards(here, target, Speed * Time::Delta()));
        if (Distance(body ? body->Position() : transform().Position(), target) >= kArrival) return;
        target = target == to ? from : to;
        if (audioSource && from != to) {
            audioSource->Stop();
            audioSource->Play();
        }
    }

    void OnBecameVisible() override { active = true; }
    void OnBecameInvisible() override {
        if (!NearCamera()) active = false;
    }

    bool NearCamera() const {
        const Ref<Camera> camera = Camera::Main();
        return camera && Distance(camera->transform().Position(), transform().Position()) <= kNearCamera;
    }

    void Place(Vec3 point) {
        if (body && UseRBMovePosition) return body->MovePosition(point);
        if (body) body->SetPosition(point);
        transform().SetPosition(point);
    }

    Vec3 StartPosition;
    Vec3 EndPosition;
    float Speed = 10;  // m/s
    bool UseRBMovePosition = false;
    Ref<AudioSource> audioSource;
    float needTimeToRefresh = 0.5f;  // seconds

    Ref<Rigidbody> body;
    Vec3 from;
    Vec3 to;
    Vec3 target;
    float sinceCheck = 0;
    bool active = false;
};

/// A structure whose pieces float away from the player's car for a second, once, and then fall.
class GravityOff : public Component {
    void Describe(Fields& fields) override {
        fields.Optional("_gravityOffDelay", _gravityOffDelay);
        fields.Optional("_velocityScaler", _velocityScaler);
    }

    void OnTriggerEnter(Collider& other) override {
        if (used || other.gameObject().Tag() != "Player") return;
        used = true;
        const Ref<Rigidbody> pusher = other.AttachedRigidbody();
        const float speed = pusher ? Length(pusher->Velocity()) : 0;
        const Vec3 from = other.transform().Position();
        pieces = GetComponentsInChildren<Rigidbody>();
        for (const auto& piece : pieces) {
            piece->SetUseGravity(false);
            piece->AddForce(_velocityScaler * (piece->Position() - from) * speed);
        }
        StartRoutine(FallAgain());
    }

    Routine FallAgain() {
        co_await RealSeconds(_gravityOffDelay);
        for (const auto& piece : pieces) {
            if (piece) piece->SetUseGravity(true);
        }
    }

    float _gravityOffDelay = 1;  // seconds of real time
    float _velocityScaler = 1;
    std::vector<Ref<Rigidbody>> pieces;
    bool used = false;
};

/// A structure that falls apart when a car drives into it: its pieces come loose, and its own trigger goes off.
class Destruction : public Component {
    static constexpr int kVehicleLayer = 8;

    void OnTriggerEnter(Collider& other) override {
        if (other.gameObject().Layer() != kVehicleLayer) return;
        for (const auto& piece : GetComponentsInChildren<Rigidbody>()) {
            piece->SetKinematic(false);
            if (const auto collider = piece->GetComponent<Collider>()) collider->SetEnabled(true);
        }
        for (const auto& own : GetComponents<Collider>()) own->SetEnabled(false);
    }
};

/// Goes as soon as anything touches it.
class DestroyTrigger : public Component {
    void OnTriggerEnter(Collider&) override { Destroy(&gameObject()); }
};

const Registered<AddForce, PushingPillar, MoveRB, GravityOff, Destruction, DestroyTrigger> kTypes;

}  // namespace
}  // namespace dentwell
