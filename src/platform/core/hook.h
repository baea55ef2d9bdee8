#pragma once

#include <string_view>

namespace dentwell {

/// The moments at which the engine calls hooks, in the order they come.
enum class Phase {
    EngineStart,  // also in an engine that boots no scene
    BeforeFirstScene,
    AfterFirstScene,  // its objects have woken and none has started
    Input,            // first in every frame
    BeforeFixedUpdate,
    Physics,       // after each round of FixedUpdate
    BeforeUpdate,  // after the frame's fixed steps
    Tweens,        // after Update and the routines
    Animation,
    AfterLateUpdate,  // camera rigs, layout, particles, visibility, sound
    Draw,
    EndOfFrame,  // after deferred destruction
    Quit,        // after OnApplicationQuit, with the scenes still standing
};

/// Has the engine call a function at one phase of every run. Declare it at namespace scope, beside the code it calls:
/// `const Hook kStep{Phase::Physics, "physics", &StepWorld};`. Hooks of one phase run by `order`, then by name.
class Hook {
public:
    Hook(Phase phase, std::string_view name, void (*function)(), int order = 0);

    /// An exception ends only the hook that threw it.
    static void RunAll(Phase phase);
};

}  // namespace dentwell
