/*
 * Keeps the level chosen in the menu apart from the one in force. The buttons and SetLevel change
 * the target, the display and the stored preference, and OnDisable puts the target in force. Awake
 * has to restore the stored level before OnEnable runs, because the menu starts from the level in
 * force.
 */
#include "framework/widgets/quality_settings_menu.h"

#include "framework/widgets/pointer_click_handler.h"
#include "platform/prelude.h"
#include "platform/render/quality.h"
#include "platform/storage/preferences.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace dentwell::Zelq {

const Registered<QualitySettingsMenu> kTypes;

void QualitySettingsMenu::Describe(Fields& fields) {
    fields.Required("levelName", levelName);
    fields.Required("fillProgress", fillProgress);
    fields.Required("increaseLevel", increaseLevel);
    fields.Required("decreaseLevel", decreaseLevel);
    fields.Operation("SetLevel", this, &QualitySettingsMenu::SetLevel);
}

void QualitySettingsMenu::Awake() {
    Quality::SetLevel(Preferences::GetInt(settingLevelPref, Quality::Level()));
    increaseLevel->OnClick({this, &QualitySettingsMenu::IncreaseLevel});
    decreaseLevel->OnClick({this, &QualitySettingsMenu::DecreseLevel});
}

void QualitySettingsMenu::OnEnable() { SetLevel(Quality::Level()); }

void QualitySettingsMenu::OnDisable() { Quality::SetLevel(targetLevel); }

void QualitySettingsMenu::SetLevel(int level) {
    const int highest = Quality::Count() - 1;
    // Stepping past either end stays at that end.
    targetLevel = std::clamp(level, 0, highest);
    // The right anchor is the filled share of the width: with 5 levels, level 3 gives 3 / 4 =
    // 0.75. A single level fills the bar, which also avoids dividing by 0.
    fillProgress->SetAnchorMax({highest > 0 ? static_cast<float>(targetLevel) / static_cast<float>(highest) : 1, 1});
    levelName->SetText(GetLevelName(targetLevel));
    Preferences::SetInt(settingLevelPref, targetLevel);
}

std::string QualitySettingsMenu::GetLevelName(int level) const { return Quality::Names().at(level); }

}  // namespace dentwell::Zelq
