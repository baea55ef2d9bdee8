/*
 * Runs routines on one of two hosts: the agent, or a plain component made for the active scene.
 * The host chosen decides how long a routine lives. A wait with a callback is first wrapped in a
 * routine of its own, so both forms of Start end in the same StartRoutine call.
 */
#include "framework/events/coroutine_handler.h"

#include "framework/log/zelq_debug.h"

namespace dentwell::Zelq {
namespace {

using ForThisScene = CoroutineHandler::ForThisScene;

Component& SceneHost() {
    // Held by reference, so that the host made here is the one that later calls and StopAllOnScene
    // find.
    Ref<ForThisScene>& coroutinesOnScene = InstanceOf<ForThisScene>();
    if (!coroutinesOnScene) coroutinesOnScene = GameObject::Create("CoroutineOnScene")->AddComponent<ForThisScene>();
    return *coroutinesOnScene;
}

Routine CallAfter(RoutineHandle target, Action complete) {
    co_await target;
    TryLogged("CoroutineHandler", complete);
}

}  // namespace

RoutineHandle CoroutineHandler::Start(Routine routine, bool bindOnScene) {
    return (bindOnScene ? SceneHost() : CheckAgent()).StartRoutine(std::move(routine));
}

RoutineHandle CoroutineHandler::Start(Instruction instruction, Action callback, bool bindOnScene, bool repeating) {
    return Start(InstructionCallback(std::move(instruction), std::move(callback), repeating), bindOnScene);
}

void CoroutineHandler::StopAllOnScene() {
    // Looks the host up without SceneHost, which would create one only to stop nothing.
    if (const Ref<ForThisScene> host = InstanceOf<ForThisScene>()) host->StopAllRoutines();
}

Routine CoroutineHandler::InstructionCallback(Instruction instruction, Action callback, bool repeating) {
    // The first round runs in either case. An empty callback then ends the loop, even a repeating
    // one.
    do {
        const Wait wait = instruction();
        co_await wait;
        TryLogged("CoroutineHandler", callback);
    } while (repeating && callback);
}

RoutineHandle CoroutineExtensions::OnComplete(RoutineHandle target, Action complete, bool bindOnScene) {
    return CoroutineHandler::Start(CallAfter(target, std::move(complete)), bindOnScene);
}

}  // namespace dentwell::Zelq
