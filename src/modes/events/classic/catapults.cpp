// Catapults that throw the player's car, fired by a button that shows while the car waits on one of them.
#include "modes/events/classic/var_static.h"
#include "platform/physics/collider.h"
#include "platform/physics/joints.h"
#include "platform/prelude.h"

namespace dentwell {
namespace {

/// The plate of one catapult: the start button shows, and is this catapult's, while the player's car is on it.
class OnOffButStartCat : public Component {
    void Describe(Fields& fields) override {
        fields.Required("butStart", butStart);
        fields.Required("nCatapults", nCatapults);
    }

    void OnTriggerEnter(Collider& other) override {
        if (!IsPlayer(other)) return;
        butStart->SetActive(true);
        VarStatic::Get().nCatapults = nCatapults;
    }

    void OnTriggerExit(Collider& other) override {
        if (IsPlayer(other)) butStart->SetActive(false);
    }

    static bool IsPlayer(const Collider& collider) {
        return collider.transform().Root().gameObject().Tag() == "Player";
    }

    Ref<GameObject> butStart;
    int nCatapults = 0;
};

/// Swings the arm of the chosen catapult for three seconds, a second after the button is pressed.
class Catapults : public Component {
    static constexpr float kWindUp = 1;  // seconds
    static constexpr float kThrow = 3;   // seconds

    void Describe(Fields& fields) override {
        fields.Required("hj", hj);
        fields.Required("Trigger", Trigger);
        fields.Required("butStart", butStart);
        fields.Operation("StartMotor", this, &Catapults::StartMotor);
    }

    void StartMotor() {
        const auto n = static_cast<std::size_t>(VarStatic::Get().nCatapults);
        if (n >= hj.size() || n >= Trigger.size()) return Log::Error("There is no catapult {}", n);
        Trigger[n]->SetActive(false);
        butStart->SetActive(false);
        StartRoutine(Throw(n));
    }

    Routine Throw(std::size_t n) {
        co_await Seconds(kWindUp);
        hj[n]->useMotor = true;
        co_await Seconds(kThrow);
        hj[n]->useMotor = false;
        Trigger[n]->SetActive(true);
    }

    std::vector<Ref<HingeJoint>> hj;
    std::vector<Ref<GameObject>> Trigger;
    Ref<GameObject> butStart;
};

const Registered<OnOffButStartCat, Catapults> kTypes;

}  // namespace
}  // namespace dentwell
