/*
 * Holds the two ends of the quality setting on screen: a button that moves to the next level and a
 * label that names the saved one. They do not refer to each other. The click goes to
 * `QualityLevelManager`, and its static change event brings the label up to date.
 */
#include <algorithm>

#include "framework/localization/localization_manager.h"
#include "platform/prelude.h"
#include "platform/render/quality.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "player/settings/quality_level_manager.h"
#include "player/widgets/click_listener.h"

namespace dentwell {
namespace {

struct LevelText {
    std::string_view name;
    std::string_view key;
};

// `name` must match the engine's level name exactly, capitals and spaces included, while `key` is
// what the localization looks up.
constexpr LevelText kLevelTexts[] = {{"Very Low", "veryLow"},   {"Low", "low"},
                                     {"Medium", "medium"},      {"High", "high"},
                                     {"Very High", "veryHigh"}, {"Ultra", "ultra"}};

/// Names the saved quality level in the player's language.
class QualityDisplay : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Required("qualityLevelManager", qualityLevelManager);
        fields.Required("currentQualityText", currentQualityText);
    }

private:
    void OnEnable() override {
        QualityLevelManager::OnQualityChange().Add(this, &QualityDisplay::Refresh);
        // The text is looked up once per refresh, so a newly loaded language needs a refresh of
        // its own.
        Zelq::LocalizationManager::OnLanguageLoaded().Add(this, &QualityDisplay::Refresh);
    }
    void Start() override { Refresh(); }
    void OnDisable() override {
        QualityLevelManager::OnQualityChange().RemoveAll(this);
        Zelq::LocalizationManager::OnLanguageLoaded().Remove(this, &QualityDisplay::Refresh);
    }

    void Refresh() {
        // Reads the saved index, which is clamped to the existing levels, so an outdated
        // preference does not point past the list.
        const std::string name = Quality::Names().at(qualityLevelManager->GetSavedIndex());
        const auto* known = std::ranges::find(kLevelTexts, name, &LevelText::name);
        // A level named "High" shows the text under "high", and a name missing from the table is
        // shown as it stands, untranslated.
        currentQualityText->SetText(known == std::end(kLevelTexts) ? name
                                                                   : Zelq::LocalizationManager::GetString(known->key));
    }

    Ref<QualityLevelManager> qualityLevelManager;
    Ref<Text> currentQualityText;
};

class QualitySwitchButtonHandler : public ClickListener {
public:
    void Describe(Fields& fields) override {
        fields.Optional("changeQualityButton", button);
        fields.Required("qualityLevelManager", qualityLevelManager);
    }

private:
    void OnClick() override { qualityLevelManager->ChangeQuality(); }

    Ref<QualityLevelManager> qualityLevelManager;
};

const Registered<QualityDisplay, QualitySwitchButtonHandler> kTypes;

}  // namespace
}  // namespace dentwell
