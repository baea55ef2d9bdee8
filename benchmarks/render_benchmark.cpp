#include <benchmark/benchmark.h>

#include "platform/prelude.h"
#include "platform/render/graphics.h"
#include "platform/render/quality.h"
#include "platform/scene/engine.h"
#include "platform/storage/files.h"

namespace dentwell {
namespace {

/// One frame of the showcase at 1280x720, for each quality level. The CPU column adds up all the driver's threads.
void DrawShowcase(benchmark::State& state) {
    const Files::TemporaryFolder data;
    const auto testContent = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "test_content";
    Engine engine({.dataFolder = data.Path(), .extraContent = {testContent}, .display = Display::OffScreen});
    Quality::SetLevel(static_cast<int>(state.range(0)));
    Instantiate(Template::Load("render/showcase"));
    engine.Frame(1.0f / 60);
    for ([[maybe_unused]] auto frame : state) engine.Frame(1.0f / 60);
    state.SetLabel(Quality::Current().name);
    state.counters["triangles"] = Graphics::LastFrame().triangles;
    state.counters["draw_calls"] = Graphics::LastFrame().drawCalls;
}

BENCHMARK(DrawShowcase)->DenseRange(0, 5)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

}  // namespace
}  // namespace dentwell
