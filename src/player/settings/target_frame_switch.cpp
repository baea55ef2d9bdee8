/*
 * Holds the frame-rate cap at 30 or 60 and keeps the cap, the label and the save in step. Start
 * works out the first cap from the save or, failing that, from the device. A click switches to the
 * other cap and stores it. Both go through Apply and differ only in the text key they pass.
 */
#include "framework/localization/language_text_key.h"
#include "platform/device/application.h"
#include "platform/device/device.h"
#include "platform/prelude.h"
#include "platform/ui/pointer_events.h"
#include "save/save_manager.h"

namespace dentwell::Vorn {
namespace {

/// Applies the saved frame-rate cap as it starts, and flips it on a click.
class TargetFrameSwitch : public Component, public IPointerClickHandler {
public:
    static constexpr int TargetFPS30 = 30;
    static constexpr int TargetFPS60 = 60;

    void Describe(Fields& fields) override { fields.Required("CurrentFpsText", currentFpsText); }

    void OnPointerClick(const PointerEventData&) override {
        // A cap that is not exactly 60 counts as the lower one, so a click then gives 60.
        const int rate = Application::TargetFrameRate() == TargetFPS60 ? TargetFPS30 : TargetFPS60;
        Apply(rate, "settings.fps_changed");
        if (const Ref<SaveManager> save = SaveManager::instance()) {
            save->targetFPS = rate;
            save->Save();
        }
    }

private:
    void Start() override {
        // 0 stands for no saved choice, and a missing save manager is treated the same way.
        const int saved = SaveManager::instance() ? SaveManager::instance()->targetFPS : 0;
        // Without a choice a mobile device gets 30 and others get 60. A saved value other than 60,
        // say 45, gives 30.
        const bool smooth = saved == 0 ? !Device().mobile : saved == TargetFPS60;
        Apply(smooth ? TargetFPS60 : TargetFPS30, "settings.fps");
    }

    void Apply(int rate, std::string textKey) {
        Application::SetTargetFrameRate(rate);
        currentFpsText->SetKey(std::move(textKey), rate);
    }

    Ref<Zelq::LanguageTextKey> currentFpsText;
};

const Registered<TargetFrameSwitch> kTypes;

}  // namespace
}  // namespace dentwell::Vorn
