/*
 * Joins and leaves the ordered views as its object is enabled and disabled, and switches that
 * object when the stack says so.
 */
#include "framework/views/ordered_scene_object.h"

#include "platform/prelude.h"

namespace dentwell::Zelq {

const Registered<OrderedSceneObject> kTypes;

void OrderedSceneObject::Describe(Fields& fields) {
    fields.Optional("OnShown", OnShown);
    fields.Optional("OnHide", OnHide);
}

void OrderedSceneObject::OnEnable() {
    if (naturalChange) OrderedViewsManager::AddView(this);
}

void OrderedSceneObject::OnDisable() {
    if (naturalChange) OrderedViewsManager::RemoveView(this);
}

void OrderedSceneObject::OnVisibilityChanged(bool visible) {
    // SetActive sets off OnEnable or OnDisable; with the flag down they leave the stack alone, and
    // a covered view keeps its place.
    naturalChange = false;
    gameObject().SetActive(visible);
    naturalChange = true;
    (visible ? OnShown : OnHide).Raise();
}

}  // namespace dentwell::Zelq
