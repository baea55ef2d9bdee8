/*
 * Opens and closes the end-of-night panel and carries the doubling through it. A click on the
 * button asks for the rewarded ad, the ad's callback hides the button and raises
 * OnPumpkinsDoubledByAds, and the listener is then expected to call PayDoubling, which does the
 * actual paying. The isShown flag guards both Show and Hide.
 */
#include "modes/events/halloween/halloween_loser_panel.h"

#include "framework/localization/language_text_key.h"
#include "modes/events/halloween/halloween_points.h"
#include "platform/prelude.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "player/widgets/panels.h"
#include "services/ads/ads_manager.h"
#include "services/analytics/analytics_sender.h"

namespace dentwell {

const Registered<HalloweenLoserPanel> kTypes;

void HalloweenLoserPanel::Describe(Fields& fields) {
    fields.Required("fade", fade);
    fields.Required("popUpPanel", popUpPanel);
    fields.Required("buttonsContainer", buttonsContainer);
    fields.Required("messageText", messageText);
    fields.Required("morePumpkinsButton", morePumpkinsButton);
    fields.Required("morePumpkinsButtonText", morePumpkinsButtonText);
    fields.Required("totalPointText", totalPointText);
    fields.Optional("reasonText", reasonText);
    fields.Optional("OnShown", OnShown);
}

void HalloweenLoserPanel::Show(const std::string& message, const Action& onComplete, bool showDoubleButton) {
    if (isShown) return;
    // An empty message leaves both texts as they were.
    if (!message.empty()) ChangeMessage(message);
    // Set before the pop-up starts to open, so a second Show during the opening is refused too.
    isShown = true;
    morePumpkinsButton->gameObject().SetActive(showDoubleButton);
    fade->gameObject().SetActive(true);
    OnShown.Raise();
    popUpPanel->Show({this, [this, onComplete] {
                          if (onComplete) onComplete();
                          // The buttons come on only from the pop-up's callback, after the
                          // caller's own onComplete has run.
                          buttonsContainer->SetActive(true);
                      }});
}

void HalloweenLoserPanel::Hide(const Action& onComplete) {
    if (!isShown) return;
    popUpPanel->Hide({this, [this, onComplete] {
                          // Cleared only in the callback, so a Show made while the panel is still
                          // closing is ignored.
                          isShown = false;
                          buttonsContainer->SetActive(false);
                          fade->gameObject().SetActive(false);
                          if (onComplete) onComplete();
                      }});
}

void HalloweenLoserPanel::ChangeMessage(const std::string& message) {
    messageText->SetText(message);
    morePumpkinsButtonText->SetText(message);
}

void HalloweenLoserPanel::SetTotalPointsText(int points) { totalPointText->SetText(std::to_string(points)); }

void HalloweenLoserPanel::SetReason(std::string key) {
    if (!reasonText) return;
    reasonText->SetKey(std::move(key));
    reasonText->gameObject().SetActive(true);
}

int HalloweenLoserPanel::PayDoubling(HalloweenPointsDisplay& counter, std::string_view prefix) {
    // Read before AddPoints, which raises Collected() at once. With 12 collected and the prefix
    // "+", the counter goes to 24 and the message to "+24", but only 12 are banked, because the
    // level has already banked the first 12.
    const int n = counter.Collected();
    counter.AddPoints(n);
    ChangeMessage(fmt::format("{}{}", prefix, 2 * n));
    BankHalloweenPoints(n);
    if (const auto sender = AnalyticsSender::instance()) {
        sender->Send(AnalyticsSender::DoublePumpkinsAdClickEvent, std::to_string(n), false);
    }
    return n;
}

void HalloweenLoserPanel::OnEnable() { morePumpkinsButton->onClick.Add(this, &HalloweenLoserPanel::MorePumpkinsClick); }

void HalloweenLoserPanel::OnDisable() {
    if (morePumpkinsButton) morePumpkinsButton->onClick.RemoveAll(this);
}

void HalloweenLoserPanel::MorePumpkinsClick() {
    // Nothing is paid on the click itself; that waits for the ad's callback.
    AdsManager::ShowRewardedAd({this, &HalloweenLoserPanel::DoublePumpkins});
}

void HalloweenLoserPanel::DoublePumpkins() {
    // Hidden before the event goes out, so the same count cannot be doubled again from this
    // button.
    morePumpkinsButton->gameObject().SetActive(false);
    OnPumpkinsDoubledByAds.Raise();
}

}  // namespace dentwell
