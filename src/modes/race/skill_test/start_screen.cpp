/*
 * Plays the opening text of a level: the number is scaled and faded, a wish takes its place and is
 * faded in turn, then the whole object is hidden and the caller is told.
 */
#include "modes/race/skill_test/start_screen.h"

#include "framework/localization/localization_manager.h"
#include "platform/prelude.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_tweens.h"

namespace dentwell {

const Registered<SkillLevelStartScreen> kTypes;

void SkillLevelStartScreen::Describe(Fields& fields) {
    fields.Required("goodLuckText", goodLuckText);
    fields.Required("levelIndexText", levelIndexText);
    fields.Optional("fadeTargetValue", fadeTargetValue);
    fields.Optional("textScaleTargetVaue", textScaleTargetValue);
}

void SkillLevelStartScreen::Show(std::string_view levelNumber, const Action& onComplete) {
    constexpr float kSecondsEach = 2;
    levelIndexText->SetText(fmt::format("{} - {}", Zelq::LocalizationManager::GetString("level"), levelNumber));
    gameObject().SetActive(true);
    // Join makes the number's scale and alpha run together from 0 to 2 seconds. The swap of texts
    // comes at 2, the wish runs from 2 to 4, and only then comes the completion callback.
    Tween::Sequence(*this)
        .Append(TweenScale(levelIndexText->transform(), textScaleTargetValue, kSecondsEach))
        .Join(TweenAlpha(*levelIndexText, fadeTargetValue, kSecondsEach).SetEase(Ease::InQuint))
        .AppendCallback({this, &SkillLevelStartScreen::ShowGoodLuck})
        .Append(TweenAlpha(*goodLuckText, fadeTargetValue, kSecondsEach).SetEase(Ease::InQuint))
        .OnComplete({this, [this, onComplete] {
                         gameObject().SetActive(false);
                         onComplete();
                     }});
}

void SkillLevelStartScreen::ShowGoodLuck() {
    levelIndexText->gameObject().SetActive(false);
    goodLuckText->gameObject().SetActive(true);
}

}  // namespace dentwell
