// The airfield's plane and the drop from the sky: a cargo plane that opens its door, takes the player's car aboard and
// flies off with it, a trigger in the sky that puts the car on a deck far above the ground, and a trigger up there that
// lays a plane and a cloud below the car to land on.
#include "modes/events/classic/var_static.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/prelude.h"
#include "platform/render/light.h"
#include "platform/render/mesh_renderer.h"
#include "platform/sound/audio_source.h"

namespace dentwell {
namespace {

bool IsPlayersCar(const Collider& collider) { return collider.transform().Root().gameObject().Tag() == "Player"; }

/// Swings a door open from where it stands to `EndRot` over `TimeScale` seconds, from the moment it starts.
class OpenDoor : public Component {
    void Describe(Fields& fields) override {
        fields.Required("TimeScale", TimeScale);
        fields.Required("EndRot", EndRot);
        fields.Optional("sound", sound);
    }

    void Start() override {
        from = transform().LocalEulerAngles();
        startedAt = Time::Now();
        if (sound) sound->Play();
    }

    void Update() override {
        // A door given no time to open is open at once.
        const float share = TimeScale > 0 ? Clamp((Time::Now() - startedAt) / TimeScale, 0, 1) : 1;
        transform().SetLocalEulerAngles(Lerp(from, EndRot, share));
    }

    float TimeScale = 3;  // seconds
    Vec3 EndRot;          // local Euler angles, in degrees
    Ref<AudioSource> sound;
    Vec3 from;
    float startedAt = 0;
};

/// Moves its object along its own forward axis, from when it is first enabled, and removes it half a minute later.
class TranslateAero : public Component {
    static constexpr float kLifetime = 30;  // seconds

    void Describe(Fields& fields) override { fields.Optional("speed", speed); }

    void OnEnable() override {
        if (std::exchange(started, true)) return;
        body = GetComponent<Rigidbody>();
        Destroy(&gameObject(), kLifetime);
    }

    void FixedUpdate() override {
        const Vec3 step = transform().Forward() * speed * Time::Delta();
        if (body) return body->MovePosition(body->Position() + step);
        transform().SetPosition(transform().Position() + step);
    }

    float speed = 40;  // m/s
    Ref<Rigidbody> body;
    bool started = false;
};

/// The plane on the airfield: its door opens a while after the level starts, a light turns green when it is ready, and
/// the player's car in its hold sends it off with its ramp.
class StartAero : public Component {
    static constexpr float kReadyAfterDoor = 10;  // seconds
    static constexpr Color kGreen{0, 1, 0, 1};

    void Describe(Fields& fields) override {
        fields.Optional("openDoorTime", openDoorTime);
        fields.Required("openDoor", openDoor);
        fields.Optional("sound", sound);
        fields.Optional("light", light);
        fields.Optional("cube", cube);
        fields.Optional("green", green);
        fields.Required("rampa", rampa);
        fields.Required("translate", translate);
    }

    void Start() override { StartRoutine(GetReady()); }

    Routine GetReady() {
        co_await Seconds(openDoorTime);
        openDoor->SetEnabled(true);
        co_await Seconds(kReadyAfterDoor);
        if (sound) sound->Play();
        if (light) light->color = kGreen;
        if (cube && green) cube->SetMaterial(green);
    }

    void OnTriggerEnter(Collider& other) override {
        if (!IsPlayersCar(other)) return;
        rampa->SetParent(transform());
        translate->SetEnabled(true);
    }

    float openDoorTime = 5;  // seconds
    Ref<OpenDoor> openDoor;
    Ref<AudioSource> sound;
    Ref<Light> light;
    Ref<MeshRenderer> cube;
    Asset<Material> green;
    Ref<Transform> rampa;
    Ref<TranslateAero> translate;
};

/// In the plane's way: it takes the player's car up to a deck far above a random point of the map, holds it there a
/// moment behind a panel, and lets it go.
class InSky : public Component {
    static constexpr int kReach = 285;  // metres either way, in whole metres
    static constexpr float kHeight = 1800;
    static constexpr float kHold = 3;   // seconds
    static constexpr float kClear = 4;  // seconds before `delNevada` goes

    void Describe(Fields& fields) override {
        fields.Required("Nevada", Nevada);
        fields.Optional("delNevada", delNevada);
        fields.Optional("PanelClose", PanelClose);
    }

    void OnTriggerEnter(Collider& other) override {
        if (!IsPlayersCar(other)) return;
        const Ref<Rigidbody> body = other.AttachedRigidbody();
        if (!body) return;
        const Vec3 at{static_cast<float>(Random().Range(-kReach, kReach)), kHeight,
                      static_cast<float>(Random().Range(-kReach, kReach))};
        const Ref<GameObject> deck = Instantiate(Nevada, Pose{at, Quat()});
        const Pose pose = deck->transform().WorldPose();
        body->SetConstraints(body->Constraints() | RigidbodyConstraints::FreezePositionX |
                             RigidbodyConstraints::FreezePositionZ);
        body->transform().SetWorldPose(pose);
        body->SetPosition(pose.position);
        body->SetRotation(pose.rotation);
        if (PanelClose) PanelClose->SetActive(true);
        StartRoutine(Release(body));
        if (delNevada) Destroy(delNevada, kClear);
    }

    Routine Release(Ref<Rigidbody> body) {
        co_await Seconds(kHold);
        if (PanelClose) PanelClose->SetActive(false);
        if (body) body->SetConstraints(RigidbodyConstraints::None);
    }

    Template Nevada;
    Ref<GameObject> delNevada;
    Ref<GameObject> PanelClose;
};

/// High on the deck: once, it lays a plane and a cloud in the air below a car that has climbed above 2 km.
class ColliderCloud : public Component {
    static constexpr float kHigh = 2000;       // metres
    static constexpr float kPlaneBelow = 200;  // metres
    static constexpr float kCloudBelow = 240;
    static constexpr float kOldPlaneGoes = 5;  // seconds

    void Describe(Fields& fields) override {
        fields.Required("plane", plane);
        fields.Required("cloud", cloud);
    }

    void OnTriggerEnter(Collider& other) override {
        if (used || !IsPlayersCar(other)) return;
        used = true;
        VarStatic& shared = VarStatic::Get();
        if (shared.planeDel) Destroy(shared.planeDel, kOldPlaneGoes);
        const Vec3 car = other.transform().Root().Position();
        if (car.y > kHigh) {
            const Quat turned = AngleAxis(180, kUp);
            shared.planeDel = Instantiate(plane, Pose{car - kUp * kPlaneBelow, turned});
            Instantiate(cloud, Pose{car - kUp * kCloudBelow, turned});
        }
        Destroy(&gameObject());
    }

    Template plane;
    Template cloud;
    bool used = false;
};

const Registered<OpenDoor, TranslateAero, StartAero, InSky, ColliderCloud> kTypes;

}  // namespace
}  // namespace dentwell
