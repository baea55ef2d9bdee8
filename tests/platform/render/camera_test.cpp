/*
 * Checks that the camera's mapping between world and screen agrees with the picture, and that
 * renderers know and report when they come into view. Both cases adjust the camera of the shared
 * stage. SightLog writes each report as a sign into a string, which keeps their order.
 */
#include "platform/render/mesh_renderer.h"
#include "platform/render/picture_stage.h"

namespace dentwell {
namespace {

using Cameras = PictureStage;

struct SightLog : Component {
    std::string changes;

    // The renderer has to be on the object before this component is added.
    void Awake() override { GetComponent<Renderer>()->ReportVisibility(); }
    void OnBecameVisible() override { changes += '+'; }
    void OnBecameInvisible() override { changes += '-'; }
};

TEST_F(Cameras, ScreenPointsAgreeWithThePictureAndLeadBackToTheWorld) {
    const Vec3 point{2, 1, 3};
    engine.Spawn("{position: [2, 1, 3], MeshRenderer: {mesh: {Box: {size: 0.6}}, material: {unlit: true}}}");
    LookFrom({5, 4, -6});
    camera->lensShift = {0.1f, -0.2f};
    for (const bool orthographic : {false, true}) {
        camera->orthographic = orthographic;
        EXPECT_THAT(At(point), Shows(kWhite));
        const Vec3 onScreen = camera->WorldToScreenPoint(point);
        EXPECT_LT(Distance(camera->ScreenToWorldPoint(onScreen), point), 1e-3f);
        const Ray ray = camera->ScreenPointToRay(onScreen);
        // Taking away the part along the ray leaves the point's distance from it.
        EXPECT_LT(Length(ProjectOnPlane(point - ray.origin, ray.direction)), 1e-3f);
        // Twice as far out as the camera and thus behind it, which shows as a negative depth.
        EXPECT_LT(camera->WorldToScreenPoint({10, 8, -12}).z, 0);
    }
}

TEST_F(Cameras, VisibilityIsKnownAndReportedWithNothingDrawn) {
    const Ref<GameObject> box = engine.Spawn("MeshRenderer: {mesh: {Box: {size: 2}}}");
    const Ref<SightLog> log = box->AddComponent<SightLog>();
    camera->farClip = 1000;
    const std::vector<std::pair<Vec3, bool>> places{{{0, 0, 0}, true},    {{6.5f, 0, 0}, true},  {{9, 0, 0}, false},
                                                    {{0, 0, -20}, false}, {{0, 0, 2000}, false}, {{0, 0, 100}, true}};
    for (const auto& [place, visible] : places) {
        box->transform().SetPosition(place);
        EXPECT_EQ(box->GetComponent<Renderer>()->IsVisible(), visible) << place.x << " " << place.z;
        engine.Frames();
    }
    // Six places but three signs: only a change is reported, not each frame in or out of view.
    EXPECT_EQ(log->changes, "+-+");
    // An empty mask leaves out every layer, so the box goes out of sight without moving.
    camera->cullingMask = {};
    engine.Frames();
    EXPECT_EQ(log->changes, "+-+-");
    EXPECT_EQ(Graphics::LastFrame().drawCalls, 0);
}

}  // namespace
}  // namespace dentwell
