/*
 * Plays the tween sequences of floating notices and of a screen fade. ShowText builds the growth
 * and the rise, then hands the sequence to the subclass, whose AddFade decides when the label
 * fades.
 */
#include "player/widgets/notices.h"

#include "platform/prelude.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_tweens.h"

namespace dentwell {

const Registered<PopUpText, PopUpRichText, ScreenFade> kTypes;

void FloatingText::Describe(Fields& fields) {
    fields.Optional("showDuration", showDuration);
    fields.Optional("moveDistance", moveDistance);
}

void FloatingText::ResetText() {
    label->transform().SetLocalScale({});
    label->transform().SetPosition(transform().Position());
    label->SetAlpha(1);
}

void FloatingText::ShowText(std::string message) {
    animation.Complete();  // which also puts the label back
    // Also needed when no animation was left to complete: this component may have moved since the
    // last reset, and `start` is read from the label.
    ResetText();
    label->SetText(std::move(message));
    Transform& place = label->transform();
    const Vec3 start = place.LocalPosition();
    animation = Tween::Sequence(*this)
                    .Append(TweenScale(place, 1, showDuration / 2))
                    .Join(TweenLocalMove(place, Axis::Y, start.y + moveDistance, showDuration))
                    .OnComplete([this, start] {
                        label->transform().SetLocalPosition(start);
                        ResetText();
                    });
    AddFade(animation);
}

void PopUpText::Describe(Fields& fields) {
    FloatingText::Describe(fields);
    fields.Required("collectedMoneyText", label);
}

void PopUpText::AddFade(Tween sequence) { sequence.Join(TweenAlpha(*label, 0, showDuration)); }

void PopUpRichText::Describe(Fields& fields) {
    FloatingText::Describe(fields);
    fields.Required("text", label);
}

void PopUpRichText::AddFade(Tween sequence) {
    // Appended after the rise, so with the default 1.5 seconds the label rests until 1.875 and is
    // at half alpha by 2.25, when the reset scales it to nothing.
    sequence.AppendInterval(showDuration / 4).Append(TweenAlpha(*label, 0.5f, showDuration / 4));
}

void ScreenFade::Describe(Fields& fields) { fields.Required("fadeImage", fadeImage); }

void ScreenFade::FadeInOut(float inDuration, float outDuration, const Action& onFadeIn, const Action& onFadeOut) {
    animation.Kill();
    fadeImage->gameObject().SetActive(true);
    animation = Tween::Sequence(*this)
                    .Append(TweenAlpha(*fadeImage, 1, inDuration / 2))
                    .AppendCallback(onFadeIn)
                    .Append(TweenAlpha(*fadeImage, 0, outDuration / 2))
                    .OnComplete([this, onFadeOut] {
                        // Switched off before the callback, so that onFadeOut can start another
                        // fade without losing its image to this line.
                        fadeImage->gameObject().SetActive(false);
                        onFadeOut();
                    });
}

}  // namespace dentwell
