#include "gameplay/world/bezier_curve.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/prelude.h"
#include "platform/sound/audio_source.h"

namespace dentwell {
namespace {

/// A train that runs round a closed curve, a share of its length every second, as a kinematic body.
class TrainCircleMove : public Component {
    void Describe(Fields& fields) override {
        fields.Required("pathCurve", pathCurve);
        fields.Required("trainRigidBody", trainRigidBody);
        fields.Optional("speed", speed);
    }

    void FixedUpdate() override {
        pathProgress += Time::kFixedStep * speed;
        if (pathProgress >= 1 || pathProgress < 0) pathProgress = 0;
        trainRigidBody->MovePosition(pathCurve->GetPointAt(pathProgress));
        const Vec3 ahead = pathCurve->GetTangentAt(pathProgress);
        if (SqrLength(ahead) > 0) trainRigidBody->MoveRotation(LookRotation(ahead));
    }

    Ref<BezierCurve> pathCurve;
    Ref<Rigidbody> trainRigidBody;
    float speed = 0.1f;  // of the curve's length a second
    float pathProgress = 0;
};

/// A train that runs straight ahead from the start of the level, sounding its horn every `hornTime` seconds.
class TrainMovement : public Component {
    void Describe(Fields& fields) override {
        fields.Required("rb", rb);
        fields.Required("speed", speed);
        fields.Optional("Horn", horn);
        fields.Optional("hornTime", hornTime);
        fields.Operation("StartMove", this, &TrainMovement::StartMove);
    }

    void Start() override { StartMove(); }

    void StartMove() {
        isMoving = true;
        StartRoutine(OnHorn());
    }

    Routine OnHorn() {
        while (true) {
            if (horn) horn->Play();
            co_await Seconds(static_cast<float>(hornTime));
        }
    }

    void FixedUpdate() override {
        if (isMoving) rb->MovePosition(rb->Position() + rb->transform().Forward() * speed * Time::kFixedStep);
    }

    Ref<Rigidbody> rb;
    float speed = 0;  // m/s
    Ref<AudioSource> horn;
    int hornTime = 15;  // seconds
    bool isMoving = false;
};

/// The end of a line: takes away any train that runs into it.
class TrainDestroyer : public Component {
public:
    static constexpr std::string_view TrainTag = "Train";

private:
    void Describe(Fields& fields) override { fields.Optional("colliderComponent", colliderComponent); }

    void OnLoaded() override {
        if (!colliderComponent) colliderComponent = GetComponent<BoxCollider>();
        if (colliderComponent) colliderComponent->SetTrigger(true);
    }

    void OnTriggerEnter(Collider& other) override {
        if (other.CompareTag(TrainTag)) Destroy(other.gameObject());
    }

    Ref<BoxCollider> colliderComponent;
};

const Registered<TrainCircleMove, TrainMovement, TrainDestroyer> kTypes;

}  // namespace
}  // namespace dentwell
