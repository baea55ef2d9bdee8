/*
 * Sends the player to web and store pages. Two components answer buttons in scenes, and two
 * methods of InAppReview open the application's market page for the rating flow. Each path ends in
 * Application::OpenUrl, and none of them looks at a result.
 */
#include "framework/settings/const_settings.h"
#include "platform/device/application.h"
#include "platform/device/device.h"
#include "platform/net/web_request.h"
#include "platform/prelude.h"
#include "platform/ui/button.h"
#include "services/rating/in_app_review.h"

namespace dentwell {
namespace {

/// `store` in device.yaml.
struct StoreSettings {
    // Ends without a slash, because the path that APP_Page_Open adds begins with one.
    std::string webAddress;  // the root of the store's pages

    void Describe(Fields& fields) { fields.Optional("webAddress", webAddress); }
};

class RateUsButton : public Component {
public:
    void Describe(Fields& fields) override { fields.Required("button", button); }

private:
    void OnEnable() override { button->onClick.Add(this, &RateUsButton::Click); }
    void OnDisable() override {
        // The button may already be gone when this component is switched off, so the reference is
        // tested first.
        if (button) button->onClick.RemoveAll(this);
    }
    void Click() { Application::OpenUrl("market://details?id=com.Mordane.Dentwell"); }

    Ref<Button> button;
};

/// Operations for link buttons.
class MoreGames : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Operation("URL_Open", this, &MoreGames::URL_Open);
        fields.Operation("APP_Page_Open", this, &MoreGames::APP_Page_Open);
    }

    void URL_Open(const std::string& address) { Application::OpenUrl(address); }

    void APP_Page_Open() {
        const std::string& store = RunState<StoreSettings>().webAddress;
        // Without a configured address the click does nothing. The identifier is encoded so that
        // it stays one value of the query.
        if (!store.empty()) URL_Open(store + "/store/apps/details?id=" + PercentEncode(Device().identifier));
    }
};

const DeviceSection<StoreSettings> kSection{"store"};
const Registered<RateUsButton, MoreGames> kTypes;

}  // namespace

void Zelq::InAppReview::OpenBrowser() {
    // A link of a single character counts as no link, just like an empty one.
    if (const std::string link = ConstSettings::GetApplicationMarketURL(); link.size() > 1) Application::OpenUrl(link);
}

// The callback runs straight after the request to open, with or without a link, so it says nothing
// about a rating given.
void Zelq::InAppReview::Launch(const Action& callback) {
    OpenBrowser();
    callback();
}

}  // namespace dentwell
