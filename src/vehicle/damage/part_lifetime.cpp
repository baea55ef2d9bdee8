/*
 * Counts up to the lifetime, then waits until the renderer is reported out of view before
 * switching the root off, so that debris does not vanish in plain sight.
 */
#include "vehicle/damage/part_lifetime.h"

#include "platform/prelude.h"
#include "platform/render/renderer.h"

namespace dentwell {

const Registered<PartLifetime> kTypes;

void PartLifetime::Describe(Fields& fields) {
    fields.Optional("_lifetime", lifetime);
    fields.Optional("_root", root);
}

void PartLifetime::Awake() {
    // Without these reports `isInvisible` stays false and the root stays on.
    if (const auto renderer = GetComponent<Renderer>()) renderer->ReportVisibility();
}

void PartLifetime::Update() {
    if (timer < lifetime) {
        timer += Time::Delta();
    } else if (isInvisible && root) {
        root->SetActive(false);
    }
}

}  // namespace dentwell
