/*
 * Makes the service canvas when it is first asked for and places copies of interface templates on
 * it.
 */
#include "framework/hosts/service_container.h"
#include "platform/core/run_state.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"

namespace dentwell::Zelq::ServiceContainer {
namespace {

constexpr int kAboveEveryScene = 32766;

struct ServiceCanvas {
    Ref<RectTransform> canvas_container;
};

}  // namespace

RectTransform& canvas() {
    // A reference into the run's state, so that the assignment below is kept and later calls reuse
    // the canvas.
    Ref<RectTransform>& rect = RunState<ServiceCanvas>().canvas_container;
    if (!rect) {
        rect = Canvas::Create("ServiceCanvas", kAboveEveryScene)->rectTransform();
        // As a child of the container, the canvas persists with it when scenes change.
        rect->transform().SetParent(gameObject().transform(), Keep::LocalPose);
    }
    return *rect;
}

Ref<GameObject> InstantiateUI(const Template& source, bool first) {
    const Ref<GameObject> copy = dentwell::Instantiate(source, canvas().transform());
    if (first) copy->transform().SetSiblingIndex(0);
    return copy;
}

}  // namespace dentwell::Zelq::ServiceContainer
