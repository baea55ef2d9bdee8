/*
 * Times the UI gallery in two ways: as whole engine frames while a label and the object tree
 * change, and as the painting alone, raised straight into a draw list without a frame. Both start
 * from a GalleryRun, which has already run one frame.
 */
#include <benchmark/benchmark.h>

#include "platform/input/input.h"
#include "platform/input/input_feed.h"
#include "platform/prelude.h"
#include "platform/render/graphics.h"
#include "platform/scene/engine.h"
#include "platform/storage/files.h"
#include "platform/ui/text.h"

namespace dentwell {
namespace {

struct GalleryRun {
    GalleryRun() { engine.Frame(1.0f / 60); }

    // Members are built in this order, so the engine exists before the gallery is instantiated,
    // and the first frame follows in the constructor's body.
    Files::TemporaryFolder folder;
    Engine engine{{.dataFolder = folder.Path()}};
    Ref<GameObject> gallery = Instantiate(Template::Load("ui/gallery"));
};

/// As in a level that is not drawn: a key is held, an axis read, a label rewritten, and the tree changes elsewhere.
void DrivingFrameUnderAFullScreenOfUi(benchmark::State& state) {
    GalleryRun run;
    const Ref<GameObject> debris = GameObject::Create("Debris");
    const Ref<Text> speed = FindObject("Gauge")->GetComponentInChildren<Text>();
    InputFeed::Key(KeyCode::W, true);
    InputFeed::Axis("Vertical", 1);
    for (auto _ : state) {
        debris->SetActive(!debris->ActiveSelf());
        speed->SetText(std::to_string(Time::FrameCount() % 200));
        run.engine.Frame(1.0f / 60);
        benchmark::DoNotOptimize(Input::GetAxis("Vertical"));
    }
}
BENCHMARK(DrivingFrameUnderAFullScreenOfUi)->Unit(benchmark::kMicrosecond);

void PaintAFullScreenOfUi(benchmark::State& state) {
    GalleryRun run;
    DrawList list;
    for (auto _ : state) {
        // Without this the list would carry over what earlier passes drew, and later passes would
        // cost more.
        list.Clear();
        Graphics::OnDrawOverlay().Raise(list);
    }
}
BENCHMARK(PaintAFullScreenOfUi)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace dentwell
