#include "gameplay/level/player_detect_trigger.h"
#include "modes/race/wipe_out/flamethrower.h"
#include "platform/physics/collider.h"
#include "platform/prelude.h"

namespace dentwell {
namespace {

/// A row of flamethrowers with one dark place that walks along it: each goes out after `onTime`, and the one before
/// it warms up for `offTime` and lights again.
class FlamethrowerChain : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Optional("offTime", offTime);
        fields.Optional("onTime", onTime);
        fields.Optional("flamethrowers", flamethrowers);
        fields.Required("startTrigger", startTrigger);
        fields.Optional("stopTrigger", stopTrigger);
    }

private:
    void Awake() override {
        // Unlisted, they are those below the chain, in the order of the tree.
        if (flamethrowers.empty()) flamethrowers = GetComponentsInChildren<Flamethrower>(Inactive::Include);
        if (flamethrowers.empty()) throw Error("{}: a chain needs at least one flamethrower", Path());
    }

    void OnEnable() override {
        startTrigger->OnPlayerDetected.Add(this, &FlamethrowerChain::ActivateChain);
        if (stopTrigger) stopTrigger->OnPlayerDetected.Add(this, &FlamethrowerChain::DiasbleChain);
    }

    void OnDisable() override {
        if (startTrigger) startTrigger->OnPlayerDetected.RemoveAll(this);
        if (stopTrigger) stopTrigger->OnPlayerDetected.RemoveAll(this);
    }

    void ActivateChain(Collider& /*car*/) {
        // One walking gap only: a second entry must not start a second walk over the first.
        if (chainRoutine) return;
        for (const auto& flamethrower : flamethrowers) flamethrower->SetFireActive(true);
        chainRoutine = StartRoutine(Chain());
    }

    void DiasbleChain(Collider& /*car*/) {
        chainRoutine.Stop();
        for (const auto& flamethrower : flamethrowers) flamethrower->SetFireActive(false);
    }

    Routine Chain() {
        const std::size_t count = flamethrowers.size();
        std::size_t i = 0;
        bool firstPass = true;
        while (true) {
            co_await Seconds(onTime);
            flamethrowers[i]->SetFireActive(false);
            Ref<Flamethrower> warming;
            if (i > 0) {
                warming = flamethrowers[i - 1];
            } else if (!firstPass) {
                warming = flamethrowers.back();
            }
            if (warming) warming->PlayPrepare();
            co_await Seconds(offTime);
            if (warming) {
                warming->StopPrepare();
                warming->SetFireActive(true);
            }
            if (++i == count) {
                i = 0;
                firstPass = false;
            }
            Log::Info("Flamethrower chain gap at {}", i);
        }
    }

    float offTime = 1;  // seconds
    float onTime = 1;   // seconds
    std::vector<Ref<Flamethrower>> flamethrowers;
    Ref<PlayerDetectTrigger> startTrigger;
    Ref<PlayerDetectTrigger> stopTrigger;
    RoutineHandle chainRoutine;
};

const Registered<FlamethrowerChain> kTypes;

}  // namespace
}  // namespace dentwell
