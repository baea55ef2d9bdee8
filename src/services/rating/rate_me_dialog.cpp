/*
 * Ties the dialog's scene objects to RateMeModule, which keeps the rating and does the counting. A
 * tapped star reports to the module and then raises a shared event with its x, on which the stars
 * relight themselves and the rate button becomes usable. The rate and close buttons pass their
 * clicks to the module. The panel fades in its background and plays the spoken prompt for as long
 * as it is enabled.
 */
#include "framework/scenes/scene_loader_base.h"
#include "framework/views/ordered_views_manager.h"
#include "platform/animation/animator.h"
#include "platform/prelude.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_tweens.h"
#include "services/rating/rate_me_module.h"

// The components of the framework's rating dialog.
namespace dentwell::Zelq {

namespace {

// About 0.39; both the end of the background's fade and the look of an unlit star.
constexpr float target_alpha = 100 / 255.0f;

class PanelScript : public Component, public IOrderedView {
public:
    void Describe(Fields& fields) override {
        fields.Optional("order", order);
        fields.Required("background", background);
    }

    // Hides by scaling to zero, which leaves the object active. Deactivating it would run
    // OnDisable, and that stops the prompt and takes the view out of the manager.
    void OnVisibilityChanged(bool visible) override { transform().SetLocalScale(Vec3(visible ? 1 : 0)); }

private:
    static constexpr float kFadeSeconds = 1;

    void OnEnable() override {
        background->SetAlpha(0);
        fade = TweenAlpha(*background, target_alpha, kFadeSeconds).SetEase(Ease::Linear).SetRealTime();
        OrderedViewsManager::AddView(this, order);
        RateMeModule::PlaySound(true);
    }

    void OnDisable() override {
        // Ends a fade that is still under way, so that it does not go on changing the background
        // of a disabled panel.
        fade.Kill();
        RateMeModule::PlaySound(false);
        OrderedViewsManager::RemoveView(this);
    }

    int order = 0;
    Ref<Image> background;
    Tween fade;
};

class TextScript : public Component {
public:
    void Describe(Fields& fields) override { fields.Optional("localizationKey", localizationKey); }

private:
    void OnEnable() override { GetComponent<Text>()->SetText(RateMeModule::GetLocalisedText(localizationKey)); }

    std::string localizationKey{RateMeModule::audioFileZelqName};
};

class StarScript : public Component, public IPointerDownHandler {
public:
    /// With the tapped star's x.
    static Event<float>& OnStarClicked() {
        // RunState is looked up by type alone, so a type of its own keeps this event apart from
        // another Event<float> held there.
        struct Shared {
            Event<float> event;
        };
        return RunState<Shared>().event;
    }

    void Describe(Fields& fields) override {
        fields.Optional("positive", positive);
        fields.Required("starImage", starImage);
    }

    void OnPointerDown(const PointerEventData&) override {
        RateMeModule::OnRateStarClicked(positive);
        OnStarClicked().Raise(transform().Position().x);
    }

private:
    void OnEnable() override {
        starImage->SetAlpha(target_alpha);
        OnStarClicked().Add(this, &StarScript::Light);
    }

    void OnDisable() override { OnStarClicked().RemoveAll(this); }
    // Each star compares its own place with the tapped one: with stars at x 10, 20 and 30, a tap
    // at 20 lights the first two and dims the third. This needs the row to run from left to right.
    void Light(float tappedX) { starImage->SetAlpha(transform().Position().x <= tappedX ? 1 : target_alpha); }

    bool positive = false;
    Ref<Image> starImage;
};

class RateButtonScript : public Component, public IPointerClickHandler {
public:
    void Describe(Fields& fields) override {
        fields.Optional("ignoreStars", ignoreStars);
        fields.Required("animator", animator);
        fields.Required("btn", btn);
    }

    void OnPointerClick(const PointerEventData&) override {
        // The flag has to be set before the report, since OnRateButtonClicked reads it to choose
        // between the store and a plain close.
        if (ignoreStars) RateMeModule::SetPositive();
        if (btn->Interactable()) RateMeModule::OnRateButtonClicked();
    }

private:
    void OnEnable() override {
        // A button that ignores the stars stays as the scene has set it and does not listen for
        // taps.
        if (ignoreStars) return;
        Arm(false);
        StarScript::OnStarClicked().Add(this, [this] { Arm(true); });
    }

    void OnDisable() override { StarScript::OnStarClicked().RemoveAll(this); }

    void Arm(bool armed) {
        btn->SetInteractable(armed);
        animator->SetEnabled(armed);
    }

    bool ignoreStars = false;
    Ref<Animator> animator;
    Ref<Button> btn;
};

/// In a dialog that the module did not open, it leads to the first scene.
class CloseButton : public Component, public IPointerClickHandler {
public:
    void OnPointerClick(const PointerEventData&) override {
        RateMeModule::IsVisible() ? RateMeModule::OnDialogClosed() : SceneLoaderBase::SwithToFirstScene();
    }
};

const Registered<PanelScript, TextScript, StarScript, RateButtonScript, CloseButton> kTypes;

}  // namespace
}  // namespace dentwell::Zelq
