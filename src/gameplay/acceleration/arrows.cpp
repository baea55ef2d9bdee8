// The running light of a pad's painted arrows.
#include "framework/utils/visibility_notifier.h"
#include "platform/prelude.h"
#include "platform/render/mesh_renderer.h"

namespace dentwell {
namespace {

/// Colours one arrow through its renderer's overrides, so that all of them can share a material.
class ArrowRenderer : public Component {
public:
    void Describe(Fields& fields) override { fields.Required("meshRenderer", meshRenderer); }
    void ChangeColor(Color color) { meshRenderer->Overrides().color = color; }
    // Dropping the override lets the material's own colour show again.
    void SetDefaultColor() { meshRenderer->Overrides().color.reset(); }

private:
    Ref<MeshRenderer> meshRenderer;
};

/// Lights one arrow after another while the pad is in view.
class ArrowsAnimator : public Component {
    void Describe(Fields& fields) override {
        fields.Required("visibilityNotifier", visibilityNotifier);
        fields.Required("arrows", arrows);
        fields.Optional("highlightColor", highlightColor);
        fields.Optional("moveColorDelay", moveColorDelay);
    }

    void OnEnable() override {
        // Assigned, not added: this replaces whatever the notifier held, so a notifier should
        // serve one animator only.
        visibilityNotifier->OnVisible = {this, &ArrowsAnimator::OnBecameVisibleHandle};
        visibilityNotifier->OnInvisible = {this, &ArrowsAnimator::OnBecameInvisibleHandle};
    }

    void OnDisable() override {
        if (visibilityNotifier) visibilityNotifier->OnVisible = visibilityNotifier->OnInvisible = {};
    }

    void Start() override {
        // The pad may have come into view before OnEnable set the callbacks; the notifier's flag
        // makes up for the missed call.
        if (visibilityNotifier->IsVisible()) OnBecameVisibleHandle();
    }

    void OnBecameVisibleHandle() {
        // A second report must not start a second light. An empty list is kept out because
        // RunLight reads the first arrow at once and takes a remainder by the size.
        if (!running && !arrows.empty()) running = StartRoutine(RunLight());
    }

    void OnBecameInvisibleHandle() {
        running.Stop();
        // The routine is stopped in the middle of its wait, before it can reset the arrow it lit,
        // so all are reset here.
        for (const auto& arrow : arrows) arrow->SetDefaultColor();
    }

    Routine RunLight() {
        // Runs until stopped. With 3 arrows the index goes 0, 1, 2, 0, and the next arrow lights
        // as soon as the last one is reset, so one is lit at a time and a full round takes 3 × 0.3
        // = 0.9 s at the default delay.
        for (std::size_t i = 0;; i = (i + 1) % arrows.size()) {
            arrows[i]->ChangeColor(highlightColor);
            co_await Seconds(moveColorDelay);
            arrows[i]->SetDefaultColor();
        }
    }

    Ref<VisibilityNotifier> visibilityNotifier;
    std::vector<Ref<ArrowRenderer>> arrows;
    Color highlightColor = kWhite;
    float moveColorDelay = 0.3f;  // seconds
    RoutineHandle running;
};

const Registered<ArrowRenderer, ArrowsAnimator> kTypes;

}  // namespace
}  // namespace dentwell
