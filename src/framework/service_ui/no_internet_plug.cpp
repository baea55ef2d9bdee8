/*
 * Shows a cover object while the device has no connection, looking once as the component is
 * enabled and then every second until it is disabled. A component meant for asset bundles only
 * starts no checks when the settings do not allow them.
 */
#include "framework/events/delayed_call_handler.h"
#include "framework/settings/zelq_settings.h"
#include "platform/device/device.h"
#include "platform/prelude.h"
#include "platform/ui/event_system.h"
#include "platform/ui/pointer_events.h"

namespace dentwell::Zelq {
namespace {

/// Covers a button while the device is offline.
class NoInternetPlug : public Component, public IPointerDownHandler {
public:
    void Describe(Fields& fields) override {
        fields.Required("plug", plug);
        fields.Optional("forAssetBundlesOnly", forAssetBundlesOnly);
    }

    void OnPointerDown(const PointerEventData&) override {
        // Without a check handle, as when OnEnable returned early, a press leaves the selection
        // alone.
        if (checking && !Device().reachable) EventSystem::SetSelected(gameObject());
    }

private:
    static constexpr float kCheckPeriod = 1;  // seconds

    void OnEnable() override {
        if (forAssetBundlesOnly && !ZelqSettings::AllowedAssetBundles()) return;
        // The direct call sets the cover during OnEnable itself, without waiting for the repeating
        // one.
        Check();
        checking = DelayedCallHandler::InvokeRepeating({this, &NoInternetPlug::Check}, kCheckPeriod, true, true);
    }

    void OnDisable() override { checking.Stop(); }
    void Check() { plug->SetActive(!Device().reachable); }

    Ref<GameObject> plug;
    bool forAssetBundlesOnly = false;
    RoutineHandle checking;
};

const Registered<NoInternetPlug> kTypes;

}  // namespace
}  // namespace dentwell::Zelq
