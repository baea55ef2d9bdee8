/*
 * Shows loading progress on UI elements while they are enabled. The base component subscribes Show
 * to the progress event in OnEnable and removes it in OnDisable, and the derived classes fetch
 * their widget in Awake. Awake must come first, because OnEnable already writes to the widget
 * through Reset.
 */
#include "framework/scenes/scene_loader_base.h"
#include "platform/prelude.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

// A transition's progress as a fill and a percentage.
namespace dentwell::Zelq {
namespace {

class LoadingView : public Component {
protected:
    virtual void Show(float progress) = 0;
    virtual void Reset() { Show(0); }

private:
    void OnEnable() override {
        Reset();
        SceneLoaderBase::OnLoadProgressChange().Add(this, &LoadingView::Show);
    }

    void OnDisable() override { SceneLoaderBase::OnLoadProgressChange().Remove(this, &LoadingView::Show); }
};

class LoadingIndicator : public LoadingView {
    void Awake() override { indicator = GetComponent<Image>(); }
    void Show(float progress) override { indicator->SetFillAmount(progress); }

    Ref<Image> indicator;
};

class LoadingPercent : public LoadingView {
    void Awake() override { percent_field = GetComponent<Text>(); }
    // Blank until the first report, where the base version would show 0.0%.
    void Reset() override { percent_field->SetText({}); }
    void Show(float progress) override { percent_field->SetText(fmt::format("{:.1f}%", progress * 100)); }

    Ref<Text> percent_field;
};

const Registered<LoadingIndicator, LoadingPercent> kTypes;

}  // namespace
}  // namespace dentwell::Zelq
