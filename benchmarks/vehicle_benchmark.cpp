#include <benchmark/benchmark.h>

#include "platform/content/content_files.h"
#include "platform/physics/collision.h"
#include "platform/prelude.h"
#include "platform/scene/engine.h"
#include "platform/storage/files.h"
#include "vehicle/damage/vehicle_damage_controller.h"

namespace dentwell {
namespace {

constexpr float kFrame = 1.0f / 60;

/// A run on level ground.
struct Yard {
    Yard() { Add("{position: [0, -1, 0], layer: Ground, BoxCollider: {size: [2000, 2, 2000]}}"); }

    Ref<GameObject> Add(const std::string& yaml) {
        const std::string path = fmt::format("benchmark/object{}", objects++);
        Content::Provide(path, yaml);
        return Instantiate(Template::Load(path));
    }

    void Run(int frames) {
        for (int i = 0; i < frames; ++i) engine.Frame(kFrame);
    }

    Files::TemporaryFolder folder;
    Log::Redirect quiet{[](Log::Level level, std::string_view line) {
        if (level == Log::Level::Error) Log::WriteToConsole(level, line);
    }};
    Engine engine{{.dataFolder = folder.Path()}};
    int objects = 0;
};

/// A wall at 100 km/h: the dents, the new normals, the broken parts, and the body's new shape.
void HitOnAWholeCar(benchmark::State& state) {
    Yard yard;
    const auto damage = yard.Add("template: cars/fleet/hatchback")->GetComponent<Vorn::VehicleDamageController>();
    const Ref<Rigidbody> body = damage->Rigidbody();
    const Collision wall{.relativeVelocity = {0, 0, -27.8f},
                         .contacts = {{{-0.6f, 0.5f, 2}, -kForward}, {{0.6f, 0.5f, 2}, -kForward}}};
    for (auto _ : state) {
        state.PauseTiming();
        damage->Recover();
        yard.Run(10);
        state.ResumeTiming();
        damage->OnCollisionEnter(wall);
        benchmark::DoNotOptimize(body->InertiaTensor());
    }
    state.counters["mesh_health"] = damage->MeshHealth();
}
BENCHMARK(HitOnAWholeCar)->Unit(benchmark::kMicrosecond)->Iterations(200);

/// The cars' wheels roll side by side on the engine's workers, so the time that counts is the wall's: "Time" and the
/// rate are of the wall, "CPU" is of all the process's threads.
void RacingCars(benchmark::internal::Benchmark* race) {
    race->Arg(4)->Arg(16)->Unit(benchmark::kMillisecond)->Iterations(60)->UseRealTime()->MeasureProcessCPUTime();
}

void BotsRacing(benchmark::State& state) {
    Yard yard;
    yard.Add(R"({SplineContainer: {closed: true, points: [[0, 0, -150], [0, 0, 0], [0, 0, 150], [60, 0, 200],
                                                         [120, 0, 120], [90, 0, 0], [130, 0, -130], [60, 0, -200]]},
                 AIPath: {along: {line: .}, AIConfigAsset: drivers/race}})");
    for (int i = 0; i < state.range(0); ++i) {
        yard.Add(fmt::format(
            "{{template: cars/fleet/hatchback, tag: Enemy, position: [0, 0, {}], RaceAIControl: {{}}}}", 100 - 14 * i));
    }
    yard.Run(300);
    for (auto _ : state) yard.Run(60);
    state.counters["times_real_time"] = benchmark::Counter(1, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BotsRacing)->Apply(RacingCars);

/// The same on a race's own road, timed the same way: its kerbs and barriers are meshes, which the wheels and the
/// bodies meet triangle by triangle.
void BotsRacingOnACircuit(benchmark::State& state) {
    Yard yard;
    std::string cars;
    for (int i = 0; i < state.range(0); ++i) cars += fmt::format("{}{{at: {}}}", i ? ", " : "", 240 - 14 * i);
    yard.Add(fmt::format(R"({{name: Circuit, layer: Ground, position: [0, 0.15, 0],
        Road: {{style: course/roads/circuit, closed: true, supports: false, width: 16,
                pieces: [{{straight: 200, kerbs: None}}, {{turn: 180, radius: 40}}, {{straight: 30}},
                         {{turn: -50, radius: 60}}, {{turn: 50, radius: 60}}, {{straight: 70}}, {{turn: 150, radius: 58}}]}},
        SplineContainer: {{road: .}},
        AIPath: {{along: {{line: ., overtakeZone: 3}}, AIConfigAsset: drivers/race}},
        children: [{{each: [{}], template: cars/fleet/hatchback, tag: Enemy, OnRoad: {{at: $at}},
                     RaceAIControl: {{AIPath: Circuit}}}}]}})",
                         cars));
    yard.Run(300);
    for (auto _ : state) yard.Run(60);
    state.counters["times_real_time"] = benchmark::Counter(1, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BotsRacingOnACircuit)->Apply(RacingCars);

}  // namespace
}  // namespace dentwell
