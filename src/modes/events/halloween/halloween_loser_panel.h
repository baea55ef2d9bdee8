#pragma once

#include <string>

#include "platform/core/event.h"
#include "platform/scene/component.h"
#include "platform/tween/tween.h"

namespace dentwell {

class Button;
class HalloweenPointsDisplay;
class Image;
class PopUpPanel;
class Text;
namespace Zelq {
class LanguageTextKey;
}

/// The end of a Halloween level: the pumpkins won, the event total, and a video that doubles the pumpkins once.
class HalloweenLoserPanel : public Component {
public:
    /// After a doubling video was watched to its end.
    Event<> OnPumpkinsDoubledByAds;
    /// As the panel begins to show: the night is over.
    Event<> OnShown;

    void Describe(Fields& fields) override;

    /// A second call while shown does nothing. The message also goes on the doubling button.
    void Show(const std::string& message, const Action& onComplete, bool showDoubleButton);
    void Hide(const Action& onComplete = {});
    void ChangeMessage(const std::string& message);
    void SetTotalPointsText(int points);
    /// Says under the title why the night ended, from the texts table; a panel without the line says nothing.
    void SetReason(std::string key);
    /// What the doubling video pays: as many pumpkins again on the counter and in the save, the new count in the
    /// message after `prefix`, and the analytics event. Returns the pumpkins added.
    int PayDoubling(HalloweenPointsDisplay& counter, std::string_view prefix);
    bool IsShown() const { return isShown; }

private:
    void Awake() override { Hide(); }
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { scaleTween.Kill(); }
    void MorePumpkinsClick();
    void DoublePumpkins();

    Ref<Image> fade;
    Ref<PopUpPanel> popUpPanel;
    Ref<GameObject> buttonsContainer;
    Ref<Text> messageText;
    Ref<Button> morePumpkinsButton;
    Ref<Text> morePumpkinsButtonText;
    Ref<Text> totalPointText;
    Ref<Zelq::LanguageTextKey> reasonText;
    bool isShown = false;
    Tween scaleTween;
};

}  // namespace dentwell
