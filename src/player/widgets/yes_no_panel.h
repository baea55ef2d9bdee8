#pragma once

#include <string>

#include "platform/core/event.h"
#include "platform/scene/transform.h"
#include "platform/tween/tween.h"

namespace dentwell {

class Button;
class FadeClickHandler;
class Text;

/// A question that can stop the game while it waits. Every way out sets the time scale to 1.
class YesNoPanel : public Component {
public:
    /// A tap on the backdrop raises neither.
    Event<> OnYesButtonClick;
    Event<> OnNoButtonClick;

    void Describe(Fields& fields) override;
    void Show(bool setPauseOnShown);
    void Hide();
    void SetMessageText(std::string message);
    static void SetPause(bool setPause);

private:
    void OnDestroy() override { SetPause(false); }
    void AwaitAnswer(bool pause);
    void StopListening();
    void YesButtonClick();
    void NoButtonClick();

    Ref<Transform> panelTransform;
    Ref<Button> yesButton;
    Ref<Button> noButton;
    Ref<FadeClickHandler> fadeClickHandler;
    Ref<Text> messageText;
    float scaleDuration = 0.5f;  // seconds

    Tween animation;
    Tween pulsation;
    bool asking = false;  // from a show until the next hide
    Vec3 yesButtonScale{1};
};

}  // namespace dentwell
