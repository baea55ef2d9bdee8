#include "framework/settings/zelq_settings.h"
#include "framework/views/ordered_views_manager.h"
#include "framework/widgets/pointer_click_handler.h"
#include "platform/device/application.h"
#include "platform/prelude.h"

// What leads out of the game.
namespace dentwell::Zelq {
namespace {

bool OnIos() { return GetTargetPlatform() == RuntimePlatform::iOS; }

class OpenURL : public PointerClickBase {
public:
    void Describe(Fields& fields) override {
        fields.Optional("URL", URL);
        fields.Optional("overrideForIOS", overrideForIOS);
    }

private:
    void Click(const PointerEventData&) override {
        const std::string& address = OnIos() && !overrideForIOS.empty() ? overrideForIOS : URL;
        if (!address.empty()) Application::OpenUrl(address);
    }

    std::string URL = ZelqSettings::settings().website_url;
    std::string overrideForIOS;
};

/// Opens the privacy policy or the terms of use, and hides when the settings have no such address.
class OpenPolicyURL : public PointerClickBase {
public:
    void Describe(Fields& fields) override { fields.Optional("openTermsOfUse", openTermsOfUse); }

private:
    void Start() override {
        if (Address().empty()) gameObject().SetActive(false);
    }

    void Click(const PointerEventData&) override { Application::OpenUrl(Address()); }

    const std::string& Address() const {
        const ZelqSettingsData& settings = ZelqSettings::settings();
        if (OnIos()) return openTermsOfUse ? settings.ios_terms_url : settings.ios_policy_url;
        return openTermsOfUse ? settings.android_terms_url : settings.android_policy_url;
    }

    bool openTermsOfUse = false;
};

/// Makes a link an ordered view; its events decide what showing and hiding mean.
class ExternalLinkComponent : public Component, public IOrderedView {
public:
    void Describe(Fields& fields) override {
        fields.Optional("is_static", is_static);
        fields.Optional("OnExternalLinkShow", OnExternalLinkShow);
        fields.Optional("OnExternalLinkHide", OnExternalLinkHide);
        fields.Operation("Show", this, &ExternalLinkComponent::OnVisibilityChanged);
    }

    void OnVisibilityChanged(bool visible) override { (visible ? OnExternalLinkShow : OnExternalLinkHide).Raise(); }

private:
    static constexpr int kBelowPopUps = -100;

    void OnEnable() override {
        OrderedViewsManager::AddView(this, is_static ? kBelowPopUps : OrderedViewsManager::kOnTop);
    }
    void OnDisable() override { OrderedViewsManager::RemoveView(this); }

    bool is_static = false;  // part of the screen, so that any pop-up covers it
    Event<> OnExternalLinkShow;
    Event<> OnExternalLinkHide;
};

/// No store tells this game of updates, so the button that would offer one hides.
class UpdateAppButton : public Component {
    void Awake() override { gameObject().SetActive(false); }
};

const Registered<OpenURL, OpenPolicyURL, ExternalLinkComponent, UpdateAppButton> kTypes;

}  // namespace
}  // namespace dentwell::Zelq
