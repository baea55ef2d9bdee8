/*
 * Keeps a flag in step with the renderer's visibility reports and passes each change on, flag
 * first, so that a listener reading it sees the new state.
 */
#include "framework/utils/visibility_notifier.h"

#include "platform/prelude.h"
#include "platform/render/renderer.h"

namespace dentwell {

const Registered<VisibilityNotifier> kTypes;

void VisibilityNotifier::Awake() {
    if (const Ref<Renderer> renderer = GetComponent<Renderer>()) renderer->ReportVisibility();
}

void VisibilityNotifier::OnBecameVisible() {
    _isVisible = true;
    OnVisible();
}

void VisibilityNotifier::OnBecameInvisible() {
    _isVisible = false;
    OnInvisible();
}

}  // namespace dentwell
