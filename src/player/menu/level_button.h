/*
 * Declares the buttons through which the menu offers locations, numbered levels and modes.
 * LevelButton carries the target scene and the click event, and SkillLevelButton adds the mode and
 * the completed and current looks. SkillTestCategoryButton stands apart from them and reports only
 * a mode.
 */
#pragma once

#include "framework/scenes/scenes.h"
#include "platform/core/color.h"
#include "platform/core/event.h"
#include "platform/scene/component.h"
#include "save/saved_enums.h"

namespace dentwell {

class Button;
class Image;
class Text;

/// A location or a level to choose.
class LevelButton : public Component {
public:
    // Passes the button itself, so one listener can serve many buttons and read the scene from the
    // one clicked.
    Event<LevelButton&> OnClick;

    void Describe(Fields& fields) override;

    Zelq::Scenes TargetScene() const { return targetScene; }
    const Ref<Button>& Control() const { return button; }
    bool ShowConsumablePanel() const { return showConsumablePanel; }
    void SetInteractable(bool interactable);
    void ResetSelection();
    /// Labels it with its scene's name, for a level that has no title yet.
    void SetText();

protected:
    // Shared with SkillLevelButton, whose Init writes the level's number here in place of a
    // location's name.
    Ref<Text> locationNameText;

private:
    // The selection mark starts hidden, whatever its authored state.
    void Awake() override { ResetSelection(); }
    void OnEnable() override;
    void OnDisable() override;
    void Click() { OnClick.Raise(*this); }

    Ref<Image> selectionImage;
    Zelq::Scenes targetScene = Zelq::Scenes::None;
    bool showConsumablePanel = false;
    Ref<Button> button;
};

/// A numbered level of a mode's list.
class SkillLevelButton : public LevelButton {
public:
    void Describe(Fields& fields) override;

    SkillLevelType LevelType() const { return levelType; }
    void Init(int levelIndex);
    void SetCompleted(bool completed);
    void SetAsCurrent();

private:
    Ref<Text> completeText;
    SkillLevelType levelType = SkillLevelType::None;
    Color completeColor{0, 1, 0, 1};
    // Channels run from 0 to 1, so 235 of 255 gives about 0.92.
    Color currentColor{1, 235 / 255.0f, 4 / 255.0f, 1};
    Ref<Image> buttonImage;
    Ref<GameObject> startButton;
};

/// Opens a mode's list.
class SkillTestCategoryButton : public Component {
public:
    Event<SkillLevelType> OnClick;

    void Describe(Fields& fields) override;

    SkillLevelType LevelType() const { return skillLevelType; }
    const Ref<Button>& Control() const { return button; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void Click() { OnClick.Raise(skillLevelType); }

    SkillLevelType skillLevelType = SkillLevelType::None;
    Ref<Button> button;
};

}  // namespace dentwell
