/*
 * Types by setting the full string again at each step, split into the part already shown and a
 * rest wrapped in a transparent colour tag. ShowText measures the text and starts Type; the
 * completion action runs when Type reaches the end or when CompleteShowingTextImmediately cuts it
 * short. HideText stops the typing without running that action.
 */
#include "gameplay/dialogs/dialog_text.h"

#include "platform/prelude.h"
#include "platform/ui/text.h"

namespace dentwell {
namespace {

const Registered<DialogText> kTypes;

constexpr std::string_view kHideOpen = "<color=#00000000>";
constexpr std::string_view kHideClose = "</color>";

// In UTF-8 the bytes after a character's first look like 10xxxxxx, and any other byte starts a
// character. For C3 A9, one accented letter, only C3 counts.
bool StartsCharacter(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; }

/// How long the character starting at this byte is in UTF-16 units, which is what the typing is timed by.
int Units(char lead) { return static_cast<unsigned char>(lead) >= 0xF0 ? 2 : 1; }

std::string Hidden(std::string_view shown, std::string_view rest) {
    return fmt::format("{}{}{}{}", shown, kHideOpen, rest, kHideClose);
}

}  // namespace

void DialogText::Describe(Fields& fields) { fields.Required("textComponent", textComponent); }

void DialogText::ShowText(std::string text, float duration, const Action& onComplete) {
    typing.Stop();
    textToShow = std::move(text);
    completeAction = onComplete;
    int units = 0;
    for (const char byte : textToShow) {
        if (StartsCharacter(byte)) units += Units(byte);
    }
    // Leaving here also avoids dividing by zero units below.
    if (units == 0) {
        textComponent->SetText("");
        isShowing = false;
        if (completeAction) completeAction();
        return;
    }
    // Four plain letters and one emoji make 4 + 2 = 6 units, so over 3 seconds each unit takes 0.5
    // and the emoji takes 1.
    simbolShowDuration = duration / static_cast<float>(units);
    typing = StartRoutine(Type(simbolShowDuration));
}

Routine DialogText::Type(float perCharacter) {
    isShowing = true;
    textComponent->SetText(Hidden("", textToShow));
    // Each character keeps to its time from the start, so that frames do not slow the line down against its voice.
    const float start = Time::Now();
    float due = 0;
    for (std::size_t end = 0; end < textToShow.size();) {
        const int units = Units(textToShow[end]);
        // Steps over the lead byte and its continuation bytes, so the tag never splits a
        // character. At least one byte is consumed each time, so the loop ends on malformed text
        // too.
        do ++end;
        while (end < textToShow.size() && !StartsCharacter(textToShow[end]));
        textComponent->SetText(
            Hidden(std::string_view(textToShow).substr(0, end), std::string_view(textToShow).substr(end)));
        due += perCharacter * static_cast<float>(units);
        // Waits only when the schedule is ahead of the clock. At 0.01 seconds a character and 0.03
        // a frame, about three characters appear per frame.
        if (end == textToShow.size() || start + due > Time::Now()) co_await Seconds(start + due - Time::Now());
    }
    isShowing = false;
    if (completeAction) completeAction();
}

void DialogText::CompleteShowingTextImmediately() {
    // A tap after the end does nothing, so the completion action is not run a second time.
    if (!typing || !isShowing) return;
    typing.Stop();
    textComponent->SetText(textToShow);
    isShowing = false;
    if (completeAction) completeAction();
}

void DialogText::HideText() {
    typing.Stop();
    isShowing = false;
    textComponent->SetText("");
}

}  // namespace dentwell
