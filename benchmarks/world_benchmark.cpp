#include <benchmark/benchmark.h>

#include "platform/scene/engine.h"
#include "platform/storage/files.h"

namespace dentwell {
namespace {

/// From nothing to the end of the first frame: textures, meshes, roads, terrain, scatter and their colliders.
void GenerateLevel(benchmark::State& state, const char* scene) {
    const Files::TemporaryFolder data;
    const auto testContent = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "test_content";
    for ([[maybe_unused]] auto round : state) {
        Engine engine({.firstScene = scene, .dataFolder = data.Path(), .extraContent = {testContent}});
        engine.Frame(1.0f / 30);
    }
}

BENCHMARK_CAPTURE(GenerateLevel, sky_course, "SampleSkyCourse")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(GenerateLevel, valley, "SampleValley")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace dentwell
