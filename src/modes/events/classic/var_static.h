#pragma once

#include "platform/core/run_state.h"
#include "platform/scene/game_object.h"

namespace dentwell {

/// What the older maps' props share: which catapult the start button fires, and the plane last dropped under the
/// player's car. It lasts for the run.
struct VarStatic {
    int nCatapults = 0;
    Ref<GameObject> planeDel;

    static VarStatic& Get() { return RunState<VarStatic>(); }
};

}  // namespace dentwell
