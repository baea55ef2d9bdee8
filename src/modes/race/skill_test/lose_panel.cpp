/*
 * Shows the lost run's message and fades the title to its target colour, while the buttons lead to
 * the level loader or, for the advertisement restart, to an event for the owner. Button handlers
 * live only while the panel is enabled.
 */
#include "modes/race/skill_test/lose_panel.h"

#include "framework/localization/language_text_key.h"
#include "gameplay/level/load_level.h"
#include "platform/prelude.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_tweens.h"
#include "player/widgets/button_effects.h"

namespace dentwell {

const Registered<SkillLevelLosePanel> kTypes;

void SkillLevelLosePanel::Describe(Fields& fields) {
    fields.Required("loseText", loseText);
    fields.Required("textToShow", textToShow);
    fields.Required("restartButtonText", restartButtonText);
    fields.Required("loseTextTargetColor", loseTextTargetColor);
    fields.Optional("colorChangeDuratrion", colorChangeDuration);
    fields.Required("restartButtonPulsation", restartButtonPulsation);
    fields.Required("restartForADButton", restartForADButton);
    fields.Required("restartButton", restartButton);
    fields.Required("exitButton", exitButton);
    fields.Required("levelLoader", levelLoader);
}

void SkillLevelLosePanel::OnEnable() {
    restartButton->onClick.Add(&*levelLoader, &LoadLevel::Restart);
    exitButton->onClick.Add(&*levelLoader, &LoadLevel::MainMenu);
    restartForADButton->onClick.Add(this, &SkillLevelLosePanel::AdsRestartClick);
}

void SkillLevelLosePanel::OnDisable() {
    // These two handlers belong to `levelLoader`, not to the panel, so they must be removed under
    // that owner. This takes off whatever else the loader has on these buttons too.
    for (const auto& button : {restartButton, exitButton}) {
        if (button && levelLoader) button->onClick.RemoveAll(levelLoader.Get());
    }
    if (restartForADButton) restartForADButton->onClick.RemoveAll(this);
}

void SkillLevelLosePanel::Show(std::string message) {
    // An empty message leaves the text as it stands, which after `Hide` is blank and disabled.
    if (!message.empty()) {
        textToShow->SetText(std::move(message));
        textToShow->SetEnabled(true);
    }
    gameObject().SetActive(true);
    // Ends a fade still running from an earlier `Show`, so that two tweens never drive the same
    // colour.
    colorTween.Kill();
    colorTween = TweenColor(*loseText, loseTextTargetColor, colorChangeDuration);
}

void SkillLevelLosePanel::Hide() {
    // Completed rather than killed, so the title is not left halfway between colours.
    colorTween.Complete();
    gameObject().SetActive(false);
    textToShow->SetText({});
    textToShow->SetEnabled(false);
}

void SkillLevelLosePanel::ChangeRestartButtonText(RestartButtonTextType type) {
    // In the player's language, as the panel's other buttons are, and again after a change of language.
    restartButtonText->GetComponent<Zelq::LanguageTextKey>()->SetKey(
        type == RestartButtonTextType::CONTINUE ? "skill.continue" : "skill.restart");
}

void SkillLevelLosePanel::ActivateRestartForADButton() {
    restartForADButton->gameObject().SetActive(true);
    ChangeRestartButtonText(RestartButtonTextType::RESTART);
    // The plain restart stops pulsing once the advertisement button stands beside it.
    restartButtonPulsation->SetEnabled(false);
}

}  // namespace dentwell
