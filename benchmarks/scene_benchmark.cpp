/*
 * Times a frame over 10,000 objects whose component does no work of its own, and the loading of a
 * scene of 2,001 objects from text. Signpost serves both: as idle weight in the first, as fields
 * and a reference to fill in the second.
 */
#include <benchmark/benchmark.h>

#include "platform/content/content_files.h"
#include "platform/prelude.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene_manager.h"
#include "platform/storage/files.h"

namespace dentwell {
namespace {

class Signpost : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Optional("height", height);
        fields.Optional("pointsAt", pointsAt);
    }

private:
    float height = 0;
    Ref<Transform> pointsAt;
};

const Registered<Signpost> kTypes;

void FrameOverTenThousandIdleComponents(benchmark::State& state) {
    const Files::TemporaryFolder folder;
    Engine engine({.dataFolder = folder.Path()});
    for (int i = 0; i < 10'000; ++i) GameObject::Create("Post")->AddComponent<Signpost>();
    // Five untimed frames let first-frame work settle before the steady state is timed.
    for (int i = 0; i < 5; ++i) engine.Frame(1.0f / 60);
    for (auto _ : state) engine.Frame(1.0f / 60);
}
BENCHMARK(FrameOverTenThousandIdleComponents)->Unit(benchmark::kMicrosecond);

/// From the text of a scene that spells out each object, to the end of its first frame.
void LoadTwoThousandObjects(benchmark::State& state) {
    std::string yaml = "objects:\n  - name: Goal\n";
    for (int i = 0; i < 2'000; ++i) {
        // Doubled braces come out as single ones, so post 7 stands at [7, 0, 2] and points at
        // Goal, which the text lists first.
        yaml +=
            fmt::format("  - {{name: Post{0}, position: [{0}, 0, 2], Signpost: {{height: 2, pointsAt: Goal}}}}\n", i);
    }
    const Files::TemporaryFolder folder;
    Engine engine({.dataFolder = folder.Path()});
    for (auto _ : state) {
        Content::Provide("scenes/Posts", yaml);
        SceneManager::LoadScene("Posts");
        engine.Frame(1.0f / 60);
    }
}
BENCHMARK(LoadTwoThousandObjects)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace dentwell
