/*
 * Implements the menu's level and category buttons and the picture on a location's card. Each
 * button component listens to its Button while enabled and raises its own OnClick, so the menu and
 * the lists deal with levels and modes rather than raw clicks. A numbered level gets its look from
 * its list, which calls Init, then SetCompleted, and SetAsCurrent last for the one to play next.
 */
#include "player/menu/level_button.h"

#include "platform/content/content_files.h"
#include "platform/prelude.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/sprite.h"
#include "platform/ui/text.h"

namespace dentwell {
namespace {

/// Shows a scene's picture in the `Image` beside it, or leaves the placeholder while none has been rendered.
class ScenePicture : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Required("scene", scene);
        fields.Required("placeholder", placeholder);
    }

private:
    void Awake() override {
        // The file is named after the enumerator, so OceanCity looks for
        // pictures/levels/OceanCity.jpg.
        const std::string file = fmt::format("pictures/levels/{}.jpg", EnumName(scene));
        // Without a file the component switches off its own object and returns before the
        // placeholder is touched.
        if (!Content::Locate(file)) return gameObject().SetActive(false);
        GetComponent<Image>()->SetSprite(Resources::Load<Sprite>(file));
        placeholder->SetActive(false);
    }

    Zelq::Scenes scene = Zelq::Scenes::None;
    Ref<GameObject> placeholder;
};

const Registered<LevelButton, SkillLevelButton, SkillTestCategoryButton, ScenePicture> kTypes;

}  // namespace

void LevelButton::Describe(Fields& fields) {
    fields.Required("selectionImage", selectionImage);
    fields.Required("targetScene", targetScene);
    fields.Optional("showConsumablePanel", showConsumablePanel);
    fields.Required("button", button);
    fields.Required("locationNameText", locationNameText);
    fields.Operation("SetText", this, &LevelButton::SetText);
}

void LevelButton::OnEnable() { button->onClick.Add(this, &LevelButton::Click); }

// Pairs with the Add in OnEnable. Without it, a button enabled twice would hold two listeners and
// raise OnClick twice for one click.
void LevelButton::OnDisable() {
    if (button) button->onClick.RemoveAll(this);
}

void LevelButton::SetInteractable(bool interactable) { button->SetInteractable(interactable); }

void LevelButton::ResetSelection() { selectionImage->gameObject().SetActive(false); }

void LevelButton::SetText() { locationNameText->SetText(EnumName(targetScene)); }

void SkillLevelButton::Describe(Fields& fields) {
    // The base fields go in first; without this call targetScene, button and the rest would not be
    // described for a numbered level.
    LevelButton::Describe(fields);
    fields.Required("completeText", completeText);
    fields.Required("levelType", levelType);
    fields.Optional("completeColor", completeColor);
    fields.Optional("currentColor", currentColor);
    fields.Required("buttonImage", buttonImage);
    fields.Required("startButon", startButton);
}

void SkillLevelButton::Init(int levelIndex) { locationNameText->SetText(std::to_string(levelIndex)); }

// Also hides the start button, so SetAsCurrent has to come after this call and not before it. The
// colour changes only for a completed level; another keeps the one it has.
void SkillLevelButton::SetCompleted(bool completed) {
    completeText->gameObject().SetActive(completed);
    startButton->SetActive(false);
    if (completed) buttonImage->SetColor(completeColor);
}

void SkillLevelButton::SetAsCurrent() {
    buttonImage->SetColor(currentColor);
    startButton->SetActive(true);
}

void SkillTestCategoryButton::Describe(Fields& fields) {
    fields.Required("skillLevelType", skillLevelType);
    fields.Required("button", button);
}

void SkillTestCategoryButton::OnEnable() { button->onClick.Add(this, &SkillTestCategoryButton::Click); }

void SkillTestCategoryButton::OnDisable() {
    if (button) button->onClick.RemoveAll(this);
}

}  // namespace dentwell
