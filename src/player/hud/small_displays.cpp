/*
 * Two small displays that follow something outside themselves: a slider that takes its value from
 * scene loading, and a world title that follows the camera's position.
 */
#include "framework/scenes/scene_loader_base.h"
#include "platform/prelude.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas.h"
#include "platform/ui/slider.h"

namespace dentwell {
namespace {

// Listens to a static event, so it has to unsubscribe when disabled or the event would keep
// calling it.
class LoadingProgressBar : public Component {
public:
    void Describe(Fields& fields) override { fields.Required("slider", slider); }

private:
    void OnEnable() override { Zelq::SceneLoaderBase::OnLoadProgressChange().Add(this, &LoadingProgressBar::Show); }
    void OnDisable() override { Zelq::SceneLoaderBase::OnLoadProgressChange().RemoveAll(this); }
    void Show(float progress) { slider->SetValue(progress); }

    Ref<Slider> slider;
};

/// A title in the world that turns, upright, towards the camera.
class TitleTextCanvas : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Required("canvas", canvas);
        fields.Required("faceToCameraTransfrom", turned);
    }

private:
    void Start() override { canvas->worldCamera = Camera::Main(); }

    void LateUpdate() override {
        // The camera is looked up once, at Start; without one the title keeps its rotation.
        if (!canvas->worldCamera) return;
        const Vec3 eye = canvas->worldCamera->transform().Position();
        // The camera's height is replaced by the title's own, which prevents tilting: a camera at
        // (3, 8, 4) and a title at height 2 give the point (3, 2, 4).
        turned->LookAt({eye.x, transform().Position().y, eye.z});
    }

    Ref<Canvas> canvas;
    Ref<Transform> turned;
};

const Registered<LoadingProgressBar, TitleTextCanvas> kTypes;

}  // namespace
}  // namespace dentwell
