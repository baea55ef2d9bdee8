/*
 * Measures whole frames drawn off screen, 100 timed ones for each of six quality levels. Draw
 * serves two cases: with an extra template the benchmark leaves the camera alone, and without one
 * it moves it forward before each frame. One untimed frame comes first, to keep first-frame work
 * out of the figures.
 */
#include <benchmark/benchmark.h>

#include "platform/prelude.h"
#include "platform/render/camera.h"
#include "platform/render/graphics.h"
#include "platform/render/quality.h"
#include "platform/scene/engine.h"
#include "platform/storage/files.h"

namespace dentwell {
namespace {

constexpr float kFrame = 1.0f / 60;
constexpr int kFrames = 100;
constexpr float kMetresAFrame = 0.8f;  // far enough in all to have the far shadows drawn again

/// A frame at 1280x720, for each quality level. The CPU column adds up all the driver's threads.
void Draw(benchmark::State& state, const char* scene, const char* extra) {
    const Files::TemporaryFolder data;
    const auto testContent = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "test_content";
    Engine engine(
        {.firstScene = scene, .dataFolder = data.Path(), .extraContent = {testContent}, .display = Display::OffScreen});
    Quality::SetLevel(static_cast<int>(state.range(0)));
    if (extra) Instantiate(Template::Load(extra));
    engine.Frame(kFrame);

    Transform& eye = Camera::Main()->transform();
    std::vector<double> seconds;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        // Dropping the upward part keeps the camera's height, and shortens the move when it looks
        // down: at 30 degrees, 0.8 m becomes about 0.69.
        if (!extra) eye.SetPosition(eye.Position() + ProjectOnPlane(eye.Forward(), kUp) * kMetresAFrame);
        engine.Frame(kFrame);
        seconds.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    std::ranges::sort(seconds);
    state.SetLabel(Quality::Current().name);
    // After the sort, back() is the slowest frame and, of 100, element 50 stands for the median. A
    // ratio well above 1 means a stutter that an average would hide.
    state.counters["worst_to_median"] = seconds.back() / seconds[seconds.size() / 2];
    state.counters["triangles"] = Graphics::LastFrame().triangles;
    state.counters["draw_calls"] = Graphics::LastFrame().drawCalls;
}

void AtEveryQuality(benchmark::internal::Benchmark* run) {
    run->DenseRange(0, 5)->Iterations(kFrames)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
}

BENCHMARK_CAPTURE(Draw, FiveCars, "", "render/showcase")->Apply(AtEveryQuality);
BENCHMARK_CAPTURE(Draw, ThroughAValley, "SampleValley", nullptr)->Apply(AtEveryQuality);

}  // namespace
}  // namespace dentwell
