#pragma once

#include <string>

#include "platform/core/callback.h"
#include "platform/scene/component.h"

namespace dentwell {

class Text;

/// Types a line out, one character at a time, with the whole line laid out from the start.
class DialogText : public Component {
public:
    void Describe(Fields& fields) override;

    /// Takes `duration` seconds in all; an empty text completes at once.
    void ShowText(std::string textToShow, float duration, const Action& onComplete);
    /// Only while typing: shows the rest and completes.
    void CompleteShowingTextImmediately();
    void HideText();

private:
    Routine Type(float perCharacter);

    Ref<Text> textComponent;
    float simbolShowDuration = 0;  // seconds
    Action completeAction;
    std::string textToShow;
    RoutineHandle typing;
    bool isShowing = false;
};

}  // namespace dentwell
