// Trains that come along the tracks of a rail yard in turn, blow their horns, and go.
#include "platform/physics/rigidbody.h"
#include "platform/prelude.h"
#include "platform/sound/audio_source.h"

namespace dentwell {
namespace {

/// Sends a left and a right train out together, from the next of three places on each side, again and again.
class Train : public Component {
    static constexpr std::size_t kPlaces = 3;

    void Describe(Fields& fields) override {
        fields.Optional("timeInvoke", timeInvoke);
        fields.Required("timeGo", timeGo);
        fields.Optional("lTrain", lTrain);
        fields.Optional("rTrain", rTrain);
        fields.Optional("lPos", lPos);
        fields.Optional("rPos", rPos);
    }

    void OnLoaded() override {
        for (const auto* places : {&lPos, &rPos}) {
            if (!places->empty() && places->size() != kPlaces) throw Error("A side with trains needs three places");
        }
    }

    void Start() override { StartRoutine(Run()); }

    Routine Run() {
        co_await Seconds(timeInvoke);
        for (;;) {
            if (!lPos.empty()) Instantiate(lTrain, Pose{lPos[i], AngleAxis(180, kUp)});
            if (!rPos.empty()) Instantiate(rTrain, Pose{rPos[i], Quat()});
            i = (i + 1) % kPlaces;
            co_await Seconds(timeGo + timeInvoke);
        }
    }

    float timeInvoke = 10;  // seconds
    float timeGo = 0;       // seconds more between two departures
    Template lTrain;
    Template rTrain;
    std::vector<Vec3> lPos;
    std::vector<Vec3> rPos;
    std::size_t i = 0;
};

/// Holds its train to a speed along a line, sounds its horn, and takes it away when its run is over.
class TrainStart : public Component {
    void Describe(Fields& fields) override {
        fields.Required("speed", speed);
        fields.Optional("dir", dir);
        fields.Optional("trainVector", trainVector);
        fields.Optional("destroyTime", destroyTime);
        fields.Optional("hornTime", hornTime);
        fields.Optional("horn", horn);
    }

    void Start() override {
        body = GetComponent<Rigidbody>();
        if (dir) speed = -speed;
        Drive();
        if (!dir && horn) StartRoutine(Sound());
        Destroy(&gameObject(), destroyTime);
    }

    void Update() override { Drive(); }

    void Drive() const {
        if (body) body->SetVelocity(speed * trainVector);
    }

    Routine Sound() {
        for (;;) {
            horn->Play();
            co_await Seconds(hornTime);
        }
    }

    float speed = 0;  // m/s
    /// A train that runs the other way along its line.
    bool dir = false;
    Vec3 trainVector = kForward;  // in the world
    float destroyTime = 37;       // seconds
    float hornTime = 12;          // seconds
    Ref<AudioSource> horn;
    Ref<Rigidbody> body;
};

const Registered<Train, TrainStart> kTypes;

}  // namespace
}  // namespace dentwell
