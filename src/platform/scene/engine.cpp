/*
 * Boots, steps and ends a run of the game. The constructor sets up the clock, the random stream,
 * an empty scene and the first scene; Frame then takes the world, the hooks and the routines
 * through one fixed sequence of phases, and RunUntilQuit repeats it at the wanted rate. The run's
 * options sit in one optional, whose presence marks that an engine exists.
 */
#include "platform/scene/engine.h"

#include <malloc.h>

#include <thread>

#include "platform/core/clock_state.h"
#include "platform/core/error.h"
#include "platform/core/hook.h"
#include "platform/core/random.h"
#include "platform/core/run_state.h"
#include "platform/device/application.h"
#include "platform/device/device.h"
#include "platform/scene/project_file.h"
#include "platform/scene/routine_runner.h"
#include "platform/scene/scene_loading.h"
#include "platform/scene/world.h"

namespace dentwell {
namespace {

constexpr int kMinimisedFrameRate = 10;

struct Run {
    EngineOptions options;
    // Starts true so that the first frame after booting counts as a usual one and not as long as
    // the boot took.
    bool lastFrameLoadedScene = true;
};

// Held apart from the run states, so that Options still answers while EndRun releases those.
std::optional<Run>& CurrentRun() {
    static std::optional<Run> run;
    return run;
}

void Boot(const EngineOptions& options) {
    RunState<ClockState>().startDate = options.startDate;
    Random() = RandomStream(options.seed);
    World& world = World::Get();
    // Objects created without a parent go into the active scene, so one has to exist before any
    // hook runs.
    world.activeScene = world.OpenScene("Empty", -1);
    ProjectFile::Get();
    Device();
    Screen::SetSize(options.screenSize);
    Hook::RunAll(Phase::EngineStart);
    if (options.firstScene.empty()) return;

    Hook::RunAll(Phase::BeforeFirstScene);
    SceneManager::LoadNow(options.firstScene);
    Hook::RunAll(Phase::AfterFirstScene);
}

// Objects go first, while the run states that their OnDestroy may use still exist. The options go
// last.
void EndRun() {
    World::Get().DestroyEverything();
    detail::ReleaseRunStates();
    CurrentRun().reset();
}

}  // namespace

Engine::Engine(const EngineOptions& options) {
    if (CurrentRun()) throw Error("an engine is already running");
    detail::ReleaseRunStates();  // whatever was touched outside a run
    CurrentRun() = Run{options};
    // The threads that merge scenery and build colliders at a load would each get a heap of their own, which keeps
    // what the load freed: the city's peak grew by some 80 MiB. One heap for the process keeps it as it was.
    mallopt(M_ARENA_MAX, 1);
    // A constructor that throws gets no destructor call, so a failed boot has to be cleaned up
    // here before the error goes on.
    try {
        Boot(options);
    } catch (...) {
        EndRun();
        throw;
    }
}

Engine::~Engine() {
    for (const Ref<GameObject>& object : World::Get().ActiveObjects()) {
        // An earlier object's callback may have destroyed this one, which empties the reference.
        if (object) object->Send(&Component::OnApplicationQuit);
    }
    Hook::RunAll(Phase::Quit);
    EndRun();
}

void Engine::Frame(float seconds) {
    World& world = World::Get();
    RoutineRunner& routines = RoutineRunner::Get();
    ClockState& clock = RunState<ClockState>();

    clock.BeginFrame(seconds);
    // Scene loading advances before new components start, so those that a load has just woken can
    // get their Start in this same frame.
    CurrentRun()->lastFrameLoadedScene = SceneManager::AdvanceOperations();
    world.StartNewComponents();
    Hook::RunAll(Phase::Input);
    // Runs as many fixed steps as the clock grants, perhaps none, each with its own physics and
    // routines.
    while (clock.BeginStep()) {
        Hook::RunAll(Phase::BeforeFixedUpdate);
        world.RunTick(World::Tick::Fixed);
        Hook::RunAll(Phase::Physics);
        routines.Resume(RoutineRunner::Moment::FixedStep);
    }
    Hook::RunAll(Phase::BeforeUpdate);
    world.RunTick(World::Tick::Update);
    routines.Resume(RoutineRunner::Moment::Frame);
    Hook::RunAll(Phase::Tweens);
    Hook::RunAll(Phase::Animation);
    world.RunTick(World::Tick::Late);
    Hook::RunAll(Phase::AfterLateUpdate);
    Hook::RunAll(Phase::Draw);
    routines.Resume(RoutineRunner::Moment::EndOfFrame);
    world.FinishFrame();
    Hook::RunAll(Phase::EndOfFrame);
}

void Engine::RunUntilQuit() {
    using Clock = std::chrono::steady_clock;
    constexpr float kUsualFrame = 1.0f / 60;
    Clock::time_point last = Clock::now(), due = last;
    while (!Application::IsQuitting()) {
        const Clock::time_point now = Clock::now();
        // Measures from the start of one frame to the start of the next, so the sleep in between
        // is counted too.
        const float elapsed = std::chrono::duration<float>(now - std::exchange(last, now)).count();
        // The time that a load took must not eat the fade that follows it.
        Frame(CurrentRun()->lastFrameLoadedScene ? kUsualFrame : elapsed);

        const int rate = Application::IsPaused() ? kMinimisedFrameRate : Application::TargetFrameRate();
        // A rate of zero or less means no limit, and the next frame begins at once.
        if (rate <= 0) continue;
        // At 60 frames a second the slots lie about 16.7 ms apart. After a frame of 40 ms the next
        // slot is already past, so the schedule restarts from now and no burst of short frames
        // follows to catch up.
        due = std::max(due + std::chrono::nanoseconds(std::chrono::seconds(1)) / rate, Clock::now());
        std::this_thread::sleep_until(due);
    }
}

const EngineOptions& Engine::Options() {
    static const EngineOptions kWithoutEngine;
    return CurrentRun() ? CurrentRun()->options : kWithoutEngine;
}

int Engine::ObjectCount() { return World::Get().ObjectCount(); }

bool Engine::LastFrameLoadedScene() { return CurrentRun() && CurrentRun()->lastFrameLoadedScene; }

}  // namespace dentwell
