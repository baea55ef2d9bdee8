/*
 * Makes the container object when first needed, marks it to survive scene loads and parents copied
 * templates to it.
 */
#include "framework/hosts/service_container.h"

#include "platform/core/run_state.h"

namespace dentwell::Zelq::ServiceContainer {
namespace {

struct Host {
    Ref<GameObject> container;
};

}  // namespace

GameObject& gameObject() {
    Ref<GameObject>& container = RunState<Host>().container;
    if (!container) {
        container = GameObject::Create("ServiceContainer");
        DontDestroyOnLoad(*container);
    }
    return *container;
}

// Reads the stored reference instead of calling gameObject(), so that asking never creates a
// container. Before there is one, the answer is false.
bool IsContainer(const Entity& entity) { return RunState<Host>().container.Get() == &entity; }

Ref<GameObject> Instantiate(const Template& source) { return dentwell::Instantiate(source, gameObject().transform()); }

}  // namespace dentwell::Zelq::ServiceContainer
